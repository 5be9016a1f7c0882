/*
 * Tests TIniFile and TMemIniFile against the reading and writing rules of the Windows private
 * profile functions, on files in the test tree. A bare name is looked up without regard to case in
 * the fixture's Windows folder, while a name with folders is used as a path. TIniFile reads the
 * file afresh on each call and writes each change straight through, while TMemIniFile keeps its
 * changes until UpdateFile. The cases cover parsing, line ends, UTF-8, UTF-16 and UTF-32 text, the
 * messages that failures carry, and which files are never replaced.
 */
#include "core/Exceptions.h"
#include "core/IniFile.h"
#include "support/ChildProcess.h"
#include "support/FailureOf.h"
#include "support/TestDirectory.h"
#include "support/Unprivileged.h"
#include "support/Utf16File.h"

#include <sys/stat.h>

#include <filesystem>

namespace {

// WinFile gives the path where a bare name such as t.ini is looked for and written.
class IniFileTest : public DirectoryTest {
protected:
    std::string WinFile(const std::string& name) const { return dir.WinDir() + "/" + name; }
};

// A file's bytes and the lookup to run on them; the default passed is always "0", so an expected
// "0" means the value was not found.
struct ReadCase {
    std::string text;
    const char* section;
    const char* key;
    const char* expected;
};

} // namespace

TEST_F(IniFileTest, ReadsAsThePrivateProfileFunctionsDo)
{
    // A lone surrogate, U+D800, comes back as ED A0 80, the UTF-8 pattern applied to it; an odd
    // byte after the last unit is dropped. The last literal ends at its first zero byte, so that
    // file holds FF FE and '[' only.
    const ReadCase cases[] = {
        {"[A]\r\nX=1\r\n", "A", "X", "1"},
        {"[A]\nX=1\n", "a", "x", "1"},                        // LF only, case-blind
        {"[A]\r\nX=1\r\n[A]\r\nX=2\r\n", "A", "X", "1"},        // first section wins
        {"[A]\r\nX=1\r\nX=2\r\n", "A", "X", "1"},               // first key wins
        {"[A]\r\n  X  =  7 8  \r\n", "A", "X", "7 8"},          // trimmed
        {"[A]\r\nX=\"q\"\r\n", "A", "X", "q"},                  // one pair of quotes removed
        {"[A]\r\nX='q'\r\n", "A", "X", "q"},
        {"[A]\r\nX=\"q\r\n", "A", "X", "\"q"},
        {"[A]\r\nX=\r\n", "A", "X", ""},                        // present and empty
        {"[A]\r\nX=a=b\r\n", "A", "X", "a=b"},                  // value after the first =
        {"[A]\r\nY=1\r\n", "A", "X", "0"},                      // missing key
        {"[B]\r\nX=1\r\n", "A", "X", "0"},                      // missing section
        {"X=1\r\n[A]\r\n", "A", "X", "0"},                      // key before any section
        {" [ A ] \r\nX=5\r\n", "A", "X", "5"},
        {"[A]", "A", "X", "0"},
        {"[A]\r\nX=9", "A", "X", "9"},                          // no final line break
        // A lone CR ends a line as LF and CRLF do.
        {"[A]\rX=1\rY=2\r", "A", "Y", "2"},
        {"[A]\nX=1\rY=2\r\nZ=3", "A", "Z", "3"},
        {"[A]\r\r\nX=4", "A", "X", "4"},                       // CR, then CRLF: an empty line
        {"[A]\rX=1=\r", "A", "X", "1="},
        // UTF-16 after its byte order mark, in either byte order, read as
        // UTF-8 texts.
        {Utf16File(u"[A]\r\nX=1\r\n"), "a", "x", "1"},
        {Utf16File(u"[A]\r\nX=1\r\n", ByteOrder::BigEndian), "A", "X", "1"},
        {Utf16File(u"[A]\rX=caf\u00e9 \U0001F3CE\r"), "A", "X", "caf\u00e9 \U0001F3CE"},
        {Utf16File(u"[\u00c9t\u00e9]\nX=\"\u20ac\"", ByteOrder::BigEndian), "\u00c9t\u00e9", "X", "\u20ac"},
        {Utf16File(u"[A]\r\nX=2\r\n") + "\x41", "A", "X", "2"},            // an odd last byte
        {Utf16File(u"[A]\r\nX=a") + Utf16Units(u"\xD800") + Utf16Units(u"b"), "A", "X", "a\xED\xA0\x80" "b"}, // a lone surrogate
        {Utf16File(u""), "A", "X", "0"},
        {"\xFF\xFE[\0A\0]\0", "A", "X", "0"},                  // a header cut off inside a unit
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.text);
        TestDirectory::WriteFile(WinFile("t.ini"), c.text);
        // The bare name is looked up in the Windows folder, where WinFile wrote it.
        TIniFile ini("t.ini");
        EXPECT_EQ(ini.ReadString(c.section, c.key, "0"), c.expected);
    }
}

TEST_F(IniFileTest, ValuesAreCutAt2047Characters)
{
    // The 3000 v's come back as the first 2047.
    TestDirectory::WriteFile(WinFile("t.ini"), "[A]\r\nX=" + std::string(3000, 'v') + "\r\n");
    EXPECT_EQ(TIniFile("t.ini").ReadString("A", "X", "").size(), 2047u);
    // Characters, not bytes: a text of letters of two bytes each.
    std::string letters;
    for (int i = 0; i < 2100; ++i) letters += "\u00e9";
    // X holds 1500 é (3000 bytes), under the limit, so it stays whole; Y holds 2100 é (4200 bytes)
    // and is cut to 2047 characters, which is 4094 bytes.
    TestDirectory::WriteFile(WinFile("t.ini"), "[A]\r\nX=" + letters.substr(0, 3000) + "\r\nY=" + letters + "\r\n");
    EXPECT_EQ(TIniFile("t.ini").ReadString("A", "X", ""), letters.substr(0, 3000));
    EXPECT_EQ(TIniFile("t.ini").ReadString("A", "Y", ""), letters.substr(0, 2 * 2047));
}

TEST_F(IniFileTest, WritesKeepForeignLinesAndOrder)
{
    TestDirectory::WriteFile(WinFile("t.ini"), "; note\n[A]\nX=1\nforeign line\n\n[B]\nZ=3\n");
    // T.INI finds t.ini, and the write goes to that file.
    TIniFile ini("T.INI");
    ini.WriteString("a", "x", "10");  // replaced where it stands, its key as the file spells it
    ini.WriteString("A", "Y", "20");  // appended after the last key of A
    ini.WriteString("C", "W", "30");  // new section at the end
    // Y=20 goes after X=10 and before the foreign line, [C] goes after [B]'s last line, and each
    // new line takes the file's LF.
    EXPECT_EQ(TestDirectory::ReadFile(WinFile("t.ini")), "; note\n[A]\nX=10\nY=20\nforeign line\n\n[B]\nZ=3\n[C]\nW=30\n");
}

TEST_F(IniFileTest, EveryLineKeepsItsEndAndNewLinesTakeTheFilesOwn)
{
    // text is the file before the three writes below, and written is the file after them.
    struct Case {
        const char* text;
        const char* written; // after X=5 in A, Y=6 in A and Z=7 in B
    };
    // Existing lines keep their ends and new lines take the first end in the file. In ";
    // a\rb\n[A]\r\nX=1\r\n" that first end is a lone CR, so Y=6, [B] and Z=7 end in CR. In
    // "[A]\rX=1\r\n\n", Y=6 takes CRLF because a CR before the following LF would read as one
    // CRLF. A file with no line end at all gets CRLF.
    const Case cases[] = {
        {"[A]\nX=1\n", "[A]\nX=5\nY=6\n[B]\nZ=7\n"},
        {"[A]\rX=1\r", "[A]\rX=5\rY=6\r[B]\rZ=7\r"},
        {"; a\rb\n[A]\r\nX=1\r\n", "; a\rb\n[A]\r\nX=5\r\nY=6\r[B]\rZ=7\r"}, // the first end is the file's
        {"[A]\r\nX=1", "[A]\r\nX=5\r\nY=6\r\n[B]\r\nZ=7\r\n"},             // the last line gets one
        {"[A]\nX=1\r\nW=0\r", "[A]\nX=5\r\nW=0\rY=6\n[B]\nZ=7\n"},
        {"[A]\rX=1\r\n\n", "[A]\rX=5\r\nY=6\r\n\n[B]\rZ=7\r"}, // a lone CR would join the empty line
        {"[A]", "[A]\r\nX=5\r\nY=6\r\n[B]\r\nZ=7\r\n"},                     // CRLF when there is none
        {"", "[A]\r\nX=5\r\nY=6\r\n[B]\r\nZ=7\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TestDirectory::WriteFile(WinFile("t.ini"), c.text);
        TIniFile ini("t.ini");
        ini.WriteString("A", "X", "5");
        ini.WriteString("A", "Y", "6");
        ini.WriteString("B", "Z", "7");
        EXPECT_EQ(TestDirectory::ReadFile(WinFile("t.ini")), c.written);
    }
}

TEST_F(IniFileTest, AFileInUtf16IsWrittenBackInUtf16WithEveryOtherLineAsItWas)
{
    // A lone surrogate in a note, an odd last byte, lines of every end.
    const std::u16string note = u"; caf\u00e9 " + std::u16string(1, u'\xDC00') + u" \U0001F3CE\r\n";
    for (const ByteOrder order : {ByteOrder::LittleEndian, ByteOrder::BigEndian}) {
        SCOPED_TRACE(order == ByteOrder::BigEndian ? "big-endian" : "little-endian");
        const std::u16string text = note + u"[LED0]\nX=1\rY=2\r\n[LED1]\r\nX=3";
        // The trailing 0x7F is an odd byte, half a UTF-16 unit, which the write has to keep as it
        // was.
        TestDirectory::WriteFile(WinFile("Led.ini"), Utf16File(text, order) + "\x7F");
        TMemIniFile exchange("Led.ini");
        EXPECT_EQ(exchange.ReadString("LED1", "X", ""), "3");
        exchange.WriteString("LED0", "Y", "20");
        exchange.WriteString("LED1", "Y", "40");
        // The key is UTF-8; the value mixes E9, é in Windows-1252, with the UTF-8 bytes of €, and
        // both are written as é and € in UTF-16.
        exchange.WriteString("Notes", "\u00e9t\u00e9", "caf\xE9 \xE2\x82\xAC"); // Windows-1252 and UTF-8
        exchange.UpdateFile();
        // Only the written lines differ: LED0's Y in place with its own CRLF, then LED1's Y after
        // X=3, which gains an end, and the new section, all in CRLF, the first end in the file,
        // from the note.
        const std::u16string written =
            note + u"[LED0]\nX=1\rY=20\r\n[LED1]\r\nX=3\r\nY=40\r\n[Notes]\r\n\u00e9t\u00e9=caf\u00e9 \u20ac\r\n";
        EXPECT_EQ(TestDirectory::ReadFile(WinFile("Led.ini")), Utf16File(written, order) + "\x7F");
        // What the object holds is what the file reads.
        EXPECT_EQ(exchange.ReadString("notes", "\u00e9t\u00e9", ""), "caf\u00e9 \u20ac");
        EXPECT_EQ(exchange.ReadString("notes", "\xE9t\xE9", ""), "caf\u00e9 \u20ac");
        // A fresh TIniFile reads the same values from the written file.
        TIniFile reread("Led.ini");
        EXPECT_EQ(reread.ReadString("LED0", "Y", ""), "20");
        EXPECT_EQ(reread.ReadString("Notes", "\u00e9t\u00e9", ""), "caf\u00e9 \u20ac");
        EXPECT_EQ(reread.ReadSections(), (std::vector<std::string>{"LED0", "LED1", "Notes"}));
    }
}

TEST_F(IniFileTest, AFileInUtf32IsNeitherTakenAsEmptyNorReplaced)
{
    // The profile functions would read it as UTF-16 and find no name in it.
    std::string littleEndian("\xFF\xFE\0\0", 4), bigEndian("\0\0\xFE\xFF", 4);
    // Each ASCII byte is widened to four after the mark: the byte then three zeros in
    // little-endian order, three zeros then the byte in big-endian order.
    for (const char c : std::string_view("[LED0]\r\nX=12\r\n")) {
        littleEndian += c + std::string(3, '\0');
        bigEndian += std::string(3, '\0') + c;
    }
    for (const std::string& bytes : {littleEndian, bigEndian}) {
        TestDirectory::WriteFile(WinFile("Led.ini"), bytes);
        const std::string reason = "it is text in UTF-32, which INI files are not read in";
        TIniFile ini("Led.ini");
        // Readable reports the UTF-32 text; ReadString then gives the default, and writes are
        // refused rather than replacing the file.
        EXPECT_FALSE(ini.Readable());
        EXPECT_EQ(ini.UnreadableReason(), reason);
        EXPECT_EQ(ini.ReadString("LED0", "X", "0"), "0");
        // FailureWithCausesOf joins the message and its causes, one to a line.
        EXPECT_EQ(FailureWithCausesOf([&] { ini.WriteString("LED0", "X", "1"); }),
                  "Unable to write to Led.ini\nCannot read " + WinFile("Led.ini") + ": " + reason);
        TMemIniFile mem("Led.ini");
        mem.WriteString("LED0", "X", "1");
        // TMemIniFile accepts the change and refuses it only at UpdateFile.
        EXPECT_THROW(mem.UpdateFile(), EIniFileException);
        // Neither write touched the bytes.
        EXPECT_EQ(TestDirectory::ReadFile(WinFile("Led.ini")), bytes);
    }
    TestDirectory::WriteFile(WinFile("Led.ini"), "[LED0]\r\nX=12\r\n");
    EXPECT_TRUE(TIniFile("Led.ini").Readable());
    // A plain file is readable, and so is a missing one.
    EXPECT_TRUE(TIniFile("none.ini").Readable());
}

TEST_F(IniFileTest, AByteOrderMarkAtTheStartIsSkippedWhenReadingAndKeptWhenWriting)
{
    // Saved by an editor in UTF-8: the first section is found all the same.
    TestDirectory::WriteFile(WinFile("Led.ini"), "\xEF\xBB\xBF[LED0]\r\nX=12\r\nY=34\r\n");
    TIniFile exchange("Led.ini");
    // The UTF-8 mark EF BB BF before [LED0] does not hide the first section.
    EXPECT_EQ(exchange.ReadString("LED0", "X", "0"), "12");
    EXPECT_EQ(exchange.ReadSections(), std::vector<std::string>{"LED0"});
    exchange.WriteString("LED0", "Y", "56");
    // The mark stays at the start after the write.
    EXPECT_EQ(TestDirectory::ReadFile(WinFile("Led.ini")), "\xEF\xBB\xBF[LED0]\r\nX=12\r\nY=56\r\n");
}

TEST_F(IniFileTest, CreatingTheObjectTouchesNoFile)
{
    {
        TIniFile ini("none.ini");
        EXPECT_EQ(ini.ReadString("A", "X", "0"), "0");
        TMemIniFile mem("none.ini");
        // The change never reaches UpdateFile, and destroying the object at the closing brace does
        // not write it.
        mem.WriteString("A", "X", "1");
    }
    EXPECT_FALSE(std::filesystem::exists(WinFile("none.ini")));
}

TEST_F(IniFileTest, FileNamesMatchWithoutRegardToCase)
{
    TestDirectory::WriteFile(WinFile("Lcd.ini"), "[LED0]\r\nX=4\r\n");
    EXPECT_EQ(TIniFile("lcd.ini").ReadString("LED0", "X", "0"), "4");
    // LCD.ini writes to the existing Lcd.ini rather than making a second file.
    TIniFile("LCD.ini").WriteString("LED0", "X", "5");
    EXPECT_EQ(TIniFile("Lcd.ini").ReadString("LED0", "X", "0"), "5");
    EXPECT_FALSE(std::filesystem::exists(WinFile("LCD.ini")));
}

TEST_F(IniFileTest, SeesChangesMadeByOthers)
{
    TIniFile ini("t.ini");
    EXPECT_EQ(ini.ReadString("A", "X", "0"), "0");
    TIniFile("t.ini").WriteString("A", "X", "1");
    // The value that another object wrote is read here, so ReadString reads the file on each call
    // and not a copy taken at construction.
    EXPECT_EQ(ini.ReadString("A", "X", "0"), "1");
}

TEST_F(IniFileTest, MemIniFileWritesOnlyOnUpdate)
{
    TestDirectory::WriteFile(WinFile("t.ini"), "[K]\r\nkeep=1\r\n");
    TMemIniFile mem("t.ini");
    mem.WriteString("LED0", "X", "1");
    mem.WriteString("LED1", "X", "2");
    // Before UpdateFile the file is unchanged.
    EXPECT_EQ(TestDirectory::ReadFile(WinFile("t.ini")), "[K]\r\nkeep=1\r\n");
    mem.UpdateFile();
    // New sections go to the end, in the file's CRLF.
    EXPECT_EQ(TestDirectory::ReadFile(WinFile("t.ini")), "[K]\r\nkeep=1\r\n[LED0]\r\nX=1\r\n[LED1]\r\nX=2\r\n");
}

TEST_F(IniFileTest, AFailedWriteRaisesAndKeepsTheFile)
{
    // A folder where the file would be, and a folder that is missing.
    std::filesystem::create_directories(WinFile("t.ini") + "/x");
    // A folder stands at t.ini in the Windows folder, and the second name's folder does not exist.
    for (const std::string& name : {std::string("t.ini"), dir.Path("missing/t.ini")}) {
        SCOPED_TRACE(name);
        TIniFile ini(name);
        try {
            ini.WriteString("A", "X", "1");
            ADD_FAILURE() << "written";
        } catch (const EIniFileException& e) {
            // The message holds exactly the name as given, not the resolved path, and no system
            // reason.
            EXPECT_EQ(e.Message(), "Unable to write to " + name);
        }
    }
    EXPECT_TRUE(std::filesystem::is_directory(WinFile("t.ini") + "/x"));
    // The missing folder was not created.
    EXPECT_FALSE(std::filesystem::exists(dir.Path("missing")));
}

TEST_F(IniFileTest, AFileThatIsThereButCannotBeReadIsNeverReplaced)
{
    const std::string text = "[Settings]\r\nGP2Path=/games/gp2/\r\n[PCX]\r\npicture=/games/gp2/Bitmaps/cpithi.pcx\r\n";
    TestDirectory::WriteFile(WinFile("Ormlux.ini"), text);
    TestDirectory::WriteFile(WinFile("Led.ini"), "[LED0]\r\nX=1\r\n[Mine]\r\nkeep=1\r\n");
    ::chmod(WinFile("Ormlux.ini").c_str(), 0200);
    ::chmod(WinFile("Led.ini").c_str(), 0200);
    // Runs without privileges because the superuser reads a 0200 file regardless of its mode.
    const std::string result = RunUnprivileged(dir, [&]() -> std::string {
        TIniFile settings("Ormlux.ini");
        if (settings.ReadString("Settings", "GP2Path", "0") != "0") return "read an unreadable file";
        // The message is the profile functions', the system's reason its cause.
        const std::string failure =
            FailureWithCausesOf([&] { settings.WriteString("PCX", "picture", "/elsewhere/x.pcx"); });
        // The message names the file as given; its cause, on the next line, carries the resolved
        // path and the system's reason.
        if (failure != "Unable to write to Ormlux.ini\nCannot read " + WinFile("Ormlux.ini") + ": Permission denied")
            return "wrong message: " + failure;
        TMemIniFile exchange("Led.ini");
        exchange.WriteString("LED0", "X", "2");
        try {
            // Replacing the unreadable Led.ini would lose its [Mine] section, which the object
            // never read, so UpdateFile has to raise.
            exchange.UpdateFile();
            return "Led.ini was written";
        } catch (const EIniFileException&) {
        }
        return "";
    });
    EXPECT_EQ(result, "");
    ::chmod(WinFile("Ormlux.ini").c_str(), 0644);
    ::chmod(WinFile("Led.ini").c_str(), 0644);
    // With the modes restored, both files still hold their texts.
    EXPECT_EQ(TestDirectory::ReadFile(WinFile("Ormlux.ini")), text);
    EXPECT_EQ(TestDirectory::ReadFile(WinFile("Led.ini")), "[LED0]\r\nX=1\r\n[Mine]\r\nkeep=1\r\n");
}

TEST_F(IniFileTest, WhatIsNoRegularFileIsNeitherWaitedForNorReadWithoutEndNorReplaced)
{
    ASSERT_EQ(::mkfifo(WinFile("Led.ini").c_str(), 0666), 0);
    std::filesystem::create_symlink("/dev/zero", WinFile("Mod.ini"));
    // In a child with a time limit, so that a read that waits fails the test
    // instead of holding it up.
    const std::string result = RunInChild(
        [&]() -> std::string {
            for (const char* name : {"Led.ini", "Mod.ini"}) {
                TMemIniFile exchange(name);
                // Opening a pipe for reading waits for a writer and /dev/zero never ends, so
                // either would hang here; the read has to give the default.
                if (exchange.ReadString("LED0", "X", "0") != "0") return std::string("read a value from ") + name;
                exchange.WriteString("LED0", "X", "1");
                const std::string failure = FailureWithCausesOf([&] { exchange.UpdateFile(); });
                // The cause names the kind of file that was found.
                const std::string kind = name == std::string("Led.ini") ? "a named pipe" : "a device";
                if (failure != "Unable to write to " + std::string(name) + "\nCannot read " + WinFile(name) + ": it is " +
                                   kind + ", not a regular file")
                    return "wrong message: " + failure;
            }
            return "";
        },
        {.seconds = 10});
    EXPECT_EQ(result, "");
    // The pipe is still a pipe and the link still names /dev/zero, so neither was replaced.
    EXPECT_EQ(std::filesystem::status(WinFile("Led.ini")).type(), std::filesystem::file_type::fifo);
    EXPECT_EQ(std::filesystem::read_symlink(WinFile("Mod.ini")), "/dev/zero");
}

TEST_F(IniFileTest, AReadOnlyFileIsNotReplaced)
{
    TestDirectory::WriteFile(WinFile("Ormlux.ini"), "[Settings]\r\nGP2Path=c:\\GP2\\\r\n");
    // Only the owner may read: mode 0400.
    std::filesystem::permissions(WinFile("Ormlux.ini"), std::filesystem::perms::owner_read);
    TIniFile ini("Ormlux.ini");
    EXPECT_THROW(ini.WriteString("Settings", "GP2Path", "d:\\"), EIniFileException);
    EXPECT_EQ(TestDirectory::ReadFile(WinFile("Ormlux.ini")), "[Settings]\r\nGP2Path=c:\\GP2\\\r\n");
    std::filesystem::permissions(WinFile("Ormlux.ini"), std::filesystem::perms::owner_all);
}

TEST_F(IniFileTest, NoTextAddsALine)
{
    TIniFile ini("t.ini");
    // Each text would add or split a line: CR or LF in a value, section or key, and = in a key,
    // which a read would split at its first =.
    EXPECT_THROW(ini.WriteString("A", "X", "1\r\n[B]"), EIniFileException);
    EXPECT_THROW(ini.WriteString("A\n", "X", "1"), EIniFileException);
    EXPECT_THROW(ini.WriteString("A", "X\nY", "1"), EIniFileException);
    EXPECT_THROW(ini.WriteString("A", "X=Y", "1"), EIniFileException);
    // Every write was refused before the file was made.
    EXPECT_FALSE(std::filesystem::exists(WinFile("t.ini")));
}

TEST_F(IniFileTest, SectionsAndKeysAreListed)
{
    // x=3 repeats X and [a] repeats [A] without regard to case.
    TestDirectory::WriteFile(WinFile("t.ini"), "[A]\r\nX=1\r\nY=2\r\nx=3\r\n[B]\r\n[a]\r\nZ=1\r\n");
    TIniFile ini("t.ini");
    // Each section is listed once, in its first spelling.
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"A", "B"}));
    // Only the first [A]'s keys, with the repeated x left out and [a]'s Z not listed.
    EXPECT_EQ(ini.ReadSection("a"), (std::vector<std::string>{"X", "Y"}));
    EXPECT_TRUE(ini.SectionExists("b"));
    EXPECT_TRUE(ini.ValueExists("A", "y"));
    EXPECT_FALSE(ini.ValueExists("A", "Z"));
    ini.EraseSection("A");
    // Erasing A removed both [A] and [a] with their lines, leaving only [B].
    EXPECT_EQ(TestDirectory::ReadFile(WinFile("t.ini")), "[B]\r\n");
}

TEST_F(IniFileTest, PathsWithFoldersAreNotInTheWindowsDirectory)
{
    TestDirectory::WriteFile(dir.Path("Proj/My.KVZ"), "[Leds X]\r\n0=12\r\n");
    // The backslashes are read as folder separators, and proj\my.kvz finds Proj/My.KVZ without
    // regard to case.
    EXPECT_EQ(TIniFile(dir.Root() + "\\proj\\my.kvz").ReadString("Leds X", "0", ""), "12");
}
