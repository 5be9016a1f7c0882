#pragma once
// The components preview "Cockpits components preview", shown modally from
// the main window. Its list holds one row per modeler item; a click on a
// row shows, in the black box beside it, the rectangle of the cockpit
// picture that the item's row of the modeler table gives: left the second
// value, top the first, then height and width.
#include "ui/TForm.h"

class QLabel;
class TButton;
class TImage;
class TListView;
class TScrollBox;

namespace Marlinde {

class Tpreviewcpn : public TForm {
public:
    Tpreviewcpn();

    // The picture of the main window's ImageList1 that each row shows.
    static constexpr int kComponentImage = 22;
    // The largest width and height of a preview, far beyond any picture
    // of the game; a larger table value gives a preview of this size.
    static constexpr int kPreviewSizeLimit = 4096;

    QLabel* Label1;           // "Select component :"
    QLabel* Label2;           // "Component preview :"
    TListView* ListView1;     // one row per modeler item
    TScrollBox* ScrollBox1;   // black
    TImage* Image1;           // the preview
    TButton* Button1;         // "Close"

    void ListView1Click(QObject* Sender);
    void Button1Click(QObject* Sender);
};

extern Tpreviewcpn* previewcpn;

} // namespace Marlinde
