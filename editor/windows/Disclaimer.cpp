/*
 * Builds the block that the About and welcome windows share: three name lines, a sunken rule and
 * three disclaimer paragraphs, stacked at fixed tops. Also gives the README beside the running
 * program as a file URL.
 */
#include "windows/Disclaimer.h"

#include "core/FilePaths.h"
#include "model/ProgramTexts.h"

#include <QFrame>
#include <QLabel>

namespace Marlinde {

QUrl ReadmeUrl()
{
    return QUrl::fromLocalFile(QString::fromStdString(ProgramDirectory() + "/" + kReadmeFileName));
}

namespace {

QLabel* AddLabel(QWidget* form, const char* name, const std::string& text, const QRect& place, bool wraps)
{
    auto* label = new QLabel(QString::fromStdString(text), form);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setWordWrap(wraps);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

DisclaimerControls AddDisclaimerControls(QWidget* form, int width, const std::string& contactLine)
{
    DisclaimerControls controls{};
    // The name labels leave room for the OK button on their right.
    const int nameWidth = width - 16 - 83;
    controls.Label2 = AddLabel(form, "Label2", kProgramNameAndVersion, QRect(8, 8, nameWidth, 17), false);
    // Copies the label's font, so only the bold flag changes.
    QFont bold = controls.Label2->font();
    bold.setBold(true);
    controls.Label2->setFont(bold);
    controls.Label3 = AddLabel(form, "Label3", kAuthorLine, QRect(8, 28, nameWidth, 17), false);
    controls.Label4 = AddLabel(form, "Label4", contactLine, QRect(8, 46, nameWidth, 17), false);

    controls.Bevel1 = new QFrame(form);
    controls.Bevel1->setObjectName("Bevel1");
    controls.Bevel1->setFrameShape(QFrame::HLine);
    controls.Bevel1->setFrameShadow(QFrame::Sunken);
    controls.Bevel1->setGeometry(8, 68, width - 16, 2);

    // Only the paragraphs wrap; the first one is 44 pixels high, which leaves room for more lines
    // than the others have.
    controls.Label5 = AddLabel(form, "Label5", kDisclaimerData, QRect(8, 76, width - 16, 44), true);
    controls.Label6 = AddLabel(form, "Label6", kDisclaimerWarranty, QRect(8, 122, width - 16, 17), true);
    controls.Label7 = AddLabel(form, "Label7", kDisclaimerPublisher, QRect(8, 142, width - 16, 30), true);
    return controls;
}

} // namespace Marlinde
