// Any bytes given to the PCX reader either give a picture within the size
// limits, decoded into a bitmap of the right length without writing outside
// its rows (AddressSanitizer watches the buffer), or raise PcxError. Read
// from a source that gives the file out in small pieces, as a file is read
// a block at a time, the same bytes give the same bitmap or the same
// refusal.
#include "pictureconv/BmpWriter.h"
#include "pictureconv/PcxDecoder.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The file in pieces of at most `piece` bytes.
class PieceSource : public PcxSource {
public:
    PieceSource(std::string_view file, std::size_t piece) : file_(file), piece_(piece) {}
    std::uint64_t Size() const override { return file_.size(); }
    std::string_view Read(std::uint64_t offset, std::size_t most) override
    {
        return file_.substr(static_cast<std::size_t>(offset), std::min(most, piece_));
    }

private:
    std::string_view file_;
    std::size_t piece_;
};

// The bitmap the picture gives, or nullopt when the reader refuses it.
template <typename Input>
std::optional<std::string> Convert(Input& input)
{
    try {
        const PcxPicture picture(input);
        const int width = picture.Width(), height = picture.Height();
        if (width < 1 || height < 1 || width > kMaxPcxSide || height > kMaxPcxSide ||
            static_cast<long long>(width) * height > kPicturePixelLimit)
            std::abort();
        BmpFile bitmap(width, height);
        picture.DecodeInto(bitmap.Rows());
        const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
        if (bitmap.Bytes().size() != 54 + rowBytes * height) std::abort();
        return std::string(bitmap.Bytes());
    } catch (const PcxError&) {
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view file(reinterpret_cast<const char*>(data), size);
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
    const std::optional<std::string> whole = Convert(file);
    PieceSource pieces(file, 1 + size % 7);
    if (Convert(pieces) != whole) std::abort();
    return 0;
}
