/*
 * Imports the ticked kinds from gp2.exe in the order modeler, LEDs and gauges, then LCD. For each
 * kind, the engine's import runs on gp2.exe and the kind's table is refilled from its exchange
 * file. Its captions are then set and the main window's data commands for that kind are enabled.
 * Modeler and LED kinds also get their markers placed. The LCD is imported only when gp2.exe's
 * edition is known; otherwise the user is told it was skipped.
 */
#include "windows/Timport.h"

#include "Brastel.h"
#include "ExchangeRows.h"
#include "model/GameVersion.h"
#include "model/ItemExchange.h"
#include "ui/ClickBinding.h"
#include "ui/DialogService.h"
#include "ui/TButton.h"
#include "windows/GameLink.h"
#include "windows/KindOptions.h"
#include "windows/ItemTables.h"
#include "windows/PlaceShapes.h"
#include "windows/Tmain.h"

#include <QCheckBox>

namespace Marlinde {

Timport* import = nullptr;

namespace {

// Replaces every row of a kind's table with the rows of its exchange file,
// the texts in the cells as read.
void RefillTable(ItemStyle style)
{
    const std::vector<exchange::Row> rows = exchange::ReadRows(ExchangeKindOf(style));
    ItemTable table(style);
    // Clearing first keeps no rows from an earlier import or file, so an empty exchange file
    // leaves the table empty.
    table.Clear();
    for (const exchange::Row& cells : rows) {
        const int row = table.AppendRow();
        // Each cell goes to the column of its position in the read row.
        for (std::size_t cell = 0; cell < cells.size(); ++cell) table.SetCell(row, static_cast<int>(cell), cells[cell]);
    }
}

} // namespace

Timport::Timport() : TForm("Import options", 270, 125, Kind::ToolWindow)
{
    setObjectName("import");
    const KindOptionControls c = AddKindOptions(this, "Select items style to be imported :", true, "Import", 192);
    GroupBox1 = c.GroupBox1;
    lcd = c.lcd;
    positions = c.positions;
    modeler = c.modeler;
    CheckBox4 = c.CheckBox4;
    Button1 = c.Button1;
    Button2 = c.Button2;

    OnClick(Button1, [this] { Button1Click(Button1); });
    OnClick(Button2, [this] { Button2Click(Button2); });
}

void Timport::Button1Click(QObject*)
{
    // Detected once; only the LCD branch reads it, and an empty value stops that branch.
    const GameVersion version = DetectGameVersion(Gp2ExePath());

    if (modeler->isChecked()) {
        ImportMod(Gp2ExePath().c_str());
        // This must follow the engine's import, because it reads what that import left in the
        // exchange file.
        RefillTable(ItemStyle::Modeler);
        SetItemCaptions(ItemStyle::Modeler);
        // This runs after the refill so the markers take the new rows' positions.
        PlaceShapes(ItemStyle::Modeler);
        main->EnableDataCommands({ItemStyle::Modeler});
    }

    if (positions->isChecked()) {
        ImportLeds(Gp2ExePath().c_str());
        RefillTable(ItemStyle::Led);
        SetItemCaptions(ItemStyle::Led);
        PlaceShapes(ItemStyle::Led);
        main->EnableDataCommands({ItemStyle::Led});
    }

    if (lcd->isChecked()) {
        if (version) {
            ImportLcd(Gp2ExePath().c_str(), *version);
            RefillTable(ItemStyle::Lcd);
            SetItemCaptions(ItemStyle::Lcd);
            // The LCD has no marker per row: lcdshp follows the navigator only.
            main->EnableDataCommands({ItemStyle::Lcd});
        } else {
            // Kinds already imported above stay imported; only the LCD is left alone.
            ShowMessage(LcdSkippedMessage(Gp2ExePath(), "imported"));
        }
    }

    Close();
}

void Timport::Button2Click(QObject*)
{
    Close();
}

} // namespace Marlinde
