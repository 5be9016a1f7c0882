#include "ui/Guard.h"

#include "ui/ApplicationTitle.h"
#include "ui/DialogService.h"

void ShowExceptionMessage(const std::string& message) noexcept
{
    try {
        Dialogs().Message(nullptr, ApplicationTitle(), message, MessageIcon::Stop);
    } catch (...) {
        // The display itself failed; there is nobody left to tell.
    }
}

void ShowException(const std::exception& error) noexcept
{
    ShowExceptionMessage(error.what());
}

void RunGuarded(const std::function<void()>& handler) noexcept
{
    if (!handler) return;
    try {
        handler();
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowExceptionMessage("Unknown exception");
    }
}
