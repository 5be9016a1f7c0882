/*
 * Implements the dialog service with Qt message boxes and the toolkit's file dialogs. Each dialog
 * runs modally on the stack, with a ModalAboveToolWindows guard that can lift it above stay-on-top
 * tool windows while it is open. Dialogs() hands out an installed replacement when there is one
 * and otherwise this Qt service. ShowMessage and AskYesNo reach the boxes only through it, so a
 * test service sees them too.
 */
#include "ui/DialogService.h"

#include "ui/DesktopFileDialogs.h"
#include "ui/ApplicationTitle.h"
#include "ui/ModalAboveToolWindows.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {

class QtDialogService final : public DialogService {
public:
    void Message(QWidget* owner, const std::string& caption, const std::string& text,
                 MessageIcon icon, const std::string& details) override
    {
        QMessageBox box(owner);
        box.setWindowTitle(QString::fromStdString(caption));
        box.setText(QString::fromStdString(text));
        // Details are set only when there are some, so an empty string adds no details button.
        if (!details.empty()) box.setDetailedText(QString::fromStdString(details));
        switch (icon) {
        case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        // Stop is shown with Qt's critical icon.
        case MessageIcon::Stop: box.setIcon(QMessageBox::Critical); break;
        }
        box.setStandardButtons(QMessageBox::Ok);
        // The guard is made after setup but before exec, because changing the window flags of a
        // visible window would hide it.
        const ModalAboveToolWindows above(box);
        box.exec();
    }

    bool Question(QWidget* owner, const std::string& caption, const std::string& text) override
    {
        QMessageBox box(QMessageBox::Warning, QString::fromStdString(caption),
                        QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No, owner);
        box.setDefaultButton(QMessageBox::Yes);
        const ModalAboveToolWindows above(box);
        // Any result other than Yes counts as No.
        return box.exec() == QMessageBox::Yes;
    }

    std::optional<std::string> OpenFile(QWidget* owner, const FileDialogRequest& request) override
    {
        QFileDialog dialog(owner, QString::fromStdString(request.title),
                           QString::fromStdString(request.fileName));
        SetUpFileDialog(dialog, request);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // The dialog accepts only a file that already exists.
        dialog.setFileMode(QFileDialog::ExistingFile);
        const ModalAboveToolWindows above(dialog);
        // A cancelled dialog, or one that returns no file, gives nothing; otherwise the first
        // selected path is returned.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().front().toStdString();
    }

    std::optional<std::string> SaveFile(QWidget* owner, const FileDialogRequest& request) override
    {
        QFileDialog dialog(owner, QString::fromStdString(request.title),
                           QString::fromStdString(request.fileName));
        SetUpFileDialog(dialog, request);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // The programs' save dialogs never ask whether a file may be replaced.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        const ModalAboveToolWindows above(dialog);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().front().toStdString();
    }

    std::optional<std::string> BrowseFolder(QWidget* owner, const std::string& title) override
    {
        // The browser has no root folder of its own: it opens at the desktop,
        // wherever the last file dialog was.
        QFileDialog dialog(owner, QString::fromStdString(title), DesktopFolder());
        // Directory mode returns a folder, and ShowDirsOnly hides the files.
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        const ModalAboveToolWindows above(dialog);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        return dialog.selectedFiles().front().toStdString();
    }
};

// Lives for the whole program; installed stays null until a test sets its own service.
QtDialogService qtDialogs;
DialogService* installed = nullptr;

} // namespace

DialogService& Dialogs()
{
    return installed ? *installed : static_cast<DialogService&>(qtDialogs);
}

DialogService* SetDialogService(DialogService* service)
{
    // The caller gets the previous service back so that it can restore it afterwards.
    DialogService* previous = installed;
    installed = service;
    return previous;
}

void ShowMessage(const std::string& text)
{
    // No owner window, the application title as caption, and no details.
    Dialogs().Message(nullptr, ApplicationTitle(), text, MessageIcon::None, {});
}

bool AskYesNo(QWidget* owner, const std::string& text, const std::string& caption)
{
    // The service takes the caption before the text, the reverse of this function's order.
    return Dialogs().Question(owner, caption, text);
}
