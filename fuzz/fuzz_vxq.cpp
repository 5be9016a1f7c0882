// Any bytes read as a layout of the designer tool: a file too short for its
// 29 records is refused, any other gives the values at their offsets.
#include "VxqFile.h"

#include "core/Exceptions.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    VxqLedPositions positions;
    try {
        positions = ParseVxqBytes(bytes);
    } catch (const EInOutError&) {
        if (size >= VxqMinimumSize) std::abort();
        return 0;
    }
    if (size < VxqMinimumSize) std::abort();
    for (std::size_t i = 0; i < VxqLedRecords; ++i) {
        const std::size_t r = VxqLedTableOffset + VxqLedRecordSize * i;
        if (positions[i].x != (data[r] | (data[r + 1] << 8))) std::abort();
        if (positions[i].y != (data[r + 4] | (data[r + 5] << 8))) std::abort();
    }
    return 0;
}
