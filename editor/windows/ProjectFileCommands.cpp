#include "windows/ProjectFileCommands.h"

#include "core/Exceptions.h"
#include "ui/TEdit.h"
#include "windows/ItemTables.h"
#include "windows/PlaceShapes.h"
#include "windows/Tkvzinfo.h"
#include "windows/Tmain.h"

#include <QPlainTextEdit>
#include <QString>
#include <QToolButton>

namespace Marlinde {

namespace {

// The length of the continuation of a UTF-8 lead byte, or -1 for a byte
// that cannot begin a character.
int ContinuationLength(unsigned char lead)
{
    if (lead < 0x80) return 0;
    if (lead >= 0xC2 && lead <= 0xDF) return 1;
    if (lead >= 0xE0 && lead <= 0xEF) return 2;
    if (lead >= 0xF0 && lead <= 0xF4) return 3;
    return -1;
}

// Whether the second byte of a sequence is allowed after its lead byte (no
// overlong forms, no surrogates, nothing beyond U+10FFFF).
bool SecondByteFits(unsigned char lead, unsigned char second)
{
    if (second < 0x80 || second > 0xBF) return false;
    if (lead == 0xE0) return second >= 0xA0;
    if (lead == 0xED) return second <= 0x9F;
    if (lead == 0xF0) return second >= 0x90;
    if (lead == 0xF4) return second <= 0x8F;
    return true;
}

enum class Utf8Check { Valid, CutAtTheEnd, Invalid };

// Whether the bytes are UTF-8; `validLength` is the length of the part
// before a character cut off at the end, and `multiByte` tells whether a
// whole character of more than one byte was met.
Utf8Check CheckUtf8(std::string_view bytes, std::size_t& validLength, bool& multiByte)
{
    multiByte = false;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const int more = ContinuationLength(lead);
        if (more < 0) return Utf8Check::Invalid;
        for (int k = 1; k <= more; ++k) {
            if (i + k >= bytes.size()) {
                validLength = i;
                return Utf8Check::CutAtTheEnd;
            }
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            const bool fits = k == 1 ? SecondByteFits(lead, next) : next >= 0x80 && next <= 0xBF;
            if (!fits) return Utf8Check::Invalid;
        }
        if (more > 0) multiByte = true;
        i += static_cast<std::size_t>(more) + 1;
    }
    validLength = bytes.size();
    return Utf8Check::Valid;
}

void RequireFilled(const ItemTable& table, int rows)
{
    if (table.RowCount() != rows)
        throw Exception("There is nothing to save: the item tables are empty. Import the items from GP2 or load "
                        "a KVZ file first.");
}

// Clears a table, appends its rows empty, then writes one pass over the
// rows per cell.
template <std::size_t Cells>
void RefillTable(ItemStyle style, const std::vector<std::array<std::string, Cells>>& rows)
{
    ItemTable table(style);
    for (std::size_t i = 0; i < rows.size(); ++i) table.AppendRow();
    for (std::size_t cell = 0; cell < Cells; ++cell)
        for (std::size_t i = 0; i < rows.size(); ++i)
            table.SetCell(static_cast<int>(i), static_cast<int>(cell), ProjectFileText(rows[i][cell]));
}

template <std::size_t Cells>
std::vector<std::array<std::string, Cells>> TableValues(ItemStyle style)
{
    const ItemTable table(style);
    RequireFilled(table, ItemCount(style));
    std::vector<std::array<std::string, Cells>> rows(static_cast<std::size_t>(table.RowCount()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t cell = 0; cell < Cells; ++cell)
            rows[i][cell] = table.Cell(static_cast<int>(i), static_cast<int>(cell));
    return rows;
}

} // namespace

std::string ProjectFileText(std::string_view bytes)
{
    std::size_t validLength = 0;
    bool multiByte = false;
    switch (CheckUtf8(bytes, validLength, multiByte)) {
    case Utf8Check::Valid: return std::string(bytes);
    case Utf8Check::CutAtTheEnd:
        if (multiByte) return std::string(bytes.substr(0, validLength));
        break;
    case Utf8Check::Invalid: break;
    }
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())).toStdString();
}

KvzProject ProjectFromWindows()
{
    KvzProject project;
    project.leds = TableValues<2>(ItemStyle::Led);
    project.modeler = TableValues<4>(ItemStyle::Modeler);
    project.lcd = TableValues<4>(ItemStyle::Lcd);
    project.author.name = kvzinfo->name->Text();
    project.author.mail = kvzinfo->mail->Text();
    project.author.date = kvzinfo->date->Text();
    project.author.comments = kvzinfo->comments->toPlainText().toStdString();
    return project;
}

void ShowProjectInWindows(const KvzProject& project)
{
    ItemTable(ItemStyle::Led).Clear();
    ItemTable(ItemStyle::Modeler).Clear();
    ItemTable(ItemStyle::Lcd).Clear();
    RefillTable(ItemStyle::Led, project.leds);
    RefillTable(ItemStyle::Modeler, project.modeler);
    RefillTable(ItemStyle::Lcd, project.lcd);
    SetItemCaptions(ItemStyle::Lcd);

    SetItemCaptions(ItemStyle::Modeler);
    PlaceShapes(ItemStyle::Modeler);
    SetItemCaptions(ItemStyle::Led);
    PlaceShapes(ItemStyle::Led);

    main->ToolButton22->setEnabled(true);
    for (QToolButton* button : main->DataCommandButtons()) button->setEnabled(true);

    kvzinfo->name->SetText(ProjectFileText(project.author.name));
    kvzinfo->mail->SetText(ProjectFileText(project.author.mail));
    kvzinfo->date->SetText(ProjectFileText(project.author.date));
    kvzinfo->comments->setPlainText(QString::fromStdString(ProjectFileText(project.author.comments)));
}

} // namespace Marlinde
