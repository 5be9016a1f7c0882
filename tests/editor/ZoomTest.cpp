// Zoom in and out: the arithmetic, the exact geometry of the picture, the
// editor window and every item marker, the navigator switched off while
// zoomed, the limits (no zoom in that a widget could not hold), the tables
// in picture coordinates whatever the zoom, and the main window's client
// area scrolling over a zoomed editor window.
#include "ViewTest.h"

#include "model/Zoom.h"
#include "ui/TScrollBox.h"
#include "ui/TShape.h"
#include "ui/TStatusBar.h"
#include "windows/MarkerGroups.h"
#include "windows/PlaceShapes.h"
#include "windows/Tnav.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>

#include <functional>

#include <gtest/gtest.h>

using namespace Marlinde;
using namespace ViewTest;

// Halved drops the fraction toward zero, so -7 gives -3 rather than -4. Halving a doubled value
// gives the value back.
TEST(ZoomArithmetic, HalvingAndTheWayBackToThePictureDropTheFractionTowardZero)
{
    const struct {
        long long value;
        long long halved;
    } halves[] = {{7, 3}, {-7, -3}, {1, 0}, {-1, 0}, {0, 0}, {101, 50}, {1280, 640}};
    for (const auto& c : halves) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Halved(c.value), c.halved);
        EXPECT_EQ(Halved(Doubled(c.value)), c.value);
        // At 200 percent the way back is one halving, at 400 two.
        EXPECT_EQ(ViewToPicture(c.value, 200), c.halved);
        EXPECT_EQ(ViewToPicture(c.value, 400), Halved(Halved(c.value)));
        EXPECT_EQ(ViewToPicture(PictureToView(c.value, 1600), 1600), c.value);
    }
    // At 800 percent a picture value is multiplied by 8: -7 gives -56.
    EXPECT_EQ(PictureToView(-7, 800), -56);
}

TEST(ZoomArithmetic, ZoomLevelsRunFrom100To1600)
{
    // Any text that is not an allowed level falls back to 100. This covers a level above 1600
    // ("3200"), one below 100 ("50"), empty text and non-digits.
    const std::pair<const char*, int> texts[] = {{"100", 100}, {"200", 200}, {"1600", 1600}, {"3200", 100},
                                                 {"50", 100},   {"", 100},    {"abc", 100}};
    for (const auto& [text, percent] : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ZoomPercentOf(text), percent);
    }
    // 1600 is the only level refusing a zoom in, and 100 the only one refusing a zoom out, among
    // those checked.
    EXPECT_TRUE(CanZoomIn(800));
    EXPECT_FALSE(CanZoomIn(1600));
    EXPECT_FALSE(CanZoomOut(100));
    EXPECT_TRUE(CanZoomOut(200));
}

namespace {

class ZoomTest : public WindowsTest {
protected:
    // Every zoom test starts from the 640x480 picture whose pixels are all distinct.
    ZoomTest() { editor->Image1->SetPicture(CockpitPicture()); }

    // A snapshot holds the picture's size and every item marker's geometry, in ItemMarkers order.
    // The defaulted == compares both.
    struct View {
        QSize picture;
        std::vector<QRect> markers;
        bool operator==(const View&) const = default;
    };
    static View Snapshot()
    {
        View view{editor->Image1->size(), {}};
        for (const TShape* marker : ItemMarkers()) view.markers.push_back(marker->geometry());
        return view;
    }
    // Inside the fixture this member hides the free Doubled used by ZoomArithmetic. For example,
    // QRect(6, -5, 13, 12) becomes (12, -10, 26, 24).
    static View Doubled(const View& view)
    {
        View doubled{view.picture * 2, {}};
        for (const QRect& r : view.markers) doubled.markers.emplace_back(r.x() * 2, r.y() * 2, r.width() * 2, r.height() * 2);
        return doubled;
    }
    static QSize EditorOuterSize() { return editor->Frame()->size(); }
    static std::string Zoom() { return main->ZoomPercent->Text(); }

    static void ExpectNavigator(bool active)
    {
        EXPECT_EQ(nav->isEnabled(), active);
        EXPECT_EQ(nav->isVisible(), active);
        // The label's texts are compared exactly as the window shows them.
        EXPECT_EQ(nav->Label6->text().toStdString(), active ? "Activate" : "Desactivate");
    }
    static void ExpectScrollBoxFillsTheEditor() { EXPECT_EQ(editor->ScrollBox1->geometry(), editor->rect()); }
    static void ExpectWholePictureShown()
    {
        // Pending events are processed first, so scroll-bar visibility reflects the latest layout.
        // A viewport equal to the image size means the whole picture fits without scrolling.
        QApplication::processEvents();
        EXPECT_FALSE(editor->ScrollBox1->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(editor->ScrollBox1->verticalScrollBar()->isVisible());
        EXPECT_EQ(editor->ScrollBox1->viewport()->size(), editor->Image1->size());
    }

    // Presses at the marker's corner and moves the corner to a point of the
    // editor's canvas, as a user's drag does.
    void Drag(const TShape* marker, QPoint to)
    {
        // The move is sent with no button held, as QTest reports moves. The press and release on
        // the main window bracket it.
        QTest::mousePress(MainWindow(), Qt::LeftButton, {}, InMain(marker, {0, 0}));
        QTest::mouseEvent(QTest::MouseMove, MainWindow(), Qt::NoButton, {}, InMain(editor->ScrollBox1->Canvas(), to));
        QTest::mouseRelease(MainWindow(), Qt::LeftButton, {}, InMain(editor->ScrollBox1->Canvas(), to));
    }
};

} // namespace

TEST_F(ZoomTest, ZoomInDoublesThePictureTheWindowAndEveryMarkerAndSwitchesOffTheNavigator)
{
    const View start = Snapshot();
    ASSERT_EQ(start.picture, QSize(640, 480));
    ASSERT_EQ(start.markers.size(), 41u);

    // Each zoom in doubles everything. At 200 percent the 640x480 picture gives an outer window of
    // 1280x960; at 400 it gives 2560x1920.
    ZoomIn();
    EXPECT_EQ(Zoom(), "200");
    EXPECT_EQ(Snapshot(), Doubled(start));
    EXPECT_EQ(EditorOuterSize(), QSize(1280, 960));
    ExpectScrollBoxFillsTheEditor();
    // While zoomed, the picture is stretched into its control rather than auto-sized.
    EXPECT_FALSE(editor->Image1->AutoSize());
    EXPECT_TRUE(editor->Image1->Stretch());
    ExpectNavigator(false);

    ZoomIn();
    EXPECT_EQ(Zoom(), "400");
    EXPECT_EQ(Snapshot(), Doubled(Doubled(start)));
    EXPECT_EQ(EditorOuterSize(), QSize(2560, 1920));
    ExpectNavigator(false);
}

TEST_F(ZoomTest, ZoomingBackTo100RestoresEveryPositionAndSizeAndTheNavigator)
{
    const View start = Snapshot();
    const QSize outer = EditorOuterSize();
    ZoomIn();
    ZoomIn();
    // Going in twice and out once must land exactly on the 200 percent state, not merely near it.
    ZoomOut();
    EXPECT_EQ(Zoom(), "200");
    EXPECT_EQ(Snapshot(), Doubled(start));
    EXPECT_EQ(EditorOuterSize(), QSize(1280, 960));
    ExpectNavigator(false);

    ZoomOut();
    EXPECT_EQ(Zoom(), "100");
    // Back at 100, every geometry matches the starting snapshot, and the editor's client area is
    // again exactly the 640x480 picture.
    EXPECT_EQ(Snapshot(), start);
    // The window as it was: its client area shows the whole picture, with
    // no scroll bar.
    EXPECT_EQ(EditorOuterSize(), outer);
    EXPECT_EQ(editor->size(), QSize(640, 480));
    ExpectScrollBoxFillsTheEditor();
    ExpectWholePictureShown();
    ExpectNavigator(true);
    // The picture stays stretched into its control.
    EXPECT_FALSE(editor->Image1->AutoSize());
    EXPECT_TRUE(editor->Image1->Stretch());
}

TEST_F(ZoomTest, ZoomOutAt100ChangesNoSizeButBringsTheNavigatorBack)
{
    const View start = Snapshot();
    const QSize outer = EditorOuterSize();
    // The navigator is closed by hand first. A zoom out at 100 then changes no size but shows and
    // enables the navigator again.
    nav->close();
    ASSERT_FALSE(nav->isVisible());

    ZoomOut();
    EXPECT_EQ(Zoom(), "100");
    EXPECT_EQ(Snapshot(), start);
    EXPECT_EQ(EditorOuterSize(), outer);
    ExpectNavigator(true);
}

TEST_F(ZoomTest, ZoomInStopsAt1600AndTheWayBackIsExact)
{
    const View start = Snapshot();
    const QSize outer = EditorOuterSize();
    // The fifth and sixth zoom ins are refused, so the level stays at 1600.
    const char* levels[] = {"200", "400", "800", "1600", "1600", "1600"};
    for (const char* level : levels) {
        ZoomIn();
        EXPECT_EQ(Zoom(), level);
    }
    // 640 and 480 times 16 give 10240 and 7680.
    EXPECT_EQ(editor->Image1->size(), QSize(10240, 7680));
    EXPECT_EQ(EditorOuterSize(), QSize(10240, 7680));
    // At 1600 percent help1 stands at 16 times its 100 percent geometry, which is (488, 384) with
    // size 13x12.
    EXPECT_EQ(editor->help1->geometry(), QRect(488 * 16, 384 * 16, 13 * 16, 12 * 16));

    for (const char* level : {"800", "400", "200", "100"}) {
        ZoomOut();
        EXPECT_EQ(Zoom(), level);
    }
    EXPECT_EQ(Snapshot(), start);
    EXPECT_EQ(EditorOuterSize(), outer);
    ExpectWholePictureShown();
    ExpectNavigator(true);
}

TEST_F(ZoomTest, OddAndNegativePositionsLoseTheirFractionTowardZeroOnTheWayOut)
{
    ZoomIn();
    // Set at 200 percent, 101 and -7 halve on the way out to 50 and -3, truncated toward zero.
    editor->help1->SetLeft(101);
    editor->help1->SetTop(-7);
    ZoomOut();
    EXPECT_EQ(editor->help1->pos(), QPoint(50, -3));
}

TEST_F(ZoomTest, ZoomChangesNoTableValue)
{
    // The LED rows hold x = 20 + row and y = 30. The modeler rows hold 40, the row number, 9 and
    // 11.
    Fill(ItemStyle::Led, [](int row) { return std::vector<std::string>{std::to_string(20 + row), "30"}; });
    Fill(ItemStyle::Modeler, [](int row) { return std::vector<std::string>{"40", std::to_string(row), "9", "11"}; });
    PlaceShapes(ItemStyle::Led);
    PlaceShapes(ItemStyle::Modeler);
    const auto leds = Cells(ItemStyle::Led);
    const auto modeler = Cells(ItemStyle::Modeler);
    ZoomIn();
    ZoomIn();
    ZoomOut();
    // The tables hold picture coordinates, so no zoom change alters a cell.
    EXPECT_EQ(Cells(ItemStyle::Led), leds);
    EXPECT_EQ(Cells(ItemStyle::Modeler), modeler);
}

TEST_F(ZoomTest, ADragWhileZoomedWritesThePositionOnThePicture)
{
    // help1 and mhelp apart from the others.
    Fill(ItemStyle::Led, [](int row) { return std::vector<std::string>{row == 0 ? "10" : "200", "10"}; });
    // Only LED row 0 sits at (10, 10) and only modeler row 0 has a second cell of 30. This keeps
    // help1 and mhelp clear of the other markers when they are picked.
    Fill(ItemStyle::Modeler, [](int row) { return std::vector<std::string>{"20", row == 0 ? "30" : "200", "9", "9"}; });
    PlaceShapes(ItemStyle::Led);
    PlaceShapes(ItemStyle::Modeler);
    ZoomIn();
    // Row 0's (10, 10) doubles to (20, 20), which shows help1 is the marker of LED row 0.
    ASSERT_EQ(editor->help1->pos(), QPoint(20, 20));

    Drag(editor->help1, {203, 101});
    EXPECT_EQ(editor->help1->pos(), QPoint(203, 101));
    // The drop at (203, 101) at 200 percent is written halved: 101 and 50. The status panels show
    // the same values.
    EXPECT_EQ(Cells(ItemStyle::Led)[0], (std::vector<std::string>{"101", "50"}));
    EXPECT_EQ(main->XPosPanel->Text(), "101");
    EXPECT_EQ(main->YPosPanel->Text(), "50");

    // The drop at (61, 41) halves to left 30 and top 20. Because the modeler table lists top
    // before left, row 0 reads 20, 30 just as before. Its fifth cell is empty.
    Drag(editor->mhelp, {61, 41});
    EXPECT_EQ(Cells(ItemStyle::Modeler)[0], (std::vector<std::string>{"20", "30", "9", "9", ""}));

    // Back at 100 the markers stand where the tables say.
    ZoomOut();
    EXPECT_EQ(editor->help1->pos(), QPoint(101, 50));
    // The modeler cells map to top, left, height and width, so 20, 30, 9, 9 give QRect(30, 20, 9,
    // 9).
    EXPECT_EQ(editor->mhelp->geometry(), QRect(30, 20, 9, 9));
}

TEST_F(ZoomTest, MarkersPlacedFromTheTablesWhileZoomedFollowTheZoom)
{
    ZoomIn();
    ZoomIn();
    // Marker index 6 is placed from LED row 6, so at 400 percent its position (6, -5) becomes (24,
    // -20).
    Fill(ItemStyle::Led, [](int row) { return std::vector<std::string>{std::to_string(row), "-5"}; });
    Fill(ItemStyle::Modeler, [](int row) { return std::vector<std::string>{"20", std::to_string(row), "9", "11"}; });
    PlaceShapes(ItemStyle::Led);
    PlaceShapes(ItemStyle::Modeler);
    EXPECT_EQ(editor->Marker(ItemStyle::Led, 6)->pos(), QPoint(24, -20));
    EXPECT_EQ(editor->Marker(ItemStyle::Led, 6)->size(), QSize(13 * 4, 12 * 4));   // scaled by the zoom only
    // Modeler row 21 reads top 20, left 21, height 9, width 11. Times 4 this gives x 84, y 80,
    // width 44 and height 36.
    EXPECT_EQ(editor->Marker(ItemStyle::Modeler, 21)->geometry(), QRect(84, 80, 44, 36));

    ZoomOut();
    ZoomOut();
    EXPECT_EQ(editor->Marker(ItemStyle::Led, 6)->geometry(), QRect(6, -5, 13, 12));
    EXPECT_EQ(editor->Marker(ItemStyle::Modeler, 21)->geometry(), QRect(21, 20, 11, 9));
}

TEST_F(ZoomTest, AZoomInThatWouldLeaveWhatAWidgetHoldsIsRefusedSoThatZoomingOutRestoresExactly)
{
    // A picture and markers far larger than the game's: at 800 percent the
    // picture is 16800 wide, and one more doubling would pass 32767.
    editor->Image1->SetPicture(CockpitPicture(2100, 1500));
    // Both markers lie far outside the picture, one on each side, to check that exact restoring
    // also holds for large negative positions.
    editor->help1->SetBounds(3000, 2500, 13, 12);
    editor->mreal->SetBounds(-3000, -2500, 57, 49);
    const View start = Snapshot();
    ASSERT_EQ(start.picture, QSize(2100, 1500));

    for (const char* level : {"200", "400", "800"}) {
        ZoomIn();
        ASSERT_EQ(Zoom(), level);
    }
    const View at800 = Snapshot();
    const QSize outer = EditorOuterSize();
    EXPECT_EQ(at800, Doubled(Doubled(Doubled(start))));
    // 2100 times 8 is 16800 and 1500 times 8 is 12000. One more doubling would make the width
    // 33600.
    EXPECT_EQ(outer, QSize(16800, 12000));

    // The refused zoom in leaves the level, every geometry and the outer size as they were at 800.
    // The navigator stays switched off.
    ZoomIn();
    EXPECT_EQ(Zoom(), "800");
    EXPECT_EQ(Snapshot(), at800);
    EXPECT_EQ(EditorOuterSize(), outer);
    ExpectNavigator(false);

    for (const char* level : {"400", "200", "100"}) {
        ZoomOut();
        EXPECT_EQ(Zoom(), level);
    }
    EXPECT_EQ(Snapshot(), start);
    EXPECT_EQ(editor->help1->geometry(), QRect(3000, 2500, 13, 12));
    EXPECT_EQ(editor->mreal->geometry(), QRect(-3000, -2500, 57, 49));
    ExpectNavigator(true);
}

namespace {

// One value that a zoom in doubles; a position is checked on its negative
// side as well.
struct DoubledValue {
    const char* what;
    // The sign is 1 or -1. It lets one case test the limit on the negative side of a position.
    int sign;
    std::function<void(int value)> set;
    std::function<int()> get;
};

// Doubled, 16383 gives 32766, which a widget holds; 16384 gives 32768,
// which it does not.
constexpr int kLargestDoublable = 16383;

// googletest calls this to print a parameter in failure messages, so only the case's name appears.
void PrintTo(const DoubledValue& value, std::ostream* out)
{
    *out << value.what;
}

// Each parameter is one value. The test checks that this value alone allows or blocks a zoom in.
class ZoomLimitTest : public ZoomTest, public ::testing::WithParamInterface<DoubledValue> {};

// Only the picture's size matters here, so its content is a single grey.
QPixmap PlainPicture(int width, int height)
{
    QPixmap picture(width, height);
    picture.fill(Qt::darkGray);
    return picture;
}

} // namespace

TEST_P(ZoomLimitTest, EveryDoubledPositionAndSizeCounts)
{
    const DoubledValue& value = GetParam();

    // A value of plus or minus 16384 would double to 32768 in size, so the zoom in must be refused
    // and nothing may change.
    value.set(value.sign * (kLargestDoublable + 1));
    const View refused = Snapshot();
    const QSize outer = EditorOuterSize();
    const QString label = nav->Label6->text();
    ZoomIn();
    EXPECT_EQ(Zoom(), "100");
    EXPECT_EQ(Snapshot(), refused);
    EXPECT_EQ(EditorOuterSize(), outer);
    // The navigator is not switched off either.
    EXPECT_TRUE(nav->isEnabled());
    EXPECT_TRUE(nav->isVisible());
    EXPECT_EQ(nav->Label6->text(), label);

    // The value is reset to the largest doublable one before the second snapshot. Here the zoom in
    // succeeds, the value doubles to plus or minus 32766, and the zoom out restores it exactly.
    value.set(value.sign * kLargestDoublable);
    const View start = Snapshot();
    ZoomIn();
    EXPECT_EQ(Zoom(), "200");
    EXPECT_EQ(value.get(), value.sign * 2 * kLargestDoublable);
    EXPECT_EQ(Snapshot(), Doubled(start));
    ZoomOut();
    EXPECT_EQ(Snapshot(), start);
}

// The cases cover the picture's width and height, a left, a top, a width and a height of markers
// of different kinds, and negative positions. Each instance is named by its what field.
INSTANTIATE_TEST_SUITE_P(
    PictureAndMarkers, ZoomLimitTest,
    ::testing::Values(
        DoubledValue{"PictureWidth", 1, [](int v) { editor->Image1->SetPicture(PlainPicture(v, 480)); },
                     [] { return editor->Image1->width(); }},
        DoubledValue{"PictureHeight", 1, [](int v) { editor->Image1->SetPicture(PlainPicture(640, v)); },
                     [] { return editor->Image1->height(); }},
        DoubledValue{"LcdMarkerLeft", 1, [](int v) { editor->lcdshp->SetLeft(v); },
                     [] { return editor->lcdshp->Left(); }},
        DoubledValue{"HiddenLedMarkerTop", 1,
                     [](int v) {
                         // The marker is hidden before it is moved, so the limit must also count
                         // markers that are not shown.
                         editor->help7->hide();
                         editor->help7->SetTop(v);
                     },
                     [] { return editor->help7->Top(); }},
        DoubledValue{"ModelerMarkerWidth", 1, [](int v) { editor->mreal->SetWidth(v); },
                     [] { return editor->mreal->Width(); }},
        DoubledValue{"GaugeMarkerHeight", 1, [](int v) { editor->damage->SetHeight(v); },
                     [] { return editor->damage->Height(); }},
        DoubledValue{"NegativeLeft", -1, [](int v) { editor->mflag->SetLeft(v); },
                     [] { return editor->mflag->Left(); }},
        DoubledValue{"NegativeTop", -1, [](int v) { editor->det3->SetTop(v); },
                     [] { return editor->det3->Top(); }}),
    [](const ::testing::TestParamInfo<DoubledValue>& info) { return std::string(info.param.what); });

namespace {

class ZoomScrollTest : public ZoomTest {
protected:
    // A main window whose client area holds the editor window at 100
    // percent, with a window manager that maximises it or with none.
    ZoomScrollTest()
    {
        // The window is un-maximised and resized to 1000x800. qWaitFor keeps processing events
        // until the size is applied, or gives up after its timeout.
        main->setWindowState(Qt::WindowNoState);
        main->setGeometry(0, 0, 1000, 800);
        EXPECT_TRUE(QTest::qWaitFor([] { return main->size() == QSize(1000, 800); }));
        QApplication::processEvents();
    }
    static QMdiArea* ClientArea() { return main->ClientArea; }
    static void ScrollToTheEnd(QAbstractScrollArea* area)
    {
        // Both bars go to their maximum. Events are processed so that the scrolled widgets have
        // moved before anything is measured.
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QApplication::processEvents();
    }
    // Under a real X server the screen as a user sees it, saved into the
    // folder that MARLINDE_SCREENSHOTS names, if any.
    static void Screenshot(const char* name)
    {
        const QString folder = qEnvironmentVariable("MARLINDE_SCREENSHOTS");
        // Without the variable, or on any platform but xcb, nothing is saved. The 200 ms wait lets
        // the screen finish drawing before grabWindow(0) takes the whole screen.
        if (folder.isEmpty() || QGuiApplication::platformName() != "xcb") return;
        QApplication::processEvents();
        QTest::qWait(200);
        QDir().mkpath(folder);
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
        EXPECT_TRUE(screen.save(folder + "/" + name + ".png"));
    }
    // Whether a press at this point of the marker reaches it.
    static bool Reachable(const TShape* marker, QPoint at)
    {
        // childAt returns the topmost widget at the point. Equality therefore means the press
        // would reach the marker itself, not some widget covering it or lying outside the scrolled
        // view.
        return main->childAt(InMain(marker, at)) == marker;
    }
};

} // namespace

TEST_F(ZoomScrollTest, TheClientAreaScrollsToTheFarCornerOfAZoomedEditorWhereAMarkerCanBeDragged)
{
    // help6 near the picture's bottom right corner.
    Fill(ItemStyle::Led, [](int row) { return std::vector<std::string>{row == 5 ? "600" : "20", row == 5 ? "460" : "20"}; });
    PlaceShapes(ItemStyle::Led);
    QApplication::processEvents();
    EXPECT_FALSE(ClientArea()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(ClientArea()->verticalScrollBar()->isVisible());
    Screenshot("zoom-100");

    ZoomIn();
    ZoomIn();
    QApplication::processEvents();
    TShape* help6 = editor->help6;
    // At 400 percent, (600, 460) becomes (2400, 1840), and help6's 13x12 becomes 52x48.
    ASSERT_EQ(help6->geometry(), QRect(2400, 1840, 52, 48));
    EXPECT_TRUE(ClientArea()->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(ClientArea()->verticalScrollBar()->isVisible());
    // Before any scrolling, help6 lies far beyond the visible part of the client area, so a press
    // cannot reach it.
    EXPECT_FALSE(Reachable(help6, {1, 1}));
    Screenshot("zoom-400-top-left");

    // At the end of both bars the editor window's far corner is the
    // client area's; the editor's own scroll box then shows the rest of the
    // picture, which its frame and caption hide.
    ScrollToTheEnd(ClientArea());
    const QRect frame = editor->Frame()->geometry();
    const QSize viewport = ClientArea()->viewport()->size();
    // Scrolled to the end, the frame's bottom-right pixel is the viewport's last pixel. The frame
    // is the full 2560x1920 of the editor at 400 percent.
    EXPECT_EQ(frame.bottomRight(), QPoint(viewport.width() - 1, viewport.height() - 1));
    EXPECT_EQ(frame.size(), QSize(2560, 1920));
    ScrollToTheEnd(editor->ScrollBox1);
    ASSERT_TRUE(Reachable(help6, {1, 1}));
    // (51, 47) is the last pixel of the 52x48 marker, so the whole marker is within reach.
    ASSERT_TRUE(Reachable(help6, {51, 47}));
    Screenshot("zoom-400-far-corner");

    QTest::mousePress(MainWindow(), Qt::LeftButton, {}, InMain(help6, {1, 1}));
    QTest::mouseEvent(QTest::MouseMove, MainWindow(), Qt::NoButton, {}, InMain(editor->ScrollBox1->Canvas(), {2360, 1820}));
    QTest::mouseRelease(MainWindow(), Qt::LeftButton, {}, InMain(editor->ScrollBox1->Canvas(), {2360, 1820}));
    EXPECT_EQ(help6->pos(), QPoint(2360, 1820));
    // The drop at (2360, 1820) at 400 percent is written quartered: 590 and 455.
    EXPECT_EQ(Cells(ItemStyle::Led)[5], (std::vector<std::string>{"590", "455"}));
    EXPECT_EQ(main->XPosPanel->Text(), "590");
    EXPECT_EQ(main->YPosPanel->Text(), "455");
    Screenshot("zoom-400-far-corner-dragged");
}

TEST_F(ZoomScrollTest, ZoomingOutWhileScrolledBringsTheEditorBackIntoView)
{
    ZoomIn();
    ZoomIn();
    QApplication::processEvents();
    ScrollToTheEnd(ClientArea());
    // After scrolling to the end, the editor's frame lies partly left of the client area's origin.
    ASSERT_LT(editor->Frame()->x(), 0);

    ZoomOut();
    ZoomOut();
    QApplication::processEvents();
    // Zooming back to 100 returns the frame to the origin. No scroll bar is left in the client
    // area.
    EXPECT_EQ(editor->Frame()->pos(), QPoint(0, 0));
    EXPECT_FALSE(ClientArea()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(ClientArea()->verticalScrollBar()->isVisible());
    Screenshot("zoom-back-to-100");
}
