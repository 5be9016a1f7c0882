#pragma once
// The message of what an action raises, for tests that compare it.
#include "core/Exceptions.h"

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

// The same followed by the causes nested in it, one a line.
template <class Action>
std::string FailureWithCausesOf(Action action)
{
    try {
        action();
    } catch (const std::exception& e) {
        const std::string causes = ExceptionCauses(e);
        return causes.empty() ? std::string(e.what()) : e.what() + ("\n" + causes);
    }
    return "<nothing raised>";
}
