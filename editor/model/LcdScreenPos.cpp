/*
 * Turns a row's four LCD texts into the marker's point: each text is converted to an integer on
 * its own, the decimal forms of X and X' (and of Y and Y') are joined, and the joined text is
 * converted again.
 */
#include "model/LcdScreenPos.h"

#include "core/Exceptions.h"
#include "core/StrUtils.h"

#include <limits>
#include <string>

namespace {

int Joined(std::string_view high, std::string_view low)
{
    const int first = StrToInt(high);
    const int second = StrToInt(low);
    // Converting each part first normalises it, so "031" and "2" give "312". A negative low part
    // such as "-2" makes "31-2", which StrToInt rejects.
    return StrToInt(IntToStr(first) + IntToStr(second));
}

} // namespace

int LcdScreenLeft(std::string_view xText, std::string_view xPrimeText) { return Joined(xText, xPrimeText); }

int LcdScreenTop(std::string_view yText, std::string_view yPrimeText)
{
    // The doubling is done in 64 bits so that a join above half the int range is caught below
    // instead of overflowing. For example, "18" and "8" join to 188, giving a top of 376.
    const long long top = 2LL * Joined(yText, yPrimeText);
    if (top > std::numeric_limits<int>::max() || top < std::numeric_limits<int>::min())
        throw ERangeError("The LCD marker's top " + IntToStr(top) + " is out of range");
    return static_cast<int>(top);
}

LcdScreenPoint LcdScreenPos(std::string_view xText, std::string_view yText, std::string_view xPrimeText,
                            std::string_view yPrimeText)
{
    LcdScreenPoint p;
    p.left = LcdScreenLeft(xText, xPrimeText);
    p.top = LcdScreenTop(yText, yPrimeText);
    return p;
}
