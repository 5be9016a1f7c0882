#include "windows/Tfexport.h"

#include "Brastel.h"
#include "core/Exceptions.h"
#include "core/FilePaths.h"
#include "core/FileWriter.h"
#include "core/IniFile.h"
#include "core/StrUtils.h"
#include "model/GameVersion.h"
#include "model/ItemExchange.h"
#include "ui/ClickBinding.h"
#include "ui/DialogService.h"
#include "ui/TButton.h"
#include "windows/GameLink.h"
#include "windows/KindOptions.h"
#include "windows/ItemTables.h"

#include <QCheckBox>

#include <exception>
#include <string>
#include <vector>

namespace Marlinde {

Tfexport* fexport = nullptr;

namespace {

// Raises unless the table holds every row of its kind. The cells travel as
// they stand: the engine's checks read them from the exchange file, as the
// export will.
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
    const KindOptionControls c = AddKindOptions(this, "Select items style to be exported :", false, "Export", 190);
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

namespace {

constexpr const char* kNothingExported = "\n\nNothing was exported: GP2.EXE was left as it was.";
constexpr const char* kExportedAll = "\n\nGP2.EXE holds every value exported.";

template <class E>
[[noreturn]] void Raise(E error, bool nestCause)
{
    if (nestCause) std::throw_with_nested(std::move(error));
    throw std::move(error);
}

// Runs step and gives what it returns; a failure is raised again as the same
// kind of exception with the message that retell makes of it, the failure
// itself nested as its cause where nestCause is set.
template <class Step, class Retell>
auto Retelling(Step step, Retell retell, bool nestCause)
{
    try {
        return step();
    } catch (const EConvertError& e) {
        Raise(EConvertError(retell(e)), nestCause);
    } catch (const EInOutError& e) {
        Raise(EInOutError(retell(e)), nestCause);
    } catch (const ERangeError& e) {
        Raise(ERangeError(retell(e)), nestCause);
    } catch (const EIniFileException& e) {
        Raise(EIniFileException(retell(e)), nestCause);
    } catch (const Exception& e) {
        Raise(Exception(retell(e)), nestCause);
    }
}

// A failure with note added to its message.
template <class Step>
auto AddingToFailure(const std::string& note, Step step)
{
    return Retelling(step, [&](const Exception& e) { return e.Message() + note; }, true);
}

// The failure alone: where a write fails, the engine nests it in the
// message that also says what became of the file written.
std::string FailureAlone(const Exception& error)
{
    if (!dynamic_cast<const EInOutError*>(&error)) return error.Message();
    try {
        std::rethrow_if_nested(error);
    } catch (const EInOutError& cause) {
        return cause.Message();
    } catch (...) {
    }
    return error.Message();
}

// A failure of the engine on the copy of gp2.exe told as one of gp2.exe
// itself, without what the engine says of the copy, which then goes.
template <class Step>
void NamingGp2Exe(const std::string& copy, Step step)
{
    Retelling(step,
              [&](const Exception& e) {
                  std::string message = FailureAlone(e);
                  const std::string from = "\"" + copy + "\"", to = "\"" + Gp2ExePath() + "\"";
                  for (std::size_t at = message.find(from); at != std::string::npos; at = message.find(from, at + to.size()))
                      message.replace(at, from.size(), to);
                  return message;
              },
              false);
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

    std::string lcdSkipped;
    if (lcd->isChecked() && !version) lcdSkipped = LcdSkippedMessage(Gp2ExePath(), "exported", kNothingExported);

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

    for (const Kind& k : kinds) CheckTable(k.style, k.box);
    for (const Kind& k : kinds) WriteExchangeFile(k.style);
    AddingToFailure(kNothingExported, [&] {
        for (const Kind& k : kinds) k.check(Gp2ExePath().c_str(), index);
    });
    bool whole = true;
    if (!kinds.empty()) {
        const std::string gp2 = ResolvePath(Gp2ExePath());
        const FileStamp before = StampOf(gp2);
        try {
            whole = ChangeThroughCopy(gp2, [&](const std::string& copy) {
                for (const Kind& k : kinds) NamingGp2Exe(copy, [&] { k.run(copy.c_str(), index); });
            });
        } catch (const Exception&) {
            // Only a failure once the copy has taken gp2.exe's place, as
            // the flush of its folder, leaves it exported.
            const std::exception_ptr failure = std::current_exception();
            AddingToFailure(StampOf(gp2) == before ? kNothingExported : kExportedAll,
                            [&] { std::rethrow_exception(failure); });
        }
    }
    if (!whole) {
        std::vector<const QCheckBox*> done;
        for (const Kind& k : kinds) {
            AddingToFailure(AlreadyExported(done), [&] { k.run(Gp2ExePath().c_str(), index); });
            done.push_back(k.box);
        }
    }

    const std::string exported = "Values exported to GP2.EXE succefull";
    if (lcdSkipped.empty())
        ShowMessage(exported);
    else
        ShowMessage(kinds.empty() ? lcdSkipped : exported + "\n\n" + lcdSkipped);
    Close();
}

void Tfexport::Button2Click(QObject*)
{
    Close();
}

} // namespace Marlinde
