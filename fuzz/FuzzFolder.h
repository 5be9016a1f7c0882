#pragma once
// A temporary folder of the fuzz run, removed when the run ends. It lies in
// memory (/dev/shm) where the system has that, so that the many small files
// a run writes and renames never wait for the disk.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

inline std::string MakeFuzzFolder(const char* name)
{
    std::error_code error;
    std::filesystem::path base = "/dev/shm";
    if (!std::filesystem::is_directory(base, error) || ::access(base.c_str(), W_OK) != 0)
        base = std::filesystem::temp_directory_path();
    std::string folder = (base / (std::string(name) + ".XXXXXX")).string();
    if (!::mkdtemp(folder.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    static std::string made;
    made = folder;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(made, ignored);
    });
    return folder;
}
