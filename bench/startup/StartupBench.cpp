// The whole start-up of Marlinde against its floor, each a fresh process
// started the same way (same environment, same working directory, Qt's
// offscreen platform), in the same run:
// - startup/marlinde: Marlinde's start routine with a configured synthetic
//   game directory (English edition, cockpit picture beside it), from the
//   process start until the imported markers are painted: settings read,
//   cockpit picture converted by import.xqz and loaded, the three tables
//   imported through the engine, markers placed;
// - startup/picture-window: a bare Qt window that loads a 640 x 480 bitmap
//   and shows it.
// Each iteration's time runs from the start of the process to its "shown"
// line; its peak memory is the process's largest resident set (import.xqz
// included for Marlinde), in counter peak_kib. The summary gives both
// ratios against the targets (time 2x, memory 1.5x).
#include "core/FilePaths.h"
#include "fixtures/CockpitPicture.h"
#include "fixtures/Gp2Image.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Workplace {
    std::string root;
    std::string run;   // the working directory of every process
    std::vector<std::string> environment;
};

Workplace g_work;

// A temporary folder holding the Windows directory with Ormlux.ini naming a
// synthetic game directory, and the folder the processes run in, with the
// floor's bitmap.
Workplace Prepare()
{
    Workplace work;
    std::string pattern = (fs::temp_directory_path() / "marlinde-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    work.root = pattern;
    work.run = work.root + "/run";
    const std::string windows = work.root + "/windows";
    const std::string game = work.root + "/Games/GP2";
    fs::create_directories(work.run);
    fs::create_directories(windows);
    fs::create_directories(work.root + "/home");
    fixtures::MakeGameDirectory(game, 0, 3);
    WriteCockpitPicture(game);
    std::ofstream(windows + "/Ormlux.ini", std::ios::binary) << "[Settings]\r\nGP2Path=" << game << "/\r\n";

    const TestPicture picture = MakeCockpitPicture();
    QImage bitmap(picture.width, picture.height, QImage::Format_RGB888);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) bitmap.setPixel(x, y, 0xFF000000u | picture.At(x, y));
    if (!bitmap.save(QString::fromStdString(work.run + "/cockpit.bmp"), "BMP"))
        throw std::runtime_error("cannot write cockpit.bmp");

    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        for (const char* name : {"WINDIR=", "HOME=", "XDG_RUNTIME_DIR=", "QT_QPA_PLATFORM="})
            if (entry.rfind(name, 0) == 0) goto skip;
        work.environment.push_back(entry);
    skip:;
    }
    work.environment.push_back("WINDIR=" + windows);
    work.environment.push_back("HOME=" + work.root + "/home");
    work.environment.push_back("XDG_RUNTIME_DIR=" + work.root);
    work.environment.push_back("QT_QPA_PLATFORM=offscreen");
    return work;
}

struct ProbeRun {
    bool ok = false;
    double seconds = 0;
    long peakKib = 0;
    std::string problem;
};

// Starts the program in the run folder and times it until its "shown" line;
// then waits for its end and takes its peak memory.
ProbeRun StartAndWait(const std::string& program)
{
    ProbeRun run;
    int out[2];
    if (::pipe(out) != 0) {
        run.problem = "no pipe";
        return run;
    }
    std::vector<char*> envp;
    for (std::string& entry : g_work.environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string name = program;
    char* argv[] = {name.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    posix_spawn_file_actions_addchdir_np(&actions, g_work.run.c_str());

    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (failed) {
        ::close(out[0]);
        run.problem = program + " could not be started";
        return run;
    }
    std::string said;
    char buffer[64];
    while (said.find('\n') == std::string::npos) {
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        said.append(buffer, static_cast<std::size_t>(n));
    }
    const auto shown = std::chrono::steady_clock::now();
    ::close(out[0]);

    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(shown - started).count();
    run.peakKib = usage.ru_maxrss;
    run.ok = said.rfind("shown\n", 0) == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!run.ok) run.problem = program + " did not show its window and end normally";
    return run;
}

void Measure(benchmark::State& state, const char* probe)
{
    const std::string program = ProgramDirectory() + "/" + probe;
    long peak = 0;
    for (auto _ : state) {
        const ProbeRun run = StartAndWait(program);
        if (!run.ok) {
            state.SkipWithError(run.problem.c_str());
            return;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakKib);
    }
    state.counters["peak_kib"] = static_cast<double>(peak);
}

void MarlindeStart(benchmark::State& state) { Measure(state, "startup-probe-marlinde"); }
BENCHMARK(MarlindeStart)->Name("startup/marlinde")->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void PictureWindowStart(benchmark::State& state) { Measure(state, "startup-probe-picture"); }
BENCHMARK(PictureWindowStart)
    ->Name("startup/picture-window")
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time and peak memory for the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                times_[run.run_name.function_name] = run.GetAdjustedRealTime();
                const auto peak = run.counters.find("peak_kib");
                if (peak != run.counters.end()) peaks_[run.run_name.function_name] = peak->second.value;
            }
        ConsoleReporter::ReportRuns(runs);
    }

    void Summary() const
    {
        const char* work = "startup/marlinde";
        const char* floor = "startup/picture-window";
        if (!times_.count(work) || !times_.count(floor) || !peaks_.count(work) || !peaks_.count(floor)) {
            std::printf("\nstart-up: no ratio, a run failed\n");
            return;
        }
        const double timeRatio = times_.at(work) / times_.at(floor);
        const double memoryRatio = peaks_.at(work) / peaks_.at(floor);
        std::printf("\nstart-up time:   %.1f ms against %.1f ms, %.2fx (target 2x) %s\n", times_.at(work),
                    times_.at(floor), timeRatio, timeRatio <= 2.0 ? "met" : "MISSED");
        std::printf("start-up memory: %.0f KiB against %.0f KiB, %.2fx (target 1.5x) %s\n", peaks_.at(work),
                    peaks_.at(floor), memoryRatio, memoryRatio <= 1.5 ? "met" : "MISSED");
    }

private:
    std::map<std::string, double> times_;
    std::map<std::string, double> peaks_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    g_work = Prepare();
    // One start of each first, so that neither pays for a cold disk cache.
    for (const char* probe : {"startup-probe-marlinde", "startup-probe-picture"}) {
        const ProbeRun warm = StartAndWait(ProgramDirectory() + "/" + probe);
        if (!warm.ok) std::fprintf(stderr, "%s\n", warm.problem.c_str());
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Summary();
    std::error_code ec;
    fs::remove_all(g_work.root, ec);
    benchmark::Shutdown();
    return 0;
}
