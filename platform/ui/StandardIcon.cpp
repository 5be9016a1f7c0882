/*
 * Gives the theme icon when the theme has one. Otherwise it gives an icon whose engine asks the
 * application style for the standard icon on first use and caches it. Painting, pixmaps and size
 * queries all go to that cached icon.
 */
#include "ui/StandardIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>

namespace {

class StandardIconEngine : public QIconEngine {
public:
    explicit StandardIconEngine(QStyle::StandardPixmap which) : which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // The scale is passed to the icon as its device pixel ratio.
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }
    // A clone starts without the cached icon and makes its own on first use.
    QIconEngine* clone() const override { return new StandardIconEngine(which_); }
    QString key() const override { return QStringLiteral("StandardIconEngine"); }

private:
    const QIcon& Icon()
    {
        if (!made_) {
            // The style is asked only here, on first draw or measure, when the application must
            // already exist.
            icon_ = QApplication::style()->standardIcon(which_);
            made_ = true;
        }
        return icon_;
    }

    QStyle::StandardPixmap which_;
    QIcon icon_;
    bool made_ = false;
};

} // namespace

QIcon ThemeOrStandardIcon(const char* themeName, QStyle::StandardPixmap fallback)
{
    const QString name = QString::fromLatin1(themeName);
    if (QIcon::hasThemeIcon(name)) return QIcon::fromTheme(name);
    return QIcon(new StandardIconEngine(fallback));
}
