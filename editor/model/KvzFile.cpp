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
#include <optional>

namespace {

constexpr char Dle = '\x10';

constexpr const char* LedSections[2] = {"Leds X", "Leds Y"};
constexpr const char* ModelerSections[4] = {"MOD X", "MOD Y", "MOD H", "MOD W"};
constexpr const char* LcdSections[4] = {"LCD X", "LCD Y", "LCD X'", "LCD Y'"};
constexpr const char* AuthorSection = "Author";

// A value's text from its bytes in the file: UTF-8 where they are UTF-8,
// Windows-1252 otherwise, as each program that shares these files wrote it.
std::string DecodeValue(std::string_view bytes)
{
    return IsUtf8(bytes) ? std::string(bytes) : Windows1252ToUtf8(bytes);
}

// A value longer than the profile functions see ends in this pair when this
// program wrote it; the reader takes it off. Programs that read through the
// profile functions never see the pair: they cut the value before it.
constexpr std::string_view WholeValueMark = "\x10.";

// The value of a key as this program reads it, whole; nothing when the key
// is missing.
std::optional<std::string> FindValue(const IniDocument& doc, std::string_view section, std::string_view key)
{
    const std::optional<std::string_view> stored = doc.Find(section, key);
    if (!stored) return std::nullopt;
    std::string v = DecodeValue(*stored);
    if (Utf8Length(v) > kProfileValueLimit && v.ends_with(WholeValueMark)) v.resize(v.size() - WholeValueMark.size());
    return v;
}

std::string ReadValue(const IniDocument& doc, std::string_view section, std::string_view key)
{
    return FindValue(doc, section, key).value_or("0");
}

template <std::size_t Cells>
void ReadTable(const IniDocument& doc, const char* const (&sections)[Cells], int rows,
               std::vector<std::array<std::string, Cells>>& table)
{
    table.assign(static_cast<std::size_t>(rows), {});
    for (std::size_t cell = 0; cell < Cells; ++cell)
        for (int i = 0; i < rows; ++i) table[static_cast<std::size_t>(i)][cell] = ReadValue(doc, sections[cell], IntToStr(i));
}

// The bytes of a text in Windows-1252 where it fits and they do not read as
// another text in UTF-8 (as "\u00c3\u00a9" would), in UTF-8 otherwise.
std::string EncodedValue(const std::string& text)
{
    const std::optional<std::string> bytes = Utf8ToWindows1252(text);
    return bytes && (*bytes == text || !IsUtf8(*bytes)) ? *bytes : text;
}

// The bytes that read back as text: encoded as EncodedValue does, or in
// UTF-8 in a file whose byte order mark says it is Unicode; marked when
// longer than the profile functions see, and enclosed in one more pair of
// quotes when the reader would otherwise change it.
std::string StoredValue(std::string_view text, bool unicodeFile)
{
    std::string marked(text);
    if (Utf8Length(marked) > kProfileValueLimit) marked += WholeValueMark;
    std::string value = unicodeFile ? marked : EncodedValue(marked);
    if (IniDocument::ValueAsRead(value) == value) return value;
    return '"' + value + '"';
}

// A table cell, or an author text with its line breaks in the author-value
// form.
enum class ValueKind { Cell, Author };

// Writes text under the key. A key that already reads as text keeps its
// bytes, as every line this program does not write does.
void WriteValue(IniDocument& doc, std::string_view section, const std::string& key, const std::string& text,
                ValueKind kind)
{
    const bool author = kind == ValueKind::Author;
    if (const std::optional<std::string> now = FindValue(doc, section, key))
        if ((author ? DecodeKvzAuthorText(*now) : *now) == text) return;
    doc.Write(section, key, StoredValue(author ? EncodeKvzAuthorText(text) : text, doc.HasByteOrderMark()));
}

void WriteCell(IniDocument& doc, std::string_view section, int key, const std::string& value, const std::string& name)
{
    if (value.find_first_of("\r\n") != std::string::npos)
        throw EIniFileException(UnableToWriteMessage(name) + ": the value of key " + IntToStr(key) +
                                " in section " + std::string(section) + " holds a line break");
    WriteValue(doc, section, IntToStr(key), value, ValueKind::Cell);
}

template <std::size_t Cells>
void WriteTable(IniDocument& doc, const char* const (&sections)[Cells],
                const std::vector<std::array<std::string, Cells>>& table, const std::string& name)
{
    for (std::size_t cell = 0; cell < Cells; ++cell)
        for (std::size_t i = 0; i < table.size(); ++i)
            WriteCell(doc, sections[cell], static_cast<int>(i), table[i][cell], name);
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
        if (!file.Missing() && !file.ReadWhole(existing)) throw EInOutError(CannotReadMessage(resolved, file.Reason()));
        WriteTextFileAtomically(resolved, UpdateKvzText(existing, project, withAuthor, path));
    } catch (const EInOutError&) {
        std::throw_with_nested(EIniFileException(UnableToWriteMessage(path)));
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

namespace {

KvzProject ProjectOf(const IniDocument& doc)
{
    KvzProject project;
    ReadTable(doc, LedSections, kLedItemCount, project.leds);
    ReadTable(doc, ModelerSections, kModelerItemCount, project.modeler);
    ReadTable(doc, LcdSections, kLcdItemCount, project.lcd);
    const auto author = [&](const char* key) { return DecodeKvzAuthorText(ReadValue(doc, AuthorSection, key)); };
    project.author.name = author("NAME");
    project.author.mail = author("MAIL");
    project.author.date = author("DATE");
    project.author.comments = author("Comments");
    return project;
}

bool HoldsValueSections(const IniDocument& doc)
{
    for (const char* s : LedSections)
        if (doc.SectionExists(s)) return true;
    for (const char* s : ModelerSections)
        if (doc.SectionExists(s)) return true;
    for (const char* s : LcdSections)
        if (doc.SectionExists(s)) return true;
    return false;
}

} // namespace

KvzProject ParseKvzText(std::string_view text) { return ProjectOf(IniDocument(text)); }

bool HoldsKvzValueSections(std::string_view text) { return HoldsValueSections(IniDocument(text)); }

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
    IniDocument doc;
    doc.Parse(std::move(text));
    if (!doc.Readable()) ThrowWithReason("Unable to read " + path, doc.UnreadableReason());
    if (!HoldsValueSections(doc)) throw EInOutError(path + " is not a KVZ file: it holds none of the item sections");
    KvzProject project = ProjectOf(doc);
    CheckKvzMarkerValues(project, markerRows);
    return project;
}

std::string UpdateKvzText(std::string_view existingText, const KvzProject& project, bool withAuthor,
                          const std::string& name)
{
    CheckKvzProjectFilled(project);
    IniDocument doc(existingText);
    if (!doc.Readable())
        ThrowWithReason<EIniFileException>(UnableToWriteMessage(name), CannotReadMessage(name, doc.UnreadableReason()));
    WriteTable(doc, LedSections, project.leds, name);
    WriteTable(doc, ModelerSections, project.modeler, name);
    WriteTable(doc, LcdSections, project.lcd, name);
    if (withAuthor) {
        const auto author = [&](const char* key, const std::string& value) {
            WriteValue(doc, AuthorSection, key, value, ValueKind::Author);
        };
        author("NAME", project.author.name);
        author("MAIL", project.author.mail);
        author("DATE", project.author.date);
        author("Comments", project.author.comments);
    }
    return doc.Text();
}

void WriteKvzFile(const std::string& path, const KvzProject& project) { Write(path, project, true); }

void WriteKvzValueSections(const std::string& path, const KvzProject& project) { Write(path, project, false); }
