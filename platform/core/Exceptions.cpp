#include "core/Exceptions.h"

#include <utility>

Exception::Exception(std::string message) : message_(std::move(message)) {}
Exception::~Exception() = default;
const char* Exception::what() const noexcept { return message_.c_str(); }

EConvertError::~EConvertError() = default;
EInOutError::~EInOutError() = default;
EIniFileException::~EIniFileException() = default;
ERangeError::~ERangeError() = default;
