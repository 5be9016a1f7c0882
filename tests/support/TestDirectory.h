#pragma once
// Every test runs in a folder of its own: the current directory is a fresh
// temporary folder, WINDIR points inside it and so do HOME and the XDG
// folders of settings, data and caches (HOME itself is not created), so no
// test touches the real home directory or another test's files.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>

class TestDirectory {
public:
    TestDirectory();
    ~TestDirectory();
    TestDirectory(const TestDirectory&) = delete;
    TestDirectory& operator=(const TestDirectory&) = delete;

    const std::string& Root() const { return root_; }
    // The Windows directory of the test (WINDIR).
    const std::string& WinDir() const { return windir_; }
    // The home directory of the test (HOME), not created.
    const std::string& Home() const { return home_; }
    std::string Path(const std::string& name) const { return root_ + "/" + name; }

    static void WriteFile(const std::string& path, const std::string& contents);
    static std::string ReadFile(const std::string& path);
    // The names in a folder.
    static std::set<std::string> Entries(const std::string& folder);

private:
    std::string root_;
    std::string windir_;
    std::string home_;
    std::string oldCwd_;
    // Each variable the test sets, with its value before (none when unset).
    std::map<std::string, std::optional<std::string>> oldEnvironment_;
};

// A test fixture that runs each test inside a TestDirectory.
class DirectoryTest : public ::testing::Test {
protected:
    TestDirectory dir;
};
