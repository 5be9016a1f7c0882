/*
 * Implements the scripted dialog service. Each box first adds a Shown record to history_, then
 * Take compares it with the front of the expectation queue. A match is removed, its whileShown
 * runs and its answer is returned. A mismatch is reported and removes nothing, so the next box is
 * compared with the same expectation. Construction installs this object through SetDialogService
 * and keeps what that returns, and destruction puts it back and reports each expectation left.
 * Unmatched boxes answer false or nullopt.
 */
#include "support/ScriptedDialogs.h"

#include <utility>

// Names used in the reports; "dialog" covers values outside the enum.
const char* KindName(ScriptedDialogs::Kind kind)
{
    switch (kind) {
    case ScriptedDialogs::Kind::Message: return "message box";
    case ScriptedDialogs::Kind::Question: return "question";
    case ScriptedDialogs::Kind::OpenFile: return "open dialog";
    case ScriptedDialogs::Kind::SaveFile: return "save dialog";
    case ScriptedDialogs::Kind::Folder: return "folder dialog";
    }
    return "dialog";
}

// report_ is set before previous_, as declared, so the reporter is ready before this service is
// installed.
ScriptedDialogs::ScriptedDialogs(Reporter reportFailure)
    : report_(std::move(reportFailure)), previous_(SetDialogService(this))
{
}

ScriptedDialogs::~ScriptedDialogs()
{
    // Each leftover is reported. An unmet ExpectQuestion("Quit?") gives `expected question "Quit?"
    // never appeared`; expectations without text name only the kind.
    SetDialogService(previous_);
    for (const Expected& e : expected_)
        report_(std::string("expected ") + KindName(e.kind) +
                (e.text ? " \"" + *e.text + "\"" : std::string()) + " never appeared");
}

ScriptedDialogs& ScriptedDialogs::ExpectMessage(std::string text, std::function<void()> whileShown)
{
    // The text must match exactly; answer stays unset.
    expected_.push_back({Kind::Message, std::move(text), false, std::nullopt, std::move(whileShown)});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectSomeMessage()
{
    // A text of nullopt matches a message of any text.
    expected_.push_back({Kind::Message, std::nullopt, false, std::nullopt, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectQuestion(std::string text, bool answerYes,
                                                 std::function<void()> whileShown)
{
    // answerYes goes into yes, which Question returns.
    expected_.push_back({Kind::Question, std::move(text), answerYes, std::nullopt, std::move(whileShown)});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectOpenFile(std::optional<std::string> answer)
{
    // The answer, nullopt included, is what OpenFile returns.
    expected_.push_back({Kind::OpenFile, std::nullopt, false, std::move(answer), {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectSaveFile(std::optional<std::string> answer)
{
    expected_.push_back({Kind::SaveFile, std::nullopt, false, std::move(answer), {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectFolder(std::optional<std::string> answer)
{
    expected_.push_back({Kind::Folder, std::nullopt, false, std::move(answer), {}});
    return *this;
}

// An expectation without text matches any box of its kind. If a question "Quit?" is expected and a
// message "Saved" appears, the report reads `unexpected message box "Saved", expected question
// "Quit?"` and the queue stays as it was.
std::optional<ScriptedDialogs::Expected> ScriptedDialogs::Take(Kind kind, const std::string& text)
{
    const std::string what = std::string(KindName(kind)) + " \"" + text + "\"";
    if (expected_.empty()) {
        report_("unexpected " + what);
        return std::nullopt;
    }
    // A copy is taken so it survives pop_front.
    Expected next = expected_.front();
    if (next.kind != kind || (next.text && *next.text != text)) {
        report_("unexpected " + what + ", expected " + KindName(next.kind) +
                (next.text ? " \"" + *next.text + "\"" : std::string()));
        return std::nullopt;
    }
    expected_.pop_front();
    // whileShown runs after the removal, so boxes it raises are matched against the expectations
    // that follow.
    if (next.whileShown) next.whileShown();
    return next;
}

void ScriptedDialogs::Message(QWidget* owner, const std::string& caption, const std::string& text,
                              MessageIcon icon, const std::string& details)
{
    // The box is recorded before matching, so History also holds unexpected boxes.
    history_.push_back({Kind::Message, caption, text, icon, details, {}, owner});
    Take(Kind::Message, text);
}

bool ScriptedDialogs::Question(QWidget* owner, const std::string& caption, const std::string& text)
{
    // Questions are recorded with the Warning icon.
    history_.push_back({Kind::Question, caption, text, MessageIcon::Warning, {}, {}, owner});
    const auto next = Take(Kind::Question, text);
    // A mismatch answers no.
    return next && next->yes;
}

std::optional<std::string> ScriptedDialogs::OpenFile(QWidget* owner, const FileDialogRequest& request)
{
    // File dialogs are matched by their title.
    history_.push_back({Kind::OpenFile, {}, request.title, MessageIcon::None, {}, request, owner});
    const auto next = Take(Kind::OpenFile, request.title);
    return next ? next->answer : std::nullopt;
}

std::optional<std::string> ScriptedDialogs::SaveFile(QWidget* owner, const FileDialogRequest& request)
{
    history_.push_back({Kind::SaveFile, {}, request.title, MessageIcon::None, {}, request, owner});
    const auto next = Take(Kind::SaveFile, request.title);
    return next ? next->answer : std::nullopt;
}

std::optional<std::string> ScriptedDialogs::BrowseFolder(QWidget* owner, const std::string& title)
{
    // Folder dialogs are recorded as Kind::Folder and matched by title.
    history_.push_back({Kind::Folder, {}, title, MessageIcon::None, {}, {}, owner});
    const auto next = Take(Kind::Folder, title);
    return next ? next->answer : std::nullopt;
}
