#pragma once
// gp2.exe opened for update: for reading and writing, as raw bytes, never
// created, truncated or extended. Only a regular file that may be written is
// opened; a write-protected one is refused, for the superuser too. Every
// read, write and flush is checked; a failure raises EInOutError naming the
// file. The file is closed when the object
// goes, on every path.
#include "FileSpan.h"
#include "core/FileDescriptor.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace brastel {

class GameFile {
public:
    explicit GameFile(std::string_view path);
    ~GameFile();
    GameFile(const GameFile&) = delete;
    GameFile& operator=(const GameFile&) = delete;

    // The name as the caller gave it.
    const std::string& Name() const { return name_; }
    std::uint64_t Length() const;

    // The bytes [begin, end); raises when the file does not hold them all.
    // what names the table for the message.
    FileSpan Read(std::uint32_t begin, std::uint32_t end, const char* what) const;
    // The bytes from begin up to end or the end of the file, whichever comes
    // first (none when the file ends before begin).
    FileSpan ReadUpTo(std::uint32_t begin, std::uint32_t end, const char* what) const;

    // Writes size bytes at offset; the caller writes only bytes it has read,
    // so the file never grows. written counts the bytes written so far, also
    // when the write then fails.
    void Write(std::uint32_t offset, const std::uint8_t* data, std::size_t size, std::size_t& written);
    // Puts what was written on the disk.
    void Flush();

private:
    [[noreturn]] void Fail(const std::string& doing, int error) const;

    std::string name_;
    FileDescriptor fd_;
};

} // namespace brastel
