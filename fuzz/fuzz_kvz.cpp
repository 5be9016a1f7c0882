// Any text read as a project file: reading never fails but for the marker
// values, and a project read from it, written back into it, reads back
// exactly, however long its values, and keeps every line of the text as it
// stood, in its order, in the file's form: a value that reads as it is
// written is not written again.
#include "model/KvzFile.h"

#include "ReferenceText.h"
#include "core/Exceptions.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Whether every line of before stands in after, in the same order.
bool KeepsEveryLine(std::string_view before, std::string_view after)
{
    const reference::Text old(before), now(after);
    std::size_t at = 0;
    for (const reference::Text::Line& line : now.lines)
        if (at < old.lines.size() && line.text == old.lines[at].text) ++at;
    return at == old.lines.size() && now.mark == old.mark;
}

} // namespace

// Freed memory stays poisoned while the next 16 MB are freed, far more than
// one input frees; the default 256 MB makes this allocation-heavy target
// touch fresh pages all the time.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const KvzProject project = ParseKvzText(text);
    if (project.leds.size() != kLedItemCount || project.modeler.size() != kModelerItemCount ||
        project.lcd.size() != kLcdItemCount)
        std::abort();
    (void)HoldsKvzValueSections(text);
    try {
        CheckKvzMarkerValues(project);
    } catch (const EConvertError&) {
    }
    std::string written;
    try {
        written = UpdateKvzText(text, project, true, "fuzz.kvz");
    } catch (const EIniFileException&) {
        return 0; // a cell holding a carriage return is refused
    }
    if (!(ParseKvzText(written) == project)) std::abort();
    if (!KeepsEveryLine(text, written)) std::abort();
    return 0;
}
