#include "ui/TImage.h"

#include "core/Exceptions.h"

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
    if (!picture_.save(QString::fromStdString(path), "BMP"))
        throw EInOutError("Cannot write picture " + path);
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
