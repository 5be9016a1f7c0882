// One step of a marker drag against its floor, in the same run, with the
// program's windows created and the main window shown (offscreen unless a
// platform is set):
// - marker move: help1's move handler with the left button held, which
//   moves the marker, writes its LED table row (two cells) and the status
//   bar's X, Y and style panels, and turns it green;
// - floor: one move of a plain widget of the same size on the same canvas.
// Both step back and forth by one pixel, so every call changes something.
// The summary gives marker move time / floor time.
#include "ui/TApplication.h"
#include "ui/TScrollBox.h"
#include "ui/TShape.h"
#include "windows/Forms.h"
#include "windows/ItemTables.h"
#include "windows/Teditor.h"
#include "windows/Tmain.h"

#include <benchmark/benchmark.h>

#include <QApplication>


#include <cstdio>
#include <map>
#include <string>

using namespace Marlinde;

namespace {

QWidget* plain = nullptr;

void Prepare()
{
    CreateForms();
    main->show();
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    ItemTable table(ItemStyle::Led);
    for (int row = 0; row < kLedItemCount; ++row) {
        table.AppendRow();
        table.SetCell(row, 0, "100");
        table.SetCell(row, 1, "100");
    }
    SetItemCaptions(ItemStyle::Led);
    plain = new QWidget(editor->ScrollBox1->Canvas());
    plain->setGeometry(20, 20, 13, 12);
    plain->show();
    QApplication::processEvents();
}

void MarkerMove(benchmark::State& state)
{
    const TShiftState left(ssLeft);
    int step = 1;
    for (auto _ : state) {
        editor->help1MouseMove(editor->help1, left, step, step);
        step = -step;
    }
    QApplication::processEvents();
}
BENCHMARK(MarkerMove)->Name("marker/move");

void PlainMove(benchmark::State& state)
{
    int step = 1;
    for (auto _ : state) {
        plain->move(plain->x() + step, plain->y() + step);
        step = -step;
    }
    QApplication::processEvents();
}
BENCHMARK(PlainMove)->Name("marker/floor");

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times_[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto move = times_.find("marker/move");
        const auto floor = times_.find("marker/floor");
        if (move == times_.end() || floor == times_.end() || floor->second <= 0) return;
        const double ratio = move->second / floor->second;
        std::printf("\n%-12s %12s %12s %8s\n", "step", "drag (ns)", "floor (ns)", "ratio");
        std::printf("%-12s %12.1f %12.1f %7.2fx\n", "marker move", move->second, floor->second, ratio);
        std::printf("%s\n", ratio <= 5.0 ? "within 5x of its floor" : "ABOVE 5x OF ITS FLOOR");
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    Prepare();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    DestroyForms();
    return 0;
}
