/*
 * Builds the shared inputs and the expected output of the conversion tests: a fixed set of LED
 * positions, a layout file that embeds them in noise, and the project the conversion must make of
 * that layout and a game image. VxqBytes writes each position into an 8-byte record starting at
 * offset 244, with x little-endian at record offset 0 and y at offset 4. ExpectedProject turns the
 * same positions into decimal strings and fills the modeler and LCD rows from the image's exchange
 * values.
 */
#include "ConverterTestData.h"

#include "core/StrUtils.h"

#include <map>

namespace converter_test {

VxqLedPositions SampleLeds()
{
    VxqLedPositions leds{};
    for (std::size_t i = 0; i < leds.size(); ++i)
        leds[i] = {static_cast<std::uint16_t>(20 * i + 3), static_cast<std::uint16_t>(470 - 10 * i)};
    leds[0] = {300, 65535};
    // Stored little-endian, x becomes the bytes 0x0D 0x0A, so a reader that treats line ends as
    // text would misplace them.
    leds[1] = {0x0A0D, 0x1A};
    return leds;
}

std::string VxqBytes(const VxqLedPositions& leds, std::size_t size)
{
    std::string bytes(size, '\0');
    // Noise byte i is (53 * i + 7) mod 256, e.g. byte 1 is 60; bytes r+2, r+3, r+6 and r+7 of each
    // record keep this noise.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 53 + 7) & 0xff);
    for (std::size_t i = 0; i < leds.size(); ++i) {
        const std::size_t r = 244 + 8 * i;
        // Records stop once y's high byte would reach the end; with the default 600 bytes, r + 5 <
        // 600 holds up to i = 43.
        if (r + 5 >= size) break;
        bytes[r] = static_cast<char>(leds[i].x & 0xff);
        bytes[r + 1] = static_cast<char>(leds[i].x >> 8);
        bytes[r + 4] = static_cast<char>(leds[i].y & 0xff);
        bytes[r + 5] = static_cast<char>(leds[i].y >> 8);
    }
    return bytes;
}

KvzProject ExpectedProject(const VxqLedPositions& leds, const fixtures::Gp2Image& image)
{
    KvzProject p;
    for (const VxqLedPosition& led : leds) p.leds.push_back({IntToStr(led.x), IntToStr(led.y)});

    // Both maps are keyed by (section, key) and hold the value as decimal text, so rows can be
    // looked up by name.
    std::map<std::pair<std::string, std::string>, std::string> mod, lcd;
    for (const auto& v : fixtures::ExchangeValues(image, fixtures::Gp2Table::Modeler))
        mod[{v.section, v.key}] = IntToStr(v.value);
    for (const auto& v : fixtures::ExchangeValues(image, fixtures::Gp2Table::Lcd))
        lcd[{v.section, v.key}] = IntToStr(v.value);
    for (int n = 0; n < kModelerItemCount; ++n) {
        const std::string s = "LED" + IntToStr(n);
        // at() throws if the image lacks a key, which fails the test instead of filling in an
        // empty field.
        p.modeler.push_back({mod.at({s, "X"}), mod.at({s, "Y"}), mod.at({s, "H"}), mod.at({s, "W"})});
    }
    for (int row = 0; row < kLcdItemCount; ++row) {
        // Rows below kLcdDataFieldCount read "LEDn"; later rows are renumbered from row 12, e.g.
        // row 14 reads section "TEXT2".
        const std::string s = row < kLcdDataFieldCount ? "LED" + IntToStr(row) : "TEXT" + IntToStr(row - 12);
        p.lcd.push_back({lcd.at({s, "X"}), lcd.at({s, "Y"}), lcd.at({s, "X'"}), lcd.at({s, "Y'"})});
    }
    return p;
}

} // namespace converter_test
