#pragma once
// The input of fuzz_engine: a synthetic gp2.exe, the exchange files beside it
// and the engine calls to make, as fuzz_engine reads them and the seed maker
// writes them. Only the table regions of gp2.exe come from the input; the
// rest of the file is a hole of zeros, so a file of an edition's size costs
// nothing.
//
//   byte 0      the file's length: 0-4 an edition's size; 5, 6, 7 the start of
//               the LCD data fields, of the modeler table, or of the LCD texts
//               of the text edition, plus bytes 1-2 (a little past the end of
//               that table at most); 8 bytes 1-2 times 32; 9 no gp2.exe at all
//   bytes 1-2   see byte 0, little-endian
//   byte 3      bits 0-2 the text edition (mod 5): where the text bytes lie;
//               bit 3, bit 4, bits 5-6: the letter case of the names of
//               "Led.ini", "Mod.ini" and "Lcd.ini"
//   byte 4      the call: bits 0-2 the function (0-5 as in Call, 6-7 none),
//               bits 3-5 the version (0-4, then -1, 5, INT_MIN); fuzz_engine
//               follows an import with its export
//   bytes 5-7   not used
//   936 bytes   the modeler and LED tables, from 1284540
//   44 bytes    the distinct LCD data-field bytes, by ascending offset; the
//               bytes between them follow a fixed pattern
//   1914 bytes  the LCD text records from the text edition's start
//   the rest    the texts of "Led.ini", "Mod.ini" and "Lcd.ini", each ended by
//               a NUL; a file whose text is missing is not there
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace enginefuzz {

// Where the tables lie in gp2.exe, whatever the edition.
constexpr std::uint32_t kModelerStart = 1284540, kModelerRecords = 22, kModelerRecordSize = 32;
constexpr std::uint32_t kLedStart = 1285244, kLedRecords = 29, kLedRecordSize = 8;
constexpr std::uint32_t kTablesStart = kModelerStart;
constexpr std::uint32_t kTablesSize = kLedStart + kLedRecords * kLedRecordSize - kModelerStart; // 936

// X, Y, X' and Y' of each LCD data field; row 9 addresses the bytes of row 1.
constexpr std::uint32_t kLcdFields[12][4] = {
    {937521, 937534, 937541, 937548}, {937693, 937700, 937707, 937714}, {938809, 938816, 938823, 938830},
    {937437, 937444, 937451, 937458}, {938749, 938756, 938763, 938770}, {938145, 938152, 938159, 938166},
    {937351, 937364, 937371, 937378}, {937235, 937248, 937255, 937262}, {937174, 937189, 937176, 937203},
    {937693, 937700, 937707, 937714}, {937391, 937404, 937411, 937418}, {938091, 938098, 938105, 938112},
};
constexpr std::uint32_t kFieldsStart = 937174, kFieldsEnd = 938831;
constexpr std::size_t kFieldBytes = 44;

constexpr std::array<std::uint32_t, 5> kTextStarts = {1430671, 1430695, 1430739, 1430687, 1430751};
constexpr std::array<std::uint32_t, 5> kEditionSizes = {5702937, 5705385, 5707369, 5706553, 5707881};
constexpr std::uint32_t kTextBytes = 66 * 29; // 66 records of at most 29 bytes
// The text records of any edition lie in here.
constexpr std::uint32_t kTextsStart = 1430671, kTextsEnd = 1430751 + kTextBytes;

constexpr std::size_t kHeaderSize = 8;
constexpr std::size_t kSteps = 1;
constexpr std::size_t kFixedSize = kHeaderSize + kTablesSize + kFieldBytes + kTextBytes;

// The distinct data-field offsets in ascending order.
inline std::vector<std::uint32_t> FieldOffsets()
{
    std::vector<std::uint32_t> offsets;
    for (const auto& row : kLcdFields) offsets.insert(offsets.end(), row, row + 4);
    std::sort(offsets.begin(), offsets.end());
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    return offsets;
}

// What gp2.exe holds between the data fields.
inline std::uint8_t FieldGapByte(std::uint32_t offset) { return static_cast<std::uint8_t>(0x5A ^ (offset * 131)); }

enum class Call { ImportLeds, ImportMod, ImportLcd, ExportLeds, ExportMod, ExportLcd };

struct Step {
    Call call;
    int version;
};

constexpr int kVersions[8] = {0, 1, 2, 3, 4, -1, 5, INT_MIN};

inline const char* const kLedNames[2] = {"Led.ini", "LED.INI"};
inline const char* const kModNames[2] = {"Mod.ini", "mod.ini"};
inline const char* const kLcdNames[4] = {"Lcd.ini", "LCD.INI", "lcd.ini", "lCd.InI"};

struct EngineInput {
    bool present = true;
    std::uint32_t length = 0;
    int textEdition = 0;
    std::array<std::uint8_t, kTablesSize> tables{};
    std::array<std::uint8_t, kFieldBytes> fields{};
    std::array<std::uint8_t, kTextBytes> texts{};
    std::array<const char*, 3> names{kLedNames[0], kModNames[0], kLcdNames[0]};
    std::array<std::optional<std::string>, 3> exchange; // Led, Mod, Lcd
    std::vector<Step> steps;
};

inline EngineInput DecodeEngineInput(const std::uint8_t* data, std::size_t size)
{
    auto at = [&](std::size_t i) -> std::uint8_t { return i < size ? data[i] : 0; };
    EngineInput in;
    in.textEdition = (at(3) & 7) % 5;
    in.names = {kLedNames[(at(3) >> 3) & 1], kModNames[(at(3) >> 4) & 1], kLcdNames[(at(3) >> 5) & 3]};
    const std::uint32_t delta = at(1) | at(2) << 8;
    switch (at(0) % 10) {
    case 5: in.length = kFieldsStart + delta % 2048; break;
    case 6: in.length = kTablesStart + delta % 1024; break;
    case 7: in.length = kTextStarts[static_cast<std::size_t>(in.textEdition)] + delta % 2048; break;
    case 8: in.length = delta * 32; break;
    case 9: in.present = false; break;
    default: in.length = kEditionSizes[at(0) % 10]; break;
    }
    for (std::size_t i = 4; i < 4 + kSteps; ++i)
        if ((at(i) & 7) < 6) in.steps.push_back({static_cast<Call>(at(i) & 7), kVersions[(at(i) >> 3) & 7]});
    std::size_t p = kHeaderSize;
    auto take = [&](auto& bytes) { // zeros past the end of the input
        const std::size_t n = p < size ? std::min(bytes.size(), size - p) : 0;
        if (n) std::memcpy(bytes.data(), data + p, n);
        p += bytes.size();
    };
    take(in.tables);
    take(in.fields);
    take(in.texts);
    for (auto& text : in.exchange) {
        if (p >= size) break;
        const std::uint8_t* end = std::find(data + p, data + size, 0);
        text = std::string(data + p, end);
        p = static_cast<std::size_t>(end - data) + 1;
    }
    return in;
}

// The bytes that decode as an input with these tables, exchange texts and
// steps, a file of the edition's size with its texts at the edition's start.
inline std::vector<std::uint8_t> EncodeEngineInput(int edition, const EngineInput& in, std::uint8_t lengthByte,
                                                   std::uint16_t delta)
{
    std::vector<std::uint8_t> out(kHeaderSize, 0);
    out[0] = lengthByte;
    out[1] = static_cast<std::uint8_t>(delta);
    out[2] = static_cast<std::uint8_t>(delta >> 8);
    out[3] = static_cast<std::uint8_t>(edition);
    for (std::size_t i = 0; i < kSteps; ++i) {
        if (i >= in.steps.size()) {
            out[4 + i] = 7;
            continue;
        }
        const int code = static_cast<int>(std::find(std::begin(kVersions), std::end(kVersions), in.steps[i].version) -
                                          std::begin(kVersions));
        out[4 + i] = static_cast<std::uint8_t>(static_cast<int>(in.steps[i].call) | (code & 7) << 3);
    }
    out.insert(out.end(), in.tables.begin(), in.tables.end());
    out.insert(out.end(), in.fields.begin(), in.fields.end());
    out.insert(out.end(), in.texts.begin(), in.texts.end());
    for (const auto& text : in.exchange) {
        if (!text) break;
        out.insert(out.end(), text->begin(), text->end());
        out.push_back(0);
    }
    return out;
}

} // namespace enginefuzz
