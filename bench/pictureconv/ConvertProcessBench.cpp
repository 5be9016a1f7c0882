// The picture converter as Marlinde runs it: a new process that reads
// Ormlux.ini, decodes a 640 x 480 256-colour PCX and writes tmp.bmp. The
// floor is a process that only reads the same file: cat to /dev/null.
#include "fixtures/CockpitPicture.h"
#include "fixtures/PcxWriter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string g_picture;

// Starts the program, its output going to /dev/null, and waits for it.
void RunToEnd(const char* program, const std::vector<std::string>& arguments, benchmark::State& state)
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
    if (failed || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        state.SkipWithError((std::string(program) + " did not run through").c_str());
}

void BM_ImportXqz(benchmark::State& state)
{
    for (auto _ : state) RunToEnd(IMPORT_XQZ_PATH, {}, state);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * fs::file_size(g_picture));
}
BENCHMARK(BM_ImportXqz)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_CatFloor(benchmark::State& state)
{
    for (auto _ : state) RunToEnd("cat", {g_picture}, state);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * fs::file_size(g_picture));
}
BENCHMARK(BM_CatFloor)->UseRealTime()->Unit(benchmark::kMillisecond);

// Keeps each run's wall time so that the ratio can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                seconds[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

} // namespace

int main(int argc, char** argv)
{
    char folder[] = "/tmp/bench-pictureconv-XXXXXX";
    if (!::mkdtemp(folder)) return 1;
    const std::string root = folder;
    fs::create_directories(root + "/windows");
    g_picture = WriteCockpitPicture(root + "/game");
    std::ofstream(root + "/windows/Ormlux.ini") << "[PCX]\r\npicture=" << g_picture << "\r\n";
    ::setenv("WINDIR", (root + "/windows").c_str(), 1);
    fs::current_path(root);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto import = reporter.seconds.find("BM_ImportXqz/real_time");
    const auto floor = reporter.seconds.find("BM_CatFloor/real_time");
    if (import != reporter.seconds.end() && floor != reporter.seconds.end() && floor->second > 0)
        std::printf("import.xqz / cat of the same %ju-byte PCX: %.2f x (%.3f ms against %.3f ms)\n",
                    static_cast<std::uintmax_t>(fs::file_size(g_picture)), import->second / floor->second,
                    import->second * 1e3, floor->second * 1e3);
    fs::current_path("/");
    fs::remove_all(root);
    return 0;
}
