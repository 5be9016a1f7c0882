#include "windows/Tpreviewcpn.h"

#include "core/Exceptions.h"
#include "core/StrUtils.h"
#include "model/ItemCoordinates.h"
#include "pictureconv/PictureHandOver.h"
#include "ui/ClickBinding.h"
#include "ui/Guard.h"
#include "ui/TButton.h"
#include "ui/TImage.h"
#include "ui/TListView.h"
#include "ui/TScrollBox.h"
#include "windows/ItemTables.h"
#include "windows/Teditor.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <optional>

namespace Marlinde {

Tpreviewcpn* previewcpn = nullptr;

namespace {

QLabel* AddLabel(QWidget* parent, const char* name, const char* caption, const QRect& place)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    // As large as its caption needs in the desktop's font.
    label->setGeometry(place.x(), place.y(), std::max(place.width(), label->sizeHint().width()),
                       std::max(place.height(), label->sizeHint().height()));
    return label;
}

// The pixels of `picture` in the rectangle at (left, top) of size width x
// height, as a picture of that size; black where the rectangle leaves the
// picture.
QPixmap CutOut(const QPixmap& picture, long long left, long long top, int width, int height)
{
    if (width <= 0 || height <= 0) return {};
    QPixmap part(width, height);
    part.fill(Qt::black);
    const long long fromX = std::max(left, 0LL);
    const long long fromY = std::max(top, 0LL);
    const long long toX = std::min(left + width, static_cast<long long>(picture.width()));
    const long long toY = std::min(top + height, static_cast<long long>(picture.height()));
    if (fromX < toX && fromY < toY) {
        QPainter painter(&part);
        painter.drawPixmap(QPoint(static_cast<int>(fromX - left), static_cast<int>(fromY - top)), picture,
                           QRect(static_cast<int>(fromX), static_cast<int>(fromY), static_cast<int>(toX - fromX),
                                 static_cast<int>(toY - fromY)));
    }
    return part;
}

} // namespace

Tpreviewcpn::Tpreviewcpn() : TForm("Cockpits components preview", 494, 317, Kind::ToolWindow)
{
    setObjectName("previewcpn");

    Label1 = AddLabel(this, "Label1", "Select component :", QRect(0, 8, 111, 13));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->resize(std::max(Label1->width(), Label1->sizeHint().width()), Label1->height());
    Label2 = AddLabel(this, "Label2", "Component preview :", QRect(136, 8, 100, 13));

    ListView1 = new TListView({{"", 150}}, this);
    ListView1->setObjectName("ListView1");
    ListView1->setGeometry(0, 24, 129, 257);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    ScrollBox1 = new TScrollBox(this);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setGeometry(136, 24, 353, 257);
    QPalette black = ScrollBox1->viewport()->palette();
    black.setColor(QPalette::Window, Qt::black);
    ScrollBox1->viewport()->setPalette(black);
    ScrollBox1->viewport()->setAutoFillBackground(true);

    Image1 = new TImage(ScrollBox1->Canvas());
    Image1->setObjectName("Image1");
    Image1->setGeometry(0, 0, 105, 105);

    Button1 = new TButton("Close", this, 0, 288, 75, 25);
    Button1->setObjectName("Button1");

    // A mouse click on the list; moving the selection with the keys does
    // not preview.
    QObject::connect(ListView1, &QAbstractItemView::clicked, this,
                     [this] { RunGuarded([this] { ListView1Click(ListView1); }); });
    OnClick(Button1, [this] { Button1Click(Button1); });
}

void Tpreviewcpn::ListView1Click(QObject*)
{
    const QList<QTreeWidgetItem*> selected = ListView1->selectedItems();
    if (selected.isEmpty()) return;
    const int row = ListView1->indexOfTopLevelItem(selected.front());
    Image1->SetStretch(false);

    // The picture in memory, as the editor shows it now; with none there is
    // nothing to preview.
    const QPixmap& picture = editor->Image1->Picture();
    if (picture.isNull()) return;

    const ItemTable table(ItemStyle::Modeler);
    std::optional<int> top, left, height, width;
    if (table.HasRow(row)) {
        top = TryStrToInt(table.Cell(row, ItemCoordinate::Top));
        left = TryStrToInt(table.Cell(row, ItemCoordinate::Left));
        height = TryStrToInt(table.Cell(row, ItemCoordinate::Height));
        width = TryStrToInt(table.Cell(row, ItemCoordinate::Width));
    }
    if (!top || !left || !height || !width) {
        // A row that gives no rectangle shows nothing rather than another
        // item's pixels.
        Image1->SetPicture(QPixmap());
        return;
    }
    const int shownHeight = std::clamp(*height, 0, kPreviewSizeLimit);
    const int shownWidth = std::clamp(*width, 0, kPreviewSizeLimit);
    Image1->resize(shownWidth, shownHeight);
    Image1->SetPicture(CutOut(picture, *left, *top, shownWidth, shownHeight));

    // The scratch copy of the editor's whole picture, as before; the preview
    // does not depend on it.
    try {
        editor->Image1->SaveToFile(PictureHandOver::kBitmapFile);
    } catch (const EInOutError&) {
        // A scratch file that cannot be written changes nothing the user
        // sees; the writer has left the old one whole.
    }
}

void Tpreviewcpn::Button1Click(QObject*)
{
    Close();
}

} // namespace Marlinde
