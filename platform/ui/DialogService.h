#pragma once
// Message boxes, questions, file and folder dialogs all go through one
// service. The program uses the Qt one; a test installs its own, which
// says what each box must show and answers it.
#include <optional>
#include <string>

class QWidget;

enum class MessageIcon { None, Information, Warning, Stop };

// What a file dialog is set up with before it runs. The filter is written
// as pairs "description|patterns|description|patterns" (patterns joined by
// ";"), the default extension without its point.
struct FileDialogRequest {
    std::string title;
    std::string filter;
    std::string defaultExt;
    std::string fileName;   // the file chosen last time, or empty
};

class DialogService {
public:
    virtual ~DialogService() = default;
    // A box with one OK button; details, when not empty, are there for the
    // user to open (what lies behind the text, such as the system's reason).
    virtual void Message(QWidget* owner, const std::string& caption, const std::string& text,
                         MessageIcon icon, const std::string& details) = 0;
    // A box with Yes and No and the warning icon; true for Yes.
    virtual bool Question(QWidget* owner, const std::string& caption, const std::string& text) = 0;
    // The chosen file, or nothing when the dialog was cancelled.
    virtual std::optional<std::string> OpenFile(QWidget* owner, const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> SaveFile(QWidget* owner, const FileDialogRequest& request) = 0;
    // The chosen folder, or nothing when cancelled; the browser starts at
    // the user's desktop.
    virtual std::optional<std::string> BrowseFolder(QWidget* owner, const std::string& title) = 0;
};

// The service in use: the Qt one unless another was installed.
DialogService& Dialogs();
// Installs a service (nullptr restores the Qt one); returns the previous
// one that was installed, nullptr for the Qt one.
DialogService* SetDialogService(DialogService* service);

// The plain message display: one OK button, no icon, captioned with the
// application title.
void ShowMessage(const std::string& text);

// The Yes/No question with the warning icon, captioned "WARNING" unless told
// otherwise; true for Yes.
bool AskYesNo(QWidget* owner, const std::string& text, const std::string& caption = "WARNING");
