#pragma once
// Every test runs in a folder of its own: the current directory is a fresh
// temporary folder and WINDIR points inside it, so no test touches the real
// home directory or another test's files.
#include <gtest/gtest.h>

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
    std::string Path(const std::string& name) const { return root_ + "/" + name; }

    static void WriteFile(const std::string& path, const std::string& contents);
    static std::string ReadFile(const std::string& path);

private:
    std::string root_;
    std::string windir_;
    std::string oldCwd_;
    std::string oldWindir_;
    bool hadWindir_ = false;
};

// A test fixture that runs each test inside a TestDirectory.
class DirectoryTest : public ::testing::Test {
protected:
    TestDirectory dir;
};
