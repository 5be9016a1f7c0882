/*
 * Tests the text-to-integer routines against one table: TryStrToInt must give each case's value or
 * none, and StrToInt must give the same value or throw an EConvertError that quotes the text.
 * Further tests check that EConvertError is caught as an Exception, and check a few case and trim
 * routines.
 */
#include "core/Exceptions.h"
#include "core/StrUtils.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct Case {
    const char* text;
    // No value means the text must be rejected.
    std::optional<int> value;
};

// A hex value of up to 32 bits wraps, so $FFFFFFFF gives -1. $100000000 needs 33 bits and fails.
// Leading spaces pass, but a tab, a trailing space or a sign before $ do not.
const Case kCases[] = {
    {"0", 0},
    {"65535", 65535},
    {"-1", -1},
    {"+7", 7},
    {"   42", 42},
    {"007", 7},
    {"$1F", 31},
    {"0x1F", 31},
    {"0X1f", 31},
    {"x1F", 31},
    {"X1f", 31},
    {"$FFFFFFFF", -1},
    {"$000000010", 16},
    {"2147483647", 2147483647},
    {"-2147483648", -2147483647 - 1},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"$100000000", std::nullopt},
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"12abc", std::nullopt},
    {"12 ", std::nullopt},
    {"\t12", std::nullopt},
    {"-", std::nullopt},
    {"$", std::nullopt},
    {"0x", std::nullopt},
    {"-$1F", std::nullopt},
    {"1.5", std::nullopt},
    {"abc", std::nullopt},
};

} // namespace

TEST(StrToInt, AcceptsWhatTheClassLibraryAccepts)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string("text '") + c.text + "'");
        EXPECT_EQ(TryStrToInt(c.text), c.value);
        if (c.value) {
            EXPECT_EQ(StrToInt(c.text), *c.value);
        } else {
            try {
                StrToInt(c.text);
                ADD_FAILURE() << "no exception";
            } catch (const EConvertError& e) {
                // The message must quote the rejected text exactly, even when it is empty.
                EXPECT_EQ(e.Message(), std::string("'") + c.text + "' is not a valid integer value");
            }
        }
    }
}

TEST(StrToInt, ConvertErrorIsAnException)
{
    try {
        StrToInt("x");
        FAIL();
    } catch (const Exception& e) {
        // what() must carry the same message as Message().
        EXPECT_STREQ(e.what(), "'x' is not a valid integer value");
    }
}

TEST(TextRoutines, CaseAndTrim)
{
    EXPECT_EQ(IntToStr(-12), "-12");
    EXPECT_TRUE(SameText("Lcd.ini", "LCD.INI"));
    EXPECT_FALSE(SameText("Lcd.ini", "Lcd.in"));
    EXPECT_EQ(Trim("  a b \t"), "a b");
    EXPECT_EQ(LowerCase("GP2.EXE"), "gp2.exe");
}
