#pragma once
// The exception hierarchy shared by the engine and both programs. Every class
// keeps default visibility and the engine exports its type information
// (engine/exports.map), so that a handler in a program matches what the
// library threw as one and the same type.
#include <exception>
#include <stdexcept>
#include <string>

#define PLATFORM_VISIBLE __attribute__((visibility("default")))

class PLATFORM_VISIBLE Exception : public std::exception {
public:
    explicit Exception(std::string message);
    ~Exception() override;
    const char* what() const noexcept override;
    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

// A text that is no integer.
class PLATFORM_VISIBLE EConvertError : public Exception {
public:
    using Exception::Exception;
    ~EConvertError() override;
};

// A file that cannot be opened, read, written or is too short.
class PLATFORM_VISIBLE EInOutError : public Exception {
public:
    using Exception::Exception;
    ~EInOutError() override;
};

// An INI file that cannot be written ("Unable to write to %s").
class PLATFORM_VISIBLE EIniFileException : public Exception {
public:
    using Exception::Exception;
    ~EIniFileException() override;
};

// "Unable to write to <name>", the message of every failed write.
std::string UnableToWriteMessage(const std::string& name);
// "Cannot read <name>: <reason>", for a file that is there but could not be
// read, or not made sense of.
std::string CannotReadMessage(const std::string& name, const std::string& reason);

// An argument outside what a function accepts.
class PLATFORM_VISIBLE ERangeError : public Exception {
public:
    using Exception::Exception;
    ~ERangeError() override;
};

// The messages of the exceptions nested in error, the nearest first, one a
// line; empty when there is none.
std::string ExceptionCauses(const std::exception& error);

// Raises E(message) with the reason, an EInOutError, nested as its cause.
template <class E = EInOutError>
[[noreturn]] void ThrowWithReason(const std::string& message, const std::string& reason)
{
    try {
        throw EInOutError(reason);
    } catch (const EInOutError&) {
        std::throw_with_nested(E(message));
    }
}
