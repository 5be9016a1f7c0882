// The grid mask, the three view buttons and the display selector: which
// markers each shows, hides or hatches, and how they leave one another and
// the zoom alone.
#include "ViewTest.h"

#include "ui/TButton.h"
#include "ui/TScrollBox.h"
#include "ui/TShape.h"
#include "windows/MarkerGroups.h"
#include "windows/Tdisplay.h"

#include <QApplication>
#include <QCheckBox>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Marlinde;
using namespace ViewTest;

namespace {

// Fixture for the view tests. Its helpers list groups and their view buttons in one fixed order:
// LEDs, modeler, LCD. The expected counts {29, 11, 1} in the tests follow that same order.
class ViewsTest : public WindowsTest {
protected:
    // How many markers of the group are visible.
    static std::size_t Shown(MarkerGroup group)
    {
        std::size_t shown = 0;
        // A marker counts only if isVisible() is true, so a marker hidden through any hidden
        // ancestor is counted as not shown as well.
        for (const TShape* marker : GroupMarkers(group)) shown += marker->isVisible() ? 1 : 0;
        return shown;
    }
    static std::vector<std::size_t> ShownPerGroup() { return {Shown(MarkerGroup::Led), Shown(MarkerGroup::Modeler), Shown(MarkerGroup::Lcd)}; }
    static std::vector<bool> ViewButtonsDown()
    {
        // ToolButton27 belongs to the LEDs, ToolButton28 to the modeler and ToolButton25 to the
        // LCD, which is how EachViewButtonShowsAndHidesItsOwnGroup pairs them.
        return {main->ToolButton27->isChecked(), main->ToolButton28->isChecked(), main->ToolButton25->isChecked()};
    }

    // Opens the display selector from the menu, ticks the boxes as told
    // (LCD, LEDs, modeler; clicking the ones whose tick differs) and ends
    // with OK or with the close box. Returns the ticks found on opening.
    static std::vector<bool> UseDisplaySelector(std::vector<bool> ticks, bool ok)
    {
        std::vector<bool> found;
        // The callback receives the modal window and first checks that it is the selector. It
        // records every box's state before clicking any, so the returned vector shows the ticks as
        // they were on opening, not as left.
        WhenModal([&](QWidget* modal) {
            EXPECT_EQ(modal, display);
            // The boxes run LCD, LEDs, modeler, unlike the LEDs, modeler, LCD order of
            // ShownPerGroup.
            QCheckBox* boxes[] = {display->CheckBox1, display->CheckBox2, display->CheckBox3};
            for (std::size_t i = 0; i < 3; ++i) {
                found.push_back(boxes[i]->isChecked());
                // A click toggles a box, so only boxes whose state differs from the wanted tick
                // are clicked; a box already right is left alone.
                if (boxes[i]->isChecked() != ticks[i]) QTest::mouseClick(boxes[i], Qt::LeftButton);
            }
            if (ok)
                QTest::mouseClick(display->Button1, Qt::LeftButton);
            else
                display->close();
        });
        // After the menu action returns, the selector must be hidden again, whichever way the
        // callback closed it.
        main->Displayselector1->trigger();
        EXPECT_FALSE(display->isVisible());
        return found;
    }
};

} // namespace

// 29 LED markers plus 11 modeler markers plus the single LCD marker make the 41.
TEST_F(ViewsTest, TheGroupsHoldThe41ItemMarkers)
{
    EXPECT_EQ(GroupMarkers(MarkerGroup::Led).size(), 29u);
    EXPECT_EQ(GroupMarkers(MarkerGroup::Modeler).size(), 11u);
    EXPECT_EQ(GroupMarkers(MarkerGroup::Lcd), std::vector<TShape*>{editor->lcdshp});
    std::vector<TShape*> all = ItemMarkers();
    std::vector<TShape*> created = editor->AllMarkers();
    // Both lists are sorted before the comparison, so only which markers they hold matters, not
    // the order in which each is built.
    std::sort(all.begin(), all.end());
    std::sort(created.begin(), created.end());
    EXPECT_EQ(all, created);
}

TEST_F(ViewsTest, GridedMaskHatchesEveryItemMarkerAndLeavesTheColours)
{
    // The colours are recorded in ItemMarkers order and compared by index below, which relies on
    // ItemMarkers returning the same order on every call.
    std::vector<QColor> colours;
    for (const TShape* marker : ItemMarkers()) colours.push_back(marker->BrushColor());

    // Each click of CheckBox1 toggles the mask: the first gives the diagonal hatch, the second
    // solid, the third the hatch again. The brush colour never changes.
    for (const TBrushStyle style : {TBrushStyle::bsDiagCross, TBrushStyle::bsSolid, TBrushStyle::bsDiagCross}) {
        QTest::mouseClick(main->CheckBox1, Qt::LeftButton);
        const std::vector<TShape*> markers = ItemMarkers();
        for (std::size_t i = 0; i < markers.size(); ++i) {
            SCOPED_TRACE(markers[i]->objectName().toStdString());
            EXPECT_EQ(markers[i]->BrushStyle(), style);
            EXPECT_EQ(markers[i]->BrushColor(), colours[i]);
        }
    }
}

TEST_F(ViewsTest, AMarkerDraggedWhileHatchedTurnsGreenAndStaysHatched)
{
    // The mask is switched on first, so mled starts hatched.
    QTest::mouseClick(main->CheckBox1, Qt::LeftButton);
    QWidget* canvas = editor->ScrollBox1->Canvas();
    // The press lands on mled's top-left corner, in main-window coordinates. The move then places
    // that corner at (300, 100) of the canvas.
    QTest::mousePress(MainWindow(), Qt::LeftButton, {}, InMain(editor->mled, {0, 0}));
    QTest::mouseEvent(QTest::MouseMove, MainWindow(), Qt::NoButton, {}, InMain(canvas, {300, 100}));
    EXPECT_EQ(editor->mled->pos(), QPoint(300, 100));
    // While the button is held, the marker takes the dragged colour but keeps its hatch. On
    // release it returns to the modeler colour, still hatched.
    EXPECT_EQ(editor->mled->BrushColor(), kDraggedMarkerColour);
    EXPECT_EQ(editor->mled->BrushStyle(), TBrushStyle::bsDiagCross);
    QTest::mouseRelease(MainWindow(), Qt::LeftButton, {}, InMain(canvas, {300, 100}));
    EXPECT_EQ(editor->mled->BrushColor(), kModelerMarkerColour);
    EXPECT_EQ(editor->mled->BrushStyle(), TBrushStyle::bsDiagCross);
}

TEST_F(ViewsTest, EachViewButtonShowsAndHidesItsOwnGroup)
{
    const struct {
        QToolButton* button;
        std::size_t group;
    } views[] = {{main->ToolButton27, 0}, {main->ToolButton28, 1}, {main->ToolButton25, 2}};
    const std::vector<std::size_t> all{29, 11, 1};
    ASSERT_EQ(ShownPerGroup(), all);
    ASSERT_EQ(ViewButtonsDown(), (std::vector<bool>{true, true, true}));

    // Each pass hides and then re-shows one group, so the next pass again starts from all markers
    // shown. The expected vector zeroes only the clicked button's group.
    for (const auto& view : views) {
        SCOPED_TRACE(view.button->toolTip().toStdString());
        QTest::mouseClick(view.button, Qt::LeftButton);
        EXPECT_FALSE(view.button->isChecked());
        std::vector<std::size_t> expected = all;
        expected[view.group] = 0;
        EXPECT_EQ(ShownPerGroup(), expected);

        QTest::mouseClick(view.button, Qt::LeftButton);
        EXPECT_TRUE(view.button->isChecked());
        EXPECT_EQ(ShownPerGroup(), all);
    }
}

TEST_F(ViewsTest, AHiddenMarkerIsStillZoomedAndMaskedAndKeepsBothWhenShownAgain)
{
    // The modeler group is hidden before the zoom and the mask change, and shown again only
    // afterwards. Both must still have reached mreal while it was hidden.
    QTest::mouseClick(main->ToolButton28, Qt::LeftButton);
    const QRect before = editor->mreal->geometry();
    ZoomIn();
    QTest::mouseClick(main->CheckBox1, Qt::LeftButton);
    QTest::mouseClick(main->ToolButton28, Qt::LeftButton);

    EXPECT_TRUE(editor->mreal->isVisible());
    // One zoom in doubles both corner and size. For example, a marker at (10, 20) of size 57x49
    // would stand at (20, 40) with size 114x98.
    EXPECT_EQ(editor->mreal->geometry(), QRect(before.topLeft() * 2, before.size() * 2));
    EXPECT_EQ(editor->mreal->BrushStyle(), TBrushStyle::bsDiagCross);
}

// The LCD count is 1 in every case, even with the LCD box unticked. Only the LED and modeler boxes
// change what is shown, and the view buttons stay down throughout.
TEST_F(ViewsTest, DisplaySelectorShowsTheLedAndModelerGroupsAfterItsTicks)
{
    // LCD, LEDs, modeler ticked -> LEDs, modeler, LCD shown.
    const struct {
        std::vector<bool> ticks;
        std::vector<std::size_t> shown;
    } cases[] = {
        {{false, false, false}, {0, 0, 1}},
        {{true, false, false}, {0, 0, 1}},
        {{false, true, false}, {29, 0, 1}},
        {{false, false, true}, {0, 11, 1}},
        {{true, true, true}, {29, 11, 1}},
    };
    // On the first opening every box is expected unticked. Each later opening should find exactly
    // the ticks the previous case applied.
    bool first = true;
    std::vector<bool> previous;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.ticks));
        const std::vector<bool> found = UseDisplaySelector(c.ticks, true);
        // The boxes start unticked although every marker is shown, and keep
        // their ticks between showings.
        EXPECT_EQ(found, (first ? std::vector<bool>{false, false, false} : previous));
        EXPECT_EQ(ShownPerGroup(), c.shown);
        EXPECT_EQ(ViewButtonsDown(), (std::vector<bool>{true, true, true}));
        previous = c.ticks;
        first = false;
    }
}

TEST_F(ViewsTest, TheCloseBoxOfTheDisplaySelectorAppliesNothing)
{
    // All boxes are unticked here, yet closing without OK must leave all 41 markers shown.
    UseDisplaySelector({false, false, false}, false);
    EXPECT_EQ(ShownPerGroup(), (std::vector<std::size_t>{29, 11, 1}));
}

TEST_F(ViewsTest, TheLastControlUsedDecidesAndNeitherUpdatesTheOther)
{
    // Only the modeler box is ticked, so the LEDs are hidden while ToolButton27 stays down.
    UseDisplaySelector({false, false, true}, true);
    EXPECT_EQ(Shown(MarkerGroup::Led), 0u);
    // The view button was still down; its click puts it up and hides again.
    QTest::mouseClick(main->ToolButton27, Qt::LeftButton);
    EXPECT_EQ(Shown(MarkerGroup::Led), 0u);
    QTest::mouseClick(main->ToolButton27, Qt::LeftButton);
    EXPECT_EQ(Shown(MarkerGroup::Led), 29u);
    // The selector still shows only the modeler ticked, although the button has just shown the
    // LEDs. Pressing OK again hides them.
    EXPECT_EQ(UseDisplaySelector({false, false, true}, true), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Shown(MarkerGroup::Led), 0u);
}
