#pragma once
// The LED and gauge positions of a layout saved by the designer tool (".vxq"):
// 29 records of 8 bytes from offset 244, record i holding LED item i as
//   +0  X, unsigned 16-bit little-endian
//   +4  Y, unsigned 16-bit little-endian
// The other bytes of the file are not read. The file is never written.
#include "model/ItemCatalogue.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::size_t VxqLedTableOffset = 244;
inline constexpr std::size_t VxqLedRecordSize = 8;
// One record for each LED and gauge item, in their order.
inline constexpr std::size_t VxqLedRecords = kLedItemCount;
// The last value read ends here: a shorter file lacks some of the records.
inline constexpr std::size_t VxqMinimumSize = VxqLedTableOffset + (VxqLedRecords - 1) * VxqLedRecordSize + 6;

struct VxqLedPosition {
    std::uint16_t x = 0;
    std::uint16_t y = 0;
    bool operator==(const VxqLedPosition&) const = default;
};

using VxqLedPositions = std::array<VxqLedPosition, VxqLedRecords>;

// Reads the 29 positions from the file named as the run-time file functions
// see it (relative to the current directory, "\" accepted, names matched
// without regard to case). Raises EInOutError, having read nothing into the
// result, when the file cannot be opened ("Unable to open VXQ file <name>")
// or is too short for its 29 records ("<name> is too short for a VXQ file:
// <n> bytes, at least 474 needed").
VxqLedPositions ReadVxqFile(const std::string& path);

// The same on the file's bytes; name is used in the message only.
VxqLedPositions ParseVxqBytes(std::string_view bytes, const std::string& name = "the VXQ file");
