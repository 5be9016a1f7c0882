/*
 * Builds the navigator window and moves one table row at a time between its ItemTable and the spin
 * fields. Choosing a kind in ComboBox2 refills ListView1 with that table's captions and enables
 * the fields that kind has. Selecting a list row sets `id`, whose change handler loads the row
 * into the fields and then places the kind's markers. Editing a field writes its cell through
 * WriteField, or through WritePrimeField for X' and Y', and moves the markers again. The
 * quick-move buttons only step the X or Y text, and the field's change handler does the write. The
 * shared loadingRow_ flag stops a load from writing back.
 */
#include "windows/Tnav.h"

#include "core/Exceptions.h"
#include "core/StrUtils.h"
#include "model/LcdScreenPos.h"
#include "ui/ClickBinding.h"
#include "ui/Guard.h"
#include "ui/TCSpinEdit.h"
#include "ui/TComboBox.h"
#include "ui/TEdit.h"
#include "ui/TListView.h"
#include "ui/TShape.h"
#include "windows/DesignControls.h"
#include "windows/ItemTables.h"
#include "windows/PlaceShapes.h"
#include "windows/Teditor.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

#include <exception>
#include <optional>

namespace Marlinde {

Tnav* nav = nullptr;

namespace {

// The combo's item order is the ItemStyle order. Callers check for the -1 of "no style" before
// converting, since -1 is no ItemStyle.
ItemStyle StyleOf(int index)
{
    return static_cast<ItemStyle>(index);
}

// The order in which a row is loaded into the fields (those its kind has).
constexpr ItemCoordinate kLoadOrder[] = {ItemCoordinate::X,      ItemCoordinate::Y,      ItemCoordinate::Height,
                                         ItemCoordinate::Width,  ItemCoordinate::XPrime, ItemCoordinate::YPrime};

// An LCD value as the navigator writes it: an integer from 0 to 255.
std::optional<int> LcdByte(const std::string& text)
{
    // For example, "12" gives 12, while "256", "-1" and "abc" all give nothing.
    const std::optional<int> value = TryStrToInt(text);
    if (value && *value >= 0 && *value <= 255) return value;
    return std::nullopt;
}

// Only LCD cells are limited to a byte. For example, "-5" is written for a LED or modeler row but
// refused for an LCD row.
bool Writable(int style, const std::string& text)
{
    if (StyleOf(style) == ItemStyle::Lcd) return LcdByte(text).has_value();
    return TryStrToInt(text).has_value();
}

QToolButton* AddSpeedButton(QWidget* parent, const char* name, int left, int top, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setArrowType(arrow);
    button->setGeometry(left, top, 23, 22);
    return button;
}

TCSpinEdit* AddSpinEdit(QWidget* parent, const char* name, int left, int top, int minValue, int maxValue)
{
    auto* field = new TCSpinEdit(parent);
    field->setObjectName(name);
    field->setGeometry(left, top, 41, 22);
    field->MinValue = minValue;
    field->MaxValue = maxValue;
    field->Increment = 1;
    return field;
}

// Sets a flag for as long as it lives, also when an exception leaves.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

} // namespace

Tnav::Tnav() : TForm("Navigator / Editor", 122, 462, Kind::ToolWindowOnTop)
{
    setObjectName("nav");
    // Three digits stay readable in the 41 pixel wide fields.
    setFont(DesignFont());
    move(648, 68);

    ImageList1.append(style()->standardIcon(QStyle::SP_FileIcon));

    Label9 = AddLabel(this, "Label9", "Item style :", 0, 8);
    ComboBox2 = new TComboBox(this);
    ComboBox2->setObjectName("ComboBox2");
    ComboBox2->setGeometry(0, 24, 121, 21);
    ComboBox2->addItems({"LEDS/GAUGES", "MODELER", "LCD/Cockpits text"});
    ComboBox2->SetEditable(true);
    // Typed text neither completes to an item nor becomes one.
    ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    ComboBox2->setCompleter(nullptr);
    // With index -1, Style() returns -1, so every handler returns early until a kind is picked;
    // the placeholder is only edit text.
    ComboBox2->SetItemIndex(-1);
    ComboBox2->setEditText("NO STYLE SELECTED");
    // The text shows from its start when it is wider than the box.
    ComboBox2->lineEdit()->setCursorPosition(0);

    Label5 = AddLabel(this, "Label5", "Selected item ID :", 0, 56);
    id = new TEdit(this);
    id->setObjectName("id");
    id->setGeometry(96, 56, 25, 13);
    id->setReadOnly(true);
    id->setFrame(false);
    // The read-only id box takes the button face colour, so it reads as a label rather than an
    // input.
    QPalette face = id->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    id->setPalette(face);
    id->SetText("0");

    ListView1 = new TListView({{"Item name :", 140}}, this);
    ListView1->setObjectName("ListView1");
    ListView1->setGeometry(0, 72, 121, 105);
    ListView1->setIconSize(QSize(16, 16));

    GroupBox1 = AddGroup(this, "GroupBox1", "Quick move", QRect(0, 184, 121, 97));
    SpeedButton1 = AddSpeedButton(GroupBox1, "SpeedButton1", 48, 16, Qt::UpArrow);
    SpeedButton2 = AddSpeedButton(GroupBox1, "SpeedButton2", 24, 40, Qt::LeftArrow);
    SpeedButton3 = AddSpeedButton(GroupBox1, "SpeedButton3", 72, 40, Qt::RightArrow);
    SpeedButton4 = AddSpeedButton(GroupBox1, "SpeedButton4", 48, 64, Qt::DownArrow);
    SpeedButton5 = AddSpeedButton(GroupBox1, "SpeedButton5", 48, 40, Qt::NoArrow);
    SpeedButton5->setEnabled(false);

    GroupBox2 = AddGroup(this, "GroupBox2", "Positions", QRect(0, 288, 121, 153));
    Label1 = AddLabel(GroupBox2, "Label1", "X :", 8, 16);
    xpos = AddSpinEdit(GroupBox2, "xpos", 8, 32, 0, 0);
    Label2 = AddLabel(GroupBox2, "Label2", "Y :", 64, 16);
    ypos = AddSpinEdit(GroupBox2, "ypos", 64, 32, 0, 0);
    Label7 = AddLabel(GroupBox2, "Label7", "X' :", 8, 56);
    // X' and Y' reach 10 so that stepping up from 9 gives the 10 that WritePrimeField carries into
    // X or Y.
    xpos2 = AddSpinEdit(GroupBox2, "xpos2", 8, 72, 0, 10);
    Label8 = AddLabel(GroupBox2, "Label8", "Y' :", 64, 56);
    ypos2 = AddSpinEdit(GroupBox2, "ypos2", 64, 72, -1, 10);
    Label3 = AddLabel(GroupBox2, "Label3", "Height :", 8, 104);
    height = AddSpinEdit(GroupBox2, "height", 8, 120, 0, 0);
    Label4 = AddLabel(GroupBox2, "Label4", "Width :", 64, 104);
    width = AddSpinEdit(GroupBox2, "width", 64, 120, 0, 0);

    Label6 = new QLabel("ACTIVATE", this);
    Label6->setObjectName("Label6");
    QFont bold = Label6->font();
    bold.setBold(true);
    Label6->setFont(bold);
    Label6->setAlignment(Qt::AlignCenter);
    Label6->setGeometry(0, 448, 121, 13);

    ComboBox2->OnChange = [this] { ComboBox2Change(ComboBox2); };
    // Both a click and a selection change load the row, so keyboard selection loads too. A click
    // on the row already selected still reloads it, through LoadSelectedRow's direct idChange
    // call.
    connect(ListView1, &QTreeWidget::itemClicked, this, [this] { RunGuarded([this] { ListView1Click(ListView1); }); });
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this,
            [this] { RunGuarded([this] { ListView1SelectItem(ListView1); }); });
    id->OnChange = [this] { idChange(id); };
    xpos->OnChange = [this] { xposChange(xpos); };
    ypos->OnChange = [this] { yposChange(ypos); };
    height->OnChange = [this] { heightChange(height); };
    width->OnChange = [this] { widthChange(width); };
    xpos2->OnChange = [this] { xpos2Change(xpos2); };
    ypos2->OnChange = [this] { ypos2Change(ypos2); };
    OnClick(SpeedButton1, [this] { SpeedButton1Click(SpeedButton1); });
    OnClick(SpeedButton4, [this] { SpeedButton4Click(SpeedButton4); });
    OnClick(SpeedButton3, [this] { SpeedButton3Click(SpeedButton3); });
    OnClick(SpeedButton2, [this] { SpeedButton2Click(SpeedButton2); });
}

int Tnav::Style() const
{
    return ComboBox2->ItemIndex();
}

// Takes the first selected item, or -1 with none selected.
int Tnav::SelectedRow() const
{
    const QList<QTreeWidgetItem*> selected = ListView1->selectedItems();
    if (selected.isEmpty()) return -1;
    return ListView1->indexOfTopLevelItem(selected.front());
}

void Tnav::MatchStyleToText()
{
    // The chosen item is the one the text names exactly; typing any other
    // text leaves no item chosen and keeps what was typed.
    const QString text = ComboBox2->currentText();
    const int named = ComboBox2->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (named == ComboBox2->ItemIndex()) return;
    QLineEdit* typed = ComboBox2->lineEdit();
    const int cursor = typed ? typed->cursorPosition() : 0;
    ComboBox2->SetItemIndex(named);
    // SetItemIndex puts the item's own text into the edit (or clears it for -1). The typed text
    // and cursor are put back so that typing goes on where it was.
    if (ComboBox2->currentText() != text) {
        ComboBox2->setEditText(text);
        if (typed) typed->setCursorPosition(cursor);
    }
}

// The list is rebuilt on every change, even when the kind stays the same, and it stays empty when
// no kind is named.
void Tnav::ComboBox2Change(QObject*)
{
    MatchStyleToText();
    ListView1->clear();
    const int s = Style();
    if (s < 0) return;
    const ItemTable table(StyleOf(s));
    for (int row = 0; row < table.RowCount(); ++row) {
        auto* item = new QTreeWidgetItem(ListView1, QStringList{QString::fromStdString(table.Caption(row))});
        item->setIcon(0, ImageList1.value(0));
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    switch (StyleOf(s)) {
    case ItemStyle::Led:
        height->setEnabled(false);
        width->setEnabled(false);
        xpos2->setEnabled(false);
        ypos2->setEnabled(false);
        // WritePrimeField returns at once outside the LCD style, so resetting X' and Y' here
        // changes the fields only, never a table.
        xpos2->SetText("0");
        ypos2->SetText("0");
        break;
    case ItemStyle::Modeler:
        height->setEnabled(true);
        width->setEnabled(true);
        xpos2->setEnabled(false);
        ypos2->setEnabled(false);
        xpos2->SetText("0");
        ypos2->SetText("0");
        break;
    case ItemStyle::Lcd:
        height->setEnabled(false);
        width->setEnabled(false);
        xpos2->setEnabled(true);
        ypos2->setEnabled(true);
        // In the LCD style X' and Y' keep whatever texts they had until a row is loaded.
        break;
    }
}

void Tnav::ListView1Click(QObject*)
{
    LoadSelectedRow();
}

void Tnav::ListView1SelectItem(QObject*)
{
    LoadSelectedRow();
}

void Tnav::LoadSelectedRow()
{
    const int row = SelectedRow();
    // Without a kind or a selection nothing loads, and id keeps the index it had.
    if (Style() < 0 || row < 0) return;
    const std::string index = IntToStr(row);
    if (id->Text() != index)
        id->SetText(index); // idChange loads the row
    else
        idChange(id); // the row that id already shows: load it all the same
}

void Tnav::idChange(QObject*)
{
    const int s = Style();
    if (s < 0) return;
    try {
        const int k = StrToInt(id->Text());
        const ItemTable table(StyleOf(s));
        {
            // While the flag is set, each field's change handler returns at once. Without it, a
            // loaded X' of "0" would borrow from X and write a changed X back into the row. The
            // scope closes before the markers are placed, so they see every loaded field.
            const FlagScope loading(loadingRow_);
            for (const ItemCoordinate coordinate : kLoadOrder)
                if (HasCoordinate(StyleOf(s), coordinate)) FieldOf(coordinate)->SetText(table.Cell(k, coordinate));
        }
        if (StyleOf(s) == ItemStyle::Lcd) {
            // Both of the LCD marker's axes are placed, left from X and X', then top from Y and
            // Y'.
            PlaceLcdMarker(true);
            PlaceLcdMarker(false);
        } else {
            PlaceShapes(StyleOf(s));
        }
    } catch (const EConvertError&) {
        // A value of the row that is no integer ends the load quietly, when
        // the markers are placed; the fields set so far keep their new
        // texts. Any other failure is no part of loading and is shown.
    }
}

TCSpinEdit* Tnav::FieldOf(ItemCoordinate coordinate) const
{
    switch (coordinate) {
    case ItemCoordinate::X: return xpos;
    case ItemCoordinate::Y: return ypos;
    case ItemCoordinate::Height: return height;
    case ItemCoordinate::Width: return width;
    case ItemCoordinate::XPrime: return xpos2;
    // YPrime breaks out of the switch, and so would any other value; both get ypos2.
    case ItemCoordinate::YPrime: break;
    }
    return ypos2;
}

void Tnav::WriteField(ItemCoordinate coordinate)
{
    if (loadingRow_) return;
    const int s = Style();
    const int row = SelectedRow();
    if (s < 0 || row < 0) return;
    // Height and Width belong to the modeler style only.
    if (!HasCoordinate(StyleOf(s), coordinate)) return;

    const std::string index = IntToStr(row);
    // id is brought to the selected row, so that k below names the row the list shows.
    if (id->Text() != index) id->SetText(index); // loads the selected row first
    const int k = StrToInt(id->Text());
    ItemTable table(StyleOf(s));
    // A row index the table no longer holds writes nothing.
    if (!table.HasRow(k)) return;

    const std::string text = FieldOf(coordinate)->Text();
    if (!Writable(s, text)) return;
    table.SetCell(k, coordinate, text);

    // In the LCD style a change of X moves the marker's left edge, and any other coordinate (Y)
    // moves its top.
    if (StyleOf(s) == ItemStyle::Lcd)
        PlaceLcdMarker(coordinate == ItemCoordinate::X);
    else
        PlaceShapes(StyleOf(s));
}

void Tnav::WritePrimeField(ItemCoordinate coordinate)
{
    if (loadingRow_) return;
    if (Style() < 0 || StyleOf(Style()) != ItemStyle::Lcd || SelectedRow() < 0) return;
    const bool horizontal = coordinate == ItemCoordinate::XPrime;
    TCSpinEdit* prime = FieldOf(coordinate);
    TCSpinEdit* whole = FieldOf(horizontal ? ItemCoordinate::X : ItemCoordinate::Y);
    // k is taken from id as it stands; unlike WriteField, this does not first bring id to the
    // selection.
    const int k = StrToInt(id->Text());

    // 10 carries into X (or Y), "0" borrows from it, while X stays a value
    // from 0 to 255. A carry or borrow from an X that holds no number fails
    // before anything is written.
    const std::optional<int> partner = TryStrToInt(whole->Text());
    if (!partner && (prime->Value() == 10 || prime->Text() == "0")) return;
    // Worked case: X=12 with X' at 10 becomes X=13, X'=1, and X'=1 is then written. With X'="0"
    // and X=12 it becomes X=11, X'=9. At X=255 no carry is made, X' stays 10, and 10 itself is
    // written.
    if (prime->Value() == 10) {
        if (partner && LcdByte(IntToStr(static_cast<long long>(*partner) + 1))) {
            whole->SetText(IntToStr(static_cast<long long>(*partner) + 1));
            prime->SetText("1");
        }
    } else if (prime->Text() == "0") {
        if (partner && LcdByte(IntToStr(static_cast<long long>(*partner) - 1))) {
            whole->SetText(IntToStr(static_cast<long long>(*partner) - 1));
            prime->SetText("9");
        }
    }

    ItemTable table(ItemStyle::Lcd);
    if (!table.HasRow(k)) return;
    const std::string text = prime->Text();
    if (!LcdByte(text)) return;
    table.SetCell(k, coordinate, text);
    PlaceLcdMarker(horizontal);
}

void Tnav::PlaceLcdMarker(bool left)
{
    // left picks the X pair and the marker's left edge; otherwise the Y pair and its top.
    TCSpinEdit* whole = left ? xpos : ypos;
    TCSpinEdit* prime = left ? xpos2 : ypos2;
    // A pair that the navigator would not write leaves the marker in place.
    if (!LcdByte(whole->Text()) || !LcdByte(prime->Text())) return;
    if (left)
        editor->lcdshp->SetLeft(LcdScreenLeft(whole->Text(), prime->Text()));
    else
        editor->lcdshp->SetTop(LcdScreenTop(whole->Text(), prime->Text()));
}

void Tnav::xposChange(QObject*)
{
    WriteField(ItemCoordinate::X);
}

void Tnav::yposChange(QObject*)
{
    WriteField(ItemCoordinate::Y);
}

void Tnav::heightChange(QObject*)
{
    WriteField(ItemCoordinate::Height);
}

void Tnav::widthChange(QObject*)
{
    WriteField(ItemCoordinate::Width);
}

void Tnav::xpos2Change(QObject*)
{
    WritePrimeField(ItemCoordinate::XPrime);
}

void Tnav::ypos2Change(QObject*)
{
    WritePrimeField(ItemCoordinate::YPrime);
}

void Tnav::QuickMove(TCSpinEdit* field, int step)
{
    const int s = Style();
    // Quick move does nothing in the LCD style or without a kind. For example, xpos "12" with step
    // -1 becomes "11", and writing it is left to the field's change handler.
    if (s < 0 || StyleOf(s) == ItemStyle::Lcd) return;
    // A text that is no integer raises here and the field stays as it is.
    field->SetText(IntToStr(static_cast<long long>(StrToInt(field->Text())) + step));
}

void Tnav::SpeedButton1Click(QObject*)
{
    QuickMove(ypos, -1);
}

void Tnav::SpeedButton4Click(QObject*)
{
    QuickMove(ypos, +1);
}

void Tnav::SpeedButton3Click(QObject*)
{
    QuickMove(xpos, +1);
}

void Tnav::SpeedButton2Click(QObject*)
{
    QuickMove(xpos, -1);
}

} // namespace Marlinde
