// Writes the seeds of fuzz_engine into the folder given: synthetic gp2.exe
// files of the editions with well-formed tables and text records, with and
// without exchange files, a short file, a missing file and wrong versions.
//   make-engine-seeds fuzz/seeds/fuzz_engine
#include "EngineFuzzInput.h"

#include "fixtures/Gp2Image.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace enginefuzz;

namespace {

EngineInput FromImage(const fixtures::Gp2Image& image)
{
    EngineInput in;
    in.textEdition = image.edition;
    for (std::uint32_t i = 0; i < kTablesSize; ++i) in.tables[i] = image.bytes[kTablesStart + i];
    const std::vector<std::uint32_t> offsets = FieldOffsets();
    for (std::size_t i = 0; i < offsets.size(); ++i) in.fields[i] = image.bytes[offsets[i]];
    const std::uint32_t start = kTextStarts[static_cast<std::size_t>(image.edition)];
    for (std::uint32_t i = 0; i < kTextBytes; ++i) in.texts[i] = image.bytes[start + i];
    return in;
}

// The exchange file as an import writes it, with a few values replaced and
// a foreign section and line added.
std::string ExchangeText(const fixtures::Gp2Image& image, fixtures::Gp2Table table,
                         const std::vector<std::pair<std::string, std::string>>& replace)
{
    std::string text = "; kept by hand\r\n";
    std::string section;
    for (const fixtures::Gp2ExchangeValue& v : fixtures::ExchangeValues(image, table)) {
        if (v.section != section) text += "[" + (section = v.section) + "]\r\n";
        std::string value = std::to_string(v.value);
        for (const auto& [name, replacement] : replace)
            if (name == v.section + "/" + v.key) value = replacement;
        text += v.key + "=" + value + "\r\n";
    }
    return text + "[LED29]\r\nX=foreign\r\nforeign line\r\n";
}

const char* CallName(Call call)
{
    static const char* const names[] = {"import-leds", "import-mod", "import-lcd", "export-leds", "export-mod", "export-lcd"};
    return names[static_cast<int>(call)];
}

// One seed for each of the calls, named after the case and the call.
void Save(const std::string& folder, const std::string& name, int edition, EngineInput in,
          const std::vector<Step>& calls, std::uint8_t lengthByte, std::uint16_t delta = 0)
{
    for (const Step& call : calls) {
        in.steps = {call};
        const std::vector<std::uint8_t> bytes = EncodeEngineInput(edition, in, lengthByte, delta);
        std::string file = folder + "/" + name + "-" + CallName(call.call);
        if (call.call == Call::ImportLcd || call.call == Call::ExportLcd) file += "-version" + std::to_string(call.version);
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) std::perror(file.c_str());
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-engine-seeds <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    using fixtures::Gp2Table;

    // Every import (each followed by its export) on a fresh Windows directory.
    EngineInput in = FromImage(fixtures::MakeGp2(0, 1));
    Save(folder, "edition0", 0, in, {{Call::ImportLeds, 0}, {Call::ImportMod, 0}, {Call::ImportLcd, 0}}, 0);

    // Exports of changed values, with foreign lines about, and the imports
    // that rewrite them.
    const fixtures::Gp2Image image2 = fixtures::MakeGp2(2, 7);
    in = FromImage(image2);
    in.exchange = {ExchangeText(image2, Gp2Table::Leds, {{"LED3/X", "$1F"}, {"LED4/Y", "-1"}, {"LED5/X", "65536"}}),
                   ExchangeText(image2, Gp2Table::Modeler, {{"LED0/Y", "320"}, {"LED1/H", "0x1f"}}),
                   ExchangeText(image2, Gp2Table::Lcd, {{"LED1/X", "1"}, {"TEXT5/Y", "300"}, {"TEXT6/X'", "-1"}})};
    in.names = {kLedNames[1], kModNames[0], kLcdNames[1]};
    Save(folder, "changed-edition2", 2 | 1 << 3 | 1 << 5, in,
         {{Call::ExportLeds, 0}, {Call::ExportMod, 0}, {Call::ExportLcd, 2}, {Call::ImportLcd, 2}}, 2);

    // Values that are no integer, an X of 255 for a text without escape byte.
    const fixtures::Gp2Image image4 = fixtures::MakeGp2(4, 3);
    in = FromImage(image4);
    in.exchange = {ExchangeText(image4, Gp2Table::Leds, {{"LED7/Y", "12abc"}}),
                   ExchangeText(image4, Gp2Table::Modeler, {{"LED2/W", ""}}),
                   ExchangeText(image4, Gp2Table::Lcd, {{"TEXT1/X", "255"}})};
    Save(folder, "bad-values-edition4", 4, in, {{Call::ExportLeds, 0}, {Call::ExportMod, 0}, {Call::ExportLcd, 4}}, 4);

    // A file that ends inside the LCD texts: the tables before them still
    // move.
    in = FromImage(fixtures::MakeGp2(1, 5));
    Save(folder, "short-edition1", 1, in, {{Call::ImportLcd, 1}, {Call::ExportLcd, 1}, {Call::ImportLeds, 0}}, 7, 300);

    // No gp2.exe at all.
    Save(folder, "missing", 1, in, {{Call::ImportMod, 0}, {Call::ExportLcd, 3}}, 9);

    // Versions of another edition and outside 0 to 4.
    in = FromImage(fixtures::MakeGp2(3, 9));
    Save(folder, "versions-edition3", 3, in, {{Call::ImportLcd, 0}, {Call::ExportLcd, 5}, {Call::ImportLcd, -1}}, 3);
    return 0;
}
