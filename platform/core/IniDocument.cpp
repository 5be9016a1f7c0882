#include "core/IniDocument.h"

#include "core/StrUtils.h"

namespace {

bool ParseHeader(std::string_view line, std::string& name)
{
    std::size_t b = 0;
    while (b < line.size() && (line[b] == ' ' || line[b] == '\t')) ++b;
    if (b >= line.size() || line[b] != '[') return false;
    const std::size_t close = line.find(']', b + 1);
    name = Trim(line.substr(b + 1, close == std::string_view::npos ? std::string_view::npos : close - b - 1));
    return true;
}

std::string Unquote(std::string v)
{
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

} // namespace

void IniDocument::Section::Reindex()
{
    keyIndex.clear();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].key.empty()) keyIndex.emplace(lines[i].key, i);
}

void IniDocument::Parse(std::string_view text)
{
    sections_.assign(1, Section{});
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        std::string_view raw = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? text.size() : end + 1;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        std::string name;
        if (ParseHeader(raw, name)) {
            Section s;
            s.name = name;
            s.header = std::string(raw);
            sections_.push_back(std::move(s));
            continue;
        }
        Line line{std::string(raw), {}, {}};
        const std::size_t eq = raw.find('=');
        if (eq != std::string_view::npos) {
            line.key = LowerCase(Trim(raw.substr(0, eq)));
            line.value = Unquote(Trim(raw.substr(eq + 1)));
        }
        sections_.back().lines.push_back(std::move(line));
    }
    for (auto& s : sections_) s.Reindex();
    ReindexSections();
}

void IniDocument::ReindexSections()
{
    sectionIndex_.clear();
    for (std::size_t i = 1; i < sections_.size(); ++i) sectionIndex_.emplace(LowerCase(sections_[i].name), i);
}

std::string IniDocument::Text() const
{
    std::string out;
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        const Section& s = sections_[i];
        if (i > 0) out.append(s.header).append("\r\n");
        for (const Line& l : s.lines) out.append(l.text).append("\r\n");
    }
    return out;
}

IniDocument::Section* IniDocument::FindSection(std::string_view section)
{
    auto it = sectionIndex_.find(LowerCase(Trim(section)));
    return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

const IniDocument::Section* IniDocument::FindSection(std::string_view section) const
{
    auto it = sectionIndex_.find(LowerCase(Trim(section)));
    return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

const std::string* IniDocument::Find(std::string_view section, std::string_view key) const
{
    const Section* s = FindSection(section);
    if (!s) return nullptr;
    auto it = s->keyIndex.find(LowerCase(Trim(key)));
    return it == s->keyIndex.end() ? nullptr : &s->lines[it->second].value;
}

std::string IniDocument::Read(std::string_view section, std::string_view key, std::string_view def) const
{
    const std::string* v = Find(section, key);
    return v ? *v : std::string(def);
}

void IniDocument::Write(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string keyName = Trim(key);
    const std::string lowerKey = LowerCase(keyName);
    Line line{keyName + "=" + std::string(value), lowerKey, Unquote(Trim(value))};
    Section* s = FindSection(section);
    if (!s) {
        Section fresh;
        fresh.name = Trim(section);
        fresh.header = "[" + fresh.name + "]";
        sections_.push_back(std::move(fresh));
        sectionIndex_.emplace(LowerCase(sections_.back().name), sections_.size() - 1);
        s = &sections_.back();
    }
    if (auto it = s->keyIndex.find(lowerKey); it != s->keyIndex.end()) {
        s->lines[it->second] = std::move(line);
        return;
    }
    std::size_t at = 0;
    for (std::size_t i = 0; i < s->lines.size(); ++i)
        if (!s->lines[i].key.empty()) at = i + 1;
    s->lines.insert(s->lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
    if (at == s->lines.size() - 1) {
        s->keyIndex.emplace(lowerKey, at);
    } else {
        s->Reindex();
    }
}

bool IniDocument::SectionExists(std::string_view section) const { return FindSection(section) != nullptr; }

std::vector<std::string> IniDocument::Keys(std::string_view section) const
{
    std::vector<std::string> keys;
    const Section* s = FindSection(section);
    if (!s) return keys;
    for (std::size_t i = 0; i < s->lines.size(); ++i) {
        const Line& l = s->lines[i];
        if (l.key.empty()) continue;
        auto it = s->keyIndex.find(l.key);
        if (it != s->keyIndex.end() && it->second == i)
            keys.push_back(Trim(std::string_view(l.text).substr(0, l.text.find('='))));
    }
    return keys;
}

std::vector<std::string> IniDocument::Sections() const
{
    std::vector<std::string> names;
    for (std::size_t i = 1; i < sections_.size(); ++i)
        if (sectionIndex_.at(LowerCase(sections_[i].name)) == i) names.push_back(sections_[i].name);
    return names;
}

void IniDocument::EraseSection(std::string_view section)
{
    const std::string lower = LowerCase(Trim(section));
    std::erase_if(sections_, [&](const Section& s) { return &s != &sections_.front() && LowerCase(s.name) == lower; });
    ReindexSections();
}

void IniDocument::DeleteKey(std::string_view section, std::string_view key)
{
    Section* s = FindSection(section);
    if (!s) return;
    auto it = s->keyIndex.find(LowerCase(Trim(key)));
    if (it == s->keyIndex.end()) return;
    s->lines.erase(s->lines.begin() + static_cast<std::ptrdiff_t>(it->second));
    s->Reindex();
}
