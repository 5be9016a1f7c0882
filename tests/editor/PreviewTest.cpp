// The components preview: its list filled once from the modeler table, and
// the pixels of the cockpit picture that a clicked row's rectangle covers,
// taken from the picture in memory at every zoom, whatever "tmp.bmp" holds.
#include "ViewTest.h"

#include "support/FileSizeLimit.h"
#include "support/TestDirectory.h"
#include "ui/TButton.h"
#include "ui/TListView.h"
#include "windows/Tpreviewcpn.h"

#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

using namespace Marlinde;
using namespace ViewTest;

namespace {

class PreviewTest : public WindowsTest {
protected:
    // Opens the preview from the menu, runs `act` while it is up, then
    // closes it with its "Close" button.
    static void WhileOpen(const std::function<void()>& act)
    {
        bool ran = false;
        WhenModal([&](QWidget* modal) {
            EXPECT_EQ(modal, previewcpn);
            act();
            ran = true;
            QTest::mouseClick(previewcpn->Button1, Qt::LeftButton);
        });
        main->Cockpitsmanager1->trigger();
        EXPECT_TRUE(ran);
        EXPECT_FALSE(previewcpn->isVisible());
    }

    // A modeler table whose row `row` holds the four values and every other
    // row "0".
    static void FillWithRow(int row, std::vector<std::string> values)
    {
        Fill(ItemStyle::Modeler, [&](int r) { return r == row ? values : std::vector<std::string>(4, "0"); });
    }

    static void ClickRow(int row)
    {
        QTreeWidgetItem* item = previewcpn->ListView1->topLevelItem(row);
        ASSERT_NE(item, nullptr);
        previewcpn->ListView1->scrollToItem(item);
        QTest::mouseClick(previewcpn->ListView1->viewport(), Qt::LeftButton, {},
                          previewcpn->ListView1->visualItemRect(item).center());
    }

    static QImage Preview() { return previewcpn->Image1->Picture().toImage(); }

    // The preview shows the picture's width x height pixels at (left, top).
    static void ExpectShows(int left, int top, int width, int height)
    {
        EXPECT_EQ(previewcpn->Image1->size(), QSize(width, height));
        const QImage preview = Preview();
        ASSERT_EQ(preview.size(), QSize(width, height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(preview.pixel(x, y), PixelAt(left + x, top + y)) << x << "," << y;
    }
};

} // namespace

TEST_F(PreviewTest, TheListIsFilledOnceWithTheModelerCaptions)
{
    // Before any item data the list is empty, and a click into it changes
    // nothing.
    WhileOpen([] {
        EXPECT_EQ(previewcpn->ListView1->topLevelItemCount(), 0);
        QTest::mouseClick(previewcpn->ListView1->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_EQ(previewcpn->Image1->size(), QSize(105, 105));
        EXPECT_TRUE(previewcpn->Image1->Picture().isNull());
    });

    Fill(ItemStyle::Modeler, [](int) { return std::vector<std::string>(4, "1"); });
    for (int opening = 0; opening < 2; ++opening) {
        WhileOpen([] {
            TListView* list = previewcpn->ListView1;
            ASSERT_EQ(list->topLevelItemCount(), kModelerItemCount);
            for (int row = 0; row < kModelerItemCount; ++row) {
                SCOPED_TRACE(row);
                EXPECT_EQ(list->topLevelItem(row)->text(0).toStdString(), ModelerItemNames[static_cast<std::size_t>(row)]);
                EXPECT_EQ(list->topLevelItem(row)->icon(0).cacheKey(), main->ImageList1[22].cacheKey());
            }
            EXPECT_EQ(list->topLevelItem(0)->text(0), "Driving help");
            EXPECT_EQ(list->topLevelItem(21)->text(0), "Black flag logo");
        });
    }
}

TEST_F(PreviewTest, AClickedRowShowsItsRectangleOfThePicture)
{
    editor->Image1->SetPicture(CockpitPicture());
    // First value (top), second value (left), height, width.
    const struct {
        int row;
        std::vector<std::string> values;
        int left, top, width, height;
    } cases[] = {
        {8, {"104", "256", "9", "9"}, 256, 104, 9, 9},
        {15, {"300", "10", "20", "50"}, 10, 300, 50, 20},   // "Car damage 5", no marker of its own
        {0, {"0", "0", "480", "640"}, 0, 0, 640, 480},
        {21, {"479", "639", "1", "1"}, 639, 479, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        FillWithRow(c.row, c.values);
        previewcpn->ListView1->clear();
        WhileOpen([&] {
            ClickRow(c.row);
            ExpectShows(c.left, c.top, c.width, c.height);
            EXPECT_EQ(previewcpn->Image1->pos(), QPoint(0, 0));
            EXPECT_FALSE(previewcpn->Image1->Stretch());
        });
    }
}

TEST_F(PreviewTest, AZeroSizeShowsNothing)
{
    editor->Image1->SetPicture(CockpitPicture());
    FillWithRow(3, {"10", "10", "0", "12"});
    WhileOpen([] {
        ClickRow(3);
        EXPECT_EQ(previewcpn->Image1->size(), QSize(12, 0));
        EXPECT_TRUE(previewcpn->Image1->Picture().isNull());
    });
}

TEST_F(PreviewTest, TheSamePixelsAtEveryZoom)
{
    editor->Image1->SetPicture(CockpitPicture());
    FillWithRow(8, {"104", "256", "9", "9"});
    ZoomIn();
    ZoomIn();
    WhileOpen([] {
        ClickRow(8);
        ExpectShows(256, 104, 9, 9);
    });
}

TEST_F(PreviewTest, APreviewLeavesTheEditorsWholePictureInTmpBmp)
{
    editor->Image1->SetPicture(CockpitPicture());
    FillWithRow(1, {"5", "6", "7", "8"});
    WhileOpen([] { ClickRow(1); });
    const QImage saved("tmp.bmp");
    ASSERT_EQ(saved.size(), QSize(640, 480));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), CockpitPicture().toImage().convertToFormat(QImage::Format_RGB32));
}

TEST_F(PreviewTest, AFailedWriteOfTmpBmpLeavesTheOldOneWhole)
{
    QImage old(64, 48, QImage::Format_RGB32);
    old.fill(Qt::red);
    ASSERT_TRUE(old.save("tmp.bmp", "BMP"));
    const std::string before = TestDirectory::ReadFile("tmp.bmp");
    editor->Image1->SetPicture(CockpitPicture());
    FillWithRow(1, {"5", "6", "7", "8"});
    {
        // A full disk half way through the new bitmap.
        FileSizeLimit limit(before.size() + 1000);
        WhileOpen([] {
            ClickRow(1);
            ExpectShows(6, 5, 8, 7);
        });
    }
    EXPECT_TRUE(TestDirectory::ReadFile("tmp.bmp") == before);
}

TEST_F(PreviewTest, AStaleTmpBmpIsNeverShown)
{
    QImage stale(640, 480, QImage::Format_RGB32);
    stale.fill(Qt::red);
    ASSERT_TRUE(stale.save("tmp.bmp", "BMP"));
    FillWithRow(2, {"0", "0", "4", "4"});

    // Without a picture in the editor the preview stays empty and the file
    // is left alone.
    WhileOpen([] {
        ClickRow(2);
        EXPECT_TRUE(previewcpn->Image1->Picture().isNull());
    });
    EXPECT_EQ(QImage("tmp.bmp").pixel(0, 0), qRgb(255, 0, 0));

    // A "tmp.bmp" that cannot be written does not keep the editor's picture
    // from the preview.
    ASSERT_TRUE(QFile::remove("tmp.bmp"));
    ASSERT_TRUE(QDir().mkdir("tmp.bmp"));
    editor->Image1->SetPicture(CockpitPicture());
    WhileOpen([] {
        ClickRow(2);
        ExpectShows(0, 0, 4, 4);
    });
}

TEST_F(PreviewTest, ValuesThatAreNoIntegerOrOutOfRangeNeverBreakThePreview)
{
    editor->Image1->SetPicture(CockpitPicture());
    const int limit = Tpreviewcpn::kPreviewSizeLimit;
    const struct {
        std::vector<std::string> values;   // top, left, height, width
        QSize size;                        // of the preview control; empty picture when 0 x 0 is not asked
        bool empty;
    } cases[] = {
        {{"12a", "10", "5", "5"}, {105, 105}, true},
        {{"10", "", "5", "5"}, {105, 105}, true},
        {{"10", "10", "5", "99999999999"}, {105, 105}, true},
        {{"10", "10", "-5", "5"}, {5, 0}, true},
        {{"10", "10", "2147483647", "2147483647"}, {limit, limit}, false},
        {{"-2147483648", "2147483647", "8", "8"}, {8, 8}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.values));
        FillWithRow(4, c.values);
        previewcpn->Image1->resize(105, 105);
        WhileOpen([&] {
            ClickRow(4);
            EXPECT_EQ(previewcpn->Image1->size(), c.size);
            EXPECT_EQ(previewcpn->Image1->Picture().isNull(), c.empty);
        });
    }
}

TEST_F(PreviewTest, WhereTheRectangleLeavesThePictureThePreviewIsBlack)
{
    editor->Image1->SetPicture(CockpitPicture());
    FillWithRow(5, {"-2", "636", "4", "6"});
    WhileOpen([] {
        ClickRow(5);
        const QImage preview = Preview();
        ASSERT_EQ(preview.size(), QSize(6, 4));
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x) {
                const bool inside = y >= 2 && x < 4;
                EXPECT_EQ(preview.pixel(x, y), inside ? PixelAt(636 + x, y - 2) : qRgb(0, 0, 0)) << x << "," << y;
            }
    });
}

TEST_F(PreviewTest, OnlyAMouseClickOnARowPreviewsIt)
{
    editor->Image1->SetPicture(CockpitPicture());
    Fill(ItemStyle::Modeler, [](int row) { return std::vector<std::string>{"1", std::to_string(row), "3", "3"}; });
    WhileOpen([] {
        ClickRow(2);
        ExpectShows(2, 1, 3, 3);
        // The arrow key moves the selection without a preview.
        QTest::keyClick(previewcpn->ListView1, Qt::Key_Down);
        EXPECT_EQ(previewcpn->ListView1->currentItem(), previewcpn->ListView1->topLevelItem(3));
        ExpectShows(2, 1, 3, 3);
        ClickRow(3);
        ExpectShows(3, 1, 3, 3);
    });
}
