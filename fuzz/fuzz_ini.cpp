// Any text read as an INI file, then a few writes taken from the input: the
// document and the INI objects keep to what the Windows private-profile
// functions promise. After the writes, each written key reads back its value
// (trimmed, one pair of quotes removed) in its section, every other value
// that was readable before reads as before, and every line that is not the
// line of a written key is still there, in its order, with its end. The file
// keeps its form (single bytes, UTF-8 after its mark, UTF-16), and a text
// without writes is written back byte for byte. A write that would break a
// line is refused and changes nothing.
//
// The input is the text (one that begins with a UTF-16 byte order mark
// stands for a file in UTF-16, see FileBytes), a NUL, then the writes. Each write is a control
// byte, then its section, key and value. Bits 0-1 of the control byte say
// where the section comes from (1: the name of an existing section, picked
// by the next byte; 2: the same, in other letter case and between blanks;
// 0 and 3: the text up to the next \x01); bits 2-3 do the same for the key,
// among the keys of that section. The value is the text up to the next \x01.
#include "FuzzFolder.h"
#include "ReferenceText.h"

#include "core/Exceptions.h"
#include "core/FilePaths.h"
#include "core/FileReader.h"
#include "core/IniDocument.h"
#include "core/IniFile.h"
#include "core/Windows1252.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what, std::string_view detail = {})
{
    std::fprintf(stderr, "fuzz_ini: %s [%.*s]\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

std::string Folded(std::string_view t)
{
    std::string out(t);
    for (char& c : out) c = Fold(c);
    return out;
}

// Blanks and control characters at either end are no part of a name or
// value.
std::string_view Trimmed(std::string_view t)
{
    while (!t.empty() && static_cast<unsigned char>(t.front()) <= ' ') t.remove_prefix(1);
    while (!t.empty() && static_cast<unsigned char>(t.back()) <= ' ') t.remove_suffix(1);
    return t;
}

// What a reader sees of a value written as it stands.
std::string_view AsRead(std::string_view value)
{
    value = Trimmed(value);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

// The text as the profile functions see it, worked out line by line from
// their rules alone: the file's form and its lines as reference::Text gives
// them; a line whose first character after blanks is "[" starts a section
// named by what follows up to "]" (or the line's end), trimmed; a line with
// "=" is a key, named by what stands before the first "=", trimmed. Names
// match without regard to case and the first occurrence wins: the first
// section of a name, the first key of a name in it.
class ProfileView {
public:
    enum class Kind { Other, Header, Key };
    struct Line {
        std::string_view text;
        std::string_view end;
        Kind kind = Kind::Other;
        std::string_view name; // section or key, trimmed
        std::string_view value;
        int header = -1; // the line of the section's header, -1 before the first
    };

    explicit ProfileView(std::string_view bytes) : file_(bytes)
    {
        for (const reference::Text::Line& l : file_.lines) Add(l.text, l.end);
    }

    const reference::Text& File() const { return file_; }
    const std::vector<Line>& Lines() const { return lines_; }

    int SectionLine(std::string_view section) const
    {
        const auto it = sections_.find(Folded(Trimmed(file_.InFile(section))));
        return it == sections_.end() ? -1 : it->second;
    }
    int KeyLine(std::string_view section, std::string_view key) const
    {
        const int header = SectionLine(section);
        if (header < 0) return -1;
        const auto& keys = keys_.at(header);
        const auto it = keys.find(Folded(Trimmed(file_.InFile(key))));
        return it == keys.end() ? -1 : it->second;
    }
    std::optional<std::string_view> Value(std::string_view section, std::string_view key) const
    {
        const int line = KeyLine(section, key);
        if (line < 0) return std::nullopt;
        return lines_[static_cast<std::size_t>(line)].value;
    }
    // The effective sections' names as written, in file order.
    std::vector<std::string> Sections() const
    {
        std::vector<std::string> names;
        for (int header : order_) names.emplace_back(lines_[static_cast<std::size_t>(header)].name);
        return names;
    }
    // The keys of the effective section, each once, as first written.
    std::vector<std::string> Keys(std::string_view section) const
    {
        std::vector<std::string> names;
        const int header = SectionLine(section);
        if (header < 0) return names;
        for (int line : keyOrder_.at(header)) names.emplace_back(lines_[static_cast<std::size_t>(line)].name);
        return names;
    }

private:
    void Add(std::string_view raw, std::string_view end)
    {
        Line line;
        line.text = raw;
        line.end = end;
        line.header = current_;
        const std::size_t lead = raw.find_first_not_of(" \t");
        const int at = static_cast<int>(lines_.size());
        if (lead != std::string_view::npos && raw[lead] == '[') {
            const std::string_view rest = raw.substr(lead + 1);
            line.kind = Kind::Header;
            line.name = Trimmed(rest.substr(0, rest.find(']')));
            line.header = current_ = at;
            const std::string folded = Folded(line.name);
            effective_ = !sections_.count(folded);
            if (effective_) {
                sections_[folded] = at;
                order_.push_back(at);
                keys_[at];
                keyOrder_[at];
            }
        } else if (const std::size_t eq = raw.find('='); eq != std::string_view::npos) {
            line.name = Trimmed(raw.substr(0, eq));
            line.value = AsRead(raw.substr(eq + 1));
            if (!line.name.empty()) {
                line.kind = Kind::Key;
                if (current_ >= 0 && effective_ && keys_[current_].emplace(Folded(line.name), at).second)
                    keyOrder_[current_].push_back(at);
            }
        }
        lines_.push_back(line);
    }

    const reference::Text file_;
    std::vector<Line> lines_;
    std::unordered_map<std::string, int> sections_;
    std::unordered_map<int, std::unordered_map<std::string, int>> keys_;
    std::unordered_map<int, std::vector<int>> keyOrder_;
    std::vector<int> order_;
    int current_ = -1;
    bool effective_ = false;
};

// The document reads its text as the view does: the same sections and keys
// in the same order, the same value under every name the text holds.
void CheckReading(const IniDocument& doc, const ProfileView& view)
{
    if (doc.Sections() != view.Sections()) Fail("sections differ from the text's");
    std::size_t keyLines = 0;
    for (const ProfileView::Line& l : view.Lines()) keyLines += l.kind == ProfileView::Kind::Key;
    // Sampled on large texts: Find looks through a section's lines.
    const std::size_t stride = keyLines / 256 + 1;
    std::size_t seen = 0;
    for (const ProfileView::Line& l : view.Lines()) {
        if (l.kind == ProfileView::Kind::Header) {
            if (!doc.SectionExists(l.name)) Fail("a section of the text is not found", l.name);
            if (view.SectionLine(l.name) == static_cast<int>(&l - view.Lines().data())) {
                const std::vector<std::string> keys = view.Keys(l.name);
                if (keys.size() < 256 && doc.Keys(l.name) != keys) Fail("keys differ from the section's", l.name);
            }
        }
        if (l.kind != ProfileView::Kind::Key || l.header < 0 || seen++ % stride != 0) continue;
        const std::string_view section = view.Lines()[static_cast<std::size_t>(l.header)].name;
        if (doc.Find(section, l.name) != view.Value(section, l.name)) Fail("a value differs from the text's", l.text);
    }
}

// Whether a line that ended in `was` may end in `now` once written: as it
// did, or, where it had no end (the last line), with the file's end once a
// line follows it.
bool KeepsItsEnd(std::string_view was, std::string_view now, std::string_view newline)
{
    return now == was || (was.empty() && now == newline);
}

// The file the input's text stands for. A text that begins with a UTF-16
// byte order mark stands for a file in UTF-16: each character after the mark
// (UTF-8, the three bytes of a surrogate, or a Windows-1252 byte) as its
// units, in that byte order, then the last byte again when their number is
// odd, so that every such file but one holding U+0000 can be reached.
std::string FileBytes(std::string_view text)
{
    const bool le = text.starts_with("\xFF\xFE"), be = text.starts_with("\xFE\xFF");
    if (!le && !be) return std::string(text);
    const std::string_view rest = text.substr(2);
    std::string bytes(text.substr(0, 2));
    for (const std::uint16_t unit : reference::ToUnits(rest)) {
        const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
        bytes += le ? low : high;
        bytes += le ? high : low;
    }
    if (rest.size() % 2 != 0) bytes += rest.back();
    return bytes;
}

struct Write {
    std::string section, key, value;
};

// What the file can hold so that it reads back: no line break anywhere, no
// "]" in the section (it would end the header), and a key that is not blank,
// holds no "=" (the value would start too early) and does not start with "["
// (the line would start a section).
bool Storable(const Write& w)
{
    auto breaks = [](std::string_view t) { return t.find_first_of("\r\n") != std::string_view::npos; };
    const std::string_view key = Trimmed(w.key);
    return !breaks(w.section) && !breaks(w.key) && !breaks(w.value) && w.section.find(']') == std::string::npos &&
           !key.empty() && key.find('=') == std::string_view::npos && key.front() != '[';
}

class WriteReader {
public:
    WriteReader(const std::uint8_t* data, std::size_t size) : p_(data), end_(data + size) {}
    bool More() const { return p_ < end_; }
    std::uint8_t Byte() { return p_ < end_ ? *p_++ : 0; }
    std::string Field()
    {
        const std::uint8_t* start = p_;
        while (p_ < end_ && *p_ != 1) ++p_;
        std::string out(reinterpret_cast<const char*>(start), static_cast<std::size_t>(p_ - start));
        if (p_ < end_) ++p_;
        return out;
    }
    // A name from the list, from the input, or a listed one in other case
    // and between blanks.
    std::string Name(int mode, const std::vector<std::string>& names)
    {
        if ((mode == 1 || mode == 2) && !names.empty()) {
            std::string name = names[Byte() % names.size()];
            if (mode == 1) return name;
            for (char& c : name)
                if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) c = static_cast<char>(c ^ 0x20);
            return " " + name + "\t";
        }
        return Field();
    }

private:
    const std::uint8_t* p_;
    const std::uint8_t* end_;
};

std::string WindowsDir()
{
    static const std::string dir = [] {
        std::string folder = MakeFuzzFolder("fuzz_ini");
        ::setenv("WINDIR", folder.c_str(), 1);
        return folder;
    }();
    return dir;
}

std::string FileText(const std::string& name)
{
    std::string text;
    if (!ReadWholeFile(WindowsDir() + "/" + name, text)) Fail("an INI file is gone", name);
    return text;
}

void PutFile(const std::string& name, const std::string& text)
{
    std::ofstream out(WindowsDir() + "/" + name, std::ios::binary | std::ios::trunc);
    if (!out.write(text.data(), static_cast<std::streamsize>(text.size())).flush()) Fail("cannot write", name);
}

using Name = std::pair<std::string, std::string>; // folded, trimmed section and key, as the file holds them

Name NameOf(const reference::Text& file, std::string_view section, std::string_view key)
{
    return {Folded(Trimmed(file.InFile(section))), Folded(Trimmed(file.InFile(key)))};
}

} // namespace

// Freed memory stays poisoned while the next 16 MB are freed, far more than
// one input frees; with the default 256 MB nearly every allocation of this
// allocation-heavy target touches fresh pages, which doubles its time.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    const std::string text = FileBytes(input.substr(0, nul));
    const std::size_t opsAt = nul == std::string_view::npos ? size : nul + 1;

    const ProfileView before(text);
    IniDocument doc(text);
    CheckReading(doc, before);

    PutFile("mem.ini", text);
    PutFile("live.ini", text);
    TMemIniFile mem("MEM.INI");
    TIniFile live("Live.Ini");
    std::string liveText = text;

    // The last write of each name, and the order in which names were written.
    std::map<Name, std::string> written;
    std::vector<Write> writes;
    WriteReader reader(data + opsAt, size - opsAt);
    for (int n = 0; n < 16 && reader.More(); ++n) {
        const int control = reader.Byte();
        Write w;
        w.section = reader.Name(control & 3, doc.Sections());
        w.key = reader.Name((control >> 2) & 3, doc.Keys(w.section));
        w.value = reader.Field();
        const bool storable = Storable(w);
        for (TCustomIniFile* ini : {static_cast<TCustomIniFile*>(&mem), static_cast<TCustomIniFile*>(&live)}) {
            bool refused = false;
            try {
                ini->WriteString(w.section, w.key, w.value);
            } catch (const EIniFileException&) {
                refused = true;
            }
            if (refused == storable) Fail(refused ? "a storable write is refused" : "a write that cannot read back is taken");
        }
        if (storable) {
            doc.Write(w.section, w.key, w.value);
            written[NameOf(before.File(), w.section, w.key)] = w.value;
            writes.push_back(w);
            liveText = doc.Text();
        }
        if (FileText("live.ini") != liveText) Fail("TIniFile's file differs from the document");
    }

    const std::string after = doc.Text();
    if (writes.empty() && after != text) Fail("a text without writes is written differently");
    const ProfileView now(after);
    const reference::Text& file = before.File();
    if (now.File().mark != file.mark) Fail("the byte order mark was not kept as it stood");
    if (file.utf16 && text.size() % 2 != 0 && (after.size() % 2 == 0 || after.back() != text.back()))
        Fail("the odd last byte was not kept");
    CheckReading(doc, now);
    {
        const IniDocument reread(after);
        if (reread.Text() != after) Fail("the text read back is written differently");
        IniDocument copy;
        copy = doc;
        if (copy.Text() != after) Fail("a copy holds another text");
    }

    // Each written name reads its last value, in every reader.
    for (const Write& w : writes) {
        const std::string value = file.InFile(written.at(NameOf(file, w.section, w.key)));
        const std::string_view expected = AsRead(value);
        if (now.Value(w.section, w.key) != expected) Fail("a written value does not read back", w.key);
        if (doc.Find(w.section, w.key) != expected) Fail("the document loses a written value", w.key);
        if (mem.ReadString(w.section, w.key, "\x01") != Utf8CharacterPrefix(expected, kProfileValueLimit))
            Fail("TMemIniFile loses a written value", w.key);
    }
    // Every other value reads as before.
    for (const std::string& section : before.Sections())
        for (const std::string& key : before.Keys(section))
            if (!written.count(NameOf(file, section, key)) && now.Value(section, key) != before.Value(section, key))
                Fail("a value that was not written changed", key);

    // The lines of the written keys, and the headers of new sections, are
    // the only ones that came or went; the others keep their order.
    std::set<int> ownedBefore, ownedAfter;
    for (const auto& [name, value] : written) {
        if (const int line = before.KeyLine(name.first, name.second); line >= 0) ownedBefore.insert(line);
        ownedAfter.insert(now.KeyLine(name.first, name.second));
        if (before.SectionLine(name.first) < 0) ownedAfter.insert(now.SectionLine(name.first));
    }
    auto kept = [](const ProfileView& view, const std::set<int>& owned, std::vector<int>& rank) {
        std::vector<const ProfileView::Line*> lines;
        for (std::size_t i = 0; i < view.Lines().size(); ++i) {
            rank.push_back(static_cast<int>(lines.size()));
            if (!owned.count(static_cast<int>(i))) lines.push_back(&view.Lines()[i]);
        }
        return lines;
    };
    std::vector<int> rankBefore, rankAfter;
    const auto keptBefore = kept(before, ownedBefore, rankBefore);
    const auto keptAfter = kept(now, ownedAfter, rankAfter);
    if (keptBefore.size() != keptAfter.size()) Fail("a line that was not written went or came");
    for (std::size_t i = 0; i < keptBefore.size(); ++i) {
        if (keptBefore[i]->text != keptAfter[i]->text) Fail("a line that was not written changed or moved");
        if (!KeepsItsEnd(keptBefore[i]->end, keptAfter[i]->end, file.newline))
            Fail("a line that was not written has another end", keptBefore[i]->text);
    }
    // A replaced key keeps its place and its line's end; a new key, and the
    // header of a new section, end as the file's lines do.
    for (const auto& [name, value] : written) {
        const int line = now.KeyLine(name.first, name.second);
        const std::string_view end = now.Lines()[static_cast<std::size_t>(line)].end;
        if (const int old = before.KeyLine(name.first, name.second); old >= 0) {
            if (rankAfter[static_cast<std::size_t>(line)] != rankBefore[static_cast<std::size_t>(old)])
                Fail("a replaced key moved", name.second);
            if (!KeepsItsEnd(before.Lines()[static_cast<std::size_t>(old)].end, end, file.newline))
                Fail("a replaced key has another end", name.second);
            continue;
        }
        // A lone CR before an empty line that ends in LF would join it.
        const bool beforeEmptyLf = static_cast<std::size_t>(line) + 1 < now.Lines().size() &&
                                   now.Lines()[static_cast<std::size_t>(line) + 1].text.empty() &&
                                   now.Lines()[static_cast<std::size_t>(line) + 1].end == "\n";
        if (end != file.newline && !(file.newline == "\r" && end == "\r\n" && beforeEmptyLf))
            Fail("a new key does not end as the file's lines do", name.second);
        if (before.SectionLine(name.first) >= 0) {
            // Appended after every key its section held.
            for (std::size_t i = static_cast<std::size_t>(line) + 1;
                 i < now.Lines().size() && now.Lines()[i].kind != ProfileView::Kind::Header; ++i)
                if (now.Lines()[i].kind == ProfileView::Kind::Key && !ownedAfter.count(static_cast<int>(i)))
                    Fail("a new key stands before an old key of its section", name.second);
            continue;
        }
        const std::size_t header = static_cast<std::size_t>(now.SectionLine(name.first));
        if (rankAfter[header] != static_cast<int>(keptBefore.size())) Fail("a new section is not at the end", name.first);
        if (now.Lines()[header].end != file.newline) Fail("a new section does not end as the file's lines do", name.first);
    }

    // TMemIniFile writes nothing before UpdateFile, then the whole document.
    if (FileText("mem.ini") != text) Fail("TMemIniFile wrote before UpdateFile");
    mem.UpdateFile();
    if (FileText("mem.ini") != (writes.empty() ? text : after)) Fail("TMemIniFile's file differs from the document");
    return 0;
}
