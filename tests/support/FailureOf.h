#pragma once
// The message of what an action raises, for tests that compare it.
#include <exception>
#include <string>

// The message of what action raises, or "<nothing raised>".
template <class Action>
std::string FailureOf(Action action)
{
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "<nothing raised>";
}
