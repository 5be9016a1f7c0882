/*
 * Builds a tool-style top-level dialog of fixed size, centred on the primary screen. Show raises
 * it without blocking; ShowModal runs exec while a ModalAboveToolWindows object lives.
 */
#include "ui/TForm.h"

#include "ui/ModalAboveToolWindows.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

TForm::TForm(const std::string& caption, int clientWidth, int clientHeight, Kind kind)
    : QDialog(nullptr)
{
    Qt::WindowFlags flags = Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                            Qt::CustomizeWindowHint;
    if (kind == Kind::ToolWindowOnTop) flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    // Takes this window out of Qt's rule that quits the application when its last window closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Hints show whichever window of the program is active, not only in it.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setSizeGripEnabled(false);
    SetCaption(caption);
    SetClientSize(clientWidth, clientHeight);
    CentreOnScreen();
}

std::string TForm::Caption() const
{
    return windowTitle().toStdString();
}

void TForm::SetCaption(const std::string& caption)
{
    setWindowTitle(QString::fromStdString(caption));
}

void TForm::Show()
{
    show();
    raise();
}

int TForm::ShowModal()
{
    const ModalAboveToolWindows above(*this);
    return exec();
}

void TForm::Close()
{
    close();
}

void TForm::SetClientSize(int width, int height)
{
    setFixedSize(width, height);
}

void TForm::CentreOnScreen()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Example: an available area of 1920x1040 at the origin has the centre (959, 519), so a
        // 400x300 window is placed with its top-left corner at (759, 369).
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // QDialog would reject, and so hide, the dialog on Escape; passing the key to QWidget
        // instead leaves it unhandled.
        QWidget::keyPressEvent(event);
        return;
    }
    QDialog::keyPressEvent(event);
}
