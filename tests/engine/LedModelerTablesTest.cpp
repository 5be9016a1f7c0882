// The LED and gauge table and the modeler table: how exchange texts become
// 16-bit values, and what an import keeps of an existing exchange file.
#include "EngineTest.h"

namespace {

using EngineLedModelerTest = EngineTest;

// An exchange text and the 16-bit value an export should leave for it in gp2.exe.
struct ValueCase {
    const char* text;
    unsigned expected;
};

} // namespace

TEST_F(EngineLedModelerTest, ExportKeepsTheLow16BitsOfAnyIntegerText)
{
    // Out-of-range texts wrap modulo 65536: 70000 is 65536 + 4464, -1 gives 65535, and both
    // 2147483647 and $FFFFFFFF end in 0xFFFF. Leading blanks, a plus sign, the $, 0x and x
    // prefixes and enclosing double quotes are all accepted.
    const ValueCase cases[] = {
        {"0", 0},          {"65535", 65535},     {"65536", 0},     {"70000", 4464},
        {"-1", 65535},     {"-65536", 0},        {"$1F", 31},      {"0x1F", 31},
        {"x1f", 31},       {"$FFFFFFFF", 65535}, {"  12", 12},     {"+5", 5},
        {"2147483647", 65535}, {"-2147483648", 0}, {"\"320\"", 320},
    };
    MakeGame();
    const fixtures::Gp2Field ledX = image.leds[5].x, modH = image.modeler[7].h;
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.text);
        WriteExchange("Led.ini", std::string("[LED5]\r\nX=") + c.text + "\r\n");
        WriteExchange("Mod.ini", std::string("[LED7]\r\nH=") + c.text + "\r\n");
        ExportLeds(gp2Path.c_str());
        ExportMod(gp2Path.c_str());
        const std::string bytes = Gp2Text();
        // Reads a value little-endian, low byte first: 4464 is 0x1170, stored as 0x70 then 0x11.
        auto at = [&bytes](std::uint32_t offset) {
            return static_cast<unsigned>(static_cast<unsigned char>(bytes[offset])) |
                   static_cast<unsigned>(static_cast<unsigned char>(bytes[offset + 1])) << 8;
        };
        EXPECT_EQ(at(ledX.offset), c.expected);
        EXPECT_EQ(at(modH.offset), c.expected);
        // Every other value of the tables is missing from the file and reads as 0.
        EXPECT_EQ(at(image.leds[5].y.offset), 0u);
        EXPECT_EQ(at(image.leds[28].y.offset), 0u);
        EXPECT_EQ(at(image.modeler[7].w.offset), 0u);
        EXPECT_EQ(at(image.modeler[21].x.offset), 0u);
    }
}

TEST_F(EngineLedModelerTest, ImportRewritesItsKeysAndKeepsEverythingElse)
{
    MakeGame();
    const std::string before = "; cockpit values\r\n"
                               "[LED3]\r\n"
                               "X=999\r\n"
                               "Comment=mine\r\n"
                               "[Other]\r\n"
                               "X=1\r\n"
                               "[LED29]\r\n"
                               "X=5\r\n";
    WriteExchange("Led.ini", before);
    ImportLeds(gp2Path.c_str());
    const std::string text = ExchangeText("Led.ini");
    const std::string led3 = "[LED3]\r\nX=" + std::to_string(image.leds[3].x.value) + "\r\nComment=mine\r\nY=" +
                             std::to_string(image.leds[3].y.value) + "\r\n";
    // rfind at position 0 checks that the text starts with this. LED3 keeps its comment line and
    // its foreign key, has X rewritten in place and Y added after its existing lines. [Other] and
    // [LED29] stay as written, and the sections the file lacked follow, starting with [LED0].
    EXPECT_EQ(text.rfind("; cockpit values\r\n" + led3 + "[Other]\r\nX=1\r\n[LED29]\r\nX=5\r\n[LED0]\r\n", 0), 0u)
        << text;
    EXPECT_NE(text.find("[LED28]\r\nX=" + std::to_string(image.leds[28].x.value)), std::string::npos);
}

TEST_F(EngineLedModelerTest, ModelerValuesTravelUnderTheirOwnKeys)
{
    // Byte 0 of a record is "Y", byte 4 "X", byte 16 "W", byte 20 "H".
    MakeGame();
    std::vector<std::uint8_t> bytes = image.bytes;
    // The fifth 32-byte record from 1284540, which the import is expected to report as [LED4].
    const std::uint32_t record = 1284540 + 32 * 4;
    const std::uint8_t values[] = {64, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 4, 1};
    for (std::size_t i = 0; i < sizeof values; ++i)
        if (i < 2 || (i >= 4 && i < 6) || (i >= 16 && i < 18) || i >= 20) bytes[record + i] = values[i];
    WriteGame(bytes);
    ImportMod(gp2Path.c_str());
    const std::string text = ExchangeText("Mod.ini");
    EXPECT_NE(text.find("[LED4]\r\nX=2\r\nY=320\r\nH=260\r\nW=3\r\n"), std::string::npos) << text;
}
