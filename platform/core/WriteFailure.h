#pragma once
// Why a write of the file writer failed, with the system's reason where
// there is one. The writer turns it into the message of its exception.
#include <cstring>
#include <string>

class WriteFailure {
public:
    WriteFailure(const std::string& doing, int error) : reason_(doing + ": " + std::strerror(error)) {}
    explicit WriteFailure(std::string reason) : reason_(std::move(reason)) {}
    const std::string& Reason() const { return reason_; }

private:
    std::string reason_;
};
