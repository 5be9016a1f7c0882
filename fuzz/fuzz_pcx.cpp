// Any bytes given to the PCX reader either give a picture of the size its
// header names, which the bitmap writer turns into a file of the right
// length, or raise PcxError.
#include "pictureconv/BmpWriter.h"
#include "pictureconv/PcxDecoder.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    RgbImage image;
    try {
        image = DecodePcx(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const PcxError&) {
        return 0;
    }
    if (image.width < 1 || image.height < 1 || image.width > kMaxPcxSide || image.height > kMaxPcxSide ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 3)
        std::abort();
    const std::size_t rowBytes = (static_cast<std::size_t>(image.width) * 3 + 3) / 4 * 4;
    if (EncodeBmp(image).size() != 54 + rowBytes * image.height) std::abort();
    return 0;
}
