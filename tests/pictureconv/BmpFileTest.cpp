// The bitmap file that the decoder fills: the same picture always gives the
// same bytes, whatever the memory it lands in held before.
#include "pictureconv/BmpWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

std::uint32_t Le32(std::string_view bytes, std::size_t at)
{
    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data() + at);
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Widths that leave 3, 2, 1 and no padding bytes at the end of a row.
TEST(BmpFileTest, RowPaddingIsZeroEvenInReusedMemory)
{
    for (const int width : {1, 2, 3, 4}) {
        SCOPED_TRACE(width);
        const int height = 7;
        const std::size_t size = BmpFile::FileSize(width, height);
        {
            // Leaves memory of the same size full of other bytes, which the
            // next allocation is likely to be given.
            const auto stale = std::make_unique<char[]>(size);
            std::memset(stale.get(), 0x5A, size);
        }
        BmpFile bitmap(width, height);
        const BgrRows rows = bitmap.Rows();
        for (int y = 0; y < height; ++y) std::memset(rows.Row(y), 0xFF, static_cast<std::size_t>(width) * 3);

        const std::string_view bytes = bitmap.Bytes();
        ASSERT_EQ(bytes.size(), size);
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        EXPECT_EQ(Le32(bytes, 2), size);
        EXPECT_EQ(Le32(bytes, 18), static_cast<std::uint32_t>(width));
        EXPECT_EQ(Le32(bytes, 22), static_cast<std::uint32_t>(height));
        const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
        for (int r = 0; r < height; ++r)
            for (std::size_t i = 0; i < rowBytes; ++i)
                EXPECT_EQ(static_cast<std::uint8_t>(bytes[54 + r * rowBytes + i]), i < width * 3u ? 0xFF : 0x00)
                    << "row " << r << " byte " << i;
    }
}

} // namespace
