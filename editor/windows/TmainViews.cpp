// The main window's view commands: zoom in and out, the grid mask, the
// three view buttons, the display selector, the components preview and
// the About window.
#include "windows/Tmain.h"

#include "core/StrUtils.h"
#include "model/Zoom.h"
#include "ui/TImage.h"
#include "ui/TListView.h"
#include "ui/TScrollBox.h"
#include "ui/TShape.h"
#include "ui/TStatusBar.h"
#include "windows/ItemTables.h"
#include "windows/MarkerGroups.h"
#include "windows/Taboutfrm.h"
#include "windows/Tdisplay.h"
#include "windows/Teditor.h"
#include "windows/Tnav.h"
#include "windows/Tpreviewcpn.h"
#include "windows/ZoomView.h"

#include <QCheckBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QToolButton>

#include <algorithm>

namespace Marlinde {

namespace {

using Scale = long long (*)(long long);

// Enables, labels and shows the navigator, or disables, labels and hides it.
void SetNavigatorActive(bool active)
{
    nav->setEnabled(active);
    nav->Label6->setText(active ? "Activate" : "Desactivate");
    if (active)
        nav->Show();
    else
        nav->hide();
}

// The picture control, the scroll box and the editor window's outer size,
// frame and caption included, all at the picture control's scaled size.
// Back at 100 percent the window has its design client area again, the
// size it had before the first zoom in: an outer size made from the
// picture would leave the client area smaller than the picture by the
// frame and caption, and scroll bars in place of the picture's far edges.
void ScaleEditorView(Scale scale, int newPercent)
{
    TImage* picture = editor->Image1;
    picture->SetAutoSize(false);
    picture->SetStretch(true);
    // A zoom in is made only when the doubled size fits a widget.
    picture->resize(static_cast<int>(scale(picture->width())), static_cast<int>(scale(picture->height())));
    const QSize size = picture->size();
    editor->ScrollBox1->resize(size);
    if (newPercent == kZoomStartPercent) {
        editor->SetClientSize(kEditorClientWidth, kEditorClientHeight);
        return;
    }
    QSize frameMargins(0, 0);
    if (const QMdiSubWindow* frame = editor->Frame()) frameMargins = frame->size() - editor->size();
    editor->SetClientSize(std::max(0, size.width() - frameMargins.width()),
                          std::max(0, size.height() - frameMargins.height()));
}

void ScaleMarkers(Scale scale)
{
    for (TShape* marker : ItemMarkers()) {
        marker->SetTop(scale(marker->Top()));
        marker->SetLeft(scale(marker->Left()));
        marker->SetHeight(scale(marker->Height()));
        marker->SetWidth(scale(marker->Width()));
    }
}

} // namespace

void Tmain::ToolButton24Click(QObject*)
{
    const int percent = ZoomPercentOf(ZoomPercent->Text());
    // Beyond the limit, or where a doubled position or size would leave
    // what a widget can hold, nothing is zoomed: every zoom out must give
    // back exactly what the zoom in doubled.
    if (!CanZoomIn(percent) || !EditorViewCanBeDoubled()) return;
    const int zoomed = static_cast<int>(Doubled(percent));
    SetNavigatorActive(false);
    ScaleEditorView(Doubled, zoomed);
    ZoomPercent->SetText(IntToStr(zoomed));
    ScaleMarkers(Doubled);
}

void Tmain::ToolButton23Click(QObject*)
{
    const int percent = ZoomPercentOf(ZoomPercent->Text());
    if (CanZoomOut(percent)) {
        const int zoomed = static_cast<int>(Halved(percent));
        ScaleEditorView(Halved, zoomed);
        ZoomPercent->SetText(IntToStr(zoomed));
        ScaleMarkers(Halved);
    }
    if (ZoomPercentOf(ZoomPercent->Text()) == kZoomStartPercent) SetNavigatorActive(true);
}

void Tmain::CheckBox1Click(QObject*)
{
    const TBrushStyle style = CheckBox1->isChecked() ? TBrushStyle::bsDiagCross : TBrushStyle::bsSolid;
    for (TShape* marker : ItemMarkers()) marker->SetBrushStyle(style);
}

void Tmain::ToolButton27Click(QObject*)
{
    SetGroupVisible(MarkerGroup::Led, ToolButton27->isChecked());
}

void Tmain::ToolButton28Click(QObject*)
{
    SetGroupVisible(MarkerGroup::Modeler, ToolButton28->isChecked());
}

void Tmain::ToolButton25Click(QObject*)
{
    SetGroupVisible(MarkerGroup::Lcd, ToolButton25->isChecked());
}

void Tmain::Displayselector1Click(QObject*)
{
    display->ShowModal();
}

void Tmain::ToolButton14Click(QObject*)
{
    // The list is filled at the first opening that finds the modeler table
    // filled, and kept from then on.
    TListView* list = previewcpn->ListView1;
    if (list->topLevelItemCount() == 0) {
        const ItemTable table(ItemStyle::Modeler);
        for (int row = 0; row < table.RowCount(); ++row) {
            auto* item = new QTreeWidgetItem(list, {QString::fromStdString(table.Caption(row))});
            item->setIcon(0, ImageList1.value(Tpreviewcpn::kComponentImage));
        }
    }
    previewcpn->ShowModal();
}

void Tmain::ToolButton19Click(QObject*)
{
    aboutfrm->ShowModal();
}

} // namespace Marlinde
