// Exchange files in the forms the Windows profile functions read, as a
// Windows tool may leave them: UTF-16 after its byte order mark (either byte
// order), lines ended by a lone CR. The exports take their values; the
// imports write into them and leave them in their form.
#include "EngineTest.h"
#include "core/Exceptions.h"
#include "support/FailureOf.h"
#include "support/Utf16File.h"

#include <functional>

using fixtures::Gp2ExchangeValue;
using fixtures::Gp2Table;

namespace {

class ExchangeFileFormTest : public EngineTest {};

std::string WithCrEnds(std::string text)
{
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at + 1, 1);
    return text;
}

struct Form {
    const char* what;
    std::function<std::string(const std::string& ascii)> bytes;
};

const Form kForms[] = {
    {"UTF-16, little-endian", [](const std::string& t) { return Utf16File(AsciiUnits(t)); }},
    {"UTF-16, big-endian", [](const std::string& t) { return Utf16File(AsciiUnits(t), ByteOrder::BigEndian); }},
    {"lone CRs", [](const std::string& t) { return WithCrEnds(t); }},
    {"UTF-16 with lone CRs", [](const std::string& t) { return Utf16File(AsciiUnits(WithCrEnds(t))); }},
};

} // namespace

TEST_F(ExchangeFileFormTest, TheExportWritesTheValuesOfAFileInEachForm)
{
    MakeGame();
    std::vector<Gp2ExchangeValue> values = fixtures::ExchangeValues(image, Gp2Table::Leds);
    unsigned n = 0;
    for (Gp2ExchangeValue& v : values) v.value = (v.value + 1000 + 17 * n++) & 0xFFFF;
    std::vector<std::uint8_t> expected = image.bytes;
    for (const Gp2ExchangeValue& v : values)
        for (int b = 0; b < v.width; ++b) expected[v.offset + b] = static_cast<std::uint8_t>(v.value >> (8 * b));
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.what);
        WriteGame(image.bytes);
        const std::string file = form.bytes(ExchangeFileText(values));
        WriteExchange("Led.ini", file);
        ExportLeds(gp2Path.c_str());
        EXPECT_TRUE(Gp2Text() == std::string(expected.begin(), expected.end()));
        EXPECT_EQ(ExchangeText("Led.ini"), file);
    }
}

TEST_F(ExchangeFileFormTest, TheImportWritesIntoAFileInEachFormAndKeepsItsForm)
{
    MakeGame();
    const std::string foreign = "; kept as it is\r\n[Mine]\r\nkeep=1\r\n";
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.what);
        WriteExchange("Led.ini", form.bytes(foreign + "[LED0]\r\nX=1\r\n"));
        ImportLeds(gp2Path.c_str());
        EXPECT_EQ(ExchangeText("Led.ini"),
                  form.bytes(foreign + ExchangeFileText(fixtures::ExchangeValues(image, Gp2Table::Leds))));
        // And the export reads it back as it stands.
        ExportLeds(gp2Path.c_str());
        EXPECT_TRUE(Gp2Text() == ImageText());
    }
}

TEST_F(ExchangeFileFormTest, AFileInUtf32StopsTheExportAndIsNotReplaced)
{
    // The profile functions would read it as UTF-16, find no section, and
    // export 0 for every value.
    MakeGame();
    std::string bytes("\xFF\xFE\0\0", 4);
    for (const char c : ExchangeFileText(fixtures::ExchangeValues(image, Gp2Table::Leds))) bytes += c + std::string(3, '\0');
    WriteExchange("Led.ini", bytes);
    const std::string reason = "it is text in UTF-32, which INI files are not read in";
    EXPECT_EQ(FailureOf([&] { ExportLeds(gp2Path.c_str()); }), "Cannot read Led.ini: " + reason);
    EXPECT_EQ(FailureOf([&] { CheckExportLeds(gp2Path.c_str()); }), "Cannot read Led.ini: " + reason);
    EXPECT_EQ(FailureWithCausesOf([&] { ImportLeds(gp2Path.c_str()); }),
              "Unable to write to Led.ini\nCannot read " + ExchangePath("Led.ini") + ": " + reason);
    EXPECT_EQ(ExchangeText("Led.ini"), bytes);
    EXPECT_TRUE(Gp2Text() == ImageText());
}
