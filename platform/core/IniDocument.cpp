/*
 * Parses INI bytes into lines grouped by section and gives them back unchanged except where Write
 * altered them. Parse picks the encoding from the leading mark and turns UTF-16 into UTF-8 in
 * source_. ParseLines then splits that text, keeping each line's own ending; lines and sections
 * hold views into source_ or into texts kept in owned_. Names match without regard to case through
 * a folded hash checked by SameText, and a section repeated later in the file is shadowed, so only
 * its first occurrence is found. Text() rebuilds the bytes in the file's encoding.
 */
#include "core/IniDocument.h"

#include "core/Exceptions.h"
#include "core/Fnv1a.h"
#include "core/StrUtils.h"
#include "core/Utf16.h"

#include <algorithm>

namespace {

using Encoding = IniDocument::Encoding;

// Parse strips these marks and Text() puts the same one back, so a file keeps its form.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

// The hash of the case-folded text, so that names that match have one hash.
std::uint64_t FoldedHash(std::string_view text) { return Fnv1a64(text, AsciiLower); }

// FoldedHash and this comparison must agree: names that SameText takes as equal need equal hashes,
// or lookups miss them.
bool SameFolded(std::string_view a, std::string_view b) { return SameText(a, b); }

bool IsUtf16(Encoding encoding)
{
    return encoding == Encoding::Utf16LittleEndian || encoding == Encoding::Utf16BigEndian;
}

ByteOrder OrderOf(Encoding encoding)
{
    return encoding == Encoding::Utf16BigEndian ? ByteOrder::BigEndian : ByteOrder::LittleEndian;
}

// The form of a file's bytes by the mark they begin with; nothing for
// UTF-32, which the reader cannot make sense of.
std::optional<Encoding> EncodingOf(std::string_view bytes)
{
    // The UTF-32 little-endian mark begins with the UTF-16 little-endian one, so it is tested
    // first; otherwise such a file would be taken as UTF-16.
    constexpr std::string_view utf32LittleEndian("\xFF\xFE\0\0", 4), utf32BigEndian("\0\0\xFE\xFF", 4);
    if (bytes.starts_with(utf32LittleEndian) || bytes.starts_with(utf32BigEndian)) return std::nullopt;
    if (bytes.starts_with(kUtf8Mark)) return Encoding::Utf8;
    if (bytes.starts_with(kUtf16LittleEndianMark)) return Encoding::Utf16LittleEndian;
    if (bytes.starts_with(kUtf16BigEndianMark)) return Encoding::Utf16BigEndian;
    // Without a mark the bytes are kept exactly as they stand, UTF-8 without a mark included.
    return Encoding::SingleByte;
}

std::string_view MarkOf(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8: return kUtf8Mark;
    case Encoding::Utf16LittleEndian: return kUtf16LittleEndianMark;
    case Encoding::Utf16BigEndian: return kUtf16BigEndianMark;
    case Encoding::SingleByte: break;
    }
    return {};
}

// The section name of a header line, or nothing for other lines.
std::optional<std::string_view> HeaderName(std::string_view line)
{
    // Leading blanks and tabs are skipped, text after ']' is ignored, and a missing ']' takes the
    // rest of the line: "  [ Main ] ;x" gives "Main", "[Open" gives "Open".
    std::size_t b = 0;
    while (b < line.size() && (line[b] == ' ' || line[b] == '\t')) ++b;
    if (b >= line.size() || line[b] != '[') return std::nullopt;
    const std::size_t close = line.find(']', b + 1);
    return TrimView(line.substr(b + 1, close == std::string_view::npos ? std::string_view::npos : close - b - 1));
}

} // namespace

IniDocument& IniDocument::operator=(const IniDocument& other)
{
    if (this == &other) return *this;
    // Rebuild from the other's bytes: every view then points into our own
    // copy. A text that could not be read is held as its bytes stand.
    Parse(other.Readable() ? other.Text() : other.source_);
    return *this;
}

std::string_view IniDocument::ValueAsRead(std::string_view stored)
{
    const std::string_view v = TrimView(stored);
    // Strips one pair of matching quotes after trimming: ` "a b" ` reads as `a b`, while `"a'` and
    // a lone `"` stay as they are.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

IniDocument::Line IniDocument::MakeLine(std::string_view text, LineEnd end)
{
    Line line;
    line.text = text;
    line.end = end;
    // The split is at the first '='. A line without one, or one such as "=x", gets an empty key
    // and is never found by FindKey or listed by Keys, yet its text is written back.
    const std::size_t eq = text.find('=');
    if (eq != std::string_view::npos) {
        line.key = TrimView(text.substr(0, eq));
        line.value = ValueAsRead(text.substr(eq + 1));
        line.keyHash = FoldedHash(line.key);
    }
    return line;
}

std::string_view IniDocument::EndText(LineEnd end)
{
    switch (end) {
    case LineEnd::Cr: return "\r";
    case LineEnd::Lf: return "\n";
    case LineEnd::CrLf: return "\r\n";
    case LineEnd::None: break;
    }
    return {};
}

std::string_view IniDocument::Keep(std::string text)
{
    // Written lines point into texts stored here; they are dropped only by Clear.
    owned_.push_back(std::move(text));
    return owned_.back();
}

std::string_view IniDocument::InOwnForm(std::string_view text, std::string& storage) const
{
    const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    // ASCII text, or any text in a document that is not UTF-16, is used unchanged. Otherwise the
    // view returned points into storage, which must outlive its use.
    if (!IsUtf16(encoding_) || std::all_of(text.begin(), text.end(), ascii)) return text;
    storage = AsReadBackFromUtf16(text);
    return storage;
}

void IniDocument::Parse(std::string_view bytes)
{
    // bytes may point into our own storage: take a copy first.
    Parse(std::string(bytes));
}

void IniDocument::Clear()
{
    owned_.clear();
    lines_.clear();
    sections_.clear();
    hint_ = 0;
    oddByte_.clear();
    unreadable_.clear();
    // CrLf is the ending for added lines until ParseLines finds a line end in the text.
    newline_ = LineEnd::CrLf;
}

void IniDocument::Parse(std::string&& bytes)
{
    Clear();
    const std::optional<Encoding> encoding = EncodingOf(bytes);
    encoding_ = encoding.value_or(Encoding::SingleByte);
    if (!encoding) {
        // An unreadable document keeps its raw bytes and has no lines, and Text() raises with this
        // reason.
        unreadable_ = "it is text in UTF-32, which INI files are not read in";
        source_ = std::move(bytes);
        return;
    }
    const std::size_t mark = MarkOf(encoding_).size();
    if (IsUtf16(encoding_)) {
        const std::string_view units = std::string_view(bytes).substr(mark);
        // A trailing odd byte of UTF-16 is kept in oddByte_ and appended again by Text(), so the
        // file keeps its length.
        if (units.size() % 2 != 0) oddByte_ = units.substr(units.size() - 1);
        source_ = Utf16ToUtf8(units, OrderOf(encoding_));
    } else {
        source_ = std::move(bytes);
        source_.erase(0, mark);
    }
    ParseLines();
}

void IniDocument::ParseLines()
{
    const std::string_view all = source_;
    constexpr std::size_t none = std::string_view::npos;
    std::vector<Line>* target = &lines_;
    bool firstEnd = true;
    // The next CR and LF, each looked for again only once passed.
    std::size_t cr = all.find('\r'), lf = all.find('\n');
    for (std::size_t pos = 0; pos < all.size();) {
        if (cr < pos) cr = all.find('\r', pos);
        if (lf < pos) lf = all.find('\n', pos);
        std::size_t stop = std::min(cr, lf), next;
        LineEnd end;
        if (stop == none) {
            stop = next = all.size();
            end = LineEnd::None;
        } else if (stop == lf) {
            next = lf + 1;
            end = LineEnd::Lf;
        } else if (lf == cr + 1) {
            next = lf + 1;
            end = LineEnd::CrLf;
        } else {
            next = cr + 1;
            end = LineEnd::Cr;
        }
        // newline_ follows the first ending in the file, and is what added lines and headers get.
        if (firstEnd && end != LineEnd::None) {
            newline_ = end;
            firstEnd = false;
        }
        const std::string_view raw = all.substr(pos, stop - pos);
        pos = next;
        // Only a line starting with '[', a blank or a tab can be a header. A header opens a new
        // section, and the lines before the first header go to lines_.
        if (!raw.empty() && (raw[0] == '[' || raw[0] == ' ' || raw[0] == '\t')) {
            if (auto name = HeaderName(raw)) {
                Section s;
                s.name = *name;
                s.header = raw;
                s.headerEnd = end;
                s.hash = FoldedHash(*name);
                sections_.push_back(std::move(s));
                target = &sections_.back().lines;
                continue;
            }
        }
        target->push_back(MakeLine(raw, end));
    }
    MarkShadowed();
}

void IniDocument::MarkShadowed()
{
    // Pairs are sorted by hash, then index, so within one hash the earlier section in the file
    // comes first and only later duplicates are marked; the name check keeps a mere hash collision
    // from shadowing.
    std::vector<std::pair<std::uint64_t, std::size_t>> order;
    order.reserve(sections_.size());
    for (std::size_t i = 0; i < sections_.size(); ++i) order.emplace_back(sections_[i].hash, i);
    std::sort(order.begin(), order.end());
    for (auto& s : sections_) s.shadowed = false;
    for (std::size_t i = 1; i < order.size(); ++i) {
        if (order[i].first != order[i - 1].first) continue;
        // Same hash: compare the names with every earlier one of that hash.
        for (std::size_t j = i; j-- > 0 && order[j].first == order[i].first;)
            if (SameFolded(sections_[order[j].second].name, sections_[order[i].second].name)) {
                sections_[order[i].second].shadowed = true;
                break;
            }
    }
}

std::string IniDocument::Text() const
{
    if (!Readable()) throw EInOutError(unreadable_);
    std::size_t size = 0;
    // Two bytes a line covers the longest ending, CR LF.
    for (const Line& l : lines_) size += l.text.size() + 2;
    for (const Section& s : sections_) {
        size += s.header.size() + 2;
        for (const Line& l : s.lines) size += l.text.size() + 2;
    }
    std::string out;
    const std::string_view mark = MarkOf(encoding_);
    out.reserve(size + mark.size());
    // For UTF-16, out stays mark-free because it is converted afterwards; the mark goes before the
    // converted bytes.
    if (!IsUtf16(encoding_)) out.append(mark);
    // Only a written line can end in a lone CR before an empty line that
    // ends in LF.
    bool open = false; // the line put last has no end yet
    const auto put = [&](std::string_view text, LineEnd end) {
        // A line that ended without a line break, such as the file's last one, gets newline_ once
        // another line follows it, as after Write adds a key or a section.
        if (open) out.append(EndText(newline_));
        // Example: a written "k=v" ending in a lone CR, followed by an empty LF line, would give
        // "k=v\r\n", read back as one line; the extra LF makes "k=v\r\n\n", which keeps the empty
        // line.
        if (text.empty() && end == LineEnd::Lf && !out.empty() && out.back() == '\r') out += '\n';
        out.append(text).append(EndText(end));
        open = end == LineEnd::None;
    };
    for (const Line& l : lines_) put(l.text, l.end);
    for (const Section& s : sections_) {
        put(s.header, s.headerEnd);
        for (const Line& l : s.lines) put(l.text, l.end);
    }
    if (!IsUtf16(encoding_)) return out;
    std::string bytes(mark);
    bytes.append(Utf8ToUtf16(out, OrderOf(encoding_))).append(oddByte_);
    return bytes;
}

int IniDocument::FindSection(std::string_view section) const
{
    std::string storage;
    const std::string_view name = TrimView(InOwnForm(section, storage));
    const std::uint64_t hash = FoldedHash(name);
    // The hinted section and the one after it are tried first, so repeated lookups in one section
    // or the next need no full scan. Shadowed sections never match, and the name is trimmed, so "
    // Main " finds [Main].
    for (std::size_t i = hint_; i < sections_.size() && i < hint_ + 2; ++i) {
        const Section& s = sections_[i];
        if (s.hash == hash && !s.shadowed && SameFolded(s.name, name)) {
            hint_ = i;
            return static_cast<int>(i);
        }
    }
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        const Section& s = sections_[i];
        if (s.hash == hash && !s.shadowed && SameFolded(s.name, name)) {
            hint_ = i;
            return static_cast<int>(i);
        }
    }
    return -1;
}

int IniDocument::FindKey(const Section& s, std::string_view key, std::uint64_t hash)
{
    for (std::size_t i = 0; i < s.lines.size(); ++i) {
        const Line& l = s.lines[i];
        // The first line with the key wins, so a later duplicate is never found, read or replaced.
        if (l.keyHash == hash && !l.key.empty() && SameFolded(l.key, key)) return static_cast<int>(i);
    }
    return -1;
}

std::optional<std::string_view> IniDocument::Find(std::string_view section, std::string_view key) const
{
    const int s = FindSection(section);
    if (s < 0) return std::nullopt;
    std::string storage;
    const std::string_view k = TrimView(InOwnForm(key, storage));
    const Section& sec = sections_[static_cast<std::size_t>(s)];
    const int i = FindKey(sec, k, FoldedHash(k));
    if (i < 0) return std::nullopt;
    return sec.lines[static_cast<std::size_t>(i)].value;
}

std::string IniDocument::Read(std::string_view section, std::string_view key, std::string_view def) const
{
    const auto v = Find(section, key);
    // def is returned only when the section or the key is missing; a key with an empty value gives
    // "".
    return std::string(v ? *v : def);
}

void IniDocument::Write(std::string_view section, std::string_view key, std::string_view value)
{
    std::string sectionStorage, keyStorage, valueStorage;
    section = InOwnForm(section, sectionStorage);
    key = InOwnForm(key, keyStorage);
    value = InOwnForm(value, valueStorage);
    // A replaced value keeps its key as the file spells it, and its line
    // end; a new key takes the writer's spelling.
    const auto lineOf = [&](std::string_view keyName, LineEnd end) {
        std::string text;
        text.reserve(keyName.size() + 1 + value.size());
        text.append(keyName).append("=").append(value);
        return MakeLine(Keep(std::move(text)), end);
    };
    const std::string_view keyName = TrimView(key);
    const std::uint64_t keyHash = FoldedHash(keyName);

    // A missing section is appended at the end as "[name]", with newline_ as its ending; its name
    // is a view into that kept header.
    int s = FindSection(section);
    if (s < 0) {
        const std::string_view name = TrimView(section);
        std::string header;
        header.reserve(name.size() + 2);
        header.append("[").append(name).append("]");
        Section fresh;
        fresh.header = Keep(std::move(header));
        fresh.headerEnd = newline_;
        fresh.name = fresh.header.substr(1, name.size());
        fresh.hash = FoldedHash(fresh.name);
        sections_.push_back(std::move(fresh));
        s = static_cast<int>(sections_.size() - 1);
    }
    Section& sec = sections_[static_cast<std::size_t>(s)];
    if (const int i = FindKey(sec, keyName, keyHash); i >= 0) {
        Line& existing = sec.lines[static_cast<std::size_t>(i)];
        // The file's spelling stays: with "Width=1" in the file, Write of "width" and "2" gives
        // "Width=2". The value is stored raw but read back trimmed and unquoted, so a value of "x"
        // in quotes reads as x.
        existing = lineOf(existing.key, existing.end);
        return;
    }
    std::size_t at = 0;
    // A new key goes after the last keyed line, so trailing comments and blank lines stay below
    // it. A section without keys gets it at its top, position 0.
    for (std::size_t i = sec.lines.size(); i-- > 0;)
        if (!sec.lines[i].key.empty()) {
            at = i + 1;
            break;
        }
    sec.lines.insert(sec.lines.begin() + static_cast<std::ptrdiff_t>(at), lineOf(keyName, newline_));
}

bool IniDocument::SectionExists(std::string_view section) const { return FindSection(section) >= 0; }

std::vector<std::string> IniDocument::Keys(std::string_view section) const
{
    std::vector<std::string> keys;
    const int s = FindSection(section);
    if (s < 0) return keys;
    const Section& sec = sections_[static_cast<std::size_t>(s)];
    for (std::size_t i = 0; i < sec.lines.size(); ++i) {
        const Line& l = sec.lines[i];
        // A key is listed only at its first line, which is what FindKey returns, so duplicates
        // appear once, in file order and file spelling.
        if (!l.key.empty() && FindKey(sec, l.key, l.keyHash) == static_cast<int>(i)) keys.emplace_back(l.key);
    }
    return keys;
}

std::vector<std::string> IniDocument::Sections() const
{
    std::vector<std::string> names;
    for (const Section& s : sections_)
        if (!s.shadowed) names.emplace_back(s.name);
    return names;
}

void IniDocument::EraseSection(std::string_view section)
{
    std::string storage;
    const std::string_view name = TrimView(InOwnForm(section, storage));
    // Every section of that name goes, shadowed repeats included, and the shadowing of the rest is
    // worked out again.
    std::erase_if(sections_, [&](const Section& s) { return SameFolded(s.name, name); });
    MarkShadowed();
}
