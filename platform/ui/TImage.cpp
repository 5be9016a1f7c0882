#include "ui/TImage.h"

#include "core/Exceptions.h"
#include "core/FileReader.h"
#include "core/FileWriter.h"
#include "core/Limits.h"

#include <QBuffer>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetPicture(const QPixmap& picture)
{
    picture_ = picture;
    if (autoSize_ && !picture_.isNull()) resize(picture_.size());
    update();
}

namespace {

// Qt's image reader refuses any picture that takes more memory than its
// allocation limit, whose default (128 MiB) is below the largest picture
// the editor shows. The limit is global; it is raised for one read and put
// back afterwards.
class AllocationLimitForPictures {
public:
    AllocationLimitForPictures() : previous_(QImageReader::allocationLimit())
    {
        if (previous_ != 0 && previous_ < kPictureMemoryLimitMiB)
            QImageReader::setAllocationLimit(kPictureMemoryLimitMiB);
    }
    ~AllocationLimitForPictures() { QImageReader::setAllocationLimit(previous_); }
    AllocationLimitForPictures(const AllocationLimitForPictures&) = delete;
    AllocationLimitForPictures& operator=(const AllocationLimitForPictures&) = delete;

private:
    int previous_;
};

bool WithinPictureLimits(const QSize& size)
{
    return size.width() >= 1 && size.height() >= 1 && size.width() <= kPictureSideLimit &&
           size.height() <= kPictureSideLimit &&
           static_cast<long long>(size.width()) * size.height() <= kPicturePixelLimit;
}

} // namespace

void TImage::LoadFromFile(const std::string& path)
{
    // Only a regular file, opened without waiting.
    const InputFile input(path);
    QFile file;
    if (!input.IsOpen() || !file.open(input.Fd(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        ThrowWithReason("Cannot open file " + path, input.IsOpen() ? file.errorString().toStdString() : input.Reason());
    // Read straight from the file: the bitmap is never held in memory
    // besides the decoded picture.
    QImageReader reader(&file, "BMP");
    QImage picture;
    {
        const AllocationLimitForPictures limit;
        if (!WithinPictureLimits(reader.size()) || !reader.read(&picture))
            throw Exception("Bitmap image is not valid");
    }
    // Moved, so that the pixmap takes over the pixels rather than a copy.
    SetPicture(QPixmap::fromImage(std::move(picture)));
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
