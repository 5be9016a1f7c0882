#include "windows/Tfexport.h"

#include "Brastel.h"
#include "core/Exceptions.h"
#include "core/IniFile.h"
#include "core/StrUtils.h"
#include "model/GameVersion.h"
#include "model/ItemCatalogue.h"
#include "ui/ClickBinding.h"
#include "ui/DialogService.h"
#include "ui/TButton.h"
#include "windows/DesignControls.h"
#include "windows/GameLink.h"
#include "windows/ItemTables.h"

#include <QCheckBox>
#include <QGroupBox>

#include <array>
#include <string>

namespace Marlinde {

Tfexport* fexport = nullptr;

namespace {

// One kind as it travels: its table, its exchange file and the keys that
// cells 0, 1, ... of a row go to.
struct ExportKind {
    ItemStyle style;
    const char* exchangeFile;
    std::array<const char*, 4> keys;
    int keyCount;
};

constexpr ExportKind kModelerKind{ItemStyle::Modeler, "Mod.ini", {"X", "Y", "H", "W"}, 4};
constexpr ExportKind kLedKind{ItemStyle::Led, "Led.ini", {"X", "Y", nullptr, nullptr}, 2};
constexpr ExportKind kLcdKind{ItemStyle::Lcd, "LCD.ini", {"X", "Y", "X'", "Y'"}, 4};

// LED<row>, except LCD text n (row n + 12), which is TEXT<n>.
std::string SectionOf(ItemStyle style, int row)
{
    if (style == ItemStyle::Lcd && row >= kLcdDataFieldCount) return "TEXT" + IntToStr(row - kLcdDataFieldCount);
    return "LED" + IntToStr(row);
}

// Raises unless the table holds every row of its kind and each cell that
// travels is an integer as the engine reads it.
void CheckTable(const ExportKind& kind, const QCheckBox* box)
{
    const ItemTable table(kind.style);
    const int rows = ItemCount(kind.style);
    const std::string what = "\"" + box->text().toStdString() + "\"";
    if (table.RowCount() == 0)
        throw Exception("Nothing was exported: there are no " + what +
                        " values yet. Import them from GP2 or open a KVZ file first.");
    if (table.RowCount() < rows)
        throw Exception("Nothing was exported: the " + what + " table holds " + IntToStr(table.RowCount()) +
                        " of its " + IntToStr(rows) + " rows.");
    for (int row = 0; row < rows; ++row)
        for (int cell = 0; cell < kind.keyCount; ++cell) {
            const std::string text = table.Cell(row, cell);
            if (!TryStrToInt(text)) throw EConvertError(NotAnIntegerMessage(text));
        }
}

// Writes every row's cells under its section; the file on disk is complete
// when this returns.
void WriteExchangeFile(const ExportKind& kind)
{
    const ItemTable table(kind.style);
    TMemIniFile exchange(kind.exchangeFile);
    for (int row = 0; row < ItemCount(kind.style); ++row) {
        const std::string section = SectionOf(kind.style, row);
        for (int cell = 0; cell < kind.keyCount; ++cell)
            exchange.WriteString(section, kind.keys[cell], table.Cell(row, cell));
    }
    exchange.UpdateFile();
}

} // namespace

Tfexport::Tfexport() : TForm("Export options", 267, 125, Kind::ToolWindow)
{
    setObjectName("fexport");
    // The dialog keeps its design size and font.
    setFont(DesignFont());

    GroupBox1 = AddGroup(this, "GroupBox1", "Select items style to be exported :", QRect(2, 2, 185, 121));
    lcd = AddOptionBox(GroupBox1, "lcd", "LCD screen data and text", 20, false);
    positions = AddOptionBox(GroupBox1, "positions", "LEDS / GAUGES positions", 44, false);
    modeler = AddOptionBox(GroupBox1, "modeler", "LEDS/GAUGES sizes (modeler)", 68, false);
    CheckBox4 = AddOptionBox(GroupBox1, "CheckBox4", "Misc. info", 92, false);

    Button1 = new TButton("Export", this, 190, 10, 75, 25);
    Button1->setObjectName("Button1");
    Button1->SetDefault(true);
    Button2 = new TButton("Cancel", this, 190, 42, 75, 25);
    Button2->setObjectName("Button2");

    OnClick(Button1, [this] { Button1Click(Button1); });
    OnClick(Button2, [this] { Button2Click(Button2); });
}

void Tfexport::Button1Click(QObject*)
{
    const GameVersion version = DetectGameVersion(Gp2ExePath());

    if (modeler->isChecked()) CheckTable(kModelerKind, modeler);
    if (positions->isChecked()) CheckTable(kLedKind, positions);
    if (lcd->isChecked()) CheckTable(kLcdKind, lcd);

    bool everyKindExported = true;
    if (modeler->isChecked()) {
        WriteExchangeFile(kModelerKind);
        ExportMod(Gp2ExePath().c_str());
    }
    if (positions->isChecked()) {
        WriteExchangeFile(kLedKind);
        ExportLeds(Gp2ExePath().c_str());
    }
    if (lcd->isChecked()) {
        if (version) {
            WriteExchangeFile(kLcdKind);
            ExportLcd(Gp2ExePath().c_str(), *version);
        } else {
            ShowMessage(LcdSkippedMessage(Gp2ExePath(), "exported"));
            everyKindExported = false;
        }
    }

    if (everyKindExported) ShowMessage("Values exported to GP2.EXE succefull");
    Close();
}

void Tfexport::Button2Click(QObject*)
{
    Close();
}

} // namespace Marlinde
