#pragma once
// The navigator "Navigator / Editor": a tool window that stays on top,
// visible from the start, in which one item at a time is edited by typing
// or stepping numbers. ComboBox2 chooses the kind (its item index is the
// ItemStyle, -1 while none is chosen), ListView1 lists that kind's table
// captions, `id` shows the index of the row being edited, and the six spin
// edits show and write its values: xpos X and ypos Y for every kind,
// height and width for the modeler, xpos2 X' and ypos2 Y' for the LCD.
// Each value lies in the cell that ItemCell (model/ItemCoordinates.h) gives
// for the kind, so X is always the horizontal value and Y the vertical one
// (a modeler row's cell 1 and cell 0). Every change
// of a field writes the row at once and moves the markers of the kind; in
// the LCD style X' and Y' carry into X and Y at 10 and borrow from them at
// 0, and the LCD marker lcdshp stands at LcdScreenPos.
//
// What the navigator keeps sound:
// - Selecting a row in the list, by click or by keyboard, loads that row
//   into the fields, so a field never holds a value of another row when it
//   is written.
// - A field's text is written into its cell only when it is an integer (in
//   the LCD style, one from 0 to 255); any other text, such as the empty
//   text or a lone "-" while a number is typed, stays in the field only,
//   without a message. A carry or borrow that would take X or Y out of 0 to
//   255 is not made.
//
// The state is that of the controls; the window keeps no data of its own.
// The zoom commands disable and hide the window and relabel Label6.
//
// The fields `height` and `width` hide QWidget::height() and width() in
// this class; reach the window's size through QWidget:: or its geometry.
#include "model/ItemCoordinates.h"
#include "ui/TForm.h"

#include <QIcon>
#include <QList>

class QGroupBox;
class QLabel;
class QToolButton;
class TCSpinEdit;
class TComboBox;
class TEdit;
class TListView;

namespace Marlinde {

class Tnav : public TForm {
public:
    Tnav();

    // The small pictures of ListView1's rows (every row shows picture 0).
    QList<QIcon> ImageList1;

    QLabel* Label9;           // "Item style :"
    TComboBox* ComboBox2;     // "LEDS/GAUGES", "MODELER", "LCD/Cockpits text"
    QLabel* Label5;           // "Selected item ID :"
    TEdit* id;                // read-only; the index of the row being edited
    TListView* ListView1;     // "Item name :"; list row i is table row i
    QGroupBox* GroupBox1;     // "Quick move"
    QToolButton* SpeedButton1;   // up: Y - 1
    QToolButton* SpeedButton2;   // left: X - 1
    QToolButton* SpeedButton3;   // right: X + 1
    QToolButton* SpeedButton4;   // down: Y + 1
    QToolButton* SpeedButton5;   // centre of the cross, disabled
    QGroupBox* GroupBox2;     // "Positions"
    QLabel* Label1;           // "X :"
    TCSpinEdit* xpos;
    QLabel* Label2;           // "Y :"
    TCSpinEdit* ypos;
    QLabel* Label7;           // "X' :"
    TCSpinEdit* xpos2;        // 0 ... 10
    QLabel* Label8;           // "Y' :"
    TCSpinEdit* ypos2;        // -1 ... 10
    QLabel* Label3;           // "Height :"
    TCSpinEdit* height;
    QLabel* Label4;           // "Width :"
    TCSpinEdit* width;
    QLabel* Label6;           // "ACTIVATE"; the zoom commands relabel it

    void ComboBox2Change(QObject* Sender);
    void ListView1Click(QObject* Sender);
    void ListView1SelectItem(QObject* Sender);
    void idChange(QObject* Sender);
    void xposChange(QObject* Sender);
    void yposChange(QObject* Sender);
    void heightChange(QObject* Sender);
    void widthChange(QObject* Sender);
    void xpos2Change(QObject* Sender);
    void ypos2Change(QObject* Sender);
    void SpeedButton1Click(QObject* Sender);
    void SpeedButton4Click(QObject* Sender);
    void SpeedButton3Click(QObject* Sender);
    void SpeedButton2Click(QObject* Sender);

private:
    int Style() const;
    int SelectedRow() const;
    void MatchStyleToText();
    void LoadSelectedRow();
    // The field that shows a coordinate.
    TCSpinEdit* FieldOf(ItemCoordinate coordinate) const;
    // X, Y, Height or Width.
    void WriteField(ItemCoordinate coordinate);
    // X' or Y'.
    void WritePrimeField(ItemCoordinate coordinate);
    void PlaceLcdMarker(bool left);
    void QuickMove(TCSpinEdit* field, int step);

    // True while a row is being loaded into the fields: the fields' change
    // handlers then write nothing.
    bool loadingRow_ = false;
};

extern Tnav* nav;

} // namespace Marlinde
