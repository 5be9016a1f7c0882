/*
 * Builds a private folder for each test and tears it down again. The constructor makes a unique
 * temporary folder and a windows folder inside it, points the variables there while noting their
 * old values, and then enters the folder. The destructor undoes this: it goes back to the old
 * directory, restores the variables and removes the tree, unless MARLINDE_KEEP_TEST_DIRS is set.
 * The static helpers read and write whole files in binary and list the names in a folder.
 */
#include "support/TestDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

TestDirectory::TestDirectory()
{
    // mkdtemp replaces XXXXXX in place, so the string's own buffer is passed.
    std::string tmpl = (fs::temp_directory_path() / "marlinde-test-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    root_ = tmpl;
    windir_ = root_ + "/windows";
    fs::create_directories(windir_);
    home_ = root_ + "/home";
    oldCwd_ = fs::current_path().string();
    const std::pair<const char*, std::string> environment[] = {
        {"WINDIR", windir_},
        {"HOME", home_},
        {"XDG_CONFIG_HOME", home_ + "/.config"},
        {"XDG_DATA_HOME", home_ + "/.local/share"},
        {"XDG_CACHE_HOME", home_ + "/.cache"},
    };
    for (const auto& [name, value] : environment) {
        const char* old = std::getenv(name);
        // nullopt records that the variable was unset, so the destructor unsets it rather than
        // setting it empty.
        oldEnvironment_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        ::setenv(name, value.c_str(), 1);
    }
    fs::current_path(root_);
}

TestDirectory::~TestDirectory()
{
    // The error_code forms keep the destructor from throwing when the old directory is gone or
    // removal fails.
    std::error_code ec;
    fs::current_path(oldCwd_, ec);
    for (const auto& [name, old] : oldEnvironment_) {
        if (old)
            ::setenv(name.c_str(), old->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    if (!std::getenv("MARLINDE_KEEP_TEST_DIRS")) fs::remove_all(root_, ec);
}

void TestDirectory::WriteFile(const std::string& path, const std::string& contents)
{
    // Missing parent folders are created, and trunc replaces any existing contents.
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
    // A failed open or write throws.
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string TestDirectory::ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    // Reads to the end in binary, so the bytes come back unchanged.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::set<std::string> TestDirectory::Entries(const std::string& folder)
{
    std::set<std::string> names;
    // Only the bare names, sorted and not recursive; a missing folder throws.
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}
