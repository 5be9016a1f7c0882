#pragma once
// A picture control. With AutoSize a picture that is set gives the control
// its own size; with Stretch the picture is scaled to fill the control.
#include <QPixmap>
#include <QWidget>

#include <string>

class TImage : public QWidget {
public:
    explicit TImage(QWidget* parent = nullptr);

    const QPixmap& Picture() const { return picture_; }
    void SetPicture(const QPixmap& picture);
    // Loads a Windows bitmap file as the picture, up to the largest picture
    // the editor shows (core/Limits.h). Raises EInOutError "Cannot
    // open file <path>" for a file that cannot be opened, and Exception
    // "Bitmap image is not valid" for one that is no such bitmap or is
    // larger; the picture shown before is then kept.
    void LoadFromFile(const std::string& path);
    // As a Windows bitmap, through the whole-file writer. Raises EInOutError
    // when the file cannot be written, leaving it as it was.
    void SaveToFile(const std::string& path) const;

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    bool autoSize_ = false;
    bool stretch_ = false;
};
