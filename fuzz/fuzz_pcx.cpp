// Any bytes given to the PCX reader either give a picture within the size
// limits, decoded into a bitmap of the right length without writing outside
// its rows (AddressSanitizer watches the buffer), or raise PcxError.
#include "pictureconv/BmpWriter.h"
#include "pictureconv/PcxDecoder.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    try {
        CheckPcxHeader(file);
    } catch (const PcxError&) {
        // The header alone refuses exactly what the whole reader refuses
        // from the header.
        try {
            const PcxPicture refused(file);
        } catch (const PcxError&) {
            return 0;
        }
        std::abort();
    }
    try {
        const PcxPicture picture(file);
        const int width = picture.Width(), height = picture.Height();
        if (width < 1 || height < 1 || width > kMaxPcxSide || height > kMaxPcxSide ||
            static_cast<long long>(width) * height > kPicturePixelLimit)
            std::abort();
        BmpFile bitmap(width, height);
        picture.DecodeInto(bitmap.Rows());
        const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
        if (bitmap.Bytes().size() != 54 + rowBytes * height) std::abort();
    } catch (const PcxError&) {
    }
    return 0;
}
