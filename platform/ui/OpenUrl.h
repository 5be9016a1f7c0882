#pragma once
// The shell's "open" of an address: a web address or a file URL is handed
// to the desktop's handler for it (the web browser, the viewer of the
// file's type). Nothing is reported when it cannot be opened.
//
// Every address goes through one handler, the desktop's unless another was
// installed; a test installs its own to see what would be opened.
#include <QUrl>

#include <functional>

void OpenUrl(const QUrl& url);

// The handler that OpenUrl calls.
using UrlHandler = std::function<void(const QUrl&)>;

// Installs a handler (an empty one restores the desktop's); returns the
// one installed before, empty for the desktop's.
UrlHandler SetUrlHandler(UrlHandler handler);
