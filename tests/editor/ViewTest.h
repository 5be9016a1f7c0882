#pragma once
// What the tests of the views, the zoom, the components preview and the
// About window share: tables filled from a rule, a cockpit picture whose
// every pixel tells where it lies, and the zoom buttons.
#include "GuiTest.h"

#include "model/ItemCatalogue.h"
#include "ui/TImage.h"
#include "windows/ItemTables.h"
#include "windows/Teditor.h"
#include "windows/Tmain.h"

#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <string>
#include <vector>

namespace ViewTest {

// A full table whose row i holds the texts made by `cells`, with the
// catalogue's captions.
inline void Fill(ItemStyle style, const std::function<std::vector<std::string>(int)>& cells)
{
    Marlinde::ItemTable table(style);
    table.Clear();
    for (int row = 0; row < ItemCount(style); ++row) {
        table.AppendRow();
        const std::vector<std::string> texts = cells(row);
        for (std::size_t cell = 0; cell < texts.size(); ++cell) table.SetCell(row, static_cast<int>(cell), texts[cell]);
    }
    Marlinde::SetItemCaptions(style);
}

inline std::vector<std::vector<std::string>> Cells(ItemStyle style)
{
    const Marlinde::ItemTable table(style);
    std::vector<std::vector<std::string>> rows;
    for (int row = 0; row < table.RowCount(); ++row) {
        rows.emplace_back();
        for (int cell = 0; cell < table.CellCount(); ++cell) rows.back().push_back(table.Cell(row, cell));
    }
    return rows;
}

// The colour of the cockpit picture at (x, y): red and green the low bytes
// of x and y, blue their high bits, so that no two pixels are alike.
inline QRgb PixelAt(int x, int y)
{
    return qRgb(x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8));
}

inline QPixmap CockpitPicture(int width = 640, int height = 480)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, PixelAt(x, y));
    return QPixmap::fromImage(image);
}

inline void ZoomIn()
{
    QTest::mouseClick(Marlinde::main->ToolButton24, Qt::LeftButton);
}

inline void ZoomOut()
{
    QTest::mouseClick(Marlinde::main->ToolButton23, Qt::LeftButton);
}

} // namespace ViewTest
