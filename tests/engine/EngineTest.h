#pragma once
// A game directory with a synthetic gp2.exe inside the test's own folder,
// and the exchange files of the test's Windows directory.
#include "Brastel.h"
#include "fixtures/Gp2Image.h"
#include "support/TestDirectory.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class EngineTest : public DirectoryTest {
protected:
    // Writes game/gp2.exe of the edition and keeps its image.
    void MakeGame(int edition = 0, std::uint32_t seed = 1);
    // Replaces game/gp2.exe with these bytes.
    void WriteGame(const std::vector<std::uint8_t>& bytes);

    std::string Gp2Text() const { return TestDirectory::ReadFile(gp2Path); }
    std::string ImageText() const { return std::string(image.bytes.begin(), image.bytes.end()); }

    std::string ExchangePath(const std::string& name) const { return dir.WinDir() + "/" + name; }
    std::string ExchangeText(const std::string& name) const { return TestDirectory::ReadFile(ExchangePath(name)); }
    void WriteExchange(const std::string& name, const std::string& text) const
    {
        TestDirectory::WriteFile(ExchangePath(name), text);
    }
    // Names in the Windows directory.
    std::vector<std::string> WindowsDirectoryEntries() const;

    fixtures::Gp2Image image;
    std::string gp2Path;
};

// The exchange file text that holds exactly these values, in their order,
// as an import writes it into an empty Windows directory.
std::string ExchangeFileText(const std::vector<fixtures::Gp2ExchangeValue>& values);

// One engine function bound to the path of gp2.exe.
struct EngineCall {
    const char* name;
    const char* exchangeFile;
    bool exports;
    std::function<void(const char* path)> run;
};

// The six functions, the LCD pair with the given version.
std::vector<EngineCall> EngineCalls(int version = 0);
