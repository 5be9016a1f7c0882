/*
 * Gives the platform exceptions their out-of-line members, builds the shared message texts, and
 * walks nested exceptions to list their causes.
 */
#include "core/Exceptions.h"

#include <exception>
#include <utility>

Exception::Exception(std::string message) : message_(std::move(message)) {}
Exception::~Exception() = default;
const char* Exception::what() const noexcept { return message_.c_str(); }

EConvertError::~EConvertError() = default;
EInOutError::~EInOutError() = default;
EIniFileException::~EIniFileException() = default;
ERangeError::~ERangeError() = default;

std::string UnableToWriteMessage(const std::string& name) { return "Unable to write to " + name; }
std::string CannotReadMessage(const std::string& name, const std::string& reason)
{
    return "Cannot read " + name + ": " + reason;
}

std::string ExceptionCauses(const std::exception& error)
{
    std::string causes;
    try {
        // This rethrows only a nested cause; with none, nothing is caught and the result stays
        // empty, which ends the recursion.
        std::rethrow_if_nested(error);
    } catch (const std::exception& cause) {
        causes = cause.what();
        const std::string deeper = ExceptionCauses(cause);
        if (!deeper.empty()) causes += "\n" + deeper;
    } catch (...) {
        causes = "Unknown exception";
    }
    return causes;
}
