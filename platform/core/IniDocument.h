#pragma once
// The text of an INI file as the Windows private-profile functions see it.
// Sections and keys match without regard to case, the first occurrence wins;
// a value is what follows the first "=", trimmed, with one pair of enclosing
// quotes removed. Writes keep every other line as it stood.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class IniDocument {
public:
    IniDocument() = default;
    explicit IniDocument(std::string_view text) { Parse(text); }

    void Parse(std::string_view text);
    // The file's text, every line ended by CRLF.
    std::string Text() const;
    bool Empty() const { return sections_.size() <= 1 && sections_.front().lines.empty(); }

    // nullptr when the section or key is missing.
    const std::string* Find(std::string_view section, std::string_view key) const;
    std::string Read(std::string_view section, std::string_view key, std::string_view def) const;
    // Replaces the key where it stands, appends it after the last key of its
    // section, or appends the section at the end.
    void Write(std::string_view section, std::string_view key, std::string_view value);

    bool SectionExists(std::string_view section) const;
    // The keys of the first section of that name, in file order, each once.
    std::vector<std::string> Keys(std::string_view section) const;
    std::vector<std::string> Sections() const;
    // Removes every section of that name.
    void EraseSection(std::string_view section);
    // Removes the first line of that key in its section.
    void DeleteKey(std::string_view section, std::string_view key);

private:
    struct Line {
        std::string text;
        std::string key;   // lower-case key, empty for lines without "="
        std::string value; // the value as read
    };
    struct Section {
        std::string name;   // as written, empty for the lines before any section
        std::string header; // the header line as it stands
        std::vector<Line> lines;
        std::unordered_map<std::string, std::size_t> keyIndex; // first line of each key
        void Reindex();
    };

    Section* FindSection(std::string_view section);
    const Section* FindSection(std::string_view section) const;
    void ReindexSections();

    std::vector<Section> sections_{Section{}};
    std::unordered_map<std::string, std::size_t> sectionIndex_; // first section of each name
};
