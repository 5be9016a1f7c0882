// The LCD data fields and the walk over the LCD text records.
#include "EngineTest.h"
#include "core/Exceptions.h"
#include "core/IniFile.h"

#include <cstring>

namespace {

class EngineLcdTest : public EngineTest {
protected:
    std::uint8_t ByteAt(std::uint32_t offset) const { return static_cast<std::uint8_t>(Gp2Text().at(offset)); }
    std::string Value(const char* section, const char* key) const
    {
        return TMemIniFile("Lcd.ini").ReadString(section, key, "missing");
    }
};

} // namespace

TEST_F(EngineLcdTest, TextRecordsAreFoundByTheirNulAndEscapeByte)
{
    // From the start of edition 2: "KPH" without and with the escape byte, an
    // empty text, a text of 23 characters, then empty texts.
    MakeGame(2);
    const std::uint32_t p = 1430739;
    std::vector<std::uint8_t> bytes = image.bytes;
    std::vector<std::uint8_t> records = {'K', 'P', 'H', 0, 10, 11, 12, 13,       // TEXT0: P+4 .. P+7
                                         'K', 'P', 'H', 0, 255, 20, 21, 22, 23,  // TEXT1 at P+8: escape at P+12
                                         0, 30, 31, 32, 33};                     // TEXT2 at P+17, empty
    for (int i = 0; i < 23; ++i) records.push_back(static_cast<std::uint8_t>('a' + i % 26));
    records.insert(records.end(), {0, 255, 40, 41, 42, 43}); // TEXT3, 23 characters, escaped
    for (int j = 4; j < 66; ++j) records.insert(records.end(), {0, static_cast<std::uint8_t>(j), 1, 2, 3});
    std::memcpy(bytes.data() + p, records.data(), records.size());
    WriteGame(bytes);

    ImportLcd(gp2Path.c_str(), 2);
    const char* keys[] = {"X", "Y", "X'", "Y'"};
    const int expected[4][4] = {{10, 11, 12, 13}, {20, 21, 22, 23}, {30, 31, 32, 33}, {40, 41, 42, 43}};
    for (int j = 0; j < 4; ++j)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(Value(("TEXT" + std::to_string(j)).c_str(), keys[k]), std::to_string(expected[j][k]))
                << "TEXT" << j << " " << keys[k];
    EXPECT_EQ(Value("TEXT65", "X"), "65");

    // The export writes the same places and leaves texts, NULs and escape bytes alone.
    TIniFile("lcd.ini").WriteString("TEXT1", "X", "99");
    TIniFile("lcd.ini").WriteString("TEXT3", "Y'", "98");
    TIniFile("lcd.ini").WriteString("TEXT65", "Y'", "97");
    ExportLcd(gp2Path.c_str(), 2);
    bytes[p + 13] = 99;
    bytes[p + 17 + 5 + 23 + 5] = 98;
    bytes[p + 17 + 5 + 23 + 6 + 61 * 5 + 4] = 97;
    EXPECT_TRUE(Gp2Text() == std::string(bytes.begin(), bytes.end()));
}

TEST_F(EngineLcdTest, ExportKeepsTheLow8BitsOfAnyIntegerText)
{
    struct Case {
        const char* text;
        std::uint8_t expected;
    };
    const Case cases[] = {{"256", 0}, {"-1", 255}, {"300", 44}, {"$FF", 255}, {"0x1F", 31}, {"-256", 0}};
    MakeGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // TEXT0 has the escape byte, so its X may be 255.
        WriteExchange("Lcd.ini", std::string("[LED0]\r\nX=") + c.text + "\r\nY'=" + c.text + "\r\n[TEXT0]\r\nX=" +
                                     c.text + "\r\n[TEXT7]\r\nY'=" + c.text + "\r\n");
        ExportLcd(gp2Path.c_str(), 0);
        EXPECT_EQ(ByteAt(image.lcdFields[0].x.offset), c.expected);
        EXPECT_EQ(ByteAt(image.lcdFields[0].yPrime.offset), c.expected);
        EXPECT_EQ(ByteAt(image.lcdTexts[0].position.x.offset), c.expected);
        EXPECT_EQ(ByteAt(image.lcdTexts[7].position.yPrime.offset), c.expected);
        EXPECT_EQ(ByteAt(image.lcdFields[0].y.offset), 0); // missing keys read as 0
        EXPECT_EQ(ByteAt(image.lcdTexts[7].position.x.offset), 0);
    }
}

TEST_F(EngineLcdTest, Led9SharesTheBytesOfLed1AndWinsOnExport)
{
    MakeGame();
    ImportLcd(gp2Path.c_str(), 0);
    for (const char* key : {"X", "Y", "X'", "Y'"}) EXPECT_EQ(Value("LED9", key), Value("LED1", key)) << key;

    const fixtures::Gp2LcdPosition& shared = image.lcdFields[1];
    const unsigned led9X = shared.x.value;
    TIniFile("LCD.ini").WriteString("LED1", "X", std::to_string((led9X + 1) % 256));
    ExportLcd(gp2Path.c_str(), 0);
    EXPECT_TRUE(Gp2Text() == ImageText()); // the change to LED1 alone does not reach gp2.exe

    TIniFile("LCD.ini").WriteString("LED9", "Y'", "7");
    ExportLcd(gp2Path.c_str(), 0);
    EXPECT_EQ(ByteAt(shared.x.offset), led9X);
    EXPECT_EQ(ByteAt(shared.yPrime.offset), 7);
}

TEST_F(EngineLcdTest, ImportAndExportMeetInOneFileWhateverTheCaseOfItsName)
{
    // The editor writes "LCD.ini"; the import's "Lcd.ini" and the export's
    // "lcd.ini" are that file.
    MakeGame();
    WriteExchange("LCD.ini", "[TEXT9]\r\nY=77\r\n");
    ExportLcd(gp2Path.c_str(), 0);
    EXPECT_EQ(ByteAt(image.lcdTexts[9].position.y.offset), 77);
    ImportLcd(gp2Path.c_str(), 0);
    EXPECT_EQ(WindowsDirectoryEntries(), std::vector<std::string>{"LCD.ini"});
    EXPECT_EQ(Value("TEXT9", "Y"), "77");
    EXPECT_EQ(Value("LED11", "Y'"), "0"); // missing from the file, so the export wrote 0
}

TEST_F(EngineLcdTest, ExportRefusesAnXOf255ForATextWithoutEscapeByte)
{
    MakeGame();
    ASSERT_FALSE(image.lcdTexts[5].escaped);
    ASSERT_TRUE(image.lcdTexts[0].escaped);
    ImportLcd(gp2Path.c_str(), 0);
    for (const char* text : {"255", "-1", "511", "$FF"}) {
        SCOPED_TRACE(text);
        TIniFile("lcd.ini").WriteString("TEXT5", "X", text);
        TIniFile("lcd.ini").WriteString("LED0", "X", "1"); // a change that must not be written either
        try {
            ExportLcd(gp2Path.c_str(), 0);
            ADD_FAILURE() << "accepted";
        } catch (const ERangeError& e) {
            EXPECT_NE(std::string(e.what()).find("TEXT5"), std::string::npos) << e.what();
        }
        EXPECT_TRUE(Gp2Text() == ImageText());
    }
    // 255 is fine after an escape byte, and for the other three bytes.
    TIniFile("lcd.ini").WriteString("TEXT5", "X", "254");
    TIniFile("lcd.ini").WriteString("TEXT5", "Y", "255");
    TIniFile("lcd.ini").WriteString("TEXT0", "X", "255");
    ExportLcd(gp2Path.c_str(), 0);
    EXPECT_EQ(ByteAt(image.lcdTexts[5].position.x.offset), 254);
    EXPECT_EQ(ByteAt(image.lcdTexts[5].position.y.offset), 255);
    EXPECT_EQ(ByteAt(image.lcdTexts[0].position.x.offset), 255);
}

TEST_F(EngineLcdTest, ATextWithoutNulInItsWindowFailsWithNothingChanged)
{
    MakeGame();
    std::vector<std::uint8_t> bytes = image.bytes;
    std::memset(bytes.data() + image.lcdTexts[40].start, 'Z', 24);
    WriteGame(bytes);
    const std::string gp2 = Gp2Text();
    WriteExchange("Lcd.ini", "[LED0]\r\nX=5\r\n");

    for (bool exports : {false, true}) {
        SCOPED_TRACE(exports ? "export" : "import");
        try {
            exports ? ExportLcd(gp2Path.c_str(), 0) : ImportLcd(gp2Path.c_str(), 0);
            ADD_FAILURE() << "accepted";
        } catch (const EInOutError& e) {
            EXPECT_NE(std::string(e.what()).find("TEXT40"), std::string::npos) << e.what();
        }
        EXPECT_TRUE(Gp2Text() == gp2);
        EXPECT_EQ(ExchangeText("Lcd.ini"), "[LED0]\r\nX=5\r\n");
    }
}
