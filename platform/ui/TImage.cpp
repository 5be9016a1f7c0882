#include "ui/TImage.h"

#include "core/Exceptions.h"
#include "core/FileWriter.h"

#include <QBuffer>

#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetPicture(const QPixmap& picture)
{
    picture_ = picture;
    if (autoSize_ && !picture_.isNull()) resize(picture_.size());
    update();
}

void TImage::LoadFromFile(const std::string& path)
{
    QPixmap picture;
    if (!picture.load(QString::fromStdString(path)))
        throw EInOutError("Cannot load picture " + path);
    SetPicture(picture);
}

void TImage::SaveToFile(const std::string& path) const
{
    // Made whole in memory, then written like every other file, so a
    // failure or a kill never leaves the file cut short.
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    buffer.open(QIODevice::WriteOnly);
    if (!picture_.save(&buffer, "BMP")) throw EInOutError("Cannot write picture " + path);
    WriteFileAtomically(path, std::string_view(bitmap.constData(), static_cast<std::size_t>(bitmap.size())));
}

void TImage::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    if (autoSize_ && !picture_.isNull()) resize(picture_.size());
}

void TImage::SetStretch(bool stretch)
{
    stretch_ = stretch;
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    if (picture_.isNull()) return;
    QPainter painter(this);
    if (stretch_)
        painter.drawPixmap(rect(), picture_);
    else
        painter.drawPixmap(0, 0, picture_);
}
