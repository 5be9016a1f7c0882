#pragma once
// What the tests of the import, the export and the start-up share: a
// synthetic game directory, the table rows that its gp2.exe gives, and
// byte-exact checks of gp2.exe.
#include "fixtures/Gp2Image.h"
#include "model/ItemCatalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

struct SyntheticGame {
    fixtures::Gp2Image image;
    std::string directory;   // as the GP2 directory holds it, ending with "/"
    std::string exe;         // directory + "gp2.exe"

    // Writes image.bytes to exe again (after a test changed them).
    void Rewrite() const;
};

// <folder>/gp2.exe of the edition, made from the seed; with a picture, the
// game's cockpit picture Bitmaps/cpithi.pcx beside it.
SyntheticGame MakeGame(const std::string& folder, int edition, bool withPicture = false,
                       std::uint32_t seed = 5);

// The value cells of a row as the import gives them from the image
// (LED: X, Y; modeler: X, Y, H, W; LCD: X, Y, X', Y').
std::vector<std::string> GameRow(const fixtures::Gp2Image& image, ItemStyle style, int row);
// The same cells of the editor's table.
std::vector<std::string> TableRow(ItemStyle style, int row);

// Every row of every table holds the game's values and its catalogue
// caption, and no table has a row more.
testing::AssertionResult TablesHoldTheGame(const fixtures::Gp2Image& image);
// The LED, gauge and modeler markers stand where the game's values put them.
testing::AssertionResult MarkersStandAtTheGamePositions(const fixtures::Gp2Image& image);

// Fills a table with `text` in each value cell, captions included.
void FillTable(ItemStyle style, const std::string& text);

// A 16-bit or byte value written into the image, little-endian.
void Put16(fixtures::Gp2Image& image, std::uint32_t offset, unsigned value);
void Put8(fixtures::Gp2Image& image, std::uint32_t offset, unsigned value);

std::vector<std::uint8_t> ReadBytes(const std::string& path);
// The file holds exactly these bytes; otherwise names the first offsets
// that differ.
testing::AssertionResult FileHolds(const std::string& path, const std::vector<std::uint8_t>& expected);

bool FileExistsInWindowsDirectory(const std::string& name);
