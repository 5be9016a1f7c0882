/*
 * Checks LcdScreenPos, LcdScreenLeft and LcdScreenTop. Each text of a pair is read as an integer,
 * the two integers are joined as decimal digits, and the joined text is read back; left is that
 * number and top is twice it. The first test runs good pairs through all three functions. The
 * second pins the EConvertError message for texts that don't convert. The third shows that
 * doubling past the int range raises ERangeError.
 */
#include "model/LcdScreenPos.h"

#include "core/Exceptions.h"

#include <gtest/gtest.h>

namespace {

// Four texts in the order X, Y, X', Y', with the expected left and top.
struct PlaceCase {
    const char* x;
    const char* y;
    const char* xPrime;
    const char* yPrime;
    int left;
    int top;
};

// One pair given to both LcdScreenLeft and LcdScreenTop, with the exact message each must throw.
struct ErrorCase {
    const char* high;
    const char* low;
    const char* message;
};

} // namespace

TEST(LcdScreenPos, JoinsTheDecimalTextsOfEachPair)
{
    // Y "18" and Y' "8" join to 188, so top is 376; " 31"/"2" and "$12"/"x8" give the same place
    // because each text is read on its own before joining.
    const PlaceCase cases[] = {
        {"31", "18", "2", "8", 312, 376},   // the marker's design place
        {"12", "0", "9", "1", 129, 2},
        {"13", "5", "1", "0", 131, 100},    // X' "0" joins as a digit
        {"3", "2", "45", "10", 345, 420},   // two-digit X' and Y'
        {"0", "0", "5", "7", 5, 14},        // "05" is 5
        {"-1", "0", "9", "0", -19, 0},      // after a borrow from 0
        {" 31", "$12", "2", "x8", 312, 376}, // each text read on its own: blanks, hexadecimal
        {"00031", "18", "002", "8", 312, 376},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(std::string(c.x) + "/" + c.xPrime + ", " + c.y + "/" + c.yPrime);
        EXPECT_EQ(LcdScreenPos(c.x, c.y, c.xPrime, c.yPrime), (LcdScreenPoint{c.left, c.top}));
        EXPECT_EQ(LcdScreenLeft(c.x, c.xPrime), c.left);
        EXPECT_EQ(LcdScreenTop(c.y, c.yPrime), c.top);
    }
}

TEST(LcdScreenPos, TextThatIsNoIntegerIsNamedOnItsOwn)
{
    // "18" and "-1" each read as integers, but their joined text "18-1" does not, so the message
    // names the joined text; an empty or non-integer text is named alone.
    const ErrorCase cases[] = {
        {"31", "", "'' is not a valid integer value"}, // an empty X' never leaves X alone
        {"", "2", "'' is not a valid integer value"},
        {"31", "-", "'-' is not a valid integer value"},
        {"3a", "1", "'3a' is not a valid integer value"},
        {"18", "-1", "'18-1' is not a valid integer value"}, // Y' at its lower bound
        {"99999", "99999", "'9999999999' is not a valid integer value"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(std::string(c.high) + "/" + c.low);
        for (int which = 0; which < 2; ++which) {
            try {
                which == 0 ? LcdScreenLeft(c.high, c.low) : LcdScreenTop(c.high, c.low);
                ADD_FAILURE() << "no error";
            } catch (const EConvertError& e) {
                EXPECT_STREQ(e.what(), c.message);
            }
        }
    }
}

TEST(LcdScreenPos, TopBeyondTheIntegerRangeIsRefused)
{
    // 536870911 doubled is 1073741822, inside int; 2000000000 doubled is not, although left from
    // the same texts is fine.
    EXPECT_EQ(LcdScreenTop("53687091", "1"), 1073741822);
    EXPECT_THROW(LcdScreenTop("200000000", "0"), ERangeError);
    EXPECT_EQ(LcdScreenLeft("200000000", "0"), 2000000000);
}
