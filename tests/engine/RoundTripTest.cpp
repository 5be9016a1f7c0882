// Every function against every edition: what an import writes, and what an
// export changes in gp2.exe.
#include "EngineTest.h"
#include "support/KillAtEveryCall.h"

#include <filesystem>
#include <random>
#include <regex>
#include <unistd.h>

using fixtures::Gp2ExchangeValue;
using fixtures::Gp2Table;

namespace {

// The three tables each round-trip test runs over, in this order.
const Gp2Table kTables[] = {Gp2Table::Leds, Gp2Table::Modeler, Gp2Table::Lcd};

class EngineRoundTripTest : public EngineTest {
protected:
    // Only the LCD import takes the edition, because the LCD records start at an edition-dependent
    // place. A result of 0.0 is expected.
    void Import(Gp2Table table, int edition)
    {
        const char* p = gp2Path.c_str();
        const double result = table == Gp2Table::Leds      ? ImportLeds(p)
                              : table == Gp2Table::Modeler ? ImportMod(p)
                                                           : ImportLcd(p, edition);
        EXPECT_EQ(result, 0.0);
    }
    void Export(Gp2Table table, int edition)
    {
        const char* p = gp2Path.c_str();
        const double result = table == Gp2Table::Leds      ? ExportLeds(p)
                              : table == Gp2Table::Modeler ? ExportMod(p)
                                                           : ExportLcd(p, edition);
        EXPECT_EQ(result, 0.0);
    }
    // Deletes every file in the Windows directory, so the next import writes a fresh exchange file
    // instead of merging into one left by an earlier edition's pass.
    void ClearWindowsDirectory()
    {
        for (const std::string& name : WindowsDirectoryEntries()) std::filesystem::remove(ExchangePath(name));
    }
};

// New values for every field that fit its width; LCD texts without the
// escape byte never get X = 255.
std::vector<Gp2ExchangeValue> ChangedValues(const fixtures::Gp2Image& image, Gp2Table table, std::mt19937& random)
{
    std::vector<Gp2ExchangeValue> values = fixtures::ExchangeValues(image, table);
    for (Gp2ExchangeValue& v : values) {
        // Two-byte fields take any value from 0 to 65535, one-byte fields from 0 to 255.
        const unsigned limit = v.width == 2 ? 65536 : 256;
        v.value = static_cast<unsigned>(random() % limit);
        if (table == Gp2Table::Lcd && v.section.rfind("TEXT", 0) == 0 && v.key == "X") {
            // The section is "TEXT" followed by the record index, so TEXT12 gives 12.
            const int j = std::stoi(v.section.substr(4));
            // Modulo 255 keeps the value in 0..254, since the export refuses X = 255 for a text
            // without the escape byte.
            if (!image.lcdTexts[static_cast<std::size_t>(j)].escaped) v.value %= 255;
        }
    }
    return values;
}

} // namespace

TEST_F(EngineRoundTripTest, ImportWritesAFreshExchangeFileAndExportGivesBackTheSameBytes)
{
    for (int edition = 0; edition < fixtures::Gp2Editions; ++edition) {
        // A different second argument for each edition, so each edition gets its own values.
        MakeGame(edition, 11 + static_cast<std::uint32_t>(edition));
        ClearWindowsDirectory();
        for (Gp2Table table : kTables) {
            SCOPED_TRACE(std::string("edition ") + std::to_string(edition) + ", " + fixtures::ExchangeFileName(table));
            Import(table, edition);
            // With no file beforehand, the import must write exactly the exchange text of the
            // fixture's own values. Neither that import nor an export of the same values may
            // change a byte of gp2.exe.
            EXPECT_EQ(ExchangeText(fixtures::ExchangeFileName(table)),
                      ExchangeFileText(fixtures::ExchangeValues(image, table)));
            EXPECT_EQ(Gp2Text(), ImageText());
            Export(table, edition);
            EXPECT_EQ(Gp2Text(), ImageText());
        }
    }
}

TEST_F(EngineRoundTripTest, ExportChangesExactlyTheValueBytes)
{
    std::mt19937 random(3);
    for (int edition = 0; edition < fixtures::Gp2Editions; ++edition) {
        for (Gp2Table table : kTables) {
            SCOPED_TRACE(std::string("edition ") + std::to_string(edition) + ", " + fixtures::ExchangeFileName(table));
            // A fresh game for each table, so every export starts from the unpatched image and the
            // expected bytes hold only this table's changes.
            MakeGame(edition, 21 + static_cast<std::uint32_t>(edition));
            const std::vector<Gp2ExchangeValue> values = ChangedValues(image, table, random);
            WriteExchange(fixtures::ExchangeFileName(table), ExchangeFileText(values));
            const std::string exchangeBefore = ExchangeText(fixtures::ExchangeFileName(table));

            // Each value is written little-endian in file order: 0x1234 of width 2 sets the offset
            // to 0x34 and offset + 1 to 0x12.
            std::vector<std::uint8_t> expected = image.bytes;
            for (const Gp2ExchangeValue& v : values) // LED9 of the LCD comes after LED1 and wins
                for (int b = 0; b < v.width; ++b) expected[v.offset + b] = static_cast<std::uint8_t>(v.value >> (8 * b));
            Export(table, edition);
            EXPECT_TRUE(Gp2Text() == std::string(expected.begin(), expected.end()));
            // The export only reads the exchange file, so its text must stay byte for byte.
            EXPECT_EQ(ExchangeText(fixtures::ExchangeFileName(table)), exchangeBefore);

            // The import reads back what the export wrote.
            Import(table, edition);
            // Once the fixture holds the patched bytes, ExchangeValues and Read16 describe what
            // the import should now find.
            image.bytes = expected;
            std::vector<Gp2ExchangeValue> readBack = fixtures::ExchangeValues(image, table);
            for (Gp2ExchangeValue& v : readBack)
                v.value = v.width == 2 ? image.Read16(v.offset) : image.bytes[v.offset];
            EXPECT_EQ(ExchangeText(fixtures::ExchangeFileName(table)), ExchangeFileText(readBack));
        }
    }
}

TEST_F(EngineRoundTripTest, AnExportPutsGp2ExeOnTheDiskBeforeItReturns)
{
    // The export test above, run as a program of its own and traced.
    char self[4096];
    // readlink adds no NUL, so one byte is kept spare and the returned length n builds the path.
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    // Reruns this test binary with only the export test selected and traces just writes, flushes
    // and closes. The trace names each descriptor with its path in angle brackets, which the
    // pattern below relies on.
    const std::string trace =
        TraceCalls({std::string(self, static_cast<std::size_t>(n)),
                    "--gtest_filter=EngineRoundTripTest.ExportChangesExactlyTheValueBytes"},
                   {"pwrite64", "fsync", "close"});
    ASSERT_NE(trace, "");
    // After every patch of gp2.exe, a flush of it before it is closed.
    const std::regex patch(R"(pwrite64\((\d+)<[^>]*/gp2\.exe>)");
    int patches = 0;
    for (auto it = std::sregex_iterator(trace.begin(), trace.end(), patch); it != std::sregex_iterator(); ++it) {
        ++patches;
        const std::string fd = (*it)[1];
        // From this write onward, the first fsync of the same descriptor must come before its
        // first close. A missing fsync gives npos, which is never less than the close position, so
        // the check fails.
        const std::string after = trace.substr(static_cast<std::size_t>(it->position()));
        const std::size_t flush = after.find("fsync(" + fd + "<");
        const std::size_t close = after.find("close(" + fd + "<");
        EXPECT_LT(flush, close) << after.substr(0, 400);
    }
    // At least one write to gp2.exe must have been traced, or the loop above checked nothing.
    EXPECT_GT(patches, 0);
}
