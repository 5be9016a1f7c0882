/*
 * Helpers for the fixture and the engine tests. MakeGame builds a gp2.exe image and writes its
 * game directory. It keeps both the image and the path, so that later checks can compare the file
 * on disk with the image. ExchangeFileText renders fixture values as exchange file text.
 * EngineCalls binds the six engine functions to a path.
 */
#include "EngineTest.h"

#include <filesystem>

void EngineTest::MakeGame(int edition, std::uint32_t seed)
{
    image = fixtures::MakeGp2(edition, seed);
    // gp2Path is taken from what MakeGameDirectory returns, so Gp2Text and WriteGame use the same
    // file.
    gp2Path = fixtures::MakeGameDirectory(dir.Path("game"), edition, seed);
}

void EngineTest::WriteGame(const std::vector<std::uint8_t>& bytes)
{
    TestDirectory::WriteFile(gp2Path, std::string(bytes.begin(), bytes.end()));
}

std::vector<std::string> EngineTest::WindowsDirectoryEntries() const
{
    std::vector<std::string> names;
    // Only the names are kept. The iteration order is unspecified, so callers compare against a
    // single entry or through a map.
    for (const auto& e : std::filesystem::directory_iterator(dir.WinDir())) names.push_back(e.path().filename().string());
    return names;
}

std::string ExchangeFileText(const std::vector<fixtures::Gp2ExchangeValue>& values)
{
    std::string text;
    std::string section;
    for (const fixtures::Gp2ExchangeValue& v : values) {
        // A section header is written only when the section changes, so values of one section must
        // be adjacent. For LED0 X, LED0 Y, LED1 X the text is
        // "[LED0]\r\nX=..\r\nY=..\r\n[LED1]\r\nX=..\r\n".
        if (v.section != section) {
            section = v.section;
            text += "[" + section + "]\r\n";
        }
        text += v.key + "=" + std::to_string(v.value) + "\r\n";
    }
    return text;
}

std::vector<EngineCall> EngineCalls(int version)
{
    // The two LCD lambdas capture version by value, so the list stays valid after this call
    // returns.
    return {
        {"ImportLeds", "Led.ini", false, [](const char* p) { ImportLeds(p); }},
        {"ImportMod", "Mod.ini", false, [](const char* p) { ImportMod(p); }},
        {"ImportLcd", "Lcd.ini", false, [version](const char* p) { ImportLcd(p, version); }},
        {"ExportLeds", "Led.ini", true, [](const char* p) { ExportLeds(p); }},
        {"ExportMod", "Mod.ini", true, [](const char* p) { ExportMod(p); }},
        {"ExportLcd", "Lcd.ini", true, [version](const char* p) { ExportLcd(p, version); }},
    };
}
