#include "windows/Teditor.h"

#include "core/StrUtils.h"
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

namespace Marlinde {

Teditor* editor = nullptr;

Teditor::Teditor(QWidget* parent) : QWidget(parent)
{
    setObjectName("editor");
    setWindowTitle("Editor");
    setAutoFillBackground(true);
    setPalette(QPalette(palette().color(QPalette::Button)));
    setFixedSize(640, 480);

    ScrollBox1 = new TScrollBox(this);
    ScrollBox1->setObjectName("ScrollBox1");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ScrollBox1);
    QWidget* canvas = ScrollBox1->Canvas();

    Image1 = new TImage(canvas);
    Image1->setObjectName("Image1");
    Image1->setGeometry(0, 0, 640, 480);
    Image1->SetAutoSize(true);
    Image1->SetStretch(true);

    AddMarker(help1, "help1", 488, 384, 13, 12, kLedMarkerColour, "Driving Help LED1");
    help1->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { help1MouseMove(s, sh, x, y); };
    help1->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { help1MouseUp(s, b, sh, x, y); };
    AddMarker(help2, "help2", 488, 400, 13, 12, kLedMarkerColour, "Driving Help LED2");
    help2->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { help2MouseMove(s, sh, x, y); };
    help2->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { help2MouseUp(s, b, sh, x, y); };
    AddMarker(help3, "help3", 488, 416, 13, 12, kLedMarkerColour, "Driving Help LED3");
    help3->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { help3MouseMove(s, sh, x, y); };
    help3->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { help3MouseUp(s, b, sh, x, y); };
    AddMarker(help4, "help4", 488, 432, 13, 12, kLedMarkerColour, "Driving Help LED4");
    help4->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { help4MouseMove(s, sh, x, y); };
    help4->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { help4MouseUp(s, b, sh, x, y); };
    AddMarker(help5, "help5", 488, 448, 13, 12, kLedMarkerColour, "Driving Help LED5");
    help5->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { help5MouseMove(s, sh, x, y); };
    help5->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { help5MouseUp(s, b, sh, x, y); };
    AddMarker(help6, "help6", 488, 464, 13, 12, kLedMarkerColour, "Driving Help LED6");
    help6->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { help6MouseMove(s, sh, x, y); };
    help6->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { help6MouseUp(s, b, sh, x, y); };
    AddMarker(gear, "gear", 312, 256, 21, 28, kLedMarkerColour, "Gear gauge");
    gear->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { gearMouseMove(s, sh, x, y); };
    gear->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { gearMouseUp(s, b, sh, x, y); };
    AddMarker(ghelp, "ghelp", 464, 320, 21, 28, kLedMarkerColour, "Gear Help LED");
    ghelp->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { ghelpMouseMove(s, sh, x, y); };
    ghelp->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { ghelpMouseUp(s, b, sh, x, y); };
    AddMarker(rev1, "rev1", 240, 280, 11, 11, kLedMarkerColour, "1st Rev LED ");
    rev1->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { rev1MouseMove(s, sh, x, y); };
    rev1->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { rev1MouseUp(s, b, sh, x, y); };
    AddMarker(rev2, "rev2", 256, 280, 11, 11, kLedMarkerColour, "2nd Rev LED");
    rev2->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { rev2MouseMove(s, sh, x, y); };
    rev2->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { rev2MouseUp(s, b, sh, x, y); };
    AddMarker(rev3, "rev3", 272, 280, 11, 11, kLedMarkerColour, "3 rd Rev LED");
    rev3->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { rev3MouseMove(s, sh, x, y); };
    rev3->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { rev3MouseUp(s, b, sh, x, y); };
    AddMarker(rev4, "rev4", 288, 280, 11, 11, kLedMarkerColour, "4 th Rev LED");
    rev4->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { rev4MouseMove(s, sh, x, y); };
    rev4->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { rev4MouseUp(s, b, sh, x, y); };
    AddMarker(prob1, "prob1", 344, 288, 11, 11, kLedMarkerColour, "Warning LED1");
    prob1->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { prob1MouseMove(s, sh, x, y); };
    prob1->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { prob1MouseUp(s, b, sh, x, y); };
    AddMarker(prob2, "prob2", 360, 288, 11, 11, kLedMarkerColour, "Warning LED2");
    prob2->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { prob2MouseMove(s, sh, x, y); };
    prob2->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { prob2MouseUp(s, b, sh, x, y); };
    AddMarker(prob3, "prob3", 376, 288, 11, 11, kLedMarkerColour, "Warning LED3");
    prob3->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { prob3MouseMove(s, sh, x, y); };
    prob3->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { prob3MouseUp(s, b, sh, x, y); };
    AddMarker(prob4, "prob4", 392, 288, 11, 11, kLedMarkerColour, "Warning LED4");
    prob4->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { prob4MouseMove(s, sh, x, y); };
    prob4->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { prob4MouseUp(s, b, sh, x, y); };
    AddMarker(op1, "op1", 160, 352, 11, 11, kLedMarkerColour, "Op. Level LED1");
    op1->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { op1MouseMove(s, sh, x, y); };
    op1->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { op1MouseUp(s, b, sh, x, y); };
    AddMarker(op2, "op2", 152, 368, 11, 11, kLedMarkerColour, "Op. Level LED2");
    op2->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { op2MouseMove(s, sh, x, y); };
    op2->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { op2MouseUp(s, b, sh, x, y); };
    AddMarker(op3, "op3", 152, 384, 11, 11, kLedMarkerColour, "Op. Level LED3");
    op3->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { op3MouseMove(s, sh, x, y); };
    op3->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { op3MouseUp(s, b, sh, x, y); };
    AddMarker(op4, "op4", 144, 400, 11, 11, kLedMarkerColour, "Op. Level LED4");
    op4->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { op4MouseMove(s, sh, x, y); };
    op4->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { op4MouseUp(s, b, sh, x, y); };
    AddMarker(op5, "op5", 136, 416, 11, 11, kLedMarkerColour, "Op. Level LED5");
    op5->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { op5MouseMove(s, sh, x, y); };
    op5->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { op5MouseUp(s, b, sh, x, y); };
    AddMarker(incar, "incar", 480, 352, 17, 17, kLedMarkerColour, "Incar LED");
    incar->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { incarMouseMove(s, sh, x, y); };
    incar->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { incarMouseUp(s, b, sh, x, y); };
    AddMarker(ops, "ops", 136, 440, 15, 15, kLedMarkerColour, "Op. Strenght LED");
    ops->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { opsMouseMove(s, sh, x, y); };
    ops->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { opsMouseUp(s, b, sh, x, y); };
    AddMarker(pitled, "pitled", 512, 464, 25, 15, kLedMarkerColour, "Pit LED");
    pitled->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { pitledMouseMove(s, sh, x, y); };
    pitled->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { pitledMouseUp(s, b, sh, x, y); };
    AddMarker(det1, "det1", 136, 368, 8, 3, kLedMarkerColour, "Detail Level LED1");
    det1->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { det1MouseMove(s, sh, x, y); };
    det1->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { det1MouseUp(s, b, sh, x, y); };
    AddMarker(det2, "det2", 136, 376, 8, 3, kLedMarkerColour, "Detail Level LED2");
    det2->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { det2MouseMove(s, sh, x, y); };
    det2->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { det2MouseUp(s, b, sh, x, y); };
    AddMarker(det3, "det3", 136, 384, 8, 3, kLedMarkerColour, "Detail Level LED3");
    det3->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { det3MouseMove(s, sh, x, y); };
    det3->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { det3MouseUp(s, b, sh, x, y); };
    AddMarker(damage, "damage", 512, 400, 20, 41, kLedMarkerColour, "Car damage gauge");
    damage->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { damageMouseMove(s, sh, x, y); };
    damage->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { damageMouseUp(s, b, sh, x, y); };
    AddMarker(help7, "help7", 456, 408, 13, 12, kLedMarkerColour, "Driving Help LED7");
    help7->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { help7MouseMove(s, sh, x, y); };
    help7->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { help7MouseUp(s, b, sh, x, y); };
    AddMarker(mgearh, "mgearh", 8, 72, 17, 25, kModelerMarkerColour, "Gear help [MODELER]");
    mgearh->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { mgearhMouseMove(s, sh, x, y); };
    mgearh->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { mgearhMouseUp(s, b, sh, x, y); };
    AddMarker(mgear, "mgear", 216, 72, 17, 25, kModelerMarkerColour, "Gear gauge [MODELER]");
    mgear->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { mgearMouseMove(s, sh, x, y); };
    mgear->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { mgearMouseUp(s, b, sh, x, y); };
    AddMarker(mreal, "mreal", 512, 144, 57, 49, kModelerMarkerColour, "Realisator logo [MODELER]");
    mreal->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { mrealMouseMove(s, sh, x, y); };
    mreal->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { mrealMouseUp(s, b, sh, x, y); };
    AddMarker(mflag, "mflag", 568, 96, 57, 41, kModelerMarkerColour, "Black flag logo [MODELER]");
    mflag->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { mflagMouseMove(s, sh, x, y); };
    mflag->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { mflagMouseUp(s, b, sh, x, y); };
    AddMarker(mhelp, "mhelp", 424, 240, 17, 17, kModelerMarkerColour, "Help Led [MODELER]");
    mhelp->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { mhelpMouseMove(s, sh, x, y); };
    mhelp->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { mhelpMouseUp(s, b, sh, x, y); };
    AddMarker(mpit, "mpit", 456, 248, 25, 17, kModelerMarkerColour, "Pit Led [MODELER]");
    mpit->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { mpitMouseMove(s, sh, x, y); };
    mpit->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { mpitMouseUp(s, b, sh, x, y); };
    AddMarker(mdiflvl, "mdiflvl", 480, 265, 17, 15, kModelerMarkerColour, "Op. Strength [MODELER]");
    mdiflvl->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { mdiflvlMouseMove(s, sh, x, y); };
    mdiflvl->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { mdiflvlMouseUp(s, b, sh, x, y); };
    AddMarker(mled, "mled", 480, 280, 17, 17, kModelerMarkerColour, "Led [MODELER]");
    mled->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { mledMouseMove(s, sh, x, y); };
    mled->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { mledMouseUp(s, b, sh, x, y); };
    AddMarker(mdet, "mdet", 512, 304, 17, 9, kModelerMarkerColour, "Detail level [MODELER]");
    mdet->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { mdetMouseMove(s, sh, x, y); };
    mdet->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { mdetMouseUp(s, b, sh, x, y); };
    AddMarker(mlcd, "mlcd", 256, 104, 9, 9, kModelerMarkerColour, "LCD text [MODELER]");
    mlcd->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { mlcdMouseMove(s, sh, x, y); };
    mlcd->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { mlcdMouseUp(s, b, sh, x, y); };
    AddMarker(mreplay, "mreplay", 512, 200, 41, 33, kModelerMarkerColour, "Replay logo [MODELER]");
    mreplay->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { mreplayMouseMove(s, sh, x, y); };
    mreplay->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) { mreplayMouseUp(s, b, sh, x, y); };

    lcdshp = new TShape(canvas);
    lcdshp->setObjectName("lcdshp");
    lcdshp->SetBounds(312, 376, 65, 17);
    lcdshp->SetBrushColor(kLcdMarkerColour);
}

void Teditor::AddMarker(TShape*& marker, const char* name, int left, int top, int width, int height,
                        const QColor& colour, const char* hint)
{
    marker = new TShape(ScrollBox1->Canvas());
    marker->setObjectName(name);
    marker->SetBounds(left, top, width, height);
    marker->SetBrushColor(colour);
    marker->setCursor(Qt::CrossCursor);
    marker->setToolTip(hint);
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
    const std::string_view name = ItemShapeMap(style, row);
    if (name.empty()) return nullptr;
    return ScrollBox1->Canvas()->findChild<TShape*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
                                                    Qt::FindDirectChildrenOnly);
}

std::vector<TShape*> Teditor::AllMarkers() const
{
    return {
        help1, help2, help3, help4, help5, help6, gear, ghelp, rev1, rev2, rev3, rev4, prob1, prob2, prob3, prob4, op1, op2, op3, op4, op5, incar, ops, pitled, det1, det2, det3, damage, help7, mgearh, mgear, mreal, mflag, mhelp, mpit, mdiflvl, mled, mdet, mlcd, mreplay, lcdshp,
    };
}

void Teditor::FormClose(QObject*, TCloseAction& Action)
{
    // The window has no close button and every part of the program uses it
    // for the whole run, so a request to close it is refused.
    Action = TCloseAction::caNone;
}

void Teditor::closeEvent(QCloseEvent* event)
{
    TCloseAction action = TCloseAction::caHide;
    FormClose(this, action);
    if (action == TCloseAction::caNone)
        event->ignore();
    else
        QWidget::closeEvent(event);
}

void Teditor::DragStep(TShape* marker, ItemStyle style, int row, TShiftState shift, int x, int y)
{
    if (!shift.Contains(ssLeft)) return;
    marker->SetBrushColor(kDraggedMarkerColour);
    marker->SetTop(static_cast<long long>(marker->Top()) + y);
    marker->SetLeft(static_cast<long long>(marker->Left()) + x);
    // The table and the status bar get the position on the picture.
    const std::string top = IntToStr(ToPicture(marker->Top()));
    const std::string left = IntToStr(ToPicture(marker->Left()));
    // Before the first import or project load the table has no rows: the
    // marker moves, but no row is created or written.
    ItemTable table(style);
    if (table.HasRow(row)) {
        if (style == ItemStyle::Led) {
            table.SetCell(row, 1, top);
            table.SetCell(row, 0, left);
        } else {
            table.SetCell(row, 0, top);
            table.SetCell(row, 1, left);
        }
    }
    main->XPosPanel->SetText(left);
    main->YPosPanel->SetText(top);
    main->StylePanel->SetText(style == ItemStyle::Led ? "LED" : "MODELER");
}

void Teditor::ReleaseStep(TShape* marker, ItemStyle style)
{
    marker->SetBrushColor(style == ItemStyle::Led ? kLedMarkerColour : kModelerMarkerColour);
}

void Teditor::help1MouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(help1, ItemStyle::Led, 0, Shift, X, Y);
}

void Teditor::help1MouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(help1, ItemStyle::Led);
}

void Teditor::help2MouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(help2, ItemStyle::Led, 1, Shift, X, Y);
}

void Teditor::help2MouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(help2, ItemStyle::Led);
}

void Teditor::help3MouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(help3, ItemStyle::Led, 2, Shift, X, Y);
}

void Teditor::help3MouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(help3, ItemStyle::Led);
}

void Teditor::help4MouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(help4, ItemStyle::Led, 3, Shift, X, Y);
}

void Teditor::help4MouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(help4, ItemStyle::Led);
}

void Teditor::help5MouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(help5, ItemStyle::Led, 4, Shift, X, Y);
}

void Teditor::help5MouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(help5, ItemStyle::Led);
}

void Teditor::help6MouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(help6, ItemStyle::Led, 5, Shift, X, Y);
}

void Teditor::help6MouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(help6, ItemStyle::Led);
}

void Teditor::gearMouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(gear, ItemStyle::Led, 7, Shift, X, Y);
}

void Teditor::gearMouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(gear, ItemStyle::Led);
}

void Teditor::ghelpMouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(ghelp, ItemStyle::Led, 8, Shift, X, Y);
}

void Teditor::ghelpMouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(ghelp, ItemStyle::Led);
}

void Teditor::rev1MouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(rev1, ItemStyle::Led, 9, Shift, X, Y);
}

void Teditor::rev1MouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(rev1, ItemStyle::Led);
}

void Teditor::rev2MouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(rev2, ItemStyle::Led, 10, Shift, X, Y);
}

void Teditor::rev2MouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(rev2, ItemStyle::Led);
}

void Teditor::rev3MouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(rev3, ItemStyle::Led, 11, Shift, X, Y);
}

void Teditor::rev3MouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(rev3, ItemStyle::Led);
}

void Teditor::rev4MouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(rev4, ItemStyle::Led, 12, Shift, X, Y);
}

void Teditor::rev4MouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(rev4, ItemStyle::Led);
}

void Teditor::prob1MouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(prob1, ItemStyle::Led, 13, Shift, X, Y);
}

void Teditor::prob1MouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(prob1, ItemStyle::Led);
}

void Teditor::prob2MouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(prob2, ItemStyle::Led, 14, Shift, X, Y);
}

void Teditor::prob2MouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(prob2, ItemStyle::Led);
}

void Teditor::prob3MouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(prob3, ItemStyle::Led, 15, Shift, X, Y);
}

void Teditor::prob3MouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(prob3, ItemStyle::Led);
}

void Teditor::prob4MouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(prob4, ItemStyle::Led, 16, Shift, X, Y);
}

void Teditor::prob4MouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(prob4, ItemStyle::Led);
}

void Teditor::op1MouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(op1, ItemStyle::Led, 17, Shift, X, Y);
}

void Teditor::op1MouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(op1, ItemStyle::Led);
}

void Teditor::op2MouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(op2, ItemStyle::Led, 18, Shift, X, Y);
}

void Teditor::op2MouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(op2, ItemStyle::Led);
}

void Teditor::op3MouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(op3, ItemStyle::Led, 19, Shift, X, Y);
}

void Teditor::op3MouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(op3, ItemStyle::Led);
}

void Teditor::op4MouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(op4, ItemStyle::Led, 20, Shift, X, Y);
}

void Teditor::op4MouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(op4, ItemStyle::Led);
}

void Teditor::op5MouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(op5, ItemStyle::Led, 21, Shift, X, Y);
}

void Teditor::op5MouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(op5, ItemStyle::Led);
}

void Teditor::incarMouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(incar, ItemStyle::Led, 22, Shift, X, Y);
}

void Teditor::incarMouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(incar, ItemStyle::Led);
}

void Teditor::opsMouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(ops, ItemStyle::Led, 23, Shift, X, Y);
}

void Teditor::opsMouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(ops, ItemStyle::Led);
}

void Teditor::pitledMouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(pitled, ItemStyle::Led, 24, Shift, X, Y);
}

void Teditor::pitledMouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(pitled, ItemStyle::Led);
}

void Teditor::det1MouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(det1, ItemStyle::Led, 25, Shift, X, Y);
}

void Teditor::det1MouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(det1, ItemStyle::Led);
}

void Teditor::det2MouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(det2, ItemStyle::Led, 26, Shift, X, Y);
}

void Teditor::det2MouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(det2, ItemStyle::Led);
}

void Teditor::det3MouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(det3, ItemStyle::Led, 27, Shift, X, Y);
}

void Teditor::det3MouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(det3, ItemStyle::Led);
}

void Teditor::damageMouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(damage, ItemStyle::Led, 28, Shift, X, Y);
}

void Teditor::damageMouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(damage, ItemStyle::Led);
}

void Teditor::help7MouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(help7, ItemStyle::Led, 6, Shift, X, Y);
}

void Teditor::help7MouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(help7, ItemStyle::Led);
}

void Teditor::mgearhMouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(mgearh, ItemStyle::Modeler, 2, Shift, X, Y);
}

void Teditor::mgearhMouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(mgearh, ItemStyle::Modeler);
}

void Teditor::mgearMouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(mgear, ItemStyle::Modeler, 1, Shift, X, Y);
}

void Teditor::mgearMouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(mgear, ItemStyle::Modeler);
}

void Teditor::mrealMouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(mreal, ItemStyle::Modeler, 10, Shift, X, Y);
}

void Teditor::mrealMouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(mreal, ItemStyle::Modeler);
}

void Teditor::mflagMouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(mflag, ItemStyle::Modeler, 21, Shift, X, Y);
}

void Teditor::mflagMouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(mflag, ItemStyle::Modeler);
}

void Teditor::mhelpMouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(mhelp, ItemStyle::Modeler, 0, Shift, X, Y);
}

void Teditor::mhelpMouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(mhelp, ItemStyle::Modeler);
}

void Teditor::mpitMouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(mpit, ItemStyle::Modeler, 5, Shift, X, Y);
}

void Teditor::mpitMouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(mpit, ItemStyle::Modeler);
}

void Teditor::mdiflvlMouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(mdiflvl, ItemStyle::Modeler, 4, Shift, X, Y);
}

void Teditor::mdiflvlMouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(mdiflvl, ItemStyle::Modeler);
}

void Teditor::mledMouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(mled, ItemStyle::Modeler, 3, Shift, X, Y);
}

void Teditor::mledMouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(mled, ItemStyle::Modeler);
}

void Teditor::mdetMouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(mdet, ItemStyle::Modeler, 6, Shift, X, Y);
}

void Teditor::mdetMouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(mdet, ItemStyle::Modeler);
}

void Teditor::mlcdMouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(mlcd, ItemStyle::Modeler, 8, Shift, X, Y);
}

void Teditor::mlcdMouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(mlcd, ItemStyle::Modeler);
}

void Teditor::mreplayMouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    DragStep(mreplay, ItemStyle::Modeler, 9, Shift, X, Y);
}

void Teditor::mreplayMouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    ReleaseStep(mreplay, ItemStyle::Modeler);
}

} // namespace Marlinde
