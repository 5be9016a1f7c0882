#include "core/IniDocument.h"

#include "core/StrUtils.h"

#include <algorithm>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// FNV-1a over the case-folded text, so that names that match have one hash.
std::uint64_t FoldedHash(std::string_view text)
{
    std::uint64_t h = 1469598103934665603ULL;
    for (char c : text) h = (h ^ static_cast<unsigned char>(AsciiLower(c))) * 1099511628211ULL;
    return h;
}

bool SameFolded(std::string_view a, std::string_view b) { return SameText(a, b); }

std::string_view Unquote(std::string_view v)
{
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// The section name of a header line, or nothing for other lines.
std::optional<std::string_view> HeaderName(std::string_view line)
{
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
    // Rebuild from the other's text: every view then points into our own
    // copy.
    Parse(other.Text());
    return *this;
}

IniDocument::Line IniDocument::MakeLine(std::string_view text)
{
    Line line;
    line.text = text;
    const std::size_t eq = text.find('=');
    if (eq != std::string_view::npos) {
        line.key = TrimView(text.substr(0, eq));
        line.value = Unquote(TrimView(text.substr(eq + 1)));
        line.keyHash = FoldedHash(line.key);
    }
    return line;
}

std::string_view IniDocument::Keep(std::string text)
{
    owned_.push_back(std::move(text));
    return owned_.back();
}

void IniDocument::Parse(std::string_view text)
{
    // text may point into our own storage: take a copy first.
    Parse(std::string(text));
}

void IniDocument::Parse(std::string&& text)
{
    source_ = std::move(text);
    byteOrderMark_ = source_.starts_with(kByteOrderMark);
    if (byteOrderMark_) source_.erase(0, kByteOrderMark.size());
    owned_.clear();
    lines_.clear();
    sections_.clear();
    hint_ = 0;

    const std::string_view all = source_;
    std::vector<Line>* target = &lines_;
    std::size_t pos = 0;
    while (pos < all.size()) {
        std::size_t end = all.find('\n', pos);
        std::string_view raw = all.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? all.size() : end + 1;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        if (!raw.empty() && (raw[0] == '[' || raw[0] == ' ' || raw[0] == '\t')) {
            if (auto name = HeaderName(raw)) {
                Section s;
                s.name = *name;
                s.header = raw;
                s.hash = FoldedHash(*name);
                sections_.push_back(std::move(s));
                target = &sections_.back().lines;
                continue;
            }
        }
        target->push_back(MakeLine(raw));
    }
    MarkShadowed();
}

void IniDocument::MarkShadowed()
{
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
    std::size_t size = 0;
    for (const Line& l : lines_) size += l.text.size() + 2;
    for (const Section& s : sections_) {
        size += s.header.size() + 2;
        for (const Line& l : s.lines) size += l.text.size() + 2;
    }
    std::string out;
    out.reserve(size + kByteOrderMark.size());
    if (byteOrderMark_) out.append(kByteOrderMark);
    for (const Line& l : lines_) out.append(l.text).append("\r\n");
    for (const Section& s : sections_) {
        out.append(s.header).append("\r\n");
        for (const Line& l : s.lines) out.append(l.text).append("\r\n");
    }
    return out;
}

int IniDocument::FindSection(std::string_view section) const
{
    const std::string_view name = TrimView(section);
    const std::uint64_t hash = FoldedHash(name);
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
        if (l.keyHash == hash && !l.key.empty() && SameFolded(l.key, key)) return static_cast<int>(i);
    }
    return -1;
}

std::optional<std::string_view> IniDocument::Find(std::string_view section, std::string_view key) const
{
    const int s = FindSection(section);
    if (s < 0) return std::nullopt;
    const std::string_view k = TrimView(key);
    const Section& sec = sections_[static_cast<std::size_t>(s)];
    const int i = FindKey(sec, k, FoldedHash(k));
    if (i < 0) return std::nullopt;
    return sec.lines[static_cast<std::size_t>(i)].value;
}

std::string IniDocument::Read(std::string_view section, std::string_view key, std::string_view def) const
{
    const auto v = Find(section, key);
    return std::string(v ? *v : def);
}

void IniDocument::Write(std::string_view section, std::string_view key, std::string_view value)
{
    // A replaced value keeps its key as the file spells it; a new key takes
    // the writer's spelling.
    const auto lineOf = [&](std::string_view keyName) {
        std::string text;
        text.reserve(keyName.size() + 1 + value.size());
        text.append(keyName).append("=").append(value);
        return MakeLine(Keep(std::move(text)));
    };
    const std::string_view keyName = TrimView(key);
    const std::uint64_t keyHash = FoldedHash(keyName);

    int s = FindSection(section);
    if (s < 0) {
        const std::string_view name = TrimView(section);
        std::string header;
        header.reserve(name.size() + 2);
        header.append("[").append(name).append("]");
        Section fresh;
        fresh.header = Keep(std::move(header));
        fresh.name = fresh.header.substr(1, name.size());
        fresh.hash = FoldedHash(fresh.name);
        sections_.push_back(std::move(fresh));
        s = static_cast<int>(sections_.size() - 1);
    }
    Section& sec = sections_[static_cast<std::size_t>(s)];
    if (const int i = FindKey(sec, keyName, keyHash); i >= 0) {
        Line& existing = sec.lines[static_cast<std::size_t>(i)];
        existing = lineOf(existing.key);
        return;
    }
    std::size_t at = 0;
    for (std::size_t i = sec.lines.size(); i-- > 0;)
        if (!sec.lines[i].key.empty()) {
            at = i + 1;
            break;
        }
    sec.lines.insert(sec.lines.begin() + static_cast<std::ptrdiff_t>(at), lineOf(keyName));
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
    const std::string_view name = TrimView(section);
    std::erase_if(sections_, [&](const Section& s) { return SameFolded(s.name, name); });
    MarkShadowed();
}
