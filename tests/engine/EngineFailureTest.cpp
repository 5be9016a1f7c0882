// Failures: each one reaches the caller as an exception and leaves gp2.exe
// and the exchange files as they were.
#include "EngineTest.h"
#include "core/Exceptions.h"
#include "core/FileReader.h"
#include "core/StrUtils.h"
#include "support/ChildProcess.h"
#include "support/FailureOf.h"
#include "support/FileSizeLimit.h"
#include "support/ProcessIo.h"
#include "support/Unprivileged.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <typeinfo>

namespace {

// Fixture for the failure tests: it adds a way to write small exchange files and to snapshot the
// whole Windows directory, so each test can show that a failing call left those files exactly as
// it found them.
class EngineFailureTest : public EngineTest {
protected:
    // An exchange file for each table that would change gp2.exe if exported:
    // every missing value reads as 0.
    void WriteSmallExchangeFiles()
    {
        // Each file sets one value and leaves every other value missing, so each of the three
        // exchange files exists and has something in it.
        WriteExchange("Led.ini", "[LED28]\r\nY=1\r\n");
        WriteExchange("Mod.ini", "[LED21]\r\nH=1\r\n");
        WriteExchange("Lcd.ini", "[TEXT65]\r\nY'=1\r\n");
    }
    // Maps the name of each entry in the Windows directory to its content. Comparing two snapshots
    // catches files that were changed, added or removed.
    std::map<std::string, std::string> ExchangeTexts() const
    {
        std::map<std::string, std::string> texts;
        for (const std::string& name : WindowsDirectoryEntries()) texts[name] = ExchangeText(name);
        return texts;
    }
};


// Counts this process's open descriptors by listing /proc/self/fd. The listing itself holds one
// descriptor open, and it does so in every count, so the difference between two counts is not
// affected.
std::size_t OpenDescriptors()
{
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

} // namespace

TEST_F(EngineFailureTest, AnUnopenableGp2ChangesNothing)
{
    MakeGame();
    // Makes paths named gp2.exe that exist but are not regular files: a directory here and a FIFO
    // next.
    std::filesystem::create_directories(dir.Path("dirgame/gp2.exe"));
    std::filesystem::create_directories(dir.Path("fifo"));
    ASSERT_EQ(::mkfifo(dir.Path("fifo/gp2.exe").c_str(), 0666), 0);
    // Read-only for everybody, as the Windows attribute: refused for the
    // superuser too, who could open it for writing.
    TestDirectory::WriteFile(dir.Path("ro/gp2.exe"), ImageText());
    ::chmod(dir.Path("ro/gp2.exe").c_str(), 0444);
    struct Case {
        const char* what;
        std::string path;
        bool asNull;
        std::string reason; // what the message says after the quoted name
    };
    // An empty reason means the case only requires some EInOutError. Its message is not checked,
    // because the quoted name or the errno text cannot be predicted for it.
    std::vector<Case> cases = {
        {"missing", dir.Path("game/nothere.exe"), false, std::strerror(ENOENT)},
        {"empty path", "", false, ""},
        {"null pointer", "", true, ""},
        {"a directory", dir.Path("dirgame/gp2.exe"), false, NotRegular(S_IFDIR)},
        {"a FIFO", dir.Path("fifo/gp2.exe"), false, NotRegular(S_IFIFO)},
        {"write-protected", dir.Path("ro/gp2.exe"), false, ""},
    };
    // Runs each case once with no exchange files and once with them. This shows that a failing
    // call neither creates an exchange file nor changes one.
    for (bool withExchangeFiles : {false, true}) {
        if (withExchangeFiles) WriteSmallExchangeFiles();
        const auto before = ExchangeTexts();
        for (const Case& c : cases)
            for (const EngineCall& call : EngineCalls()) {
                SCOPED_TRACE(std::string(c.what) + ", " + call.name);
                try {
                    // The null-pointer case passes nullptr rather than the empty string, so the
                    // engine's own null check is exercised.
                    call.run(c.asNull ? nullptr : c.path.c_str());
                    ADD_FAILURE() << "accepted";
                } catch (const EInOutError& e) {
                    const std::string message = e.what();
                    if (!c.reason.empty()) {
                        EXPECT_NE(message.find("\"" + c.path + "\""), std::string::npos) << message;
                        EXPECT_TRUE(message.ends_with(": " + c.reason)) << message;
                    }
                }
                // Checked after every single call, so the call that changed a file is named in the
                // trace.
                EXPECT_EQ(ExchangeTexts(), before);
            }
    }
    // After every case and every call, the real gp2.exe and the read-only copy must still match
    // the image byte for byte.
    EXPECT_TRUE(Gp2Text() == ImageText());
    EXPECT_TRUE(TestDirectory::ReadFile(dir.Path("ro/gp2.exe")) == ImageText());
}

TEST_F(EngineFailureTest, AVersionOutside0To4FailsBeforeTheFileIsOpened)
{
    MakeGame();
    // Versions just below 0, just above 4, and far outside the range.
    for (int version : {-1, 5, 1000}) {
        SCOPED_TRACE(version);
        // A missing gp2.exe still gives ERangeError and not EInOutError, so the version is checked
        // before any attempt to open the file.
        EXPECT_THROW(ImportLcd(dir.Path("missing/gp2.exe").c_str(), version), ERangeError);
        EXPECT_THROW(ExportLcd(dir.Path("missing/gp2.exe").c_str(), version), ERangeError);
        EXPECT_THROW(ImportLcd(gp2Path.c_str(), version), ERangeError);
        EXPECT_THROW(ExportLcd(gp2Path.c_str(), version), ERangeError);
    }
    // No exchange file appeared, for imports or for exports.
    EXPECT_TRUE(WindowsDirectoryEntries().empty());
    EXPECT_TRUE(Gp2Text() == ImageText());
}

TEST_F(EngineFailureTest, AGp2TooShortForItsTablesFailsAndIsNeverExtended)
{
    MakeGame();
    const std::uint32_t modelerEnd = 1285234, ledEnd = 1285474;
    // The file must reach one byte past the start of text 65's Y' field to hold it.
    const std::uint32_t textsEnd = image.lcdTexts[65].position.yPrime.offset + 1;
    struct Case {
        std::uint32_t length;
        bool leds, modeler, lcd; // which tables fit
    };
    // Each table is tested at one byte short of its end and at exactly its end. For example, a
    // length of modelerEnd - 1 fits no table, and modelerEnd fits the modeler table only.
    const Case cases[] = {
        {0, false, false, false},         {938830, false, false, false},      {modelerEnd - 1, false, false, false},
        {modelerEnd, false, true, false}, {ledEnd - 1, false, true, false},   {ledEnd, true, true, false},
        {textsEnd - 1, true, true, false}, {textsEnd, true, true, true},
    };
    for (const Case& c : cases) {
        for (const EngineCall& call : EngineCalls()) {
            SCOPED_TRACE(std::to_string(c.length) + ", " + call.name);
            // The truncated prefix is written again before every call, so each call starts from
            // the same short file.
            WriteGame(std::vector<std::uint8_t>(image.bytes.begin(), image.bytes.begin() + c.length));
            const std::string gp2 = Gp2Text();
            WriteSmallExchangeFiles();
            const auto exchange = ExchangeTexts();
            const std::string name = call.name;
            // The table is picked from the call's name. "ImportLeds" and "ExportLeds" contain
            // "Leds", "ImportMod" and "ExportMod" contain "Mod", and the two LCD calls fall
            // through to c.lcd.
            const bool fits = name.find("Leds") != std::string::npos  ? c.leds
                              : name.find("Mod") != std::string::npos ? c.modeler
                                                                      : c.lcd;
            if (fits) {
                EXPECT_NO_THROW(call.run(gp2Path.c_str()));
                // A call on a table that fits succeeds and leaves the file at its short length; it
                // is never padded.
                EXPECT_EQ(Gp2Text().size(), c.length);
                continue;
            }
            EXPECT_THROW(call.run(gp2Path.c_str()), EInOutError);
            EXPECT_TRUE(Gp2Text() == gp2);
            EXPECT_EQ(ExchangeTexts(), exchange);
        }
    }
}

TEST_F(EngineFailureTest, AValueThatIsNoIntegerStopsTheExportBeforeAnyWrite)
{
    struct Case {
        const char* call;
        const char* file;
        const char* text; // every other value is missing and reads as 0
        const char* message;
    };
    // 2147483648 is one more than the largest 32-bit signed int, so it fails as text even though
    // it is all digits.
    const Case cases[] = {
        {"ExportLeds", "Led.ini", "[LED3]\r\nY=12abc\r\n", "'12abc' is not a valid integer value"},
        {"ExportLeds", "Led.ini", "[LED0]\r\nX=2147483648\r\n", "'2147483648' is not a valid integer value"},
        {"ExportMod", "Mod.ini", "[LED0]\r\nH=\r\n", "'' is not a valid integer value"},
        {"ExportMod", "Mod.ini", "[LED21]\r\nW=$123456789\r\n", "'$123456789' is not a valid integer value"},
        {"ExportLcd", "Lcd.ini", "[TEXT5]\r\nY=abc\r\n", "'abc' is not a valid integer value"},
        // The first bad value in the order of the passes is the one reported.
        {"ExportLeds", "Led.ini", "[LED3]\r\nY=a\r\n[LED20]\r\nX=b\r\n", "'b' is not a valid integer value"},
        {"ExportMod", "Mod.ini", "[LED0]\r\nH=h\r\n[LED21]\r\nY=y\r\n", "'y' is not a valid integer value"},
        {"ExportLcd", "Lcd.ini", "[TEXT0]\r\nX=t\r\n[LED11]\r\nY'=f\r\n", "'f' is not a valid integer value"},
    };
    MakeGame();
    // The exchange file is rewritten for each case. Calls whose name differs from c.call are
    // skipped.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WriteExchange(c.file, c.text);
        for (const EngineCall& call : EngineCalls())
            if (std::string(call.name) == c.call) {
                try {
                    call.run(gp2Path.c_str());
                    ADD_FAILURE() << "accepted";
                } catch (const EConvertError& e) {
                    EXPECT_STREQ(e.what(), c.message);
                }
            }
        EXPECT_TRUE(Gp2Text() == ImageText());
        // A refused export does not rewrite its exchange file either.
        EXPECT_EQ(ExchangeText(c.file), c.text);
    }
}

TEST_F(EngineFailureTest, Gp2IsClosedOnEveryPath)
{
    MakeGame();
    // Counted once before any call. Failing calls and succeeding calls alike must end with the
    // same count.
    const std::size_t before = OpenDescriptors();
    WriteExchange("Led.ini", "[LED0]\r\nX=bad\r\n");
    EXPECT_THROW(ExportLeds(gp2Path.c_str()), EConvertError);
    // An X of 255 on TEXT5 with version 0 is refused with ERangeError, which takes the range path
    // instead of the conversion path.
    WriteExchange("Lcd.ini", "[TEXT5]\r\nX=255\r\n");
    EXPECT_THROW(ExportLcd(gp2Path.c_str(), 0), ERangeError);
    EXPECT_NO_THROW(ImportMod(gp2Path.c_str()));
    EXPECT_NO_THROW(ExportMod(gp2Path.c_str()));
    // 1285300 lies past modelerEnd but short of ledEnd. The LED import and the LCD import
    // therefore fail on a short file, while the modeler table would still fit.
    WriteGame(std::vector<std::uint8_t>(image.bytes.begin(), image.bytes.begin() + 1285300));
    EXPECT_THROW(ImportLeds(gp2Path.c_str()), EInOutError);
    EXPECT_THROW(ImportLcd(gp2Path.c_str(), 0), EInOutError);
    EXPECT_EQ(OpenDescriptors(), before);
}

TEST_F(EngineFailureTest, AWriteThatFailsPutsBackWhatWasWrittenAndSaysNothingWasChanged)
{
    MakeGame();
    // Exchange files whose values all differ from gp2.exe.
    for (fixtures::Gp2Table table : {fixtures::Gp2Table::Leds, fixtures::Gp2Table::Lcd}) {
        std::vector<fixtures::Gp2ExchangeValue> values = fixtures::ExchangeValues(image, table);
        // Adding one and wrapping changes every value. Values two bytes wide stay in 0..65535.
        // One-byte values stay in 0..254, which keeps out 255, the value that the LCD export can
        // refuse.
        for (auto& v : values) v.value = (v.value + 1) % (v.width == 2 ? 65536 : 255);
        WriteExchange(fixtures::ExchangeFileName(table), ExchangeFileText(values));
    }
    struct Case {
        const char* what;
        rlim_t limit; // writes from this offset on fail
        std::function<void()> run;
    } cases[] = {
        {"the LCD data fields written, not the texts", 938000, [&] { ExportLcd(gp2Path.c_str(), 0); }},
        {"half the LED table written", 1285300, [&] { ExportLeds(gp2Path.c_str()); }},
        {"nothing written", 1000, [&] { ExportLeds(gp2Path.c_str()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The limit holds for this loop pass only and is lifted when the pass ends.
        const FileSizeLimit limit(c.limit);
        try {
            c.run();
            ADD_FAILURE() << "exported";
        } catch (const EInOutError& e) {
            // The message ends by saying nothing was changed. The byte check that follows proves
            // it: the bytes already written were put back.
            EXPECT_TRUE(std::string(e.what()).ends_with("; nothing was changed")) << e.what();
        }
        EXPECT_TRUE(Gp2Text() == ImageText());
    }
}

TEST_F(EngineFailureTest, WhatIsNoRegularFileAtAnExchangeNameIsRefusedAtOnce)
{
    MakeGame();
    for (const char* kind : {"a named pipe", "a device"}) {
        SCOPED_TRACE(kind);
        for (const char* name : {"Led.ini", "Mod.ini", "Lcd.ini"}) {
            std::filesystem::remove(ExchangePath(name));
            // A FIFO with no writer blocks a reader on open. The symlink to /dev/zero yields zeros
            // forever. Either could hang a read that does not first check the file type.
            if (kind == std::string("a named pipe"))
                ASSERT_EQ(::mkfifo(ExchangePath(name).c_str(), 0666), 0);
            else
                std::filesystem::create_symlink("/dev/zero", ExchangePath(name));
        }
        // In a child with a time limit, so that a read that waits or never
        // ends fails the test instead of holding it up.
        const std::string path = gp2Path;
        const std::string result = RunInChild(
            [&]() -> std::string {
                std::vector<EngineCall> calls = EngineCalls();
                // The three check functions are not among the six EngineCalls, so they are added
                // here.
                calls.push_back({"CheckExportLeds", "Led.ini", true, [](const char* p) { CheckExportLeds(p); }});
                calls.push_back({"CheckExportMod", "Mod.ini", true, [](const char* p) { CheckExportMod(p); }});
                calls.push_back({"CheckExportLcd", "Lcd.ini", true, [](const char* p) { CheckExportLcd(p, 0); }});
                for (const EngineCall& call : calls) {
                    try {
                        call.run(path.c_str());
                        // Any call that returns is reported by name. Any Exception counts as a
                        // refusal.
                        return std::string(call.name) + " accepted it";
                    } catch (const Exception&) {
                    }
                }
                return "";
            },
            {.seconds = 20});
        EXPECT_EQ(result, "");
        EXPECT_TRUE(Gp2Text() == ImageText());
        for (const char* name : {"Led.ini", "Mod.ini", "Lcd.ini"})
            EXPECT_NE(std::filesystem::symlink_status(ExchangePath(name)).type(), std::filesystem::file_type::regular);
    }
}

TEST_F(EngineFailureTest, AnExchangeFileThatCannotBeWrittenIsLeftWhole)
{
    MakeGame();
    WriteExchange("Lcd.ini", "[LED0]\r\nX=5\r\n[Mine]\r\nA=1\r\n");
    {
        // Limits writes to 64 bytes, fewer than the import needs for Lcd.ini, so writing the
        // exchange file fails partway.
        FileSizeLimit limit(64);
        try {
            ImportLcd(gp2Path.c_str(), 0);
            ADD_FAILURE() << "accepted";
        } catch (const EIniFileException& e) {
            EXPECT_NE(std::string(e.what()).find("Unable to write to Lcd.ini"), std::string::npos) << e.what();
        }
    }
    // The file keeps both its LED0 value and the foreign [Mine] section.
    EXPECT_EQ(ExchangeText("Lcd.ini"), "[LED0]\r\nX=5\r\n[Mine]\r\nA=1\r\n");
    // No temporary file or other leftover remains beside Lcd.ini.
    EXPECT_EQ(WindowsDirectoryEntries(), std::vector<std::string>{"Lcd.ini"});
    EXPECT_TRUE(Gp2Text() == ImageText());
}

TEST_F(EngineFailureTest, AnExchangeFileThatCannotBeReadStopsTheExport)
{
    // A missing exchange file reads as all 0; one that is there but cannot be
    // read must not be taken for missing.
    MakeGame();
    // A directory stands at each exchange name, so the name exists but cannot be read as a file.
    for (const char* name : {"Led.ini", "Mod.ini", "Lcd.ini"})
        std::filesystem::create_directories(ExchangePath(name));
    for (const EngineCall& call : EngineCalls()) {
        if (!call.exports) continue;
        SCOPED_TRACE(call.name);
        try {
            call.run(gp2Path.c_str());
            ADD_FAILURE() << "accepted";
        } catch (const EInOutError& e) {
            // Both sides are lower-cased, so only the file's name must appear in the message, in
            // any case.
            EXPECT_NE(LowerCase(e.what()).find(LowerCase(call.exchangeFile)), std::string::npos) << e.what();
        }
        EXPECT_TRUE(Gp2Text() == ImageText());
    }
    // A file without read permission, for an ordinary user: the export
    // stops, and the import does not replace what it cannot read.
    std::filesystem::remove(ExchangePath("Led.ini"));
    WriteExchange("Led.ini", "[LED0]\r\nX=5\r\n[Mine]\r\nkeep=1\r\n");
    ::chmod(ExchangePath("Led.ini").c_str(), 0200);
    const std::string path = gp2Path;
    // The first call that does not fail returns a description. An empty result means both calls
    // were refused.
    const std::string result = RunUnprivileged(dir, [&]() -> std::string {
        try {
            ExportLeds(path.c_str());
            return "exported";
        } catch (const EInOutError&) {
        }
        try {
            ImportLeds(path.c_str());
            return "imported into it";
        } catch (const EIniFileException&) {
        }
        return "";
    });
    EXPECT_EQ(result, "");
    ::chmod(ExchangePath("Led.ini").c_str(), 0644);
    EXPECT_EQ(ExchangeText("Led.ini"), "[LED0]\r\nX=5\r\n[Mine]\r\nkeep=1\r\n");
    EXPECT_TRUE(Gp2Text() == ImageText());
    // A Windows directory that may not be searched: the file may well be
    // there, and is not taken for missing.
    ::chmod(dir.WinDir().c_str(), 0600);
    const std::string behindFolder = RunUnprivileged(dir, [&]() -> std::string {
        const std::string failure = FailureOf([&] { ExportLeds(path.c_str()); });
        return failure == "Cannot read Led.ini: Permission denied" ? "" : "export: " + failure;
    });
    ::chmod(dir.WinDir().c_str(), 0755);
    EXPECT_EQ(behindFolder, "");
    EXPECT_TRUE(Gp2Text() == ImageText());
}

TEST_F(EngineFailureTest, AnExchangeFileLargerThanAnyRealOneStopsTheExportUnread)
{
    MakeGame();
    WriteExchange("Led.ini", "[LED0]\r\nX=5\r\n");
    // Grows the file to 2 GiB, past the 16 MiB bound in the message that follows.
    std::filesystem::resize_file(ExchangePath("Led.ini"), std::uintmax_t(2) << 30);
    const std::uint64_t before = BytesReadSoFar();
    EXPECT_EQ(FailureOf([&] { ExportLeds(gp2Path.c_str()); }),
              "Cannot read Led.ini: it is larger than 16 MiB, more than any such file holds");
    EXPECT_THROW(ImportLeds(gp2Path.c_str()), EIniFileException);
    // Less than 1 MiB was read across both calls, so the size is refused before the content is
    // read.
    EXPECT_LT(BytesReadSoFar() - before, std::uint64_t(1) << 20);
    EXPECT_EQ(std::filesystem::file_size(ExchangePath("Led.ini")), std::uintmax_t(2) << 30);
    EXPECT_TRUE(Gp2Text() == ImageText());
}

TEST_F(EngineFailureTest, TheExportChecksRefuseWhatTheExportsRefuseAndWriteNothing)
{
    MakeGame();
    struct Case {
        const char* what;
        const char* exchangeFile;
        std::string text;
        std::function<void()> check, run;
    };
    // p points into gp2Path, which stays unchanged for the rest of the test.
    const char* p = gp2Path.c_str();
    int plain = 0;
    while (image.lcdTexts[static_cast<std::size_t>(plain)].escaped) ++plain;
    const Case cases[] = {
        {"LED value", "Led.ini", "[LED3]\r\nY=12abc\r\n", [p] { CheckExportLeds(p); }, [p] { ExportLeds(p); }},
        {"modeler value", "Mod.ini", "[LED0]\r\nH=\r\n", [p] { CheckExportMod(p); }, [p] { ExportMod(p); }},
        {"LCD value", "Lcd.ini", "[TEXT5]\r\nY=x\r\n", [p] { CheckExportLcd(p, 0); }, [p] { ExportLcd(p, 0); }},
        {"an X of 255 on a text without escape byte", "Lcd.ini", "[TEXT" + std::to_string(plain) + "]\r\nX=255\r\n",
         [p] { CheckExportLcd(p, 0); }, [p] { ExportLcd(p, 0); }},
        {"a version outside 0 to 4", "Lcd.ini", "", [p] { CheckExportLcd(p, 7); }, [p] { ExportLcd(p, 7); }},
        {"a missing gp2.exe", "Mod.ini", "", [] { CheckExportMod("nothere/gp2.exe"); }, [] { ExportMod("nothere/gp2.exe"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteExchange(c.exchangeFile, c.text);
        std::string checked, exported;
        try {
            c.check();
        } catch (const Exception& e) {
            // The dynamic type name is joined to the message, so the check and the export must
            // agree on both the exception class and the text.
            checked = typeid(e).name() + std::string(": ") + e.what();
        }
        EXPECT_TRUE(Gp2Text() == ImageText());
        try {
            c.run();
        } catch (const Exception& e) {
            exported = typeid(e).name() + std::string(": ") + e.what();
        }
        // Each case is one that the export refuses, so the check must refuse it too.
        EXPECT_FALSE(checked.empty());
        EXPECT_EQ(checked, exported);
        EXPECT_TRUE(Gp2Text() == ImageText());
    }
    // Values the export takes: the check passes and still writes nothing.
    WriteExchange("Led.ini", "[LED0]\r\nX=300\r\n");
    WriteExchange("Mod.ini", "[LED0]\r\nX=300\r\n");
    WriteExchange("Lcd.ini", "[LED0]\r\nX=30\r\n");
    EXPECT_NO_THROW(CheckExportLeds(p));
    EXPECT_NO_THROW(CheckExportMod(p));
    EXPECT_NO_THROW(CheckExportLcd(p, 0));
    EXPECT_TRUE(Gp2Text() == ImageText());
}
