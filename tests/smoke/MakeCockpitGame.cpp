// make-cockpit-game <dir> [edition 0-4]: writes a synthetic game directory
// for smoke tests and manual runs: <dir>/gp2.exe, whose LED and modeler
// tables place every marker inside the 640 x 480 picture, and the cockpit
// picture <dir>/Bitmaps/cpithi.pcx.
#include "fixtures/CockpitPicture.h"
#include "fixtures/Gp2Image.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

namespace {

void Put16(fixtures::Gp2Image& image, const fixtures::Gp2Field& field, unsigned value)
{
    image.bytes.at(field.offset) = static_cast<std::uint8_t>(value & 0xFF);
    image.bytes.at(field.offset + 1) = static_cast<std::uint8_t>(value >> 8);
    if (image.Read16(field.offset) != value) throw std::runtime_error("a table value did not take");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: make-cockpit-game <dir> [edition 0-4]\n");
        return 2;
    }
    try {
        const std::string dir = argv[1];
        const int edition = argc == 3 ? std::stoi(argv[2]) : 0;
        fixtures::MakeGameDirectory(dir, edition, 1);
        fixtures::Gp2Image image = fixtures::MakeGp2(edition, 1);
        // LEDs and gauges in rows over the dashboard.
        for (std::size_t i = 0; i < image.leds.size(); ++i) {
            Put16(image, image.leds[i].x, 40 + static_cast<unsigned>(i % 10) * 58);
            Put16(image, image.leds[i].y, 310 + static_cast<unsigned>(i / 10) * 50);
        }
        // Modeler items across the sky and the verge: "X" is the top,
        // "Y" the left edge.
        for (std::size_t i = 0; i < image.modeler.size(); ++i) {
            Put16(image, image.modeler[i].x, 20 + static_cast<unsigned>(i / 6) * 60);
            Put16(image, image.modeler[i].y, 20 + static_cast<unsigned>(i % 6) * 100);
            Put16(image, image.modeler[i].h, 30);
            Put16(image, image.modeler[i].w, 60);
        }
        fixtures::WriteGp2(dir + "/gp2.exe", image);
        WriteCockpitPicture(dir);
        std::printf("%s\n", dir.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-cockpit-game: %s\n", e.what());
        return 1;
    }
    return 0;
}
