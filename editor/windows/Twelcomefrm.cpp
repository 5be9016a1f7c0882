/*
 * Builds the disclaimer window. The shared disclaimer labels come from AddDisclaimerControls and
 * are kept in the form's own fields; a visit line goes at the bottom edge and a default OK button
 * closes the form. The other two handlers open the readme link or show the About window modally.
 */
#include "windows/Twelcomefrm.h"

#include "model/ProgramTexts.h"
#include "ui/ClickBinding.h"
#include "ui/OpenUrl.h"
#include "ui/TButton.h"
#include "windows/Disclaimer.h"
#include "windows/Taboutfrm.h"

#include <QLabel>

#include <string>

namespace Marlinde {

Twelcomefrm* welcomefrm = nullptr;

// The size given here, 502 by 220, fixes where the controls below land, since they are placed from
// width() and height().
Twelcomefrm::Twelcomefrm() : TForm(std::string(kProgramNameAndVersion) + " - Disclaimer", 502, 220, Kind::ToolWindow)
{
    setObjectName("welcomefrm");

    // The texts are laid out across the form's full width, so they must be added after the base
    // constructor has set that width.
    const DisclaimerControls texts = AddDisclaimerControls(this, width(), kContactLine);
    Label2 = texts.Label2;
    Label3 = texts.Label3;
    Label4 = texts.Label4;
    Bevel1 = texts.Bevel1;
    Label5 = texts.Label5;
    Label6 = texts.Label6;
    Label7 = texts.Label7;

    Label1 = new QLabel(kVisitLine, this);
    Label1->setObjectName("Label1");
    // The line is placed from the bottom edge: with a height of 220 its top is at 199, so it
    // follows the form's height.
    Label1->setGeometry(8, height() - 21, 200, 17);

    Button1 = new TButton("OK", this, 419, 8, 75, 25);
    Button1->setObjectName("Button1");
    Button1->SetDefault(true);
    // The click is bound through OnClick, so Button1Click runs with Button1 as its sender.
    OnClick(Button1, [this] { Button1Click(Button1); });
}

void Twelcomefrm::Button1Click(QObject*)
{
    Close();
}

void Twelcomefrm::Image1MouseDown(QObject*, TMouseButton, TShiftState, int, int)
{
    OpenUrl(ReadmeUrl());
}

void Twelcomefrm::Button3Click(QObject*)
{
    // This dereferences aboutfrm, so the About window must have been created before this handler
    // can run.
    aboutfrm->ShowModal();
}

} // namespace Marlinde
