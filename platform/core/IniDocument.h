#pragma once
// The text of an INI file as the Windows private-profile functions see it.
// Sections and keys match without regard to case, the first occurrence wins;
// a value is what follows the first "=", as ValueAsRead gives it. Writes keep
// every other line as it stood, its line end included.
//
// The file's form, as Windows reads it: a file that begins with a UTF-16
// byte order mark (FF FE little-endian, FE FF big-endian) is in UTF-16 and
// is written back so, mark first; its text is held in UTF-8, so names and
// values reach callers as UTF-8 texts (a lone surrogate in the three-byte
// form of core/Utf16.h, an odd last byte kept aside and written back after
// the text). A UTF-8 byte order mark, as some editors save one, is no part
// of the first line; the text keeps it. Any other file is single-byte text,
// read and written as its bytes stand. A lone CR, an LF and a CRLF each end
// a line.
//
// A text in UTF-32 (beginning FF FE 00 00 or 00 00 FE FF) is no text the
// reader can make sense of: the document reads as empty, says why
// (UnreadableReason) and refuses to give a text to write (Text raises).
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

    // The value that the text after a line's "=" reads as: without the
    // blanks and control characters (bytes up to the space) at either end,
    // then without one pair of enclosing quotes ("..." or '...').
    static std::string_view ValueAsRead(std::string_view stored);

    // The bytes of a file, in any of the forms above.
    void Parse(std::string_view bytes);
    void Parse(std::string&& bytes);
    // The file's bytes, in the form it was read in: every line with its own
    // end, lines written since with the file's (that of its first line, CRLF
    // when it has none; CRLF where a lone CR would join the empty line that
    // follows into one line end); a last line without an end gets one when
    // a line follows it. Raises EInOutError with the reason when the text
    // could not be read, so that no such file is ever replaced.
    std::string Text() const;
    // The file begins with a byte order mark, UTF-8 or UTF-16: its text is
    // Unicode, and values are best written in UTF-8.
    bool HasByteOrderMark() const { return encoding_ != Encoding::SingleByte; }
    bool Readable() const { return unreadable_.empty(); }
    // Why the text could not be read; empty when it could.
    const std::string& UnreadableReason() const { return unreadable_; }
    bool Empty() const { return lines_.empty() && sections_.empty(); }

    // Nothing when the section or key is missing.
    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
    std::string Read(std::string_view section, std::string_view key, std::string_view def) const;
    // Replaces the key where it stands, appends it after the last key of its
    // section, or appends the section at the end. In a UTF-16 file, the
    // texts are first made what the file will hold (AsReadBackFromUtf16):
    // a byte that is no UTF-8 stands for its Windows-1252 character.
    void Write(std::string_view section, std::string_view key, std::string_view value);

    bool SectionExists(std::string_view section) const;
    // The keys of the first section of that name, in file order, each once.
    std::vector<std::string> Keys(std::string_view section) const;
    std::vector<std::string> Sections() const;
    // Removes every section of that name.
    void EraseSection(std::string_view section);

    // The forms of a file's text, as above.
    enum class Encoding : std::uint8_t { SingleByte, Utf8, Utf16LittleEndian, Utf16BigEndian };

private:
    enum class LineEnd : std::uint8_t { None, Cr, Lf, CrLf };
    struct Line {
        std::string_view text;
        std::string_view key;   // trimmed, empty for lines without "="
        std::string_view value; // as read
        std::uint64_t keyHash = 0;
        LineEnd end = LineEnd::None;
    };
    struct Section {
        std::string_view name;   // trimmed
        std::string_view header; // the header line as it stands
        std::uint64_t hash = 0;
        bool shadowed = false; // an earlier section has the same name
        LineEnd headerEnd = LineEnd::None;
        std::vector<Line> lines;
    };

    static Line MakeLine(std::string_view text, LineEnd end);
    static std::string_view EndText(LineEnd end);
    void Clear();
    void ParseLines();
    std::string_view Keep(std::string text);
    // A caller's name or value as this document holds texts: as it stands,
    // or in a UTF-16 file what the file will hold (kept in storage).
    std::string_view InOwnForm(std::string_view text, std::string& storage) const;
    int FindSection(std::string_view section) const;
    static int FindKey(const Section& s, std::string_view key, std::uint64_t hash);
    void MarkShadowed();

    std::string source_;             // the text as parsed, after its byte order mark, in UTF-8 for UTF-16
    Encoding encoding_ = Encoding::SingleByte;
    std::string oddByte_;            // a UTF-16 file's last byte that makes no unit
    std::string unreadable_;         // why the text could not be read
    LineEnd newline_ = LineEnd::CrLf; // the end of new lines
    std::deque<std::string> owned_;  // lines written since
    std::vector<Line> lines_;        // lines before the first section
    std::vector<Section> sections_;
    // Readers and writers mostly go through the sections in file order:
    // the section found last, and the one after it, are tried first.
    mutable std::size_t hint_ = 0;
};
