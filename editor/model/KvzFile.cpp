#include "model/KvzFile.h"

#include "core/Exceptions.h"
#include "core/FilePaths.h"
#include "core/FileReader.h"
#include "core/FileWriter.h"
#include "core/IniDocument.h"
#include "core/StrUtils.h"
#include "core/Windows1252.h"
#include "model/ItemCoordinates.h"
#include "model/MarkerTable.h"

#include <exception>

namespace {

constexpr char Dle = '\x10';

// The profile functions see at most this many characters of a value.
constexpr std::size_t MaxValueLength = 2047;

constexpr const char* LedSections[2] = {"Leds X", "Leds Y"};
constexpr const char* ModelerSections[4] = {"MOD X", "MOD Y", "MOD H", "MOD W"};
constexpr const char* LcdSections[4] = {"LCD X", "LCD Y", "LCD X'", "LCD Y'"};
constexpr const char* AuthorSection = "Author";

// The encoding of a project file: Windows-1252, as the Windows tools write
// it, unless a text needs UTF-8.
enum class KvzEncoding { Windows1252, Utf8 };

// A file that is UTF-8 throughout is read as UTF-8, any other in
// Windows-1252; the text comes out in UTF-8.
KvzEncoding DecodeKvzBytes(std::string_view bytes, std::string& text)
{
    if (IsUtf8(bytes)) {
        text.assign(bytes);
        return KvzEncoding::Utf8;
    }
    text = Windows1252ToUtf8(bytes);
    return KvzEncoding::Windows1252;
}

// How long a value is in the file: a byte a character in Windows-1252.
std::size_t StoredLength(std::string_view value, KvzEncoding encoding)
{
    return encoding == KvzEncoding::Windows1252 ? Utf8Length(value) : value.size();
}

// A value longer than the profile functions see ends in this pair when this
// program wrote it, which tells the reader to take it whole. The Windows
// tools never see the pair: they cut the value before it.
constexpr std::string_view WholeValueMark = "\x10.";

std::string ReadValue(const IniDocument& doc, std::string_view section, std::string_view key, KvzEncoding encoding)
{
    std::string v = doc.Read(section, key, "0");
    if (StoredLength(v, encoding) <= MaxValueLength) return v;
    if (v.ends_with(WholeValueMark)) {
        v.resize(v.size() - WholeValueMark.size());
        return v;
    }
    // Written by another program: as much as the profile functions see.
    return std::string(encoding == KvzEncoding::Utf8 ? Utf8Prefix(v, MaxValueLength)
                                                     : Utf8CharacterPrefix(v, MaxValueLength));
}

template <std::size_t Cells>
void ReadTable(const IniDocument& doc, const char* const (&sections)[Cells], int rows,
               std::vector<std::array<std::string, Cells>>& table, KvzEncoding encoding)
{
    table.assign(static_cast<std::size_t>(rows), {});
    for (std::size_t cell = 0; cell < Cells; ++cell)
        for (int i = 0; i < rows; ++i)
            table[static_cast<std::size_t>(i)][cell] = ReadValue(doc, sections[cell], IntToStr(i), encoding);
}

// The text that reads back as value: enclosed in one more pair of quotes when
// the reader would otherwise trim it or take a pair of quotes away, and
// marked when it is longer than the profile functions see.
std::string Protected(std::string_view text, KvzEncoding encoding)
{
    std::string marked(text);
    if (StoredLength(marked, encoding) > MaxValueLength) marked += WholeValueMark;
    const std::string_view value = marked;
    if (value.empty()) return {};
    const auto trimmed = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    const bool enclosed =
        value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
    if (!trimmed(value.front()) && !trimmed(value.back()) && !enclosed) return std::string(value);
    std::string quoted;
    quoted.reserve(value.size() + 2);
    quoted.append(1, '"').append(value).append(1, '"');
    return quoted;
}

void WriteCell(IniDocument& doc, std::string_view section, int key, const std::string& value, const std::string& name,
               KvzEncoding encoding)
{
    if (value.find_first_of("\r\n") != std::string::npos)
        throw EIniFileException("Unable to write to " + name + ": the value of key " + IntToStr(key) +
                                " in section " + std::string(section) + " holds a line break");
    doc.Write(section, IntToStr(key), Protected(value, encoding));
}

template <std::size_t Cells>
void WriteTable(IniDocument& doc, const char* const (&sections)[Cells],
                const std::vector<std::array<std::string, Cells>>& table, const std::string& name,
                KvzEncoding encoding)
{
    for (std::size_t cell = 0; cell < Cells; ++cell)
        for (std::size_t i = 0; i < table.size(); ++i)
            WriteCell(doc, sections[cell], static_cast<int>(i), table[i][cell], name, encoding);
}

// Windows-1252 when the file's other lines and every text of the project
// have their bytes there, UTF-8 otherwise.
KvzEncoding EncodingFor(std::string_view text, const KvzProject& project, bool withAuthor)
{
    if (!FitsWindows1252(text)) return KvzEncoding::Utf8;
    const auto tableFits = [](const auto& table) {
        for (const auto& row : table)
            for (const std::string& cell : row)
                if (!FitsWindows1252(cell)) return false;
        return true;
    };
    if (!tableFits(project.leds) || !tableFits(project.modeler) || !tableFits(project.lcd)) return KvzEncoding::Utf8;
    if (withAuthor)
        for (const std::string* t : {&project.author.name, &project.author.mail, &project.author.date,
                                     &project.author.comments})
            if (!FitsWindows1252(*t)) return KvzEncoding::Utf8;
    return KvzEncoding::Windows1252;
}

} // namespace

void CheckKvzProjectFilled(const KvzProject& project)
{
    if (project.leds.size() != kLedItemCount || project.modeler.size() != kModelerItemCount ||
        project.lcd.size() != kLcdItemCount)
        throw Exception("There is nothing to save: the item tables are empty. Import the items from GP2 or load "
                        "a KVZ file first.");
}

namespace {

void CheckInteger(const std::string& value)
{
    StrToInt(value); // raises EConvertError naming the value
}

// A project row holds a value for every coordinate of its kind.
static_assert(std::tuple_size_v<decltype(KvzProject::leds)::value_type> == CoordinateCellCount(ItemStyle::Led));
static_assert(std::tuple_size_v<decltype(KvzProject::modeler)::value_type> ==
              CoordinateCellCount(ItemStyle::Modeler));
static_assert(std::tuple_size_v<decltype(KvzProject::lcd)::value_type> == CoordinateCellCount(ItemStyle::Lcd));

// The values of the given rows of one kind, row by row, each row's in the
// order its marker takes them.
template <std::size_t Cells>
void CheckMarkerRows(ItemStyle kind, const std::vector<std::array<std::string, Cells>>& table,
                     const std::vector<int>& rows)
{
    for (const int row : rows) {
        if (row < 0 || static_cast<std::size_t>(row) >= table.size()) continue;
        const auto& cells = table[static_cast<std::size_t>(row)];
        for (const ItemCoordinate coordinate : MarkerPlacingOrder)
            if (HasCoordinate(kind, coordinate)) CheckInteger(cells[static_cast<std::size_t>(ItemCell(kind, coordinate))]);
    }
}

void Write(const std::string& path, const KvzProject& project, bool withAuthor)
{
    CheckKvzProjectFilled(project);
    const std::string resolved = ResolvePath(path, true);
    // The message is the profile functions'; the reason stays nested in it.
    try {
        std::string existing;
        InputFile file(resolved);
        if (!file.Missing() && !file.ReadInto(existing))
            throw EInOutError("Cannot read " + resolved + ": " + file.Reason());
        WriteFileAtomically(resolved, UpdateKvzText(existing, project, withAuthor, path));
    } catch (const EInOutError&) {
        std::throw_with_nested(EIniFileException("Unable to write to " + path));
    }
}

} // namespace

KvzMarkerRows DefaultKvzMarkerRows()
{
    KvzMarkerRows rows;
    rows.leds.assign(LedRowsWithMarker.begin(), LedRowsWithMarker.end());
    rows.modeler.assign(ModelerRowsWithMarker.begin(), ModelerRowsWithMarker.end());
    return rows;
}

std::string EncodeKvzAuthorText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n') {
            out += Dle;
            out += 'n';
        } else if (c == '\r') {
            out += Dle;
            out += 'r';
        } else if (c == Dle) {
            out += Dle;
            out += Dle;
        } else {
            out += c;
        }
    }
    return out;
}

std::string DecodeKvzAuthorText(std::string_view stored)
{
    std::string out;
    out.reserve(stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const char c = stored[i];
        if (c != Dle) {
            out += c;
            continue;
        }
        if (i + 1 == stored.size()) break; // a pair cut off at the end of a value
        const char next = stored[i + 1];
        if (next == 'n') {
            out += '\n';
        } else if (next == 'r') {
            out += '\r';
        } else if (next == Dle) {
            out += Dle;
        } else {
            out += c; // no pair of ours: kept as it stands
            continue;
        }
        ++i;
    }
    return out;
}

KvzProject ParseKvzText(std::string_view bytes)
{
    std::string text;
    const KvzEncoding encoding = DecodeKvzBytes(bytes, text);
    const IniDocument doc(std::move(text));
    KvzProject project;
    ReadTable(doc, LedSections, kLedItemCount, project.leds, encoding);
    ReadTable(doc, ModelerSections, kModelerItemCount, project.modeler, encoding);
    ReadTable(doc, LcdSections, kLcdItemCount, project.lcd, encoding);
    const auto author = [&](const char* key) { return DecodeKvzAuthorText(ReadValue(doc, AuthorSection, key, encoding)); };
    project.author.name = author("NAME");
    project.author.mail = author("MAIL");
    project.author.date = author("DATE");
    project.author.comments = author("Comments");
    return project;
}

bool HoldsKvzValueSections(std::string_view text)
{
    const IniDocument doc(text);
    for (const char* s : LedSections)
        if (doc.SectionExists(s)) return true;
    for (const char* s : ModelerSections)
        if (doc.SectionExists(s)) return true;
    for (const char* s : LcdSections)
        if (doc.SectionExists(s)) return true;
    return false;
}

void CheckKvzMarkerValues(const KvzProject& project, const KvzMarkerRows& markerRows)
{
    // The order in which the markers are placed: the modeler rows, then the
    // LED rows.
    CheckMarkerRows(ItemStyle::Modeler, project.modeler, markerRows.modeler);
    CheckMarkerRows(ItemStyle::Led, project.leds, markerRows.leds);
}

KvzProject ReadKvzFile(const std::string& path, const KvzMarkerRows& markerRows)
{
    std::string text;
    const std::string resolved = ResolvePath(path, true);
    std::string why = "no file named";
    if (path.empty() || !ReadWholeFile(resolved, text, &why)) ThrowWithReason("Unable to read " + path, why);
    if (!HoldsKvzValueSections(text))
        throw EInOutError(path + " is not a KVZ file: it holds none of the item sections");
    KvzProject project = ParseKvzText(text);
    CheckKvzMarkerValues(project, markerRows);
    return project;
}

std::string UpdateKvzText(std::string_view existingText, const KvzProject& project, bool withAuthor,
                          const std::string& name)
{
    CheckKvzProjectFilled(project);
    std::string text;
    DecodeKvzBytes(existingText, text);
    const KvzEncoding encoding = EncodingFor(text, project, withAuthor);
    IniDocument doc(std::move(text));
    WriteTable(doc, LedSections, project.leds, name, encoding);
    WriteTable(doc, ModelerSections, project.modeler, name, encoding);
    WriteTable(doc, LcdSections, project.lcd, name, encoding);
    if (withAuthor) {
        const auto author = [&](const char* key, const std::string& value) {
            doc.Write(AuthorSection, key, Protected(EncodeKvzAuthorText(value), encoding));
        };
        author("NAME", project.author.name);
        author("MAIL", project.author.mail);
        author("DATE", project.author.date);
        author("Comments", project.author.comments);
    }
    if (encoding == KvzEncoding::Utf8) return doc.Text();
    return *Utf8ToWindows1252(doc.Text());
}

void WriteKvzFile(const std::string& path, const KvzProject& project) { Write(path, project, true); }

void WriteKvzValueSections(const std::string& path, const KvzProject& project) { Write(path, project, false); }
