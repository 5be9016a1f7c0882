// The engine's six functions on a synthetic gp2.exe and exchange files taken
// from the input (EngineFuzzInput.h), called through the C interface. Each
// call is held to what the engine promises:
// - a call that fails changes neither gp2.exe, nor its size, nor any file of
//   the Windows directory; it fails only when gp2.exe is missing or too short
//   for the tables, the LCD texts cannot be walked, the version is outside
//   0 to 4, or (for an export) a value is no integer or is an X of 255 for a
//   text without escape byte;
// - an import never changes gp2.exe; it writes each of its values as plain
//   decimal under its section and key, keeps every other value of its
//   exchange file and touches no other file; the matching export right after
//   it leaves gp2.exe byte for byte as it was;
// - an export that succeeds writes the low bits of each value at the value's
//   place, and changes no other byte of gp2.exe.
// The places of the values are worked out here from the tables and the text
// walk as they are specified, not taken from the engine.
#include "EngineFuzzInput.h"
#include "FuzzFolder.h"

#include "Brastel.h"
#include "core/Exceptions.h"
#include "core/FilePaths.h"
#include "core/FileReader.h"
#include "core/IniDocument.h"
#include "core/StrUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace enginefuzz;

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail = {})
{
    std::fprintf(stderr, "fuzz_engine: %s [%s]\n", what, detail.c_str());
    std::abort();
}

struct Folders {
    std::string windows, gp2;
};

const Folders& Places()
{
    static const Folders folders = [] {
        const std::string root = MakeFuzzFolder("fuzz_engine");
        Folders f{root + "/windows", root + "/game/gp2.exe"};
        std::filesystem::create_directories(f.windows);
        std::filesystem::create_directories(root + "/game");
        ::setenv("WINDIR", f.windows.c_str(), 1);
        return f;
    }();
    return folders;
}

// What gp2.exe should hold: the three table regions, zeros elsewhere.
class Gp2Model {
public:
    explicit Gp2Model(const EngineInput& in) : present_(in.present), length_(in.length)
    {
        static const std::vector<std::uint8_t> gaps = [] {
            std::vector<std::uint8_t> bytes(kFieldsEnd - kFieldsStart);
            for (std::uint32_t o = kFieldsStart; o < kFieldsEnd; ++o) bytes[o - kFieldsStart] = FieldGapByte(o);
            return bytes;
        }();
        static const std::vector<std::uint32_t> offsets = FieldOffsets();
        tables_.assign(in.tables.begin(), in.tables.end());
        fields_ = gaps;
        for (std::size_t i = 0; i < offsets.size(); ++i) fields_[offsets[i] - kFieldsStart] = in.fields[i];
        texts_.assign(kTextsEnd - kTextsStart, 0);
        const std::uint32_t start = kTextStarts[static_cast<std::size_t>(in.textEdition)];
        std::memcpy(texts_.data() + (start - kTextsStart), in.texts.data(), std::min(kTextBytes, kTextsEnd - start));
    }

    bool Present() const { return present_; }
    std::uint32_t Length() const { return length_; }
    bool Holds(std::uint32_t offset, std::uint32_t width) const
    {
        return present_ && offset <= length_ && width <= length_ - offset;
    }
    std::uint8_t Byte(std::uint32_t offset) const
    {
        if (const std::uint8_t* b = Find(offset)) return *b;
        return 0;
    }
    void Put(std::uint32_t offset, std::uint8_t value)
    {
        std::uint8_t* b = const_cast<std::uint8_t*>(Find(offset));
        if (!b) Fail("a value field outside the regions", std::to_string(offset));
        *b = value;
    }

    void WriteFile(const std::string& path) const
    {
        std::filesystem::remove(path);
        if (!present_) return;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::ftruncate(fd, length_) != 0) Fail("cannot make gp2.exe");
        ForEachRegion([&](std::uint32_t begin, const std::vector<std::uint8_t>& bytes) {
            if (begin >= length_) return;
            const std::size_t n = std::min<std::size_t>(bytes.size(), length_ - begin);
            if (::pwrite(fd, bytes.data(), n, begin) != static_cast<ssize_t>(n)) Fail("cannot write gp2.exe");
        });
        ::close(fd);
    }

    // The file holds exactly what the model holds: its length, the regions'
    // bytes, and zeros in every other stretch of data the file has.
    void Check(const std::string& path, const char* when) const
    {
        struct stat st;
        if (!present_) {
            if (::stat(path.c_str(), &st) == 0) Fail("gp2.exe was created", when);
            return;
        }
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || ::fstat(fd, &st) != 0) Fail("gp2.exe is gone", when);
        if (static_cast<std::uint64_t>(st.st_size) != length_) Fail("gp2.exe changed its size", when);
        ForEachRegion([&](std::uint32_t begin, const std::vector<std::uint8_t>& bytes) {
            if (begin < length_) Compare(fd, begin, std::min<std::uint64_t>(begin + bytes.size(), length_), when);
        });
        // Holes read as zeros: only the stretches of data need a look.
        off_t at = 0;
        while (at < st.st_size) {
            off_t data = ::lseek(fd, at, SEEK_DATA);
            if (data < 0 && errno == ENXIO) break;
            if (data < 0) data = at; // holes unknown: everything is data
            off_t hole = ::lseek(fd, data, SEEK_HOLE);
            if (hole < 0) hole = st.st_size;
            Compare(fd, static_cast<std::uint64_t>(data), static_cast<std::uint64_t>(hole), when);
            at = hole;
        }
        ::close(fd);
    }

    bool operator==(const Gp2Model&) const = default;

private:
    // The file's bytes [begin, end) against the model's.
    void Compare(int fd, std::uint64_t begin, std::uint64_t end, const char* when) const
    {
        static std::vector<std::uint8_t> got(65536), want(65536);
        for (std::uint64_t o = begin; o < end; o += got.size()) {
            const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(end - o, got.size()));
            if (::pread(fd, got.data(), n, static_cast<off_t>(o)) != static_cast<ssize_t>(n)) Fail("cannot read gp2.exe");
            std::memset(want.data(), 0, n);
            ForEachRegion([&](std::uint32_t r, const std::vector<std::uint8_t>& bytes) {
                const std::uint64_t lo = std::max<std::uint64_t>(o, r), hi = std::min<std::uint64_t>(o + n, r + bytes.size());
                if (lo < hi) std::memcpy(want.data() + (lo - o), bytes.data() + (lo - r), hi - lo);
            });
            if (std::memcmp(got.data(), want.data(), n) == 0) continue;
            const std::uint64_t at = o + static_cast<std::uint64_t>(
                                             std::mismatch(got.begin(), got.begin() + static_cast<std::ptrdiff_t>(n), want.begin())
                                                 .first -
                                             got.begin());
            Fail(Find(static_cast<std::uint32_t>(at)) ? "gp2.exe differs" : "gp2.exe changed outside its tables",
                 std::string(when) + " at " + std::to_string(at));
        }
    }

    template <class F>
    void ForEachRegion(F f) const
    {
        f(kTablesStart, tables_);
        f(kFieldsStart, fields_);
        f(kTextsStart, texts_);
    }
    const std::uint8_t* Find(std::uint32_t o) const
    {
        if (o >= kTablesStart && o < kTablesStart + tables_.size()) return &tables_[o - kTablesStart];
        if (o >= kFieldsStart && o < kFieldsEnd) return &fields_[o - kFieldsStart];
        if (o >= kTextsStart && o < kTextsEnd) return &texts_[o - kTextsStart];
        return nullptr;
    }

    bool present_;
    std::uint32_t length_;
    std::vector<std::uint8_t> tables_, fields_, texts_;
};

struct Field {
    std::string section;
    const char* key;
    std::uint32_t offset;
    int width;
};

struct Plan {
    std::vector<Field> fields;
    std::vector<std::size_t> plainTextX; // fields that are the X of a text without escape byte
};

// The text walk: from the version's start, 66 records of a text of fewer
// than 24 characters, its NUL, the escape byte 255 or not, then X, Y, X'
// and Y'. Nothing when a record runs past the end of the file or has no
// NUL in its first 24 bytes.
std::optional<Plan> LcdPlan(const Gp2Model& gp2, int version)
{
    if (version < 0 || version > 4) return std::nullopt;
    Plan plan;
    plan.fields.reserve(4 * (12 + 66));
    for (int r = 0; r < 12; ++r) {
        const std::string section = "LED" + std::to_string(r);
        const std::uint32_t* row = kLcdFields[r];
        for (auto [key, offset] : {std::pair{"X", row[0]}, {"X'", row[2]}, {"Y", row[1]}, {"Y'", row[3]}}) {
            if (!gp2.Holds(offset, 1)) return std::nullopt;
            plan.fields.push_back({section, key, offset, 1});
        }
    }
    std::uint32_t p = kTextStarts[static_cast<std::size_t>(version)];
    for (int j = 0; j < 66; ++j) {
        std::uint32_t length = 0;
        while (length < 24 && gp2.Holds(p + length, 1) && gp2.Byte(p + length) != 0) ++length;
        if (length == 24 || !gp2.Holds(p + length, 2)) return std::nullopt;
        const bool escaped = gp2.Byte(p + length + 1) == 255;
        const std::uint32_t x = p + length + 1 + (escaped ? 1 : 0);
        if (!gp2.Holds(x, 4)) return std::nullopt;
        const std::string section = "TEXT" + std::to_string(j);
        if (!escaped) plan.plainTextX.push_back(plan.fields.size());
        for (auto [key, at] : {std::pair{"X", x}, {"Y", x + 1}, {"X'", x + 2}, {"Y'", x + 3}})
            plan.fields.push_back({section, key, at, 1});
        p = x + 4;
    }
    return plan;
}

// The LED or modeler table: one pass per key over the records.
std::optional<Plan> TablePlan(const Gp2Model& gp2, bool leds)
{
    Plan plan;
    const std::uint32_t start = leds ? kLedStart : kModelerStart;
    const std::uint32_t size = leds ? kLedRecordSize : kModelerRecordSize;
    const std::uint32_t records = leds ? kLedRecords : kModelerRecords;
    const std::vector<std::pair<const char*, std::uint32_t>> passes =
        leds ? std::vector<std::pair<const char*, std::uint32_t>>{{"X", 0}, {"Y", 4}}
             : std::vector<std::pair<const char*, std::uint32_t>>{{"X", 4}, {"Y", 0}, {"H", 20}, {"W", 16}};
    for (const auto& [key, byte] : passes)
        for (std::uint32_t i = 0; i < records; ++i) {
            const std::uint32_t offset = start + size * i + byte;
            if (!gp2.Holds(offset, 2)) return std::nullopt;
            plan.fields.push_back({"LED" + std::to_string(i), key, offset, 2});
        }
    return plan;
}

std::optional<Plan> PlanOf(Call call, const Gp2Model& gp2, int version)
{
    switch (call) {
    case Call::ImportLeds:
    case Call::ExportLeds: return TablePlan(gp2, true);
    case Call::ImportMod:
    case Call::ExportMod: return TablePlan(gp2, false);
    default: return LcdPlan(gp2, version);
    }
}

bool IsImport(Call call) { return call == Call::ImportLeds || call == Call::ImportMod || call == Call::ImportLcd; }

// The name each function opens its exchange file by.
const char* ExchangeName(Call call)
{
    switch (call) {
    case Call::ImportLeds:
    case Call::ExportLeds: return "Led.ini";
    case Call::ImportMod:
    case Call::ExportMod: return "Mod.ini";
    case Call::ImportLcd: return "Lcd.ini";
    default: return "lcd.ini";
    }
}

void Invoke(Call call, const char* path, int version)
{
    switch (call) {
    case Call::ImportLeds: ImportLeds(path); break;
    case Call::ImportMod: ImportMod(path); break;
    case Call::ImportLcd: ImportLcd(path, version); break;
    case Call::ExportLeds: ExportLeds(path); break;
    case Call::ExportMod: ExportMod(path); break;
    case Call::ExportLcd: ExportLcd(path, version); break;
    }
}

const char* NameOf(Call call)
{
    static const char* const names[] = {"ImportLeds", "ImportMod", "ImportLcd", "ExportLeds", "ExportMod", "ExportLcd"};
    return names[static_cast<int>(call)];
}

using Directory = std::map<std::string, std::string>;

Directory ReadDirectory(const std::string& folder)
{
    Directory files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string text;
        if (!ReadWholeFile(entry.path().string(), text)) Fail("cannot read", entry.path().string());
        files[entry.path().filename().string()] = std::move(text);
    }
    return files;
}

// The lowest free file descriptor: a file left open takes it.
int LowestFreeDescriptor()
{
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ::close(fd);
    return fd;
}

std::string Folded(std::string_view t)
{
    std::string out(Trim(t));
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
}

// The values an export reads from the exchange file of that name among the
// files, as the profile functions give them (a missing one is "0", at most
// 2047 characters are seen); nothing for a text that is no integer.
std::vector<std::optional<int>> ExchangeValues(const Plan& plan, const char* name, const Directory& files)
{
    IniDocument ini;
    for (const auto& [file, text] : files)
        if (SameText(file, name)) ini.Parse(text);
    std::vector<std::optional<int>> values;
    values.reserve(plan.fields.size());
    for (const Field& f : plan.fields) {
        const auto text = ini.Find(f.section, f.key).value_or("0");
        values.push_back(TryStrToInt(text.substr(0, 2047)));
    }
    return values;
}

// An import: its exchange file, and no other, holds its values as plain
// decimal and every value it held before under other names.
void CheckImport(Call call, const Plan& plan, const Gp2Model& gp2, const Directory& before, const Directory& after)
{
    // The file the import must update, when there is one.
    std::string existing;
    for (const auto& [name, text] : before)
        if (SameText(name, ExchangeName(call))) existing = name;
    std::string changed;
    for (const auto& [name, text] : after) {
        const auto old = before.find(name);
        if (old != before.end() && old->second == text) continue;
        if (!SameText(name, ExchangeName(call)) || !changed.empty()) Fail("an import touched another file", name);
        changed = name;
    }
    for (const auto& [name, text] : before)
        if (!after.count(name)) Fail("an import removed a file", name);
    if (changed.empty()) changed = existing; // written over with the text it held
    if (changed.empty()) Fail("an import wrote no exchange file", NameOf(call));
    if (!existing.empty() && changed != existing) Fail("an import wrote beside its exchange file", changed);
    const IniDocument now(after.at(changed));
    // The names an import owns are the same on every call: kept by file.
    static std::map<std::string, std::set<std::pair<std::string, std::string>>> ownedByFile;
    auto& owned = ownedByFile[ExchangeName(call)];
    const bool known = !owned.empty();
    for (const Field& f : plan.fields) {
        unsigned value = 0;
        for (int i = f.width - 1; i >= 0; --i) value = value << 8 | gp2.Byte(f.offset + static_cast<std::uint32_t>(i));
        if (now.Find(f.section, f.key) != std::to_string(value))
            Fail("an import wrote another value", f.section + "/" + f.key);
        if (!known) owned.insert({Folded(f.section), Folded(f.key)});
    }
    if (const auto old = before.find(changed); old != before.end()) {
        const IniDocument was(old->second);
        for (const std::string& section : was.Sections())
            for (const std::string& key : was.Keys(section))
                if (!owned.count({Folded(section), Folded(key)}) && was.Find(section, key) != now.Find(section, key))
                    Fail("an import changed a value it does not own", section + "/" + key);
    }
}

// One call and what it must have done; true when it succeeded.
bool Run(Call call, int version, Gp2Model& gp2, Directory& files)
{
    const Folders& places = Places();
    const Directory before = std::move(files);
    const std::optional<Plan> plan = PlanOf(call, gp2, version);

    std::vector<std::optional<int>> values;
    bool refusable = !plan;
    if (plan && !IsImport(call)) {
        values = ExchangeValues(*plan, ExchangeName(call), before);
        for (const auto& v : values) refusable |= !v;
        for (std::size_t i : plan->plainTextX) refusable |= values[i] && (*values[i] & 0xFF) == 255;
    }

    bool failed = false;
    try {
        Invoke(call, places.gp2.c_str(), version);
    } catch (const Exception&) {
        failed = true;
    }
    const std::string what = std::string(NameOf(call)) + " version " + std::to_string(version);
    if (failed && !refusable) Fail("a call that should succeed failed", what);
    if (!failed && refusable) Fail("a call that should fail succeeded", what);

    files = ReadDirectory(places.windows);
    const Directory& after = files;
    if (failed || !IsImport(call)) {
        if (after != before) Fail("the Windows directory changed", what);
    } else {
        CheckImport(call, *plan, gp2, before, after);
    }
    if (!failed && !IsImport(call))
        for (std::size_t i = 0; i < plan->fields.size(); ++i) {
            const Field& f = plan->fields[i];
            const auto v = static_cast<std::uint32_t>(*values[i]);
            for (int b = 0; b < f.width; ++b)
                gp2.Put(f.offset + static_cast<std::uint32_t>(b), static_cast<std::uint8_t>(v >> (8 * b)));
        }
    gp2.Check(places.gp2, what.c_str());
    return !failed;
}

Call ExportOf(Call import)
{
    return import == Call::ImportLeds ? Call::ExportLeds : import == Call::ImportMod ? Call::ExportMod : Call::ExportLcd;
}

} // namespace

// Freed memory stays poisoned while the next 16 MB are freed, far more than
// one input frees; with the default 256 MB nearly every allocation of this
// allocation-heavy target touches fresh pages, which doubles its time.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Folders& places = Places();
    const EngineInput in = DecodeEngineInput(data, size);
    const int lowestFree = LowestFreeDescriptor();

    std::filesystem::remove_all(places.windows);
    std::filesystem::create_directories(places.windows);
    for (std::size_t i = 0; i < in.exchange.size(); ++i)
        if (in.exchange[i]) {
            std::ofstream out(places.windows + "/" + in.names[i], std::ios::binary);
            out << *in.exchange[i];
            if (!out.flush()) Fail("cannot write an exchange file", in.names[i]);
        }
    Gp2Model gp2(in);
    gp2.WriteFile(places.gp2);

    Directory files = ReadDirectory(places.windows);
    for (const Step& step : in.steps) {
        if (Run(step.call, step.version, gp2, files) && IsImport(step.call)) {
            const Gp2Model was = gp2;
            Run(ExportOf(step.call), step.version, gp2, files);
            if (!(gp2 == was)) Fail("an export right after its import changed gp2.exe", NameOf(step.call));
        }
    }
    if (LowestFreeDescriptor() != lowestFree) Fail("a file was left open");
    return 0;
}
