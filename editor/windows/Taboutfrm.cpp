/*
 * Builds the About window from the shared disclaimer controls, a visit label, a banner image and
 * an OK button. OK closes the window, and any mouse press on the banner opens the README. The
 * banner gets presses through a small event filter object that the image owns, which passes each
 * press to the handler through RunGuarded.
 */
#include "windows/Taboutfrm.h"

#include "ui/ClickBinding.h"
#include "ui/Guard.h"
#include "ui/OpenUrl.h"
#include "ui/TButton.h"
#include "ui/TImage.h"
#include "windows/Banner.h"
#include "windows/Disclaimer.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include <functional>
#include <string>

namespace Marlinde {

// Nothing in this file assigns it; it starts as null.
Taboutfrm* aboutfrm = nullptr;

namespace {

// Hands every mouse press on a control to a handler.
class MouseDownFilter final : public QObject {
public:
    using Handler = std::function<void(const QMouseEvent&)>;
    // The filter is made a child of the watched control, so it is deleted along with that control.
    MouseDownFilter(QObject* control, Handler handler) : QObject(control), handler_(std::move(handler))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Double clicks are caught as well, so a quick second press also reaches the handler.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            const auto& press = static_cast<const QMouseEvent&>(*event);
            RunGuarded([&] { handler_(press); });
            // Returning true stops the press from going on to the control itself.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Handler handler_;
};

} // namespace

Taboutfrm::Taboutfrm() : TForm("About", 503, 271, Kind::ToolWindow)
{
    setObjectName("aboutfrm");

    // The disclaimer controls are laid out against this window's width; their contact text is
    // kMailPrefix followed by kContactLine.
    const DisclaimerControls texts = AddDisclaimerControls(this, width(), std::string(kMailPrefix) + kContactLine);
    Label2 = texts.Label2;
    Label3 = texts.Label3;
    Label4 = texts.Label4;
    Bevel1 = texts.Bevel1;
    Label5 = texts.Label5;
    Label6 = texts.Label6;
    Label7 = texts.Label7;

    Label1 = new QLabel(kVisitLine, this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(8, 204, 200, 17);

    Image1 = new TImage(this);
    Image1->setObjectName("Image1");
    Image1->move(1, 224);
    Image1->SetAutoSize(true);
    Image1->SetPicture(DrawBanner());
    Image1->setCursor(Qt::PointingHandCursor);

    Button1 = new TButton("OK", this, 420, 8, 75, 25);
    Button1->setObjectName("Button1");
    Button1->SetDefault(true);

    OnClick(Button1, [this] { Button1Click(Button1); });
    new MouseDownFilter(Image1, [this](const QMouseEvent& press) {
        // Qt gives a floating-point position, which is rounded to whole pixels for the handler's
        // integer X and Y.
        const QPoint at = press.position().toPoint();
        Image1MouseDown(Image1, MouseButtonOf(press), ShiftStateOf(press), at.x(), at.y());
    });
}

void Taboutfrm::Button1Click(QObject*)
{
    Close();
}

void Taboutfrm::Button2Click(QObject*)
{
    Close();
}

void Taboutfrm::Image1MouseDown(QObject*, TMouseButton, TShiftState, int, int)
{
    // The README opens in the desktop's viewer; the window stays open and a
    // failure is not reported.
    OpenUrl(ReadmeUrl());
}

} // namespace Marlinde
