#pragma once
// Where the LCD marker stands for the four LCD values of a row. Each text is
// converted to an integer on its own; the decimal texts of X and X' are then
// joined, and likewise those of Y and Y':
//   Left = the integer written as X followed by X'       ("31", "2"  -> 312)
//   Top  = 2 x the integer written as Y followed by Y'   ("18", "8"  -> 376)
// A text that is no integer, the empty text included, raises EConvertError
// "'<text>' is not a valid integer value" naming that text; a join that is no
// integer (a negative X' or Y', a number too large) raises the same error
// naming the joined text, and a Top beyond the integer range raises
// ERangeError.
#include <string_view>

struct LcdScreenPoint {
    int left = 0;
    int top = 0;
    bool operator==(const LcdScreenPoint&) const = default;
};

int LcdScreenLeft(std::string_view xText, std::string_view xPrimeText);
int LcdScreenTop(std::string_view yText, std::string_view yPrimeText);
// Left first, then Top.
LcdScreenPoint LcdScreenPos(std::string_view xText, std::string_view yText, std::string_view xPrimeText,
                            std::string_view yPrimeText);
