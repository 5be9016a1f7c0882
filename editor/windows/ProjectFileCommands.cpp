/*
 * Moves a project between the model struct KvzProject and the windows. ProjectFromWindows reads
 * every cell of the three tables as text, plus the four author fields, and checks the result
 * before returning it. ShowProjectInWindows clears and refills the tables, then sets captions and
 * places markers from the new values. Last, it enables the data commands and fills the author
 * dialog.
 */
#include "windows/ProjectFileCommands.h"

#include "core/Exceptions.h"
#include "ui/TEdit.h"
#include "windows/ItemTables.h"
#include "windows/PlaceShapes.h"
#include "windows/Tkvzinfo.h"
#include "windows/Tmain.h"

#include <QPlainTextEdit>
#include <QString>

namespace Marlinde {

namespace {

// Clears a table, appends its rows empty, then writes one pass over the
// rows per cell.
template <std::size_t Cells>
void RefillTable(ItemStyle style, const std::vector<std::array<std::string, Cells>>& rows)
{
    // The table must already be empty: rows are appended and then written from index 0, so
    // leftover rows would make row i differ from rows[i].
    ItemTable table(style);
    for (std::size_t i = 0; i < rows.size(); ++i) table.AppendRow();
    // Cells is the column count fixed by the project's array type, 2 for LEDs and 4 for the
    // modeler and the LCD.
    for (std::size_t cell = 0; cell < Cells; ++cell)
        for (std::size_t i = 0; i < rows.size(); ++i)
            table.SetCell(static_cast<int>(i), static_cast<int>(cell), rows[i][cell]);
}

template <std::size_t Cells>
std::vector<std::array<std::string, Cells>> TableValues(ItemStyle style)
{
    const ItemTable table(style);
    // The row count comes from the table, so an empty table gives an empty vector, which
    // CheckKvzProjectFilled then judges.
    std::vector<std::array<std::string, Cells>> rows(static_cast<std::size_t>(table.RowCount()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t cell = 0; cell < Cells; ++cell)
            rows[i][cell] = table.Cell(static_cast<int>(i), static_cast<int>(cell));
    return rows;
}

} // namespace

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
    // The check runs after every field has been read; when it raises, no project reaches the
    // caller.
    CheckKvzProjectFilled(project);
    return project;
}

void ShowProjectInWindows(const KvzProject& project)
{
    // All three tables are cleared before any refill, because RefillTable appends rows and indexes
    // from 0.
    ItemTable(ItemStyle::Led).Clear();
    ItemTable(ItemStyle::Modeler).Clear();
    ItemTable(ItemStyle::Lcd).Clear();
    RefillTable(ItemStyle::Led, project.leds);
    RefillTable(ItemStyle::Modeler, project.modeler);
    RefillTable(ItemStyle::Lcd, project.lcd);
    // Captions are set after the values, from the refilled cells; the LCD has no markers, so it
    // only gets captions.
    SetItemCaptions(ItemStyle::Lcd);

    SetItemCaptions(ItemStyle::Modeler);
    // PlaceShapes reads the cells just written. If a cell is not an integer it raises here, after
    // the tables are refilled but before the commands are enabled and the author fields are
    // filled.
    PlaceShapes(ItemStyle::Modeler);
    SetItemCaptions(ItemStyle::Led);
    PlaceShapes(ItemStyle::Led);

    main->EnableDataCommands({ItemStyle::Led, ItemStyle::Modeler, ItemStyle::Lcd});

    kvzinfo->name->SetText(project.author.name);
    kvzinfo->mail->SetText(project.author.mail);
    kvzinfo->date->SetText(project.author.date);
    kvzinfo->comments->setPlainText(QString::fromStdString(project.author.comments));
}

} // namespace Marlinde
