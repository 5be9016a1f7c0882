#include "model/KvzFile.h"

#include "core/Exceptions.h"
#include "core/FilePaths.h"
#include "core/IniDocument.h"
#include "core/StrUtils.h"

namespace {

constexpr char Dle = '\x10';

// The profile functions see at most this many characters of a value.
constexpr std::size_t MaxValueLength = 2047;

constexpr const char* LedSections[2] = {"Leds X", "Leds Y"};
constexpr const char* ModelerSections[4] = {"MOD X", "MOD Y", "MOD H", "MOD W"};
constexpr const char* LcdSections[4] = {"LCD X", "LCD Y", "LCD X'", "LCD Y'"};
constexpr const char* AuthorSection = "Author";

std::string ReadValue(const IniDocument& doc, std::string_view section, std::string_view key)
{
    std::string v = doc.Read(section, key, "0");
    if (v.size() > MaxValueLength) v.resize(MaxValueLength);
    return v;
}

template <std::size_t Cells>
void ReadTable(const IniDocument& doc, const char* const (&sections)[Cells], int rows,
               std::vector<std::array<std::string, Cells>>& table)
{
    table.assign(static_cast<std::size_t>(rows), {});
    for (std::size_t cell = 0; cell < Cells; ++cell)
        for (int i = 0; i < rows; ++i)
            table[static_cast<std::size_t>(i)][cell] = ReadValue(doc, sections[cell], IntToStr(i));
}

// The text that reads back as value: enclosed in one more pair of quotes when
// the reader would otherwise trim it or take a pair of quotes away.
std::string Protected(std::string_view value)
{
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

void WriteCell(IniDocument& doc, std::string_view section, int key, const std::string& value, const std::string& name)
{
    if (value.find_first_of("\r\n") != std::string::npos)
        throw EIniFileException("Unable to write to " + name + ": the value of key " + IntToStr(key) +
                                " in section " + std::string(section) + " holds a line break");
    doc.Write(section, IntToStr(key), Protected(value));
}

template <std::size_t Cells>
void WriteTable(IniDocument& doc, const char* const (&sections)[Cells],
                const std::vector<std::array<std::string, Cells>>& table, const std::string& name)
{
    for (std::size_t cell = 0; cell < Cells; ++cell)
        for (std::size_t i = 0; i < table.size(); ++i)
            WriteCell(doc, sections[cell], static_cast<int>(i), table[i][cell], name);
}

void CheckFilled(const KvzProject& project)
{
    if (project.leds.size() != kLedItemCount || project.modeler.size() != kModelerItemCount ||
        project.lcd.size() != kLcdItemCount)
        throw Exception("There is nothing to save: the item tables are empty. Import the items from GP2 or load "
                        "a KVZ file first.");
}

void CheckInteger(const std::string& value)
{
    StrToInt(value); // raises EConvertError naming the value
}

void Write(const std::string& path, const KvzProject& project, bool withAuthor)
{
    CheckFilled(project);
    const std::string resolved = ResolvePath(path, true);
    std::string existing;
    if (FileExists(resolved) && !ReadWholeFile(resolved, existing))
        throw EIniFileException("Unable to write to " + path + ": the file cannot be read");
    const std::string text = UpdateKvzText(existing, project, withAuthor, path);
    try {
        WriteFileAtomically(resolved, text);
    } catch (const EInOutError&) {
        throw EIniFileException("Unable to write to " + path);
    }
}

} // namespace

KvzMarkerRows DefaultKvzMarkerRows()
{
    KvzMarkerRows rows;
    for (int i = 0; i < kLedItemCount; ++i)
        if (!ItemShapeMap(ItemStyle::Led, i).empty()) rows.leds.push_back(i);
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

KvzProject ParseKvzText(std::string_view text)
{
    const IniDocument doc(text);
    KvzProject project;
    ReadTable(doc, LedSections, kLedItemCount, project.leds);
    ReadTable(doc, ModelerSections, kModelerItemCount, project.modeler);
    ReadTable(doc, LcdSections, kLcdItemCount, project.lcd);
    project.author.name = DecodeKvzAuthorText(ReadValue(doc, AuthorSection, "NAME"));
    project.author.mail = DecodeKvzAuthorText(ReadValue(doc, AuthorSection, "MAIL"));
    project.author.date = DecodeKvzAuthorText(ReadValue(doc, AuthorSection, "DATE"));
    project.author.comments = DecodeKvzAuthorText(ReadValue(doc, AuthorSection, "Comments"));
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
    // The order in which the markers are placed: modeler rows Top, Left,
    // Height, Width; then LED rows Top (Y) before Left (X).
    for (int row : markerRows.modeler) {
        if (row < 0 || static_cast<std::size_t>(row) >= project.modeler.size()) continue;
        for (const std::string& value : project.modeler[static_cast<std::size_t>(row)]) CheckInteger(value);
    }
    for (int row : markerRows.leds) {
        if (row < 0 || static_cast<std::size_t>(row) >= project.leds.size()) continue;
        const auto& cells = project.leds[static_cast<std::size_t>(row)];
        CheckInteger(cells[1]);
        CheckInteger(cells[0]);
    }
}

KvzProject ReadKvzFile(const std::string& path, const KvzMarkerRows& markerRows)
{
    std::string text;
    const std::string resolved = ResolvePath(path, true);
    if (path.empty() || !FileExists(resolved) || !ReadWholeFile(resolved, text))
        throw EInOutError("Unable to read " + path);
    if (!HoldsKvzValueSections(text))
        throw EInOutError(path + " is not a KVZ file: it holds none of the item sections");
    KvzProject project = ParseKvzText(text);
    CheckKvzMarkerValues(project, markerRows);
    return project;
}

std::string UpdateKvzText(std::string_view existingText, const KvzProject& project, bool withAuthor,
                          const std::string& name)
{
    CheckFilled(project);
    IniDocument doc(existingText);
    WriteTable(doc, LedSections, project.leds, name);
    WriteTable(doc, ModelerSections, project.modeler, name);
    WriteTable(doc, LcdSections, project.lcd, name);
    if (withAuthor) {
        doc.Write(AuthorSection, "NAME", Protected(EncodeKvzAuthorText(project.author.name)));
        doc.Write(AuthorSection, "MAIL", Protected(EncodeKvzAuthorText(project.author.mail)));
        doc.Write(AuthorSection, "DATE", Protected(EncodeKvzAuthorText(project.author.date)));
        doc.Write(AuthorSection, "Comments", Protected(EncodeKvzAuthorText(project.author.comments)));
    }
    return doc.Text();
}

void WriteKvzFile(const std::string& path, const KvzProject& project) { Write(path, project, true); }

void WriteKvzValueSections(const std::string& path, const KvzProject& project) { Write(path, project, false); }
