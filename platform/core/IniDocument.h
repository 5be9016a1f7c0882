#pragma once
// The text of an INI file as the Windows private-profile functions see it.
// Sections and keys match without regard to case, the first occurrence wins;
// a value is what follows the first "=", trimmed, with one pair of enclosing
// quotes removed. Writes keep every other line as it stood. A UTF-8 byte
// order mark at the start, as some editors save one, is no part of the first
// line; the text keeps it.
//
// The document keeps the file's text as it was read and refers to it; only
// lines written since are held on their own, so reading a whole exchange
// file costs one pass over its text.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The profile functions see at most this many characters of a value,
// through their buffer of 2048.
inline constexpr std::size_t kProfileValueLimit = 2047;

class IniDocument {
public:
    IniDocument() = default;
    explicit IniDocument(std::string_view text) { Parse(text); }
    IniDocument(const IniDocument& other) { *this = other; }
    IniDocument& operator=(const IniDocument& other);
    IniDocument(IniDocument&&) = delete;
    IniDocument& operator=(IniDocument&&) = delete;

    void Parse(std::string_view text);
    void Parse(std::string&& text);
    // The file's text, every line ended by CRLF, after the byte order mark
    // where the parsed text had one.
    std::string Text() const;
    bool HasByteOrderMark() const { return byteOrderMark_; }
    bool Empty() const { return lines_.empty() && sections_.empty(); }

    // Nothing when the section or key is missing.
    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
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

private:
    struct Line {
        std::string_view text;
        std::string_view key;   // trimmed, empty for lines without "="
        std::string_view value; // trimmed and unquoted
        std::uint64_t keyHash = 0;
    };
    struct Section {
        std::string_view name;   // trimmed
        std::string_view header; // the header line as it stands
        std::uint64_t hash = 0;
        bool shadowed = false; // an earlier section has the same name
        std::vector<Line> lines;
    };

    static Line MakeLine(std::string_view text);
    std::string_view Keep(std::string text);
    int FindSection(std::string_view section) const;
    static int FindKey(const Section& s, std::string_view key, std::uint64_t hash);
    void MarkShadowed();

    std::string source_;             // the text as parsed, without its byte order mark
    bool byteOrderMark_ = false;
    std::deque<std::string> owned_;  // lines written since
    std::vector<Line> lines_;        // lines before the first section
    std::vector<Section> sections_;
    // Readers and writers mostly go through the sections in file order:
    // the section found last, and the one after it, are tried first.
    mutable std::size_t hint_ = 0;
};
