#pragma once
// The editor window "Editor": an MDI child of the main window whose client
// area shows the cockpit picture and, above it, one marker per item that has
// a place of its own: 29 LED and gauge markers (white), 11 modeler markers
// (teal) and the LCD marker lcdshp (red). The LED, gauge and modeler
// markers are dragged with the left mouse button; every step of a drag
// writes the marker's position into its table row and the main window's
// status bar. MarkerTable (model/MarkerTable.h) gives each marker's name,
// kind, row, design bounds and hint; the window creates the markers from it.
//
// Positions are those of the scroll box's canvas, whose corner is the
// picture's corner whether or not the box is scrolled.
#include "model/ItemCatalogue.h"
#include "ui/ShiftState.h"

#include <QColor>
#include <QWidget>

#include <cstddef>
#include <string>
#include <vector>

struct MarkerEntry;
class QMdiSubWindow;
class TImage;
class TScrollBox;
class TShape;

namespace Marlinde {

enum class TCloseAction { caNone, caHide, caFree, caMinimize };

class Teditor : public QWidget {
public:
    explicit Teditor(QWidget* parent = nullptr);

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    // The frame inside the main window's client area.
    QMdiSubWindow* Frame() const;
    // Sets the size of the client area (and so of the frame around it).
    void SetClientSize(int width, int height);

    // The marker of a table row (ItemShapeMap), or nullptr when it has none.
    TShape* Marker(ItemStyle style, int row) const;
    // The 40 draggable markers and lcdshp, in creation (stacking) order.
    std::vector<TShape*> AllMarkers() const;

    TScrollBox* ScrollBox1;
    TImage* Image1;
    TShape* help1;
    TShape* help2;
    TShape* help3;
    TShape* help4;
    TShape* help5;
    TShape* help6;
    TShape* gear;
    TShape* ghelp;
    TShape* rev1;
    TShape* rev2;
    TShape* rev3;
    TShape* rev4;
    TShape* prob1;
    TShape* prob2;
    TShape* prob3;
    TShape* prob4;
    TShape* op1;
    TShape* op2;
    TShape* op3;
    TShape* op4;
    TShape* op5;
    TShape* incar;
    TShape* ops;
    TShape* pitled;
    TShape* det1;
    TShape* det2;
    TShape* det3;
    TShape* damage;
    TShape* help7;
    TShape* mgearh;
    TShape* mgear;
    TShape* mreal;
    TShape* mflag;
    TShape* mhelp;
    TShape* mpit;
    TShape* mdiflvl;
    TShape* mled;
    TShape* mdet;
    TShape* mlcd;
    TShape* mreplay;
    TShape* lcdshp;

    void FormClose(QObject* Sender, TCloseAction& Action);

    void help1MouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void help1MouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void help2MouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void help2MouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void help3MouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void help3MouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void help4MouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void help4MouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void help5MouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void help5MouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void help6MouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void help6MouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void gearMouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void gearMouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void ghelpMouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void ghelpMouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void rev1MouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void rev1MouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void rev2MouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void rev2MouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void rev3MouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void rev3MouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void rev4MouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void rev4MouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void prob1MouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void prob1MouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void prob2MouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void prob2MouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void prob3MouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void prob3MouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void prob4MouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void prob4MouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void op1MouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void op1MouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void op2MouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void op2MouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void op3MouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void op3MouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void op4MouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void op4MouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void op5MouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void op5MouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void incarMouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void incarMouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void opsMouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void opsMouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void pitledMouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void pitledMouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void det1MouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void det1MouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void det2MouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void det2MouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void det3MouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void det3MouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void damageMouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void damageMouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void help7MouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void help7MouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void mgearhMouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void mgearhMouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void mgearMouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void mgearMouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void mrealMouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void mrealMouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void mflagMouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void mflagMouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void mhelpMouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void mhelpMouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void mpitMouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void mpitMouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void mdiflvlMouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void mdiflvlMouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void mledMouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void mledMouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void mdetMouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void mdetMouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void mlcdMouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void mlcdMouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void mreplayMouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void mreplayMouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

protected:
    // Runs FormClose; a close it refuses is ignored.
    void closeEvent(QCloseEvent* event) override;

private:
    // The drag and the release step of the marker at that index of
    // MarkerTable, whose kind and row they take from there.
    void DragStep(std::size_t marker, TShiftState shift, int x, int y);
    void ReleaseStep(std::size_t marker);
    TShape* AddMarker(const MarkerEntry& design);
};

extern Teditor* editor;

// The client area of the window's design, which it has whenever the zoom is
// 100 percent.
inline constexpr int kEditorClientWidth = 640;
inline constexpr int kEditorClientHeight = 480;

// The fill colours of the markers.
inline const QColor kLedMarkerColour{255, 255, 255};
inline const QColor kModelerMarkerColour{0, 128, 128};
inline const QColor kDraggedMarkerColour{0, 128, 0};
inline const QColor kLcdMarkerColour{255, 0, 0};

// The fill of a kind's markers while they are not dragged.
inline const QColor& MarkerColour(ItemStyle kind)
{
    switch (kind) {
    case ItemStyle::Led: return kLedMarkerColour;
    case ItemStyle::Modeler: return kModelerMarkerColour;
    case ItemStyle::Lcd: break;
    }
    return kLcdMarkerColour;
}

} // namespace Marlinde
