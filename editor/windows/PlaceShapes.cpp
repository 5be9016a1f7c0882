#include "windows/PlaceShapes.h"

#include "core/StrUtils.h"
#include "ui/TShape.h"
#include "windows/ItemTables.h"
#include "windows/Teditor.h"
#include "windows/ZoomView.h"

namespace Marlinde {

void PlaceShapes(ItemStyle style)
{
    if (style == ItemStyle::Lcd) return;
    const ItemTable table(style);
    if (style == ItemStyle::Led) {
        for (int row = 0; row < kLedItemCount && table.HasRow(row); ++row) {
            TShape* marker = editor->Marker(style, row);
            marker->SetTop(ToEditorView(StrToInt(table.Cell(row, 1))));
            marker->SetLeft(ToEditorView(StrToInt(table.Cell(row, 0))));
        }
        return;
    }
    for (const int row : ModelerRowsWithMarker) {
        if (!table.HasRow(row)) continue;
        TShape* marker = editor->Marker(style, row);
        marker->SetTop(ToEditorView(StrToInt(table.Cell(row, 0))));
        marker->SetLeft(ToEditorView(StrToInt(table.Cell(row, 1))));
        marker->SetHeight(ToEditorView(StrToInt(table.Cell(row, 2))));
        marker->SetWidth(ToEditorView(StrToInt(table.Cell(row, 3))));
    }
}

} // namespace Marlinde
