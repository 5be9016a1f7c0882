/*
 * Catches the exceptions of handlers and start routines and shows them in a stop-icon box through
 * the dialog service. Every function is noexcept, so a failure while gathering the causes or
 * showing the box is swallowed. RunGuarded is RunStartGuarded with its status ignored.
 */
#include "ui/Guard.h"

#include "core/Exceptions.h"

#include "ui/ApplicationTitle.h"
#include "ui/DialogService.h"

namespace {

void ShowStop(const std::string& message, const std::string& details) noexcept
{
    try {
        Dialogs().Message(nullptr, ApplicationTitle(), message, MessageIcon::Stop, details);
    } catch (...) {
        // The display itself failed; there is nobody left to tell.
    }
}

} // namespace

void ShowExceptionMessage(const std::string& message) noexcept
{
    ShowStop(message, {});
}

void ShowException(const std::exception& error) noexcept
{
    std::string causes;
    try {
        // If gathering the causes fails, the message is still shown, just with empty details.
        causes = ExceptionCauses(error);
    } catch (...) {
    }
    ShowStop(error.what(), causes);
}

void RunGuarded(const std::function<void()>& handler) noexcept
{
    RunStartGuarded([&] {
        // An empty handler does nothing.
        if (handler) handler();
        return 0;
    });
}

int RunStartGuarded(const std::function<int()>& start) noexcept
{
    try {
        return start();
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowExceptionMessage("Unknown exception");
    }
    // Only a caught exception reaches here.
    return 1;
}
