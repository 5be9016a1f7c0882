#pragma once
// The project file (".kvz"): the values of the three item tables and the
// author information, in INI form.
//
//   [Leds X] [Leds Y]                   keys 0..28, cells 0 and 1 of the LED table
//   [MOD X] [MOD Y] [MOD H] [MOD W]     keys 0..21, cells 0..3 of the modeler table
//   [LCD X] [LCD Y] [LCD X'] [LCD Y']   keys 0..77, cells 0..3 of the LCD table
//   [Author] NAME, MAIL, DATE, Comments
//
// Reading gives "0" for every missing key or section, and ignores sections
// and keys of its own. Writing replaces the values of these keys where they
// stand, appends what is missing, keeps every other line of an existing file
// (its line end included), and is written as a whole by the file writer
// (core/FileWriter.h), so a failed write leaves the old file as it was.
//
// Texts, value by value, since each program that shares these files writes
// its own: a value that is UTF-8 is read as UTF-8, any other in
// Windows-1252, as Windows programs write INI files. A value is written in
// Windows-1252 where its text fits that code page, in UTF-8 otherwise (and
// where its Windows-1252 bytes would read as UTF-8 of another text, and
// always in a file whose byte order mark says it is Unicode). A file in
// UTF-16 is read, and written back, in UTF-16 as core/IniDocument.h says,
// its values reading as UTF-8 from there on. A value the write leaves as it
// reads, and every line this program does not write, keeps its bytes. A
// byte order mark at the start is kept.
//
// How values are stored so that each reads back exactly as written:
// - A value that begins or ends with a blank or a control character, or that
//   is enclosed in a pair of quotes ("..." or '...'), is written inside one
//   more pair of double quotes; the reader removes exactly one pair.
// - The author texts may hold line breaks (the comment memo). Within an
//   author value, a line feed is stored as the two bytes DLE 'n' (DLE is the
//   control character 0x10), a carriage return as DLE 'r' and a DLE itself
//   as DLE DLE. No other byte changes, so an author value without a DLE, as
//   every file written without this rule has, reads exactly as it stands.
// - A table cell holding a line break is refused: it would add a line.
// - Every value is read whole, whatever its length and whoever wrote it.
//   The profile functions see at most 2047 characters of a value; one this
//   program stores longer than that ends in the pair DLE '.', so that
//   programs reading through them cut it before the pair, and the reader
//   takes the pair off.
#include "model/ItemCatalogue.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct KvzAuthor {
    std::string name;     // "NAME"
    std::string mail;     // "MAIL"
    std::string date;     // "DATE"
    std::string comments; // "Comments", line breaks included
    bool operator==(const KvzAuthor&) const = default;
};

// The whole project. Each table holds either no rows or its full number of
// rows; each cell is a text as the item table holds it.
struct KvzProject {
    std::vector<std::array<std::string, 2>> leds;    // X, Y
    std::vector<std::array<std::string, 4>> modeler; // first value (vertical, "MOD X"), second ("MOD Y"), height, width
    std::vector<std::array<std::string, 4>> lcd;     // X, Y, X', Y'
    KvzAuthor author;
    bool operator==(const KvzProject&) const = default;
};

// Which rows of the LED and modeler tables have a marker on the editor window,
// in the order in which the markers are placed. The load converts the values
// of these rows, and only these.
struct KvzMarkerRows {
    std::vector<int> leds;
    std::vector<int> modeler;
};

// The rows that ItemShapeMap gives a marker, in the order in which
// PlaceShapes places them.
KvzMarkerRows DefaultKvzMarkerRows();

// Reads a whole project file. The name is resolved as the INI functions do
// (a bare name lies in the Windows directory, names match without regard to
// case). The result always has 29, 22 and 78 rows. Raises, and returns
// nothing, when:
// - the file cannot be read (missing, no regular file, no access, a text in
//   UTF-32): EInOutError "Unable to read <name>", the reason nested in it; a
//   named pipe or a device is refused without being opened;
// - it holds none of the ten value sections: EInOutError "<name> is not a
//   KVZ file: it holds none of the item sections";
// - a value of a row with a marker is no integer: EConvertError
//   "'<value>' is not a valid integer value" (the first such value in the
//   order the markers are placed: modeler rows, then LED rows).
KvzProject ReadKvzFile(const std::string& path, const KvzMarkerRows& markerRows = DefaultKvzMarkerRows());

// Raises Exception "There is nothing to save: ..." unless every table holds
// its full number of rows.
void CheckKvzProjectFilled(const KvzProject& project);

// Writes the ten value sections and "Author". Raises, leaving any existing
// file untouched:
// - Exception "There is nothing to save: ..." when the tables are not filled;
// - EIniFileException "Unable to write to <name>..." when the file cannot be
//   read back for its other lines, is read-only, a cell holds a line break,
//   or the write fails.
void WriteKvzFile(const std::string& path, const KvzProject& project);

// The same without the "Author" section: an "Author" section already in the
// file stays as it is (the converter's write).
void WriteKvzValueSections(const std::string& path, const KvzProject& project);

// The text-level halves of the above, for callers that hold the text.
// ParseKvzText reads like ReadKvzFile without the file and without the checks
// (no "not a KVZ file", no marker values).
KvzProject ParseKvzText(std::string_view text);
// True when the text holds at least one of the ten value sections.
bool HoldsKvzValueSections(std::string_view text);
// Raises EConvertError for the first value of a marker row that is no integer.
void CheckKvzMarkerValues(const KvzProject& project, const KvzMarkerRows& markerRows = DefaultKvzMarkerRows());
// The text of existingText with the project written into it; name is only
// used in messages. Raises EIniFileException "Unable to write to <name>"
// when a cell holds a line break, or when existingText cannot be read
// (UTF-32), "Cannot read <name>: <reason>" nested in it.
std::string UpdateKvzText(std::string_view existingText, const KvzProject& project, bool withAuthor,
                          const std::string& name);

// The author-value rule for line breaks (see above).
std::string EncodeKvzAuthorText(std::string_view text);
std::string DecodeKvzAuthorText(std::string_view stored);
