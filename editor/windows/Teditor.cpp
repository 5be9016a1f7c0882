/*
 * Builds the editor window: a fixed-size client area with a scroll box that holds the cockpit
 * picture and one marker shape for each MarkerTable entry. A constexpr table links each entry to
 * its member pointer and its pair of mouse handlers, and a compile-time check keeps it in step
 * with MarkerTable, so construction, row lookup and dragging can all work by index. Dragging a
 * marker with the left button moves it by the mouse offset, writes its picture position into its
 * table row when that row exists, and shows the position in the status bar. Releasing the mouse
 * button gives the marker back its kind's colour.
 */
#include "windows/Teditor.h"

#include "core/StrUtils.h"
#include "model/ItemCoordinates.h"
#include "model/MarkerTable.h"
#include "ui/TImage.h"
#include "ui/TScrollBox.h"
#include "ui/TShape.h"
#include "ui/TStatusBar.h"
#include "windows/ItemTables.h"
#include "windows/Tmain.h"
#include "windows/ZoomView.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include <iterator>
#include <string_view>

namespace Marlinde {

// Nothing in this file assigns it; it starts as null.
Teditor* editor = nullptr;

namespace {

using MoveHandler = void (Teditor::*)(QObject*, TShiftState, int, int);
using UpHandler = void (Teditor::*)(QObject*, TMouseButton, TShiftState, int, int);

// The window's member and pointer handlers of each marker, in the order of
// MarkerTable. lcdshp has no handlers.
struct MarkerControl {
    // Must equal the MarkerTable name at the same index; ControlsFollowTheMarkerTable checks this.
    std::string_view name;
    // Points to the Teditor field that receives the shape, so one loop can fill all 41 members.
    TShape* Teditor::*shape;
    // Null for a marker that cannot be dragged, as with lcdshp.
    MoveHandler move;
    UpHandler up;
};

// The index in this array is the MarkerTable index used by Marker, DragStep and ReleaseStep, so
// entries can be neither reordered nor left out here alone.
constexpr MarkerControl kMarkerControls[] = {
    {"help1", &Teditor::help1, &Teditor::help1MouseMove, &Teditor::help1MouseUp},
    {"help2", &Teditor::help2, &Teditor::help2MouseMove, &Teditor::help2MouseUp},
    {"help3", &Teditor::help3, &Teditor::help3MouseMove, &Teditor::help3MouseUp},
    {"help4", &Teditor::help4, &Teditor::help4MouseMove, &Teditor::help4MouseUp},
    {"help5", &Teditor::help5, &Teditor::help5MouseMove, &Teditor::help5MouseUp},
    {"help6", &Teditor::help6, &Teditor::help6MouseMove, &Teditor::help6MouseUp},
    {"gear", &Teditor::gear, &Teditor::gearMouseMove, &Teditor::gearMouseUp},
    {"ghelp", &Teditor::ghelp, &Teditor::ghelpMouseMove, &Teditor::ghelpMouseUp},
    {"rev1", &Teditor::rev1, &Teditor::rev1MouseMove, &Teditor::rev1MouseUp},
    {"rev2", &Teditor::rev2, &Teditor::rev2MouseMove, &Teditor::rev2MouseUp},
    {"rev3", &Teditor::rev3, &Teditor::rev3MouseMove, &Teditor::rev3MouseUp},
    {"rev4", &Teditor::rev4, &Teditor::rev4MouseMove, &Teditor::rev4MouseUp},
    {"prob1", &Teditor::prob1, &Teditor::prob1MouseMove, &Teditor::prob1MouseUp},
    {"prob2", &Teditor::prob2, &Teditor::prob2MouseMove, &Teditor::prob2MouseUp},
    {"prob3", &Teditor::prob3, &Teditor::prob3MouseMove, &Teditor::prob3MouseUp},
    {"prob4", &Teditor::prob4, &Teditor::prob4MouseMove, &Teditor::prob4MouseUp},
    {"op1", &Teditor::op1, &Teditor::op1MouseMove, &Teditor::op1MouseUp},
    {"op2", &Teditor::op2, &Teditor::op2MouseMove, &Teditor::op2MouseUp},
    {"op3", &Teditor::op3, &Teditor::op3MouseMove, &Teditor::op3MouseUp},
    {"op4", &Teditor::op4, &Teditor::op4MouseMove, &Teditor::op4MouseUp},
    {"op5", &Teditor::op5, &Teditor::op5MouseMove, &Teditor::op5MouseUp},
    {"incar", &Teditor::incar, &Teditor::incarMouseMove, &Teditor::incarMouseUp},
    {"ops", &Teditor::ops, &Teditor::opsMouseMove, &Teditor::opsMouseUp},
    {"pitled", &Teditor::pitled, &Teditor::pitledMouseMove, &Teditor::pitledMouseUp},
    {"det1", &Teditor::det1, &Teditor::det1MouseMove, &Teditor::det1MouseUp},
    {"det2", &Teditor::det2, &Teditor::det2MouseMove, &Teditor::det2MouseUp},
    {"det3", &Teditor::det3, &Teditor::det3MouseMove, &Teditor::det3MouseUp},
    {"damage", &Teditor::damage, &Teditor::damageMouseMove, &Teditor::damageMouseUp},
    {"help7", &Teditor::help7, &Teditor::help7MouseMove, &Teditor::help7MouseUp},
    {"mgearh", &Teditor::mgearh, &Teditor::mgearhMouseMove, &Teditor::mgearhMouseUp},
    {"mgear", &Teditor::mgear, &Teditor::mgearMouseMove, &Teditor::mgearMouseUp},
    {"mreal", &Teditor::mreal, &Teditor::mrealMouseMove, &Teditor::mrealMouseUp},
    {"mflag", &Teditor::mflag, &Teditor::mflagMouseMove, &Teditor::mflagMouseUp},
    {"mhelp", &Teditor::mhelp, &Teditor::mhelpMouseMove, &Teditor::mhelpMouseUp},
    {"mpit", &Teditor::mpit, &Teditor::mpitMouseMove, &Teditor::mpitMouseUp},
    {"mdiflvl", &Teditor::mdiflvl, &Teditor::mdiflvlMouseMove, &Teditor::mdiflvlMouseUp},
    {"mled", &Teditor::mled, &Teditor::mledMouseMove, &Teditor::mledMouseUp},
    {"mdet", &Teditor::mdet, &Teditor::mdetMouseMove, &Teditor::mdetMouseUp},
    {"mlcd", &Teditor::mlcd, &Teditor::mlcdMouseMove, &Teditor::mlcdMouseUp},
    {"mreplay", &Teditor::mreplay, &Teditor::mreplayMouseMove, &Teditor::mreplayMouseUp},
    {"lcdshp", &Teditor::lcdshp, nullptr, nullptr},
};

// Compares the two tables entry by entry: the same size, the same names, and handlers present
// exactly where Draggable says. Any mismatch makes the static_assert below fail the build.
constexpr bool ControlsFollowTheMarkerTable()
{
    if (std::size(kMarkerControls) != MarkerTable.size()) return false;
    for (std::size_t i = 0; i < MarkerTable.size(); ++i) {
        const MarkerControl& control = kMarkerControls[i];
        if (control.name != MarkerTable[i].name) return false;
        const bool handled = control.move != nullptr && control.up != nullptr;
        if (handled != Draggable(MarkerTable[i])) return false;
    }
    return true;
}
static_assert(ControlsFollowTheMarkerTable(), "each marker of MarkerTable has its control here, in the same order");

// Builds the QString from the view's bytes with an explicit length, since a string_view need not
// end in a null character.
QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

Teditor::Teditor(QWidget* parent) : QWidget(parent)
{
    setObjectName("editor");
    setWindowTitle("Editor");
    setAutoFillBackground(true);
    // The background is filled from a palette built from the button colour.
    setPalette(QPalette(palette().color(QPalette::Button)));
    // The size is fixed here; only SetClientSize changes it later.
    setFixedSize(kEditorClientWidth, kEditorClientHeight);

    ScrollBox1 = new TScrollBox(this);
    ScrollBox1->setObjectName("ScrollBox1");
    auto* layout = new QVBoxLayout(this);
    // With zero margins the scroll box covers the whole client area.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ScrollBox1);

    // The picture is created on the canvas before the markers, so the markers, created later as
    // its siblings, lie above it.
    Image1 = new TImage(ScrollBox1->Canvas());
    Image1->setObjectName("Image1");
    Image1->setGeometry(0, 0, 640, 480);
    Image1->SetAutoSize(true);
    Image1->SetStretch(true);

    // The markers in the order of MarkerTable, which is stacking order; each
    // draggable one's events go to its own pair of handlers.
    for (std::size_t i = 0; i < MarkerTable.size(); ++i) {
        const MarkerControl& control = kMarkerControls[i];
        TShape* marker = AddMarker(MarkerTable[i]);
        // Stores the new shape in its named member through the member pointer.
        this->*control.shape = marker;
        if (!Draggable(MarkerTable[i])) continue;
        // Each lambda captures its own marker's member-function pointer, so one shared lambda
        // shape still calls that marker's own handler.
        marker->OnMouseMove = [this, move = control.move](QObject* s, TShiftState sh, int x, int y) {
            (this->*move)(s, sh, x, y);
        };
        marker->OnMouseUp = [this, up = control.up](QObject* s, TMouseButton b, TShiftState sh, int x, int y) {
            (this->*up)(s, b, sh, x, y);
        };
    }
}

TShape* Teditor::AddMarker(const MarkerEntry& design)
{
    auto* marker = new TShape(ScrollBox1->Canvas());
    marker->setObjectName(Text(design.name));
    // The starting bounds come straight from the design entry, before any table value or zoom is
    // applied.
    marker->SetBounds(design.left, design.top, design.width, design.height);
    marker->SetBrushColor(MarkerColour(design.kind));
    // Only draggable markers get the cross cursor and the hint text.
    if (Draggable(design)) {
        marker->setCursor(Qt::CrossCursor);
        marker->setToolTip(Text(design.hint));
    }
    return marker;
}

std::string Teditor::Caption() const
{
    return windowTitle().toStdString();
}

void Teditor::SetCaption(const std::string& caption)
{
    setWindowTitle(QString::fromStdString(caption));
}

QMdiSubWindow* Teditor::Frame() const
{
    // Null when the editor is not inside an MDI subwindow; SetClientSize then resizes only the
    // client area.
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

void Teditor::SetClientSize(int width, int height)
{
    setFixedSize(width, height);
    if (QMdiSubWindow* frame = Frame()) {
        // The frame fits its client area and the user cannot resize it.
        frame->setMinimumSize(0, 0);
        frame->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        frame->adjustSize();
        frame->setFixedSize(frame->size());
    }
}

TShape* Teditor::Marker(ItemStyle style, int row) const
{
    // Rows outside the style's item count give null without any lookup, for example row -1 or row
    // ItemCount(style).
    if (row < 0 || row >= ItemCount(style)) return nullptr;
    const int marker = MarkerOfRow(style, row);
    // A negative index from MarkerOfRow means the row has no marker of its own.
    if (marker < 0) return nullptr;
    return this->*kMarkerControls[static_cast<std::size_t>(marker)].shape;
}

std::vector<TShape*> Teditor::AllMarkers() const
{
    std::vector<TShape*> markers;
    // All 41 shapes in MarkerTable order, with lcdshp last.
    for (const MarkerControl& control : kMarkerControls) markers.push_back(this->*control.shape);
    return markers;
}

void Teditor::FormClose(QObject*, TCloseAction& Action)
{
    // The window has no close button and every part of the program uses it
    // for the whole run, so a request to close it is refused.
    Action = TCloseAction::caNone;
}

void Teditor::closeEvent(QCloseEvent* event)
{
    // Starts from caHide and lets FormClose decide; because FormClose sets caNone, the close event
    // is ignored and the window stays.
    TCloseAction action = TCloseAction::caHide;
    FormClose(this, action);
    if (action == TCloseAction::caNone)
        event->ignore();
    else
        QWidget::closeEvent(event);
}

void Teditor::DragStep(std::size_t index, TShiftState shift, int x, int y)
{
    // The marker moves only while the left button is held; plain hovering changes nothing.
    if (!shift.Contains(ssLeft)) return;
    // index comes from the marker's own handler through MarkerIndex, so the design entry and the
    // shape belong to the same marker.
    const MarkerEntry& design = MarkerTable[index];
    TShape* marker = this->*kMarkerControls[index].shape;
    // The marker keeps the dragged colour until ReleaseStep restores it.
    marker->SetBrushColor(kDraggedMarkerColour);
    // Adds the event's y and x to the current position, for example Top 100 with y 7 gives Top
    // 107. The sum is widened to long long before it reaches the setter.
    marker->SetTop(static_cast<long long>(marker->Top()) + y);
    marker->SetLeft(static_cast<long long>(marker->Left()) + x);
    // The table and the status bar get the position on the picture.
    const std::string top = IntToStr(ToPicture(marker->Top()));
    const std::string left = IntToStr(ToPicture(marker->Left()));
    // Before the first import or project load the table has no rows: the
    // marker moves, but no row is created or written.
    ItemTable table(design.kind);
    if (table.HasRow(design.row)) {
        table.SetCell(design.row, ItemCoordinate::Top, top);
        table.SetCell(design.row, ItemCoordinate::Left, left);
    }
    // The status bar shows the same picture-coordinate text that went into the table.
    main->XPosPanel->SetText(left);
    main->YPosPanel->SetText(top);
    // Any kind other than Led is shown as MODELER.
    main->StylePanel->SetText(design.kind == ItemStyle::Led ? "LED" : "MODELER");
}

// Only the colour is restored; the position reached while dragging is kept.
void Teditor::ReleaseStep(std::size_t index)
{
    (this->*kMarkerControls[index].shape)->SetBrushColor(MarkerColour(MarkerTable[index].kind));
}

// Each marker's pair of handlers: its drag and release steps.
void Teditor::help1MouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("help1"), Shift, X, Y); }
// Each pair looks up its index by name with MarkerIndex; the name must match the MarkerTable entry
// that the constructor bound these handlers to.
void Teditor::help1MouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("help1")); }

// The release handlers ignore the button and the position, so releasing any button restores the
// colour.
void Teditor::help2MouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("help2"), Shift, X, Y); }
void Teditor::help2MouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("help2")); }

void Teditor::help3MouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("help3"), Shift, X, Y); }
void Teditor::help3MouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("help3")); }

void Teditor::help4MouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("help4"), Shift, X, Y); }
void Teditor::help4MouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("help4")); }

void Teditor::help5MouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("help5"), Shift, X, Y); }
void Teditor::help5MouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("help5")); }

void Teditor::help6MouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("help6"), Shift, X, Y); }
void Teditor::help6MouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("help6")); }

void Teditor::gearMouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("gear"), Shift, X, Y); }
void Teditor::gearMouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("gear")); }

void Teditor::ghelpMouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("ghelp"), Shift, X, Y); }
void Teditor::ghelpMouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("ghelp")); }

void Teditor::rev1MouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("rev1"), Shift, X, Y); }
void Teditor::rev1MouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("rev1")); }

void Teditor::rev2MouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("rev2"), Shift, X, Y); }
void Teditor::rev2MouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("rev2")); }

void Teditor::rev3MouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("rev3"), Shift, X, Y); }
void Teditor::rev3MouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("rev3")); }

void Teditor::rev4MouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("rev4"), Shift, X, Y); }
void Teditor::rev4MouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("rev4")); }

void Teditor::prob1MouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("prob1"), Shift, X, Y); }
void Teditor::prob1MouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("prob1")); }

void Teditor::prob2MouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("prob2"), Shift, X, Y); }
void Teditor::prob2MouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("prob2")); }

void Teditor::prob3MouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("prob3"), Shift, X, Y); }
void Teditor::prob3MouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("prob3")); }

void Teditor::prob4MouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("prob4"), Shift, X, Y); }
void Teditor::prob4MouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("prob4")); }

void Teditor::op1MouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("op1"), Shift, X, Y); }
void Teditor::op1MouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("op1")); }

void Teditor::op2MouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("op2"), Shift, X, Y); }
void Teditor::op2MouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("op2")); }

void Teditor::op3MouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("op3"), Shift, X, Y); }
void Teditor::op3MouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("op3")); }

void Teditor::op4MouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("op4"), Shift, X, Y); }
void Teditor::op4MouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("op4")); }

void Teditor::op5MouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("op5"), Shift, X, Y); }
void Teditor::op5MouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("op5")); }

void Teditor::incarMouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("incar"), Shift, X, Y); }
void Teditor::incarMouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("incar")); }

void Teditor::opsMouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("ops"), Shift, X, Y); }
void Teditor::opsMouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("ops")); }

void Teditor::pitledMouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("pitled"), Shift, X, Y); }
void Teditor::pitledMouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("pitled")); }

void Teditor::det1MouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("det1"), Shift, X, Y); }
void Teditor::det1MouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("det1")); }

void Teditor::det2MouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("det2"), Shift, X, Y); }
void Teditor::det2MouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("det2")); }

void Teditor::det3MouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("det3"), Shift, X, Y); }
void Teditor::det3MouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("det3")); }

void Teditor::damageMouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("damage"), Shift, X, Y); }
void Teditor::damageMouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("damage")); }

// These pairs all follow the same pattern; a marker added to MarkerTable needs a member, a pair
// like these and an entry in kMarkerControls.
void Teditor::help7MouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("help7"), Shift, X, Y); }
void Teditor::help7MouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("help7")); }

void Teditor::mgearhMouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("mgearh"), Shift, X, Y); }
void Teditor::mgearhMouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("mgearh")); }

void Teditor::mgearMouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("mgear"), Shift, X, Y); }
void Teditor::mgearMouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("mgear")); }

void Teditor::mrealMouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("mreal"), Shift, X, Y); }
void Teditor::mrealMouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("mreal")); }

void Teditor::mflagMouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("mflag"), Shift, X, Y); }
void Teditor::mflagMouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("mflag")); }

void Teditor::mhelpMouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("mhelp"), Shift, X, Y); }
void Teditor::mhelpMouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("mhelp")); }

void Teditor::mpitMouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("mpit"), Shift, X, Y); }
void Teditor::mpitMouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("mpit")); }

void Teditor::mdiflvlMouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("mdiflvl"), Shift, X, Y); }
void Teditor::mdiflvlMouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("mdiflvl")); }

void Teditor::mledMouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("mled"), Shift, X, Y); }
void Teditor::mledMouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("mled")); }

void Teditor::mdetMouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("mdet"), Shift, X, Y); }
void Teditor::mdetMouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("mdet")); }

void Teditor::mlcdMouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("mlcd"), Shift, X, Y); }
void Teditor::mlcdMouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("mlcd")); }

// This is the last draggable marker; lcdshp, which follows it in the table, has no pair.
void Teditor::mreplayMouseMove(QObject*, TShiftState Shift, int X, int Y) { DragStep(MarkerIndex("mreplay"), Shift, X, Y); }
void Teditor::mreplayMouseUp(QObject*, TMouseButton, TShiftState, int, int) { ReleaseStep(MarkerIndex("mreplay")); }

} // namespace Marlinde
