#pragma once
// Values of a table moved to and from its exchange file, named without a
// directory so that it lies in the Windows directory.
#include "ValueField.h"

#include <vector>

namespace brastel {

// Writes values[i] as unsigned decimal under fields[i]'s section and key, in
// field order, keeping every other line of the file; the file is replaced
// as a whole, at once, and only when every value is in place.
void WriteExchangeValues(const char* fileName, const std::vector<ValueField>& fields,
                         const std::vector<unsigned>& values);

// Reads the value of each field (a missing one reads as "0") and turns it
// into an integer, in field order; the first text that is no integer raises
// EConvertError; a file that is there but cannot be read, or holds a text
// the reader cannot make sense of, raises EInOutError "Cannot read <name>:
// <reason>".
std::vector<int> ReadExchangeValues(const char* fileName, const std::vector<ValueField>& fields);

} // namespace brastel
