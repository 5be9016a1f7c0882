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
    std::string tmpl = (fs::temp_directory_path() / "marlinde-test-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    root_ = tmpl;
    windir_ = root_ + "/windows";
    fs::create_directories(windir_);
    oldCwd_ = fs::current_path().string();
    if (const char* w = std::getenv("WINDIR")) {
        hadWindir_ = true;
        oldWindir_ = w;
    }
    ::setenv("WINDIR", windir_.c_str(), 1);
    fs::current_path(root_);
}

TestDirectory::~TestDirectory()
{
    std::error_code ec;
    fs::current_path(oldCwd_, ec);
    if (hadWindir_)
        ::setenv("WINDIR", oldWindir_.c_str(), 1);
    else
        ::unsetenv("WINDIR");
    if (!std::getenv("MARLINDE_KEEP_TEST_DIRS")) fs::remove_all(root_, ec);
}

void TestDirectory::WriteFile(const std::string& path, const std::string& contents)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string TestDirectory::ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
