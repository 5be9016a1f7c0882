/*
 * Sends every address to the installed handler, kept in a function-local static, and falls back to
 * QDesktopServices when no handler is set.
 */
#include "ui/OpenUrl.h"

#include <QDesktopServices>

#include <utility>

namespace {

UrlHandler& InstalledHandler()
{
    static UrlHandler handler;
    return handler;
}

} // namespace

void OpenUrl(const QUrl& url)
{
    if (const UrlHandler& handler = InstalledHandler()) {
        handler(url);
        return;
    }
    QDesktopServices::openUrl(url);
}

UrlHandler SetUrlHandler(UrlHandler handler)
{
    return std::exchange(InstalledHandler(), std::move(handler));
}
