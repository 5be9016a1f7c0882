#include "windows/Timport.h"

#include "Brastel.h"
#include "ExchangeRows.h"
#include "model/GameVersion.h"
#include "model/ItemExchange.h"
#include "ui/ClickBinding.h"
#include "ui/DialogService.h"
#include "ui/TButton.h"
#include "windows/DesignControls.h"
#include "windows/GameLink.h"
#include "windows/ItemTables.h"
#include "windows/PlaceShapes.h"
#include "windows/Tmain.h"

#include <QCheckBox>
#include <QGroupBox>

namespace Marlinde {

Timport* import = nullptr;

namespace {

// Replaces every row of a kind's table with the rows of its exchange file,
// the texts in the cells as read.
void RefillTable(ItemStyle style)
{
    const std::vector<exchange::Row> rows = exchange::ReadRows(ExchangeKindOf(style));
    ItemTable table(style);
    table.Clear();
    for (const exchange::Row& cells : rows) {
        const int row = table.AppendRow();
        for (std::size_t cell = 0; cell < cells.size(); ++cell) table.SetCell(row, static_cast<int>(cell), cells[cell]);
    }
}

} // namespace

Timport::Timport() : TForm("Import options", 270, 125, Kind::ToolWindow)
{
    setObjectName("import");
    // The dialog keeps its design size and font.
    setFont(DesignFont());

    GroupBox1 = AddGroup(this, "GroupBox1", "Select items style to be imported :", QRect(2, 2, 185, 121));
    lcd = AddOptionBox(GroupBox1, "lcd", "LCD screen data and text", 20, true);
    positions = AddOptionBox(GroupBox1, "positions", "LEDS / GAUGES positions", 44, true);
    modeler = AddOptionBox(GroupBox1, "modeler", "LEDS/GAUGES sizes (modeler)", 68, true);
    CheckBox4 = AddOptionBox(GroupBox1, "CheckBox4", "Misc. info", 92, false);

    Button1 = new TButton("Import", this, 192, 10, 75, 25);
    Button1->setObjectName("Button1");
    Button1->SetDefault(true);
    Button2 = new TButton("Cancel", this, 192, 42, 75, 25);
    Button2->setObjectName("Button2");

    OnClick(Button1, [this] { Button1Click(Button1); });
    OnClick(Button2, [this] { Button2Click(Button2); });
}

void Timport::Button1Click(QObject*)
{
    const GameVersion version = DetectGameVersion(Gp2ExePath());

    if (modeler->isChecked()) {
        ImportMod(Gp2ExePath().c_str());
        RefillTable(ItemStyle::Modeler);
        SetItemCaptions(ItemStyle::Modeler);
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
