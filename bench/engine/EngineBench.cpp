// Each engine function against its floor, measured in the same run on the
// same synthetic gp2.exe:
// - import floor: open gp2.exe, the same reads of its tables, close, then
//   one write of a text as long as the exchange file into a new file,
//   flushed to the disk, renamed over the old one and its folder flushed, as
//   every file the system writes is;
// - export floor: one read of the whole exchange file, open gp2.exe, the
//   same reads of its tables, one write of as many bytes as the export
//   writes, a flush of gp2.exe, close.
// Every export changes every value it writes: the calls take their exchange
// files in turn from two Windows directories whose values all differ.
//
// The editor's whole export (the three exports into a copy of gp2.exe that
// then takes its place) is measured against a plain copy of gp2.exe beside
// it, flushed and renamed over it.
//
// The summary at the end gives engine time / floor time for each call.
#include "Brastel.h"
#include "core/FileWriter.h"
#include "fixtures/Gp2Image.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Span {
    off_t begin;
    std::size_t size;
};

// The reads the engine makes of each table.
const std::vector<Span> kLedReads = {{1285244, 1285474 - 1285244}};
const std::vector<Span> kModelerReads = {{1284540, 1285234 - 1284540}};
std::vector<Span> LcdReads(int edition)
{
    return {{937174, 938831 - 937174}, {fixtures::Gp2LcdTextStart(edition), 66 * 29}};
}

enum Table { Leds, Modeler, Lcd };

struct Setup {
    std::string root, gp2;
    std::string importDir;    // where the imports write
    std::string exportDirs[2]; // the two sets of values the exports take in turn
    int edition = 0;
    int gp2Holds[3] = {0, 0, 0}; // which set of values each table of gp2.exe holds
};
Setup setup;

// Points WINDIR at the set of values that table of gp2.exe does not hold yet.
const std::string& UseOtherValues(Table table)
{
    int& holds = setup.gp2Holds[table];
    holds = 1 - holds;
    ::setenv("WINDIR", setup.exportDirs[holds].c_str(), 1);
    return setup.exportDirs[holds];
}

void Check(bool ok, const char* what)
{
    if (!ok) throw std::runtime_error(what);
}

int OpenOrDie(const std::string& path, int flags)
{
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
    Check(fd >= 0, "open");
    return fd;
}

void ReadSpans(int fd, const std::vector<Span>& spans, std::vector<char>& buffer)
{
    for (const Span& s : spans) {
        buffer.resize(s.size);
        Check(::pread(fd, buffer.data(), s.size, s.begin) == static_cast<ssize_t>(s.size), "pread");
    }
}

std::size_t FileSize(const std::string& path) { return std::filesystem::file_size(path); }

void FlushFolder(const std::string& folder)
{
    const int fd = OpenOrDie(folder, O_RDONLY | O_DIRECTORY);
    Check(::fsync(fd) == 0, "fsync");
    ::close(fd);
}

void ImportFloor(benchmark::State& state, const std::vector<Span>& spans, const std::string& exchangeFile)
{
    ::setenv("WINDIR", setup.importDir.c_str(), 1);
    const std::string text(FileSize(setup.importDir + "/" + exchangeFile), 'x');
    const std::string out = setup.importDir + "/floor.txt", fresh = out + ".new";
    std::vector<char> buffer;
    for (auto _ : state) {
        const int fd = OpenOrDie(setup.gp2, O_RDWR);
        ReadSpans(fd, spans, buffer);
        ::close(fd);
        const int o = OpenOrDie(fresh, O_WRONLY | O_CREAT | O_EXCL);
        Check(::write(o, text.data(), text.size()) == static_cast<ssize_t>(text.size()), "write");
        Check(::fsync(o) == 0, "fsync");
        ::close(o);
        Check(::rename(fresh.c_str(), out.c_str()) == 0, "rename");
        FlushFolder(setup.importDir);
    }
}

void ExportFloor(benchmark::State& state, Table table, const std::vector<Span>& spans, const std::string& exchangeFile,
                 std::size_t bytesWritten)
{
    std::vector<char> text(2 * FileSize(setup.exportDirs[0] + "/" + exchangeFile)), buffer;
    for (auto _ : state) {
        // gp2.exe stays as it is, so the floor always reads the values it does not hold.
        const std::string& dir = setup.exportDirs[1 - setup.gp2Holds[table]];
        ::setenv("WINDIR", dir.c_str(), 1);
        const std::string exchange = dir + "/" + exchangeFile;
        const int e = OpenOrDie(exchange, O_RDONLY);
        Check(::read(e, text.data(), text.size()) > 0, "read");
        ::close(e);
        const int fd = OpenOrDie(setup.gp2, O_RDWR);
        ReadSpans(fd, spans, buffer);
        // Write back bytes just read, so gp2.exe stays as it is.
        Check(::pwrite(fd, buffer.data(), bytesWritten, spans.back().begin) == static_cast<ssize_t>(bytesWritten),
              "pwrite");
        Check(::fsync(fd) == 0, "fsync");
        ::close(fd);
    }
}

void EngineImport(benchmark::State& state, const std::function<void()>& call)
{
    ::setenv("WINDIR", setup.importDir.c_str(), 1);
    for (auto _ : state) call();
}

void EngineExport(benchmark::State& state, Table table, const std::function<void()>& call)
{
    for (auto _ : state) {
        UseOtherValues(table);
        call();
    }
}

// The export of every kind into a copy of gp2.exe that takes its place.
void WholeExport(benchmark::State& state)
{
    for (auto _ : state) {
        for (Table table : {Leds, Modeler, Lcd}) UseOtherValues(table);
        Check(ChangeThroughCopy(setup.gp2,
                                [](const std::string& copy) {
                                    ExportMod(copy.c_str());
                                    ExportLeds(copy.c_str());
                                    ExportLcd(copy.c_str(), setup.edition);
                                }),
              "whole export");
    }
}

// A plain copy of gp2.exe beside it, flushed, renamed over it and its folder
// flushed.
void CopyFloor(benchmark::State& state)
{
    const std::string folder = std::filesystem::path(setup.gp2).parent_path().string();
    const std::string copy = folder + "/copy.exe";
    for (auto _ : state) {
        const int in = OpenOrDie(setup.gp2, O_RDONLY);
        const int out = OpenOrDie(copy, O_WRONLY | O_CREAT | O_EXCL);
        for (ssize_t n; (n = ::copy_file_range(in, nullptr, out, nullptr, std::size_t(1) << 30, 0)) != 0;)
            Check(n > 0, "copy_file_range");
        Check(::fsync(out) == 0, "fsync");
        ::close(out);
        ::close(in);
        Check(::rename(copy.c_str(), setup.gp2.c_str()) == 0, "rename");
        FlushFolder(folder);
    }
}

// Keeps the real time per iteration of every run, to print the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred) times_[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-12s %12s %12s %8s\n", "call", "engine (us)", "floor (us)", "ratio");
        bool allWithin = true;
        for (const char* call :
             {"ImportLeds", "ImportMod", "ImportLcd", "ExportLeds", "ExportMod", "ExportLcd", "WholeExport"}) {
            const auto engine = times_.find(std::string(call) + "/engine");
            const auto floor = times_.find(std::string(call) + "/floor");
            if (engine == times_.end() || floor == times_.end()) continue;
            const double ratio = engine->second / floor->second;
            if (std::string(call) != "WholeExport") allWithin = allWithin && ratio <= 3.0;
            std::printf("%-12s %12.1f %12.1f %7.2fx\n", call, engine->second, floor->second, ratio);
        }
        std::printf("%s\n", allWithin ? "every call within 3x of its floor" : "SOME CALL IS ABOVE 3x OF ITS FLOOR");
        std::printf("WholeExport: the editor's export of every kind, against a plain copy of gp2.exe\n");
    }

private:
    std::map<std::string, double> times_;
};

// An exchange file holding these values, sections and keys in the order
// an import writes them.
void WriteExchangeFile(const std::string& path, const std::vector<fixtures::Gp2ExchangeValue>& values)
{
    std::string text, section;
    for (const fixtures::Gp2ExchangeValue& v : values) {
        if (v.section != section) text += "[" + (section = v.section) + "]\r\n";
        text += v.key + "=" + std::to_string(v.value) + "\r\n";
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    Check(f && std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fclose(f) == 0, "exchange file");
}

void Prepare()
{
    std::string tmpl = (std::filesystem::temp_directory_path() / "bench-engine-XXXXXX").string();
    Check(::mkdtemp(tmpl.data()) != nullptr, "mkdtemp");
    setup.root = tmpl;
    setup.importDir = setup.root + "/windows";
    setup.exportDirs[0] = setup.root + "/windows-a";
    setup.exportDirs[1] = setup.root + "/windows-b";
    const fixtures::Gp2Image image = fixtures::MakeGp2(setup.edition, 1);
    setup.gp2 = setup.root + "/game/gp2.exe";
    std::filesystem::create_directories(setup.root + "/game");
    fixtures::WriteGp2(setup.gp2, image);
    for (int set = 0; set < 2; ++set) {
        std::filesystem::create_directories(setup.exportDirs[set]);
        for (fixtures::Gp2Table table : {fixtures::Gp2Table::Leds, fixtures::Gp2Table::Modeler, fixtures::Gp2Table::Lcd}) {
            std::vector<fixtures::Gp2ExchangeValue> values = fixtures::ExchangeValues(image, table);
            // Set 1 differs from gp2.exe in every value; a text without
            // escape byte never gets X = 255.
            for (fixtures::Gp2ExchangeValue& v : values)
                if (set == 1) v.value = v.width == 2 ? (v.value + 1) % 65536 : v.value >= 254 ? 0 : v.value + 1;
            WriteExchangeFile(setup.exportDirs[set] + "/" + fixtures::ExchangeFileName(table), values);
        }
    }
    // Steady state: the exchange files exist, as they do after a first run.
    std::filesystem::create_directories(setup.importDir);
    ::setenv("WINDIR", setup.importDir.c_str(), 1);
    ImportLeds(setup.gp2.c_str());
    ImportMod(setup.gp2.c_str());
    ImportLcd(setup.gp2.c_str(), setup.edition);
}

void Register()
{
    const char* gp2 = setup.gp2.c_str();
    const int v = setup.edition;
    struct Call {
        const char* name;
        std::function<void()> run;
        std::vector<Span> reads;
        const char* exchangeFile;
        Table table;
        std::size_t bytesWritten; // by an export
    };
    const std::vector<Call> calls = {
        {"ImportLeds", [gp2] { ImportLeds(gp2); }, kLedReads, "Led.ini", Leds, 0},
        {"ImportMod", [gp2] { ImportMod(gp2); }, kModelerReads, "Mod.ini", Modeler, 0},
        {"ImportLcd", [gp2, v] { ImportLcd(gp2, v); }, LcdReads(v), "Lcd.ini", Lcd, 0},
        {"ExportLeds", [gp2] { ExportLeds(gp2); }, kLedReads, "Led.ini", Leds, 29 * 2 * 2},
        {"ExportMod", [gp2] { ExportMod(gp2); }, kModelerReads, "Mod.ini", Modeler, 22 * 4 * 2},
        {"ExportLcd", [gp2, v] { ExportLcd(gp2, v); }, LcdReads(v), "Lcd.ini", Lcd, 44 + 66 * 4},
    };
    for (const Call& c : calls) {
        const bool exports = c.bytesWritten > 0;
        benchmark::RegisterBenchmark((std::string(c.name) + "/floor").c_str(),
                                     [c, exports](benchmark::State& s) {
                                         exports ? ExportFloor(s, c.table, c.reads, c.exchangeFile, c.bytesWritten)
                                                 : ImportFloor(s, c.reads, c.exchangeFile);
                                     })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string(c.name) + "/engine").c_str(),
                                     [c, exports](benchmark::State& s) {
                                         exports ? EngineExport(s, c.table, c.run) : EngineImport(s, c.run);
                                     })
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("WholeExport/floor", CopyFloor)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("WholeExport/engine", WholeExport)->Unit(benchmark::kMicrosecond);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Prepare();
    Register();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(setup.root, ec);
    return 0;
}
