#include "core/IniFile.h"

#include "core/Exceptions.h"
#include "core/FilePaths.h"
#include "core/FileReader.h"
#include "core/FileWriter.h"
#include "core/StrUtils.h"
#include "core/Windows1252.h"

#include <exception>

TCustomIniFile::TCustomIniFile(std::string fileName) : fileName_(std::move(fileName)) {}
TCustomIniFile::~TCustomIniFile() = default;

const std::string& TCustomIniFile::Path()
{
    if (!resolved_) {
        path_ = ResolvePath(fileName_, true);
        resolved_ = true;
    }
    return path_;
}

IniDocument& TCustomIniFile::Document()
{
    Path();
    // A cached object reads the file once; a live one looks for changes on
    // every access.
    if (loaded_ && (!live_ || pending_)) return doc_;
    const FileStamp now = StampOf(path_);
    if (!loaded_ || !(now == stamp_)) {
        std::string text;
        // A file that is there but cannot be read, or not made sense of,
        // reads as empty, as the profile functions give the defaults then;
        // it is never written. A name that stat() cannot look at is missing
        // only when nothing stands there (not so behind a folder that may
        // not be searched).
        if (now.exists) {
            unreadable_ = !ReadWholeFile(path_, text, &unreadableReason_);
        } else {
            const InputFile file(path_);
            unreadable_ = !file.IsOpen() && !file.Missing();
            unreadableReason_ = file.Reason();
        }
        doc_.Parse(unreadable_ ? std::string() : std::move(text));
        if (!doc_.Readable()) {
            unreadable_ = true;
            unreadableReason_ = doc_.UnreadableReason();
        }
        stamp_ = now;
        loaded_ = true;
    }
    return doc_;
}

void TCustomIniFile::Save()
{
    // The message is the profile functions'; the reason stays nested in it.
    try {
        if (unreadable_) throw EInOutError(CannotReadMessage(path_, unreadableReason_));
        WriteTextFileAtomically(Path(), doc_.Text());
    } catch (const EInOutError&) {
        loaded_ = false; // the document no longer matches the file
        std::throw_with_nested(EIniFileException(UnableToWriteMessage(fileName_)));
    }
    stamp_ = StampOf(path_);
}

void TCustomIniFile::CheckWritable(std::string_view section, std::string_view key, std::string_view value) const
{
    auto breaks = [](std::string_view t) { return t.find_first_of("\r\n") != std::string_view::npos; };
    const std::string k = Trim(key);
    if (breaks(section) || breaks(key) || breaks(value) || section.find(']') != std::string_view::npos ||
        k.empty() || k.find('=') != std::string::npos || k.front() == '[')
        throw EIniFileException(UnableToWriteMessage(fileName_) + ": a section, key or value would break a line");
}

std::string TCustomIniFile::ReadString(std::string_view section, std::string_view key, std::string_view def)
{
    std::string v = Document().Read(section, key, def);
    if (v.size() > kProfileValueLimit) v.resize(Utf8CharacterPrefix(v, kProfileValueLimit).size());
    return v;
}

bool TCustomIniFile::Readable()
{
    Document();
    return !unreadable_;
}

std::string TCustomIniFile::UnreadableReason()
{
    Document();
    return unreadable_ ? unreadableReason_ : std::string();
}

bool TCustomIniFile::SectionExists(std::string_view section) { return Document().SectionExists(section); }
bool TCustomIniFile::ValueExists(std::string_view section, std::string_view key)
{
    return Document().Find(section, key).has_value();
}
std::vector<std::string> TCustomIniFile::ReadSection(std::string_view section) { return Document().Keys(section); }
std::vector<std::string> TCustomIniFile::ReadSections() { return Document().Sections(); }

TIniFile::~TIniFile() = default;

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    CheckWritable(section, key, value);
    Document().Write(section, key, value);
    Save();
}

void TIniFile::EraseSection(std::string_view section)
{
    if (!Document().SectionExists(section)) return;
    Document().EraseSection(section);
    Save();
}

TMemIniFile::TMemIniFile(std::string fileName) : TCustomIniFile(std::move(fileName)) { live_ = false; }
TMemIniFile::~TMemIniFile() = default;

void TMemIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    CheckWritable(section, key, value);
    Document().Write(section, key, value);
    pending_ = true;
}

void TMemIniFile::EraseSection(std::string_view section)
{
    Document().EraseSection(section);
    pending_ = true;
}

void TMemIniFile::UpdateFile()
{
    if (!pending_) return;
    Save();
    pending_ = false;
}
