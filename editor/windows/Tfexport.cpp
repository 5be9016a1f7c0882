#include "windows/Tfexport.h"

#include "Brastel.h"
#include "core/Exceptions.h"
#include "core/IniFile.h"
#include "core/StrUtils.h"
#include "model/GameVersion.h"
#include "model/ItemExchange.h"
#include "ui/ClickBinding.h"
#include "ui/DialogService.h"
#include "ui/TButton.h"
#include "windows/DesignControls.h"
#include "windows/GameLink.h"
#include "windows/ItemTables.h"

#include <QCheckBox>
#include <QGroupBox>

#include <exception>
#include <string>
#include <vector>

namespace Marlinde {

Tfexport* fexport = nullptr;

namespace {

// Raises unless the table holds every row of its kind and each cell that
// travels is an integer as the engine reads it.
void CheckTable(ItemStyle style, const QCheckBox* box)
{
    const ItemTable table(style);
    const exchange::Layout layout = exchange::LayoutOf(ExchangeKindOf(style));
    const std::string what = "\"" + box->text().toStdString() + "\"";
    if (table.RowCount() == 0)
        throw Exception("Nothing was exported: there are no " + what +
                        " values yet. Import them from GP2 or open a KVZ file first.");
    if (table.RowCount() < layout.rows)
        throw Exception("Nothing was exported: the " + what + " table holds " + IntToStr(table.RowCount()) +
                        " of its " + IntToStr(layout.rows) + " rows.");
    for (int row = 0; row < layout.rows; ++row)
        for (std::size_t cell = 0; cell < layout.keys.size(); ++cell) {
            const std::string text = table.Cell(row, static_cast<int>(cell));
            if (!TryStrToInt(text)) throw EConvertError(NotAnIntegerMessage(text));
        }
}

// Writes every row's cells under its section; the file on disk is complete
// when this returns.
void WriteExchangeFile(ItemStyle style)
{
    const ItemTable table(style);
    const exchange::Kind kind = ExchangeKindOf(style);
    const exchange::Layout layout = exchange::LayoutOf(kind);
    TMemIniFile file(layout.fileName);
    for (int row = 0; row < layout.rows; ++row) {
        const std::string section = exchange::SectionOf(kind, row);
        for (std::size_t cell = 0; cell < layout.keys.size(); ++cell)
            file.WriteString(section, layout.keys[cell], table.Cell(row, static_cast<int>(cell)));
    }
    file.UpdateFile();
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

namespace {

constexpr const char* kNothingExported = "\n\nNothing was exported: GP2.EXE was left as it was.";

// Runs step; a failure is raised again as the same kind of exception with
// note added to its message, the failure itself nested as its cause.
template <class Step>
void AddingToFailure(const std::string& note, Step step)
{
    try {
        step();
    } catch (const EConvertError& e) {
        std::throw_with_nested(EConvertError(e.Message() + note));
    } catch (const EInOutError& e) {
        std::throw_with_nested(EInOutError(e.Message() + note));
    } catch (const ERangeError& e) {
        std::throw_with_nested(ERangeError(e.Message() + note));
    } catch (const EIniFileException& e) {
        std::throw_with_nested(EIniFileException(e.Message() + note));
    } catch (const Exception& e) {
        std::throw_with_nested(Exception(e.Message() + note));
    }
}

// What a failure after kinds were already patched says about them.
std::string AlreadyExported(const std::vector<const QCheckBox*>& done)
{
    if (done.empty()) return kNothingExported;
    std::string names;
    for (const QCheckBox* box : done) names += (names.empty() ? "" : ", ") + ("\"" + box->text().toStdString() + "\"");
    return "\n\nAlready exported to GP2.EXE before this failure: " + names + ".";
}

} // namespace

void Tfexport::Button1Click(QObject*)
{
    const GameVersion version = DetectGameVersion(Gp2ExePath());

    // The LCD values travel only with a known edition; for a gp2.exe of any
    // other size they are left alone and the other ticked kinds go.
    std::string lcdSkipped;
    if (lcd->isChecked() && !version) lcdSkipped = LcdSkippedMessage(Gp2ExePath(), "exported");

    struct Kind {
        ItemStyle style;
        QCheckBox* box;
        double (*check)(const char*, int);
        double (*run)(const char*, int);
    };
    const int index = version.value_or(0);
    std::vector<Kind> kinds;
    if (modeler->isChecked())
        kinds.push_back({ItemStyle::Modeler, modeler, [](const char* p, int) { return CheckExportMod(p); },
                         [](const char* p, int) { return ExportMod(p); }});
    if (positions->isChecked())
        kinds.push_back({ItemStyle::Led, positions, [](const char* p, int) { return CheckExportLeds(p); },
                         [](const char* p, int) { return ExportLeds(p); }});
    if (lcd->isChecked() && version) kinds.push_back({ItemStyle::Lcd, lcd, CheckExportLcd, ExportLcd});

    // All or nothing across the ticked kinds: every table is checked, every
    // exchange file written complete and every value passed by the engine's
    // checks before gp2.exe is patched.
    for (const Kind& k : kinds) CheckTable(k.style, k.box);
    for (const Kind& k : kinds) WriteExchangeFile(k.style);
    AddingToFailure(kNothingExported, [&] {
        for (const Kind& k : kinds) k.check(Gp2ExePath().c_str(), index);
    });
    std::vector<const QCheckBox*> done;
    for (const Kind& k : kinds) {
        AddingToFailure(AlreadyExported(done), [&] { k.run(Gp2ExePath().c_str(), index); });
        done.push_back(k.box);
    }

    ShowMessage(lcdSkipped.empty() ? std::string("Values exported to GP2.EXE succefull") : lcdSkipped);
    Close();
}

void Tfexport::Button2Click(QObject*)
{
    Close();
}

} // namespace Marlinde
