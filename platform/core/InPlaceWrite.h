#pragma once
// Writing an existing file in place, for where it cannot be replaced by a
// new one: the whole new text, padded with blanks to the old length, is
// written and flushed before the file is cut to its new length, so that even
// a kill in between leaves the new text (blanks at the end read as nothing).
// A write that fails puts back the bytes it changed.
#include <string>
#include <string_view>

// The file `name` in the folder open at folder. Raises WriteFailure; where
// the file had been changed and putting the old text back failed too, its
// reason says so.
void WriteInPlace(int folder, const std::string& name, std::string_view contents);
