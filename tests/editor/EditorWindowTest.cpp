// The editor window: its picture area and the 41 markers with their design
// bounds, colours, hints and stacking order.
#include "GuiTest.h"

#include "ui/TImage.h"
#include "ui/TScrollBox.h"
#include "ui/TShape.h"
#include "windows/Teditor.h"
#include "windows/Tmain.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace Marlinde;

namespace {

// Adds nothing to WindowsTest; the tests reach the windows through the names editor and main.
class EditorWindowTest : public WindowsTest {};

// One marker as designed: its object name, the kind and row that Marker() maps it to, its canvas
// geometry and its tooltip.
struct MarkerDesign {
    const char* name;
    ItemStyle kind;
    // Row within its kind, not position in kMarkers: help7 is LED row 6 yet is listed after
    // damage, row 28, so creation order and row order differ.
    int row;
    // Left, top, width and height, in QRect's constructor order.
    QRect bounds;
    // Compared character for character with the tooltip, spaces included, as in "1st Rev LED ".
    const char* hint;
};

// In creation order, which is stacking order.
const MarkerDesign kMarkers[] = {
    {"help1", ItemStyle::Led, 0, {488, 384, 13, 12}, "Driving Help LED1"},
    {"help2", ItemStyle::Led, 1, {488, 400, 13, 12}, "Driving Help LED2"},
    {"help3", ItemStyle::Led, 2, {488, 416, 13, 12}, "Driving Help LED3"},
    {"help4", ItemStyle::Led, 3, {488, 432, 13, 12}, "Driving Help LED4"},
    {"help5", ItemStyle::Led, 4, {488, 448, 13, 12}, "Driving Help LED5"},
    {"help6", ItemStyle::Led, 5, {488, 464, 13, 12}, "Driving Help LED6"},
    {"gear", ItemStyle::Led, 7, {312, 256, 21, 28}, "Gear gauge"},
    {"ghelp", ItemStyle::Led, 8, {464, 320, 21, 28}, "Gear Help LED"},
    {"rev1", ItemStyle::Led, 9, {240, 280, 11, 11}, "1st Rev LED "},
    {"rev2", ItemStyle::Led, 10, {256, 280, 11, 11}, "2nd Rev LED"},
    {"rev3", ItemStyle::Led, 11, {272, 280, 11, 11}, "3 rd Rev LED"},
    {"rev4", ItemStyle::Led, 12, {288, 280, 11, 11}, "4 th Rev LED"},
    {"prob1", ItemStyle::Led, 13, {344, 288, 11, 11}, "Warning LED1"},
    {"prob2", ItemStyle::Led, 14, {360, 288, 11, 11}, "Warning LED2"},
    {"prob3", ItemStyle::Led, 15, {376, 288, 11, 11}, "Warning LED3"},
    {"prob4", ItemStyle::Led, 16, {392, 288, 11, 11}, "Warning LED4"},
    {"op1", ItemStyle::Led, 17, {160, 352, 11, 11}, "Op. Level LED1"},
    {"op2", ItemStyle::Led, 18, {152, 368, 11, 11}, "Op. Level LED2"},
    {"op3", ItemStyle::Led, 19, {152, 384, 11, 11}, "Op. Level LED3"},
    {"op4", ItemStyle::Led, 20, {144, 400, 11, 11}, "Op. Level LED4"},
    {"op5", ItemStyle::Led, 21, {136, 416, 11, 11}, "Op. Level LED5"},
    {"incar", ItemStyle::Led, 22, {480, 352, 17, 17}, "Incar LED"},
    {"ops", ItemStyle::Led, 23, {136, 440, 15, 15}, "Op. Strenght LED"},
    {"pitled", ItemStyle::Led, 24, {512, 464, 25, 15}, "Pit LED"},
    {"det1", ItemStyle::Led, 25, {136, 368, 8, 3}, "Detail Level LED1"},
    {"det2", ItemStyle::Led, 26, {136, 376, 8, 3}, "Detail Level LED2"},
    {"det3", ItemStyle::Led, 27, {136, 384, 8, 3}, "Detail Level LED3"},
    {"damage", ItemStyle::Led, 28, {512, 400, 20, 41}, "Car damage gauge"},
    {"help7", ItemStyle::Led, 6, {456, 408, 13, 12}, "Driving Help LED7"},
    {"mgearh", ItemStyle::Modeler, 2, {8, 72, 17, 25}, "Gear help [MODELER]"},
    {"mgear", ItemStyle::Modeler, 1, {216, 72, 17, 25}, "Gear gauge [MODELER]"},
    {"mreal", ItemStyle::Modeler, 10, {512, 144, 57, 49}, "Realisator logo [MODELER]"},
    {"mflag", ItemStyle::Modeler, 21, {568, 96, 57, 41}, "Black flag logo [MODELER]"},
    {"mhelp", ItemStyle::Modeler, 0, {424, 240, 17, 17}, "Help Led [MODELER]"},
    {"mpit", ItemStyle::Modeler, 5, {456, 248, 25, 17}, "Pit Led [MODELER]"},
    {"mdiflvl", ItemStyle::Modeler, 4, {480, 265, 17, 15}, "Op. Strength [MODELER]"},
    {"mled", ItemStyle::Modeler, 3, {480, 280, 17, 17}, "Led [MODELER]"},
    {"mdet", ItemStyle::Modeler, 6, {512, 304, 17, 9}, "Detail level [MODELER]"},
    {"mlcd", ItemStyle::Modeler, 8, {256, 104, 9, 9}, "LCD text [MODELER]"},
    {"mreplay", ItemStyle::Modeler, 9, {512, 200, 41, 33}, "Replay logo [MODELER]"},
};

} // namespace

// kMarkers holds 40 entries; AllMarkers() must give those 40 in the same order plus the LCD
// marker, 41 in all, which the loop leaves to the checks after it.
TEST_F(EditorWindowTest, MarkersStandAtTheirDesignBoundsWithTheirColoursAndHints)
{
    const std::vector<TShape*> all = editor->AllMarkers();
    ASSERT_EQ(all.size(), 41u);
    for (std::size_t i = 0; i < std::size(kMarkers); ++i) {
        const MarkerDesign& design = kMarkers[i];
        SCOPED_TRACE(design.name);
        TShape* marker = all[i];
        EXPECT_EQ(marker->objectName().toStdString(), design.name);
        // Marker(kind, row) must return this very object, so lookup by table row and creation
        // order agree.
        EXPECT_EQ(marker, editor->Marker(design.kind, design.row));
        EXPECT_EQ(marker->geometry(), design.bounds);
        EXPECT_EQ(marker->toolTip().toStdString(), design.hint);
        // LED markers are filled white (255, 255, 255), modeler markers (0, 128, 128).
        EXPECT_EQ(marker->BrushColor(), design.kind == ItemStyle::Led ? QColor(255, 255, 255) : QColor(0, 128, 128));
        EXPECT_EQ(marker->BrushStyle(), TBrushStyle::bsSolid);
        EXPECT_EQ(marker->cursor().shape(), Qt::CrossCursor);
        EXPECT_TRUE(marker->isVisible());
    }
    // The LCD marker comes last and differs from the designed ones: its own bounds, a red fill,
    // the arrow cursor and no tooltip.
    TShape* lcd = all.back();
    EXPECT_EQ(lcd, editor->lcdshp);
    EXPECT_EQ(lcd->geometry(), QRect(312, 376, 65, 17));
    EXPECT_EQ(lcd->BrushColor(), QColor(255, 0, 0));
    EXPECT_EQ(lcd->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(lcd->toolTip().isEmpty());
}

// Qt keeps a parent's children in stacking order, later siblings drawn above earlier ones, so
// creation order can be read back from children().
TEST_F(EditorWindowTest, CreationOrderIsStackingOrderWithTheLcdMarkerOnTop)
{
    QWidget* canvas = editor->ScrollBox1->Canvas();
    std::vector<QWidget*> stacked;
    // qobject_cast drops any child that is not a widget, so only drawn items are counted.
    for (QObject* child : canvas->children())
        if (auto* widget = qobject_cast<QWidget*>(child)) stacked.push_back(widget);
    // One image plus 41 markers gives 42.
    ASSERT_EQ(stacked.size(), 42u);
    EXPECT_EQ(stacked.front(), editor->Image1);
    const std::vector<TShape*> all = editor->AllMarkers();
    // Compares all 41 markers with the widgets after the image.
    EXPECT_TRUE(std::equal(all.begin(), all.end(), stacked.begin() + 1));

    // At 488, 384 the LCD marker covers help1; the point 490, 386 lies in both, and childAt
    // returns the topmost, which must be the LCD marker.
    editor->lcdshp->SetBounds(488, 384, 65, 17);   // over help1
    EXPECT_EQ(canvas->childAt(490, 386), editor->lcdshp);
}

// The editor sits in a subwindow of the main window's MDI area with a 640 by 480 client and a
// frame that offers no window controls.
TEST_F(EditorWindowTest, WindowShowsThePictureAreaInsideTheMainWindow)
{
    EXPECT_EQ(editor->size(), QSize(640, 480));
    EXPECT_EQ(editor->Caption(), "Editor");
    ASSERT_NE(editor->Frame(), nullptr);
    EXPECT_EQ(editor->Frame()->windowTitle().toStdString(), "Editor");
    EXPECT_EQ(editor->Frame()->mdiArea(), main->ClientArea);
    const Qt::WindowFlags flags = editor->Frame()->windowFlags();
    // None of the system menu, close, minimize or maximize hints may be set on the frame.
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // A right click on the title bar offers no menu either.
    EXPECT_EQ(editor->Frame()->systemMenu(), nullptr);

    // The image and the scroll box both cover the whole 640 by 480 client.
    EXPECT_EQ(editor->Image1->geometry(), QRect(0, 0, 640, 480));
    EXPECT_TRUE(editor->Image1->AutoSize());
    EXPECT_TRUE(editor->Image1->Stretch());
    EXPECT_EQ(editor->ScrollBox1->geometry(), QRect(0, 0, 640, 480));

    // A caption set later must reach the frame's title as well, not only the first "Editor".
    editor->SetCaption("Editor [0Bitmaps\\cpithi.pcx]");
    EXPECT_EQ(editor->Frame()->windowTitle().toStdString(), "Editor [0Bitmaps\\cpithi.pcx]");
}

// close() only asks; processEvents lets the close event be handled before checking that the editor
// is still shown and is still the area's only subwindow.
TEST_F(EditorWindowTest, AskingTheEditorWindowToCloseLeavesItInPlace)
{
    editor->Frame()->close();
    QApplication::processEvents();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(main->ClientArea->subWindowList().size(), 1);
}

TEST_F(EditorWindowTest, ScrollBarsAppearWhenAMarkerGoesPastTheVisibleArea)
{
    QScrollBar* bar = editor->ScrollBox1->horizontalScrollBar();
    // Handles pending layout first, so the hidden bar is checked in the settled state.
    QApplication::processEvents();
    EXPECT_FALSE(bar->isVisible());
    // mreal's design left is 512; 900 puts it past the 640-pixel width. qWaitFor polls for up to
    // 2000 ms, since the bar may only change once events run.
    editor->mreal->SetLeft(900);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->isVisible(); }, 2000));
    // Back at its design left, every marker fits again and the bar must go.
    editor->mreal->SetLeft(512);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bar->isVisible(); }, 2000));
}

// Setting the client to 1280 by 960 from code grows it by 640 by 480, and the frame must grow by
// exactly that, keeping equal minimum and maximum sizes so the user cannot resize it.
TEST_F(EditorWindowTest, ClientSizeSetFromCodeResizesTheFrameAroundIt)
{
    const QSize frame = editor->Frame()->size();
    editor->SetClientSize(1280, 960);
    EXPECT_EQ(editor->size(), QSize(1280, 960));
    EXPECT_EQ(editor->Frame()->size(), frame + QSize(640, 480));
    EXPECT_EQ(editor->Frame()->minimumSize(), editor->Frame()->maximumSize());
}
