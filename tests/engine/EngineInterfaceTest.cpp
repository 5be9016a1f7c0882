/*
 * Tests the library's outward interface. It lists the library's defined dynamic symbols with nm
 * and compares them to the exact expected set, calls a C-linkage helper to test the header, and
 * catches exceptions to compare their type_info objects with the test's own. A last test opens
 * gp2.exe through an upper-case, backslash-separated path. The fixture tests build a game
 * directory through EngineTest.
 */
#include "EngineTest.h"
#include "core/Exceptions.h"

#include <cstdio>
#include <cxxabi.h>
#include <typeinfo>
#include <cstdlib>
#include <set>
#include <sstream>
#include <unistd.h>

// Declared with C linkage. Its result is checked by HeaderServesCAndTheBannerIsOneLine.
extern "C" int BrastelHeaderWorksFromC(void);

namespace {

// Splits PATH at ':' and skips empty entries. It returns true if any directory holds an executable
// of that name. An unset PATH yields false.
bool ProgramOnPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string d; std::getline(dirs, d, ':');)
        if (!d.empty() && ::access((d + "/" + name).c_str(), X_OK) == 0) return true;
    return false;
}

using EngineInterfaceTest = EngineTest;

} // namespace

TEST(EngineInterface, ExportsExactlyItsFunctionsAndTheBannerUnderBothNames)
{
    if (!ProgramOnPath("nm")) GTEST_SKIP() << "nm is not installed";
    // Each line of output reads as "address type name", and only the third field is kept.
    FILE* pipe = ::popen(("nm -D --defined-only '" + std::string(BRASTEL_LIBRARY) + "'").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::set<std::string> symbols;
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
        std::istringstream fields(line);
        std::string address, type, name;
        fields >> address >> type >> name;
        symbols.insert(name);
    }
    // A nonzero status from pclose means nm failed, so the symbol set cannot be trusted.
    ASSERT_EQ(::pclose(pipe), 0);
    // Each function appears under its plain name and under a name with a leading underscore. The
    // _ZTI and _ZTS symbols are the type information and the type names of the five exception
    // classes.
    const std::set<std::string> expected = {
        "ImportLeds",  "ImportMod",  "ImportLcd",  "ExportLeds",  "ExportMod",  "ExportLcd",  "Nom",
        "_ImportLeds", "_ImportMod", "_ImportLcd", "_ExportLeds", "_ExportMod", "_ExportLcd", "_Nom",
        "CheckExportLeds",  "CheckExportMod",  "CheckExportLcd",
        "_CheckExportLeds", "_CheckExportMod", "_CheckExportLcd",
        // The type information of the exception hierarchy, and its names.
        "_ZTI9Exception", "_ZTI13EConvertError", "_ZTI11EInOutError", "_ZTI17EIniFileException", "_ZTI11ERangeError",
        "_ZTS9Exception", "_ZTS13EConvertError", "_ZTS11EInOutError", "_ZTS17EIniFileException", "_ZTS11ERangeError",
    };
    EXPECT_EQ(symbols, expected);
}

TEST(EngineInterface, HeaderServesCAndTheBannerIsOneLine)
{
    EXPECT_TRUE(BrastelHeaderWorksFromC());
    const std::string banner = Nom;
    EXPECT_NE(banner.find("Brastel"), std::string::npos);
    EXPECT_EQ(banner.find_first_of("\r\n"), std::string::npos);
}

TEST_F(EngineInterfaceTest, FailuresReachTheCallerAsTheirOwnExceptionClasses)
{
    MakeGame();
    WriteExchange("Led.ini", "[LED0]\r\nX=abc\r\n");
    try {
        ExportLeds(gp2Path.c_str());
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
        // The very type the program knows, not one of the same name.
        EXPECT_EQ(abi::__cxa_current_exception_type(), &typeid(EConvertError));
    }
    EXPECT_THROW(ImportLeds((gp2Path + ".missing").c_str()), EInOutError);
    EXPECT_THROW(ImportLcd(gp2Path.c_str(), 5), ERangeError);
    // A null path fails with some class derived from Exception.
    EXPECT_THROW(ImportMod(nullptr), Exception);
    try {
        ImportLcd(gp2Path.c_str(), 5);
    } catch (const Exception&) {
        EXPECT_EQ(abi::__cxa_current_exception_type(), &typeid(ERangeError));
    }
}

TEST_F(EngineInterfaceTest, Gp2IsFoundWithoutRegardToCaseAndWithBackslashes)
{
    MakeGame();
    // The path uses upper case and backslashes, and it still has to reach game/gp2.exe.
    ImportLeds((dir.Root() + "\\GAME\\GP2.EXE").c_str());
    EXPECT_EQ(ExchangeText("Led.ini"), ExchangeFileText(fixtures::ExchangeValues(image, fixtures::Gp2Table::Leds)));
}
