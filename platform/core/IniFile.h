#pragma once
// INI files opened by name, with the private-profile behaviour of Windows: a
// bare name lives in the Windows directory, names match without regard to
// case, "\" separates folders. Creating an object touches no file.
#include "core/FilePaths.h"
#include "core/IniDocument.h"

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

class TCustomIniFile {
public:
    explicit TCustomIniFile(std::string fileName);
    virtual ~TCustomIniFile();

    // The name as given by the caller.
    const std::string& FileName() const { return fileName_; }

    // At most kProfileValueLimit characters of a value are seen, as
    // through the profile functions' buffer.
    std::string ReadString(std::string_view section, std::string_view key, std::string_view def);
    virtual void WriteString(std::string_view section, std::string_view key, std::string_view value) = 0;

    // False when the file is there but could not be read, or holds a text
    // the reader cannot make sense of (see IniDocument); it then reads as
    // empty, as the profile functions give the defaults, and is never
    // written. UnreadableReason says why.
    bool Readable();
    std::string UnreadableReason();

    bool SectionExists(std::string_view section);
    bool ValueExists(std::string_view section, std::string_view key);
    std::vector<std::string> ReadSection(std::string_view section);
    std::vector<std::string> ReadSections();
    virtual void EraseSection(std::string_view section) = 0;

protected:
    // The path on disk, resolved on first use.
    const std::string& Path();
    // Loads the file when it changed on disk since it was last seen.
    IniDocument& Document();
    // Writes the document through the file writer (core/FileWriter.h);
    // raises EIniFileException "Unable to write to <name>" on failure, and
    // for a file that is not Readable, whose other lines would be lost; the
    // reason is nested in it.
    void Save();
    // Raises when a text would add a line, a section or a key to the file.
    void CheckWritable(std::string_view section, std::string_view key, std::string_view value) const;
    // While writes are pending, the document is not reloaded from disk.
    bool pending_ = false;
    // A live object rereads the file when it changed on disk.
    bool live_ = true;

private:

    std::string fileName_;
    std::string path_;
    bool resolved_ = false;
    bool loaded_ = false;
    bool unreadable_ = false;
    std::string unreadableReason_;
    FileStamp stamp_;
    IniDocument doc_;
};

// Every write reaches the file at once.
class TIniFile : public TCustomIniFile {
public:
    using TCustomIniFile::TCustomIniFile;
    ~TIniFile() override;
    void WriteString(std::string_view section, std::string_view key, std::string_view value) override;
    void EraseSection(std::string_view section) override;
};

// Writes are kept in memory until UpdateFile, which writes the whole file
// at once; nothing is written when UpdateFile is not called.
class TMemIniFile : public TCustomIniFile {
public:
    explicit TMemIniFile(std::string fileName);
    ~TMemIniFile() override;
    void WriteString(std::string_view section, std::string_view key, std::string_view value) override;
    void EraseSection(std::string_view section) override;
    void UpdateFile();
};
