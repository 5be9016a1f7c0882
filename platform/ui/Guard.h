#pragma once
// Every handler bound to a user event runs through RunGuarded: an exception
// that leaves the handler is shown by the application's exception display
// (a one-button box with the stop icon, captioned with the application
// title) and goes no further, so no exception ever crosses a Qt frame. What
// the handler did before the exception stays done. The guard shows what it
// catches through the dialog service, which knows nothing of the guard.
#include <exception>
#include <functional>
#include <string>

void RunGuarded(const std::function<void()>& handler) noexcept;

// The guard of a start routine: runs start, whose result is the program's
// exit status; an exception that leaves it is shown by the exception display
// (the application object must still exist) and gives the status 1.
int RunStartGuarded(const std::function<int()>& start) noexcept;

// The application's exception display: the exception's message, and the
// causes nested in it (std::throw_with_nested) as the box's details.
void ShowException(const std::exception& error) noexcept;
void ShowExceptionMessage(const std::string& message) noexcept;
