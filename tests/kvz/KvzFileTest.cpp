/*
 * Tests the reading and saving of KVZ project files through ReadKvzFile, WriteKvzFile and
 * WriteKvzValueSections, and the author-text encoding they use. Each fixture test works on
 * project.kvz in a fresh DirectoryTest folder. Most tests build a project with SampleProject, save
 * it, then check the saved bytes with TestDirectory::ReadFile or the project with ReadKvzFile.
 * Saving over an existing file is expected to merge: lines, sections and keys the program does not
 * own stay in place and in their encoding. Failing reads and writes must throw with a fixed
 * message and leave the file on disk unchanged.
 */
#include "model/KvzFile.h"

#include "core/Exceptions.h"
#include "core/IniDocument.h"
#include "core/StrUtils.h"
#include "support/ChildProcess.h"
#include "support/FailureOf.h"
#include "support/FileSizeLimit.h"
#include "support/TestDirectory.h"
#include "support/Utf16File.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Every cell a distinct integer text, so a value read from the wrong key or
// section shows.
KvzProject SampleProject()
{
    // Cell k of a row lands in the k-th section of its table in AllSections order, so leds[i][0]
    // goes under [Leds X] and modeler[i][0] under [MOD X].
    KvzProject p;
    for (int i = 0; i < kLedItemCount; ++i) p.leds.push_back({IntToStr(100 + i), IntToStr(200 + i)});
    for (int i = 0; i < kModelerItemCount; ++i)
        p.modeler.push_back({IntToStr(1000 + i), IntToStr(2000 + i), IntToStr(3000 + i), IntToStr(4000 + i)});
    for (int i = 0; i < kLcdItemCount; ++i)
        p.lcd.push_back({IntToStr(i), IntToStr(i + 1), IntToStr(i % 10), IntToStr((i + 3) % 10)});
    // The comments hold a CRLF, so every round trip of SampleProject also passes through the
    // author-text encoding.
    p.author = {"Ann Author", "ann@example.org", "12/05/1999", "First line\r\nSecond line"};
    return p;
}

// Turns each LF into CRLF, so fixtures written with \n read like the files the program saves:
// "a\nb" becomes "a\r\nb".
std::string Crlf(std::string_view lfText)
{
    std::string out;
    for (char c : lfText) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

std::size_t Count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    // Searches again from one past each hit, so overlapping occurrences count: "aa" occurs twice
    // in "aaa".
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The sections a new file holds, in the order it writes them: the ten value sections, then Author.
const std::vector<std::string> AllSections = {"Leds X", "Leds Y", "MOD X",  "MOD Y",  "MOD H", "MOD W",
                                              "LCD X",  "LCD Y",  "LCD X'", "LCD Y'", "Author"};

class KvzFileTest : public DirectoryTest {
protected:
    // The project file every fixture test reads and writes, inside the test folder.
    std::string path = dir.Path("project.kvz");
};


} // namespace

// ---- save and load ------------------------------------------------------

TEST_F(KvzFileTest, SaveThenLoadGivesBackEveryCellAndAuthorField)
{
    KvzProject p = SampleProject();
    p.modeler[7] = {"not", "a", "number", ""}; // a row without marker keeps any text
    p.lcd[40] = {"", " 7", "\"q\"", "x"};      // LCD rows are never converted
    // Author fields that are empty, padded with blanks, quoted, or holding a leading LF, a lone
    // CR, a tab and a DLE byte must all come back exactly as given.
    p.author = {"", "  padded  ", "'quoted'", "\nline one\r\n\tline two\r\rend\x10n\n"};
    WriteKvzFile(path, p);
    EXPECT_EQ(ReadKvzFile(path), p);
}

TEST_F(KvzFileTest, NewFileHoldsTheSectionsInOrderWithTheirKeys)
{
    WriteKvzFile(path, SampleProject());
    const std::string text = TestDirectory::ReadFile(path);
    const IniDocument doc(text);
    EXPECT_EQ(doc.Sections(), AllSections);
    // There are 29 LED rows, 22 modeler rows and 78 LCD rows, and each value section holds keys 0
    // to count - 1 in ascending order.
    const std::size_t keyCounts[] = {29, 29, 22, 22, 22, 22, 78, 78, 78, 78};
    for (std::size_t s = 0; s < 10; ++s) {
        std::vector<std::string> expected;
        for (std::size_t k = 0; k < keyCounts[s]; ++k) expected.push_back(IntToStr(static_cast<long long>(k)));
        EXPECT_EQ(doc.Keys(AllSections[s]), expected) << AllSections[s];
    }
    EXPECT_EQ(doc.Keys("Author"), (std::vector<std::string>{"NAME", "MAIL", "DATE", "Comments"}));
    // The first 28 bytes: the 10-byte header, two 7-byte lines and the start of the third.
    EXPECT_EQ(text.substr(0, 28), "[Leds X]\r\n0=100\r\n1=101\r\n2=10");
    EXPECT_NE(text.find("[MOD X]\r\n0=1000\r\n"), std::string::npos);
    EXPECT_NE(text.find("[Author]\r\nNAME=Ann Author\r\nMAIL=ann@example.org\r\nDATE=12/05/1999\r\n"),
              std::string::npos);
    // Every LF is preceded by a CR, so the file uses CRLF line ends throughout.
    EXPECT_EQ(Count(text, "\n"), Count(text, "\r\n"));
}

TEST_F(KvzFileTest, EmptyAuthorFieldIsWrittenEmptyAndReadsBackEmpty)
{
    KvzProject p = SampleProject();
    p.author = {};
    WriteKvzFile(path, p);
    const std::string text = TestDirectory::ReadFile(path);
    // Even empty author fields get their key written, with nothing after the equals sign.
    EXPECT_NE(text.find("[Author]\r\nNAME=\r\nMAIL=\r\nDATE=\r\nComments=\r\n"), std::string::npos);
    EXPECT_EQ(ReadKvzFile(path).author, KvzAuthor{});
}

// ---- files written by hand or by other programs --------------------------

TEST_F(KvzFileTest, HandWrittenFileReadsWithDefaultsAndIgnoresForeignParts)
{
    // Besides the inline notes, the file tests these rules: blanks around keys and values are
    // dropped and double quotes stripped. Key 78 of [LCD X] lies beyond the 78 rows. Backslashes
    // and percent signs stay literal, and a line without '=' belongs to no value.
    TestDirectory::WriteFile(path, Crlf("; written by hand\n"
                                        "[Leds X]\n0=100\n1=101\n"
                                        "[Leds Y]\n0=200\n"
                                        "[leds y]\n1=999\n"        // a second copy: the first section wins
                                        "[MOD X]\n0=5\n"
                                        "[Foreign]\n0=77\n"
                                        "[mod y]\n  0  = 6 \n"     // names match without regard to case
                                        "[LCD X]\n0=31\n77=9\n78=1234\n"
                                        "[LCD X']\n0=\"2\"\n"
                                        "[Author]\nNAME=Some Body\nComments=C:\\new\\test 50% done\n"
                                        "second comment line of an old multi-line save\n"));
    const KvzProject p = ReadKvzFile(path);
    // Every table has its full row count, though the file lists only a few keys.
    ASSERT_EQ(p.leds.size(), 29u);
    ASSERT_EQ(p.modeler.size(), 22u);
    ASSERT_EQ(p.lcd.size(), 78u);
    EXPECT_EQ(p.leds[0], (std::array<std::string, 2>{"100", "200"}));
    // A value missing from the file reads as the text "0", and so does every cell of a row the
    // file never mentions.
    EXPECT_EQ(p.leds[1], (std::array<std::string, 2>{"101", "0"}));
    EXPECT_EQ(p.leds[28], (std::array<std::string, 2>{"0", "0"}));
    EXPECT_EQ(p.modeler[0], (std::array<std::string, 4>{"5", "6", "0", "0"}));
    EXPECT_EQ(p.lcd[0], (std::array<std::string, 4>{"31", "0", "2", "0"}));
    EXPECT_EQ(p.lcd[77][0], "9");
    // Missing author keys also read as "0", not as empty text, and only the first Comments line
    // makes up the value.
    EXPECT_EQ(p.author, (KvzAuthor{"Some Body", "0", "0", "C:\\new\\test 50% done"}));
}

TEST_F(KvzFileTest, FileWithoutAuthorSectionReadsZeroAuthorFields)
{
    KvzProject p = SampleProject();
    // WriteKvzValueSections writes no Author section into a new file.
    WriteKvzValueSections(path, p);
    EXPECT_EQ(TestDirectory::ReadFile(path).find("Author"), std::string::npos);
    EXPECT_EQ(ReadKvzFile(path).author, (KvzAuthor{"0", "0", "0", "0"}));
}

TEST_F(KvzFileTest, EveryValueThisProgramWritesReadsBackWhole)
{
    std::string lines;
    // 600 copies of "ab" joined by LF.
    for (int i = 0; i < 600; ++i) lines += (i ? "\n" : "") + std::string("ab");
    // Comments of many lengths around and past 2047 characters, in one-, two- and three-byte UTF-8
    // characters, together with an LCD cell of 2500 digits, must survive both a save and a second
    // save of what was read.
    struct Case {
        const char* what;
        std::string comments;
    } cases[] = {
        {"3000 characters", std::string(3000, 'c')},
        {"1100 letters of two UTF-8 bytes", [] { std::string t; for (int i = 0; i < 1100; ++i) t += "\u00e9"; return t; }()},
        {"1800 characters in 600 lines", lines},
        {"beyond Windows-1252", [] { std::string t; for (int i = 0; i < 1500; ++i) t += "\u6f22"; return t; }()},
        {"2047 characters", std::string(2047, 'x')},
        {"ending in an escaped DLE and a point", std::string(2100, 'y') + "\x10."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KvzProject p = SampleProject();
        p.author.comments = c.comments;
        p.lcd[3][1] = std::string(2500, '7');
        WriteKvzFile(path, p);
        EXPECT_EQ(ReadKvzFile(path), p);
        // and again after a second save over the same file
        WriteKvzFile(path, ReadKvzFile(path));
        EXPECT_EQ(ReadKvzFile(path), p);
    }
}

TEST_F(KvzFileTest, ALongValueOfAnotherProgramReadsWholeAndASaveKeepsIt)
{
    // No end mark: Windows-1252, a byte a character, and UTF-8.
    const std::string comment = "\xE9" + std::string(2999, 'c');
    std::string name;
    for (int i = 0; i < 1500; ++i) name += "\u00e9";
    // The comment opens with byte 0xE9, which is not valid UTF-8, so that whole value reads as
    // Windows-1252. The name is valid UTF-8 and reads as such, because each value is decoded on
    // its own.
    const std::string author = "[Author]\r\nComments=" + comment + "\r\nNAME=" + name + "\r\n";
    TestDirectory::WriteFile(path, "[Leds X]\r\n0=1\r\n" + author);
    KvzProject p = ReadKvzFile(path);
    EXPECT_TRUE(p.author.comments == "\u00e9" + std::string(2999, 'c'));
    EXPECT_TRUE(p.author.name == name);
    // Saved with another value changed: the long values stand as they stood.
    p.leds[0][0] = "2";
    WriteKvzFile(path, p);
    // The author block appears once, byte for byte as written, since neither of its values
    // changed.
    EXPECT_EQ(Count(TestDirectory::ReadFile(path), author), 1u);
    EXPECT_TRUE(ReadKvzFile(path) == p);
}

TEST_F(KvzFileTest, BareNameLivesInTheWindowsDirectoryAndNamesIgnoreCase)
{
    // A name without a folder goes into dir.WinDir(), and a read that spells the name in other
    // letter case finds the same file.
    WriteKvzFile("Layout.KVZ", SampleProject());
    EXPECT_TRUE(fs::exists(dir.WinDir() + "/Layout.KVZ"));
    EXPECT_EQ(ReadKvzFile("layout.kvz"), SampleProject());
}

// ---- saving over an existing file -----------------------------------------

TEST_F(KvzFileTest, SavingOverAFileKeepsEveryLineItDoesNotOwn)
{
    // A comment line, a foreign key in an owned section, a foreign section, an LCD key past the
    // last row and a foreign author key.
    TestDirectory::WriteFile(path, Crlf("; my notes\n"
                                        "[Leds X]\n0=1\nextra=keep me\n"
                                        "[Other]\na=b\n"
                                        "[LCD X]\n78=1234\n"
                                        "[Author]\nNAME=old\nWebsite=keep\n"));
    const KvzProject p = SampleProject();
    WriteKvzFile(path, p);
    const std::string text = TestDirectory::ReadFile(path);
    // Owned keys are rewritten in place and missing ones appended after the section's existing
    // lines, so the foreign key stays between keys 0 and 1.
    EXPECT_EQ(text.rfind("; my notes\r\n[Leds X]\r\n0=100\r\nextra=keep me\r\n1=101\r\n", 0), 0u);
    EXPECT_NE(text.find("[Other]\r\na=b\r\n"), std::string::npos);
    // Key 78 keeps its place ahead of the keys the save adds to the section.
    EXPECT_NE(text.find("[LCD X]\r\n78=1234\r\n0=0\r\n"), std::string::npos);
    // Website stays right after the rewritten NAME, and MAIL and the other missing keys follow it.
    EXPECT_NE(text.find("[Author]\r\nNAME=Ann Author\r\nWebsite=keep\r\nMAIL="), std::string::npos);
    // The section is updated where it stands, not written a second time.
    EXPECT_EQ(Count(text, "[Leds X]"), 1u);
    EXPECT_EQ(ReadKvzFile(path), p);
}

TEST_F(KvzFileTest, AValueThatIsNotUtf8ReadsAsWindows1252)
{
    // A value is taken as UTF-8 only if all of it is valid UTF-8; otherwise every byte maps
    // through Windows-1252, and the five undefined bytes become the code points of the same
    // number. Overlong forms, surrogates, values past U+10FFFF and a sequence cut off at the end
    // all count as invalid.
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"Zo\xC3\xAB", "Zo\u00eb"},                                   // UTF-8
        {"\xF0\x9F\x8F\x8E!", "\U0001F3CE!"},                          // four bytes
        {"Zo\xEB", "Zo\u00eb"},                                       // Windows-1252
        {"caf\xE9", "caf\u00e9"},                                     // ending in what would begin a character
        {"\x92\x93\x94\x80\x85\x9C", "\u2019\u201c\u201d\u20ac\u2026\u0153"}, // the code page's own 0x80 to 0x9F
        {"\x81\x8D\x8F\x90\x9D", "\u0081\u008d\u008f\u0090\u009d"},   // the five it leaves undefined
        {"\xC0\xAF", "\u00c0\u00af"},                                 // an overlong form is no UTF-8
        {"\xC1\xBF", "\u00c1\u00bf"},
        {"\xE0\x93\x94", "\u00e0\u201c\u201d"},                       // "\u00e0\u201c\u201d", not U+04D4
        {"\xE0\x80\x80", "\u00e0\u20ac\u20ac"},
        {"\xF0\x8F\xBF\xBF", "\u00f0\u008f\u00bf\u00bf"},
        {"\xE0\xA0\x80", "\u0800"},                                   // the first three-byte character
        {"\xED\xA0\x80", "\u00ed\u00a0\u20ac"},                       // nor a surrogate
        {"\xF4\x90\x80\x80", "\u00f4\u0090\u20ac\u20ac"},               // nor beyond U+10FFFF
        {"\xF4\x8F\xBF\xBF", "\U0010FFFF"},
        {"\xC3\xAB and \xE2\x82", "\u00c3\u00ab and \u00e2\u201a"},   // nor a character cut off
    };
    for (const auto& [bytes, text] : cases) {
        SCOPED_TRACE(bytes);
        // Each case puts the bytes as the only author value of a minimal project.
        TestDirectory::WriteFile(path, "[Leds X]\r\n0=1\r\n[Author]\r\nNAME=" + bytes + "\r\n");
        EXPECT_EQ(ReadKvzFile(path).author.name, text);
    }
    // Each value by itself: a UTF-8 mail beside a Windows-1252 name, and
    // a save that changes another value writes neither again.
    const std::string author = "[Author]\r\nNAME=Caf\xE9 No\xEBl\r\nMAIL=\xC5\x81\xC3\xB3" "d\xC5\xBA@example.org\r\n";
    TestDirectory::WriteFile(path, "[Leds X]\r\n0=1\r\n" + author);
    KvzProject p = ReadKvzFile(path);
    EXPECT_EQ(p.author.name, "Caf\u00e9 No\u00ebl");
    EXPECT_EQ(p.author.mail, "\u0141\u00f3d\u017a@example.org");
    p.author.date = "today";
    WriteKvzFile(path, p);
    // The existing [Leds X] line stays first, and the remaining keys follow it.
    EXPECT_EQ(TestDirectory::ReadFile(path).rfind("[Leds X]\r\n0=1\r\n1=" , 0), 0u);
    // Only DATE changed, so the NAME and MAIL lines keep their original bytes.
    EXPECT_EQ(Count(TestDirectory::ReadFile(path), author), 1u);
    EXPECT_EQ(ReadKvzFile(path), p);
}

TEST_F(KvzFileTest, TextsThatFitWindows1252AreWrittenInIt)
{
    KvzProject p = SampleProject();
    // Every character here exists in Windows-1252, so the save writes each as its single byte: the
    // right single quote becomes 0x92 and the euro sign 0x80.
    p.author = {"Zo\u00eb \u2019Brien", "z@example.org", "1er ao\u00fbt", "\u20ac 5\u2026 \u0153uvre"};
    WriteKvzFile(path, p);
    const std::string bytes = TestDirectory::ReadFile(path);
    EXPECT_EQ(Count(bytes, "NAME=Zo\xEB \x92" "Brien\r\n"), 1u);
    EXPECT_EQ(Count(bytes, "Comments=\x80 5\x85 \x9Cuvre\r\n"), 1u);
    EXPECT_EQ(ReadKvzFile(path), p);

    // A text beyond it goes in UTF-8, and only that text: the others, and
    // the lines of others, stay in Windows-1252.
    TestDirectory::WriteFile(path, "; Caf\xE9 \x93notes\x94\r\n[Leds X]\r\n0=1\r\n");
    // The file now holds a Windows-1252 comment line, and the new name fits Windows-1252 while the
    // new comments do not.
    p.author.name = "Caf\u00e9 No\u00ebl";
    p.author.comments = "\u0141\u00f3d\u017a";
    WriteKvzFile(path, p);
    const std::string mixed = TestDirectory::ReadFile(path);
    // The foreign comment line keeps its bytes.
    EXPECT_EQ(mixed.rfind("; Caf\xE9 \x93notes\x94\r\n", 0), 0u);
    EXPECT_EQ(Count(mixed, "NAME=Caf\xE9 No\xEBl\r\n"), 1u);
    EXPECT_EQ(Count(mixed, "Comments=\u0141\u00f3d\u017a\r\n"), 1u);
    EXPECT_EQ(ReadKvzFile(path), p);

    // A text whose Windows-1252 bytes would read as UTF-8 of another text
    // goes in UTF-8 too.
    p.author.date = "\u00c3\u00a9t\u00c3\u00a9";
    WriteKvzFile(path, p);
    EXPECT_EQ(Count(TestDirectory::ReadFile(path), "DATE=\u00c3\u00a9t\u00c3\u00a9\r\n"), 1u);
    EXPECT_EQ(ReadKvzFile(path), p);
}

TEST_F(KvzFileTest, AByteOrderMarkAtTheStartIsSkippedAndKept)
{
    // As some editors save a file in UTF-8.
    TestDirectory::WriteFile(path, "\xEF\xBB\xBF[Leds X]\r\n0=12\r\n[Author]\r\nNAME=Caf\u00e9\r\n");
    // The file opens with the UTF-8 byte order mark EF BB BF.
    KvzProject p = ReadKvzFile(path);
    // The mark does not become part of the first section name, and the author name reads as UTF-8.
    EXPECT_EQ(p.leds[0][0], "12");
    EXPECT_EQ(p.author.name, "Caf\u00e9");
    p.author.mail = "No\u00ebl";
    WriteKvzFile(path, p);
    const std::string saved = TestDirectory::ReadFile(path);
    // The saved file still starts with the mark, and the section is updated in place behind it.
    EXPECT_EQ(saved.rfind("\xEF\xBB\xBF[Leds X]\r\n0=12\r\n", 0), 0u);
    EXPECT_EQ(Count(saved, "[Leds X]"), 1u);
    // A file that says it is UTF-8 gets its new texts in UTF-8.
    EXPECT_EQ(Count(saved, "MAIL=No\u00ebl\r\n"), 1u);
    EXPECT_EQ(ReadKvzFile(path), p);
}

TEST_F(KvzFileTest, AFileInUtf16IsReadAndSavedInUtf16)
{
    // As a Windows program saves a file in "Unicode"; the ends of its lines
    // are lone CRs.
    const std::u16string kept = u"; \u0141\u00f3d\u017a \U0001F3CE\r[Leds X]\r0=12\r[Author]\rNAME=Zo\u00eb \u2603\r";
    // The content mixes a comment line, a character beyond the Basic Multilingual Plane and
    // CR-only line ends.
    for (const ByteOrder order : {ByteOrder::LittleEndian, ByteOrder::BigEndian}) {
        SCOPED_TRACE(order == ByteOrder::BigEndian ? "big-endian" : "little-endian");
        TestDirectory::WriteFile(path, Utf16File(kept, order));
        KvzProject p = ReadKvzFile(path);
        EXPECT_EQ(p.leds[0][0], "12");
        EXPECT_EQ(p.author.name, "Zo\u00eb \u2603");
        p.author.mail = "\u0141\u00f3d\u017a@example.org";
        p.author.date = "1er ao\u00fbt";
        WriteKvzFile(path, p);
        const std::string saved = TestDirectory::ReadFile(path);
        // Everything before [Author] comes back as the same UTF-16 in the same byte order.
        EXPECT_EQ(saved.rfind(Utf16File(kept.substr(0, kept.find(u"[Author]")), order), 0), 0u);
        // New and changed author values are written in UTF-16 too, with the file's lone-CR line
        // ends.
        EXPECT_EQ(Count(saved, Utf16Units(u"\r[Author]\rNAME=Zo\u00eb \u2603\r", order)), 1u);
        EXPECT_EQ(Count(saved, Utf16Units(u"\rMAIL=\u0141\u00f3d\u017a@example.org\r", order)), 1u);
        EXPECT_EQ(Count(saved, Utf16Units(u"\rDATE=1er ao\u00fbt\r", order)), 1u);
        EXPECT_EQ(ReadKvzFile(path), p);
        // Saved again as it reads: not a byte changes.
        WriteKvzFile(path, p);
        // A second save of an unchanged project is byte-identical.
        EXPECT_EQ(TestDirectory::ReadFile(path), saved);
    }
}

TEST_F(KvzFileTest, AFileInUtf32IsNeitherReadNorReplaced)
{
    // A little-endian UTF-32 file: the mark FF FE 00 00, then each ASCII character followed by
    // three zero bytes.
    std::string bytes("\xFF\xFE\0\0", 4);
    for (const char c : std::string_view("[Leds X]\r\n0=12\r\n")) bytes += c + std::string(3, '\0');
    TestDirectory::WriteFile(path, bytes);
    const std::string reason = "it is text in UTF-32, which INI files are not read in";
    // FailureWithCausesOf gives the message followed by its causes, joined by LF.
    EXPECT_EQ(FailureWithCausesOf([&] { ReadKvzFile(path); }), "Unable to read " + path + "\n" + reason);
    // A write first reads the existing file, so it fails with the read's reason as its cause and
    // replaces nothing.
    EXPECT_EQ(FailureWithCausesOf([&] { WriteKvzFile(path, SampleProject()); }),
              "Unable to write to " + path + "\nCannot read " + path + ": " + reason);
    EXPECT_EQ(TestDirectory::ReadFile(path), bytes);
}

TEST_F(KvzFileTest, AFileInWindows1252SavedOverItselfKeepsItsBytes)
{
    // Lower-case "name", the undefined bytes 0x81 and 0x9D and code-page punctuation, in an author
    // section placed before the value sections.
    const std::string author = "[Author]\r\nname=Zo\xEB \x92O\x81\r\nMAIL=a\x9D@b\r\nDATE=1er ao\xFBt\r\n"
                               "Comments=\x93" "Caf\xE9\x94 \x80 5\x85\r\n";
    std::string file = author + "[Mine]\r\nnote=\xE0 garder\r\n";
    for (const char* s : {"Leds X", "Leds Y"}) {
        file += "[" + std::string(s) + "]\r\n";
        for (int i = 0; i < kLedItemCount; ++i) file += IntToStr(i) + "=" + IntToStr(i * 3) + "\r\n";
    }
    TestDirectory::WriteFile(path, file);
    // Read, then saved unchanged over itself.
    WriteKvzFile(path, ReadKvzFile(path));
    const std::string saved = TestDirectory::ReadFile(path);
    // Every line that was there stands as it stood; the missing sections
    // follow.
    EXPECT_EQ(saved.substr(0, file.size()), file);
    // The bytes 0x93, 0x94, 0x80 and 0x85 decode to the curly quotes, the euro sign and the
    // ellipsis.
    EXPECT_EQ(ReadKvzFile(path).author.comments, "\u201cCaf\u00e9\u201d \u20ac 5\u2026");
}

TEST_F(KvzFileTest, SavingKeepsTheLetterCaseOfKeysAlreadyThere)
{
    // Lower-case section and key names that the save must reuse instead of adding upper-case
    // copies.
    TestDirectory::WriteFile(path, "[author]\r\nname=old\r\nMail=old\r\n[leds x]\r\n0=5\r\n");
    WriteKvzFile(path, SampleProject());
    const std::string text = TestDirectory::ReadFile(path);
    // Existing names keep their case, and DATE, which was missing, is added in upper case after
    // the existing keys.
    EXPECT_EQ(text.rfind("[author]\r\nname=Ann Author\r\nMail=ann@example.org\r\nDATE=12/05/1999\r\n", 0), 0u);
    EXPECT_EQ(ReadKvzFile(path), SampleProject());
}

TEST_F(KvzFileTest, ValueSectionsOnlyKeepTheFilesAuthorSection)
{
    KvzProject p = SampleProject();
    WriteKvzFile(path, p);
    KvzProject converted = SampleProject();
    converted.leds[3] = {"7", "8"};
    converted.author = {"ignored", "ignored", "ignored", "ignored"};
    // The new values replace the old ones, but the author section already in the file is left as
    // it was, so converted.author never reaches the file.
    WriteKvzValueSections(path, converted);
    const KvzProject back = ReadKvzFile(path);
    EXPECT_EQ(back.leds[3], (std::array<std::string, 2>{"7", "8"}));
    EXPECT_EQ(back.author, p.author);
}

// ---- no text can add a line, a section or a key ---------------------------

TEST_F(KvzFileTest, AuthorTextsCannotAddLinesSectionsOrKeys)
{
    KvzProject p = SampleProject();
    // Every author text holds line breaks followed by what would read as a section header or a
    // key.
    p.author = {"x\r\n[Leds X]\r\n0=999", "m\n[MOD X]\n0=-5", "d\rDATE=1", "a\n[Author]\nNAME=evil\r\nb=c\n"};
    WriteKvzFile(path, p);
    const std::string text = TestDirectory::ReadFile(path);
    const IniDocument doc(text);
    EXPECT_EQ(doc.Sections(), AllSections);
    EXPECT_EQ(doc.Keys("Author").size(), 4u);
    // 11 headers, 2 * 29 + 4 * 22 + 4 * 78 value lines and 4 author lines, one LF each, make 473,
    // so no author text added a line.
    EXPECT_EQ(Count(text, "\n"), 11u + 2 * 29 + 4 * 22 + 4 * 78 + 4);
    EXPECT_EQ(ReadKvzFile(path), p);
}

TEST_F(KvzFileTest, CellWithALineBreakIsRefusedAndTheOldFileStays)
{
    TestDirectory::WriteFile(path, "[Leds X]\r\n0=1\r\n");
    // Cells are stored without encoding, so a CR or LF in one makes the save throw before anything
    // is written.
    for (const char* bad : {"1\r\n[MOD X]", "2\n3", "4\r"}) {
        KvzProject p = SampleProject();
        p.lcd[5][2] = bad;
        try {
            WriteKvzFile(path, p);
            ADD_FAILURE() << "saved a cell holding a line break";
        } catch (const EIniFileException& e) {
            EXPECT_EQ(std::string(e.what()).rfind("Unable to write to " + path, 0), 0u) << e.what();
        }
        // The old file is untouched after each refusal.
        EXPECT_EQ(TestDirectory::ReadFile(path), "[Leds X]\r\n0=1\r\n");
    }
}

// ---- save failures ---------------------------------------------------------

TEST_F(KvzFileTest, SavingEmptyTablesIsRefusedAndWritesNothing)
{
    KvzProject empty;
    // A project with no rows is refused, and no file is created.
    EXPECT_THROW(WriteKvzFile(path, empty), Exception);
    EXPECT_FALSE(fs::exists(path));

    TestDirectory::WriteFile(path, "[Leds X]\r\n0=1\r\n");
    KvzProject partly = SampleProject();
    // Missing LCD rows alone are enough for the refusal, and the existing file stays as it was.
    partly.lcd.clear();
    try {
        WriteKvzFile(path, partly);
        ADD_FAILURE() << "saved a project without LCD rows";
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()).rfind("There is nothing to save", 0), 0u) << e.what();
    }
    EXPECT_EQ(TestDirectory::ReadFile(path), "[Leds X]\r\n0=1\r\n");
}

TEST_F(KvzFileTest, FailedWriteSaysUnableToWriteAndLeavesTheOldFileIntact)
{
    const std::string old = "[Leds X]\r\n0=1\r\n[Mine]\r\nkeep=1\r\n";
    TestDirectory::WriteFile(path, old);
    std::string message;
    {
        // Limits the size a file may reach while this block runs, so the save fails partway.
        FileSizeLimit limit(64); // far less than a project
        try {
            WriteKvzFile(path, SampleProject());
        } catch (const EIniFileException& e) {
            message = e.what();
        }
    }
    // The message has no cause line here.
    EXPECT_EQ(message, "Unable to write to " + path);
    EXPECT_EQ(TestDirectory::ReadFile(path), old);
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.Root())) ++entries;
    EXPECT_EQ(entries, 2u) << "only windows/ and the project, no temporary file left";
}

TEST_F(KvzFileTest, AProjectLargerThanAnyRealOneIsNeitherReadNorReplacedNorWritten)
{
    const std::string old = "[Leds X]\r\n0=1\r\n";
    TestDirectory::WriteFile(path, old);
    // Grows the file to 2 GiB (2 << 30 bytes) without writing any content, far past the 16 MiB
    // limit.
    fs::resize_file(path, std::uintmax_t(2) << 30);
    const std::string tooLarge = "it is larger than 16 MiB, more than any such file holds";
    EXPECT_EQ(FailureWithCausesOf([&] { ReadKvzFile(path); }), "Unable to read " + path + "\n" + tooLarge);
    // The write's read of the old file fails first, so the size reason appears under Cannot read.
    EXPECT_EQ(FailureWithCausesOf([&] { WriteKvzFile(path, SampleProject()); }),
              "Unable to write to " + path + "\nCannot read " + path + ": " + tooLarge);
    // The large file is neither truncated nor replaced.
    EXPECT_EQ(fs::file_size(path), std::uintmax_t(2) << 30);
    // A comment that would make the file larger than that is not saved.
    fs::resize_file(path, old.size());
    KvzProject project = SampleProject();
    // 17 MiB of comments (17 << 20 characters) pushes the new text past 16 MiB, so the write
    // refuses and the old file stays.
    project.author.comments.assign(std::size_t(17) << 20, 'c');
    EXPECT_EQ(FailureWithCausesOf([&] { WriteKvzFile(path, project); }),
              "Unable to write to " + path + "\nUnable to write to " + path +
                  ": it would be larger than 16 MiB, more than any such file holds");
    EXPECT_EQ(TestDirectory::ReadFile(path), old);
}

TEST_F(KvzFileTest, ReadOnlyFileIsNotReplaced)
{
    const std::string old = "[Leds X]\r\n0=1\r\n";
    TestDirectory::WriteFile(path, old);
    // Read permission only, for owner, group and others.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Both writers must refuse with the plain message and leave the old text.
    for (const auto& write : {WriteKvzFile, WriteKvzValueSections}) {
        try {
            write(path, SampleProject());
            ADD_FAILURE() << "replaced a read-only file";
        } catch (const EIniFileException& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
        }
        EXPECT_EQ(TestDirectory::ReadFile(path), old);
    }
    // Gives the owner write permission back once the checks are done.
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(KvzFileTest, SavingIntoAMissingFolderSaysUnableToWrite)
{
    const std::string missing = dir.Path("no such folder/p.kvz");
    try {
        WriteKvzFile(missing, SampleProject());
        ADD_FAILURE() << "saved into a missing folder";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + missing);
    }
}

// ---- load refusals -----------------------------------------------------------

TEST_F(KvzFileTest, FileThatIsNoProjectIsRefused)
{
    // A directory, an empty file, a file with only an Author section, plain prose and binary
    // bytes, each named .kvz.
    fs::create_directories(dir.Path("folder.kvz"));
    TestDirectory::WriteFile(dir.Path("empty.kvz"), "");
    TestDirectory::WriteFile(dir.Path("author.kvz"), "[Author]\r\nNAME=x\r\n");
    TestDirectory::WriteFile(dir.Path("text.kvz"), "Dear reader,\r\nthis is a letter.\r\n");
    TestDirectory::WriteFile(dir.Path("binary.kvz"), std::string("\0\x01\xff[\x1a\n", 6));
    // Files that cannot be opened give only "Unable to read". Files that open but hold none of the
    // ten value sections are refused as no KVZ file, even when they have an Author section.
    struct Case {
        std::string name;
        std::string message;
    } cases[] = {
        {dir.Path("missing.kvz"), "Unable to read " + dir.Path("missing.kvz")},
        {dir.Path("folder.kvz"), "Unable to read " + dir.Path("folder.kvz")},
        {"", "Unable to read "},
        {dir.Path("empty.kvz"), dir.Path("empty.kvz") + " is not a KVZ file: it holds none of the item sections"},
        {dir.Path("author.kvz"), dir.Path("author.kvz") + " is not a KVZ file: it holds none of the item sections"},
        {dir.Path("text.kvz"), dir.Path("text.kvz") + " is not a KVZ file: it holds none of the item sections"},
        {dir.Path("binary.kvz"), dir.Path("binary.kvz") + " is not a KVZ file: it holds none of the item sections"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ReadKvzFile(c.name);
            ADD_FAILURE() << "read a file that is no project";
        } catch (const EInOutError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST_F(KvzFileTest, WhatIsNoRegularFileIsRefusedAtOnceAndStaysAsItWas)
{
    // A named pipe makes a read wait for a writer and /dev/zero never ends, so both must be
    // refused by their type before any read.
    ASSERT_EQ(::mkfifo(dir.Path("pipe.kvz").c_str(), 0666), 0);
    fs::create_symlink("/dev/zero", dir.Path("zero.kvz"));
    // In a child with a time limit, so that a read that waits fails the test
    // instead of holding it up.
    const std::string result = RunInChild(
        [&]() -> std::string {
            // For each, the read gives the kind as its reason, and the write gives the same reason
            // under Cannot read.
            for (const auto& [name, kind] : {std::pair{"pipe.kvz", "a named pipe"}, std::pair{"zero.kvz", "a device"}}) {
                const std::string path = dir.Path(name);
                const std::string reason = std::string("it is ") + kind + ", not a regular file";
                const std::string read = FailureWithCausesOf([&] { ReadKvzFile(path); });
                if (read != "Unable to read " + path + "\n" + reason) return "wrong message: " + read;
                const std::string write = FailureWithCausesOf([&] { WriteKvzFile(path, SampleProject()); });
                if (write != "Unable to write to " + path + "\nCannot read " + path + ": " + reason)
                    return "wrong message: " + write;
            }
            return "";
        },
        {.seconds = 10});
    // An empty result means the child saw the expected messages for both paths within its time
    // limit.
    EXPECT_EQ(result, "");
    // Neither the pipe nor the link was replaced by the write.
    EXPECT_EQ(fs::status(dir.Path("pipe.kvz")).type(), fs::file_type::fifo);
    EXPECT_EQ(fs::read_symlink(dir.Path("zero.kvz")), "/dev/zero");
}

TEST_F(KvzFileTest, OneValueSectionIsEnoughToBeAProject)
{
    // Only [LCD Y'] with key 3: the fourth cell of LCD row 3 is set and every other cell reads
    // "0".
    TestDirectory::WriteFile(path, "[LCD Y']\r\n3=4\r\n");
    const KvzProject p = ReadKvzFile(path);
    EXPECT_EQ(p.lcd[3][3], "4");
    EXPECT_EQ(p.leds[0][0], "0");
}

// A value written into one cell of a saved project, and the message its load should fail with.
struct MarkerCase {
    const char* what;
    std::string section;
    int key;
    std::string value;
    std::string message; // empty: the file loads
};

TEST_F(KvzFileTest, ValueOfARowWithAMarkerMustBeAnInteger)
{
    // Rows with a marker must hold integer text; here that is LED rows 0, 5 and 28 and modeler
    // rows 0, 3 and 21. Modeler rows 7 and 20 and the LCD rows take any text. Blanks before
    // digits, $ hexadecimal and a minus sign are accepted.
    const MarkerCase cases[] = {
        {"LED X", "Leds X", 5, "12a", "'12a' is not a valid integer value"},
        {"LED Y, last row", "Leds Y", 28, "", "'' is not a valid integer value"},
        {"modeler height", "MOD H", 0, "tall", "'tall' is not a valid integer value"},
        {"modeler row 21", "MOD W", 21, "-", "'-' is not a valid integer value"},
        {"modeler row 7 has no marker", "MOD X", 7, "abc", ""},
        {"modeler row 20 has no marker", "MOD W", 20, "", ""},
        {"LCD values are not converted", "LCD X'", 77, "xyz", ""},
        {"blank before digits", "Leds X", 0, " 12", ""},
        {"hexadecimal", "MOD Y", 3, "$1F", ""},
        {"negative", "Leds Y", 0, "-4", ""},
    };
    for (const MarkerCase& c : cases) {
        SCOPED_TRACE(c.what);
        KvzProject p = SampleProject();
        WriteKvzFile(path, p);
        std::string text = TestDirectory::ReadFile(path);
        IniDocument doc(text);
        // The value goes in double quotes, which the read strips, so an empty value or one with a
        // leading blank reaches the integer check as it stands.
        doc.Write(c.section, IntToStr(c.key), "\"" + c.value + "\"");
        TestDirectory::WriteFile(path, doc.Text());
        if (c.message.empty()) {
            EXPECT_NO_THROW(ReadKvzFile(path));
        } else {
            try {
                ReadKvzFile(path);
                ADD_FAILURE() << "loaded a marker value that is no integer";
            } catch (const EConvertError& e) {
                // The message quotes the offending text.
                EXPECT_EQ(std::string(e.what()), c.message);
            }
        }
    }
}

TEST_F(KvzFileTest, FirstBadValueIsNamedInTheOrderTheMarkersArePlaced)
{
    // Bad values sit in several marker rows, so the load must name the first one it checks.
    KvzProject p = SampleProject();
    p.leds[0] = {"ledX", "ledY"};
    p.modeler[21][0] = "mod21";
    p.modeler[3][3] = "mod3w";
    WriteKvzFile(path, p);
    // Modeler markers first, row by row; then LED rows, Top (Y) before Left (X).
    try {
        ReadKvzFile(path);
        ADD_FAILURE();
    } catch (const EConvertError& e) {
        // mod3w comes before mod21 and before the LED values, since modeler rows are checked
        // first, in ascending order.
        EXPECT_STREQ(e.what(), "'mod3w' is not a valid integer value");
    }
    p.modeler[21][0] = "0";
    p.modeler[3][3] = "0";
    WriteKvzFile(path, p);
    try {
        ReadKvzFile(path);
        ADD_FAILURE();
    } catch (const EConvertError& e) {
        // With the modeler rows fixed, ledY, the second cell, is named before ledX.
        EXPECT_STREQ(e.what(), "'ledY' is not a valid integer value");
    }
    // Within a modeler row: Top (the first value), then Left, Height, Width.
    p.leds[0] = {"0", "0"};
    const struct {
        std::array<std::string, 4> cells;
        const char* named;
    } modelerRows[] = {
        {{"top", "left", "h", "w"}, "'top' is not a valid integer value"},
        {{"0", "left", "h", "w"}, "'left' is not a valid integer value"},
        {{"0", "0", "h", "w"}, "'h' is not a valid integer value"},
    };
    // Each step clears one more bad cell of modeler row 0, so the next cell in check order is
    // named.
    for (const auto& c : modelerRows) {
        SCOPED_TRACE(c.named);
        p.modeler[0] = c.cells;
        WriteKvzFile(path, p);
        try {
            ReadKvzFile(path);
            ADD_FAILURE();
        } catch (const EConvertError& e) {
            EXPECT_STREQ(e.what(), c.named);
        }
    }
}

// ---- the author-text rule -------------------------------------------------------

TEST(KvzAuthorText, TextsWithoutTheEscapeByteStoreAsTheyStand)
{
    // Texts without the DLE byte, including backslashes, percent signs and INI-like syntax, store
    // and decode unchanged.
    for (const char* old : {"C:\\new\\test", "50% \\n done", "a=b", "[x]", "\"q\"", "tab\there"}) {
        EXPECT_EQ(EncodeKvzAuthorText(old), old);
        EXPECT_EQ(DecodeKvzAuthorText(old), old);
    }
}

TEST(KvzAuthorText, StoredFormNeverHoldsALineBreak)
{
    const std::string text = "a\r\nb\nc\rd\x10n\x10\x10";
    // CR, LF and DLE in the text are encoded, so the stored form holds no line break and decodes
    // back to the same text.
    const std::string stored = EncodeKvzAuthorText(text);
    EXPECT_EQ(stored.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(DecodeKvzAuthorText(stored), text);
    // A DLE left alone at the end of a stored text is dropped on decode.
    EXPECT_EQ(DecodeKvzAuthorText("cut at the end\x10"), "cut at the end");
}
