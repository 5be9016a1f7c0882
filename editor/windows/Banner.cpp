/*
 * Paints the About banner into a pixmap: a horizontal gradient, three small squares in the
 * editor's marker colours, the program's name and version with a pointer to the README, and a
 * faint line along the bottom edge.
 */
#include "windows/Banner.h"

#include "model/ProgramTexts.h"
#include "windows/Teditor.h"

#include <QLinearGradient>
#include <QPainter>

namespace Marlinde {

QPixmap DrawBanner()
{
    QPixmap banner(kBannerWidth, kBannerHeight);
    QPainter painter(&banner);
    QLinearGradient sky(0, 0, kBannerWidth, 0);
    sky.setColorAt(0, QColor(16, 24, 48));
    sky.setColorAt(1, QColor(0, 96, 96));
    painter.fillRect(banner.rect(), sky);

    // Three markers in the editor's colours: LED, modeler, LCD.
    const QColor colours[] = {kLedMarkerColour, kModelerMarkerColour, kLcdMarkerColour};
    int left = 10;
    for (const QColor& colour : colours) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(colour);
        painter.drawRect(left, 12, 14, 14);
        left += 20;
    }

    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(18);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The text starts at x 80, to the right of the squares, which end at 10 + 2 * 20 + 14 = 64.
    painter.drawText(QRect(80, 0, kBannerWidth - 90, kBannerHeight), Qt::AlignVCenter | Qt::AlignLeft,
                     QString(kProgramNameAndVersion) + "  -  read the README");
    painter.setPen(QColor(255, 255, 255, 96));
    painter.drawLine(0, kBannerHeight - 1, kBannerWidth, kBannerHeight - 1);
    return banner;
}

} // namespace Marlinde
