#pragma once
// The dialog service of the tests. A test says, in order, which boxes and
// dialogs are to appear and what the user answers; every box that appears
// is checked against the next expectation and recorded. A box nobody
// expected, a different text, or an expectation still pending when the
// object goes away is reported through the reporter (a test passes one that
// fails the test). Creating the object installs it; destroying it puts the
// previous service back.
#include "ui/DialogService.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class ScriptedDialogs : public DialogService {
public:
    enum class Kind { Message, Question, OpenFile, SaveFile, Folder };

    struct Shown {
        Kind kind;
        std::string caption;   // message boxes and questions
        std::string text;      // message text, question text, dialog title
        MessageIcon icon = MessageIcon::None;
        std::string details;   // message boxes
        FileDialogRequest request;   // file dialogs
        QWidget* owner = nullptr;
    };

    using Reporter = std::function<void(const std::string&)>;

    explicit ScriptedDialogs(Reporter reportFailure);
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // whileShown runs while the box is up, before it is answered.
    ScriptedDialogs& ExpectMessage(std::string text, std::function<void()> whileShown = {});
    // A message box of any text, which the test reads in History().
    ScriptedDialogs& ExpectSomeMessage();
    ScriptedDialogs& ExpectQuestion(std::string text, bool answerYes,
                                    std::function<void()> whileShown = {});
    ScriptedDialogs& ExpectOpenFile(std::optional<std::string> answer);
    ScriptedDialogs& ExpectSaveFile(std::optional<std::string> answer);
    ScriptedDialogs& ExpectFolder(std::optional<std::string> answer);

    // Every box and dialog shown so far, in order.
    const std::vector<Shown>& History() const { return history_; }
    // Expectations not yet met.
    std::size_t Pending() const { return expected_.size(); }

    void Message(QWidget* owner, const std::string& caption, const std::string& text,
                 MessageIcon icon, const std::string& details) override;
    bool Question(QWidget* owner, const std::string& caption, const std::string& text) override;
    std::optional<std::string> OpenFile(QWidget* owner, const FileDialogRequest& request) override;
    std::optional<std::string> SaveFile(QWidget* owner, const FileDialogRequest& request) override;
    std::optional<std::string> BrowseFolder(QWidget* owner, const std::string& title) override;

private:
    struct Expected {
        Kind kind;
        std::optional<std::string> text;     // message and question text
        bool yes = false;
        std::optional<std::string> answer;   // file and folder dialogs
        std::function<void()> whileShown;
    };

    // The next expectation when it is of this kind (and text), else nullopt
    // after reporting the mismatch.
    std::optional<Expected> Take(Kind kind, const std::string& text);

    Reporter report_;
    DialogService* previous_;
    std::deque<Expected> expected_;
    std::vector<Shown> history_;
};

const char* KindName(ScriptedDialogs::Kind kind);
