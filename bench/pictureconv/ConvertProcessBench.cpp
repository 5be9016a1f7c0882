// The picture converter as Marlinde runs it: a new process that reads
// Ormlux.ini, decodes the game-sized 640 x 480 256-colour PCX and writes
// tmp.bmp. Two floors, measured in the same run: the same program
// converting an 8 x 8 picture (the start of the process, the settings and
// the file handling, next to no pixels), and a process that only reads the
// cockpit picture: cat to /dev/null. Besides the wall time each run counts
// the CPU time of the child processes (child_cpu_ms, per start), which a
// busy machine disturbs far less. The ratios printed at the end are those of
// the medians over the repetitions.
#include "fixtures/CockpitPicture.h"
#include "fixtures/PcxWriter.h"

#include <benchmark/benchmark.h>

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A folder of its own for each conversion: its Windows directory with the
// Ormlux.ini that names the picture, and the current directory that takes
// tmp.bmp.
struct Conversion {
    std::string folder;
    std::string picture;
};

Conversion g_cockpit;
Conversion g_tiny;

Conversion PrepareConversion(const std::string& folder, const std::string& picture)
{
    fs::create_directories(folder + "/windows");
    std::ofstream(folder + "/windows/Ormlux.ini") << "[PCX]\r\npicture=" << picture << "\r\n";
    return {folder, picture};
}

void EnterConversion(const Conversion& conversion)
{
    ::setenv("WINDIR", (conversion.folder + "/windows").c_str(), 1);
    fs::current_path(conversion.folder);
}

double Milliseconds(const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; }

// Starts the program, its output going to /dev/null, waits for it and
// returns the CPU time it took in milliseconds.
double RunToEnd(const char* program, const std::vector<std::string>& arguments, benchmark::State& state)
{
    std::vector<char*> argv{const_cast<char*>(program)};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, program, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (failed || ::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        state.SkipWithError((std::string(program) + " did not run through").c_str());
    return Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
}

void Run(benchmark::State& state, const char* program, const std::vector<std::string>& arguments,
         const std::string& input)
{
    double cpuMs = 0;
    for (auto _ : state) cpuMs += RunToEnd(program, arguments, state);
    state.counters["child_cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * fs::file_size(input));
}

void Convert(benchmark::State& state, const Conversion& conversion)
{
    EnterConversion(conversion);
    Run(state, IMPORT_XQZ_PATH, {}, conversion.picture);
}

void BM_ImportXqz(benchmark::State& state) { Convert(state, g_cockpit); }
BENCHMARK(BM_ImportXqz)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ImportXqzTinyFloor(benchmark::State& state) { Convert(state, g_tiny); }
BENCHMARK(BM_ImportXqzTinyFloor)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_CatFloor(benchmark::State& state) { Run(state, "cat", {g_cockpit.picture}, g_cockpit.picture); }
BENCHMARK(BM_CatFloor)->UseRealTime()->Unit(benchmark::kMillisecond);

// Keeps the wall and child CPU time of every repetition, in milliseconds
// per start, so that the ratios of their medians can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Times {
        double wallMs = 0;
        double cpuMs = 0;
    };
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0) {
                const auto cpu = run.counters.find("child_cpu_ms");
                Times& t = times[run.run_name.function_name].emplace_back();
                t.wallMs = run.real_accumulated_time * 1e3 / static_cast<double>(run.iterations);
                t.cpuMs = cpu == run.counters.end() ? 0 : cpu->second.value;
            }
        ConsoleReporter::ReportRuns(runs);
    }
    // The medians of the repetitions of one benchmark; false when it did
    // not run.
    bool Median(const std::string& name, Times& median) const
    {
        const auto found = times.find(name);
        if (found == times.end() || found->second.empty()) return false;
        std::vector<double> wall, cpu;
        for (const Times& t : found->second) {
            wall.push_back(t.wallMs);
            cpu.push_back(t.cpuMs);
        }
        median = {MedianOf(wall), MedianOf(cpu)};
        return median.wallMs > 0 && median.cpuMs > 0;
    }

private:
    static double MedianOf(std::vector<double> values)
    {
        std::sort(values.begin(), values.end());
        const std::size_t n = values.size();
        return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    }
    std::map<std::string, std::vector<Times>> times;
};

void PrintRatio(const RatioReporter& reporter, const char* what, const char* floorName)
{
    RatioReporter::Times import, floor;
    if (reporter.Median("BM_ImportXqz", import) && reporter.Median(floorName, floor))
        std::printf("import.xqz 640 x 480 / %s: wall %.2f x (%.3f ms against %.3f ms), "
                    "CPU %.2f x (%.3f ms against %.3f ms)\n",
                    what, import.wallMs / floor.wallMs, import.wallMs, floor.wallMs, import.cpuMs / floor.cpuMs,
                    import.cpuMs, floor.cpuMs);
}

} // namespace

int main(int argc, char** argv)
{
    char folder[] = "/tmp/bench-pictureconv-XXXXXX";
    if (!::mkdtemp(folder)) return 1;
    const std::string root = folder;
    g_cockpit = PrepareConversion(root + "/cockpit", WriteCockpitPicture(root + "/game"));
    const std::string tinyPicture = root + "/tiny.pcx";
    WritePcxFile(tinyPicture, MakePatternPicture(8, 8, 16));
    g_tiny = PrepareConversion(root + "/tiny", tinyPicture);

    // A busy machine shifts every timing; repetitions in random order spread
    // that over the three benchmarks alike. Options given on the command
    // line come later and win.
    std::vector<char*> arguments{argv[0], const_cast<char*>("--benchmark_repetitions=7"),
                                 const_cast<char*>("--benchmark_enable_random_interleaving=true")};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    PrintRatio(reporter, "the same program converting 8 x 8", "BM_ImportXqzTinyFloor");
    const std::string cat = "cat of the same " + std::to_string(fs::file_size(g_cockpit.picture)) + "-byte PCX";
    PrintRatio(reporter, cat.c_str(), "BM_CatFloor");
    fs::current_path("/");
    fs::remove_all(root);
    return 0;
}
