#pragma once
// The main window: a maximised MDI frame holding the editor window, with
// the tool bar ToolBar1, the menu MainMenu1, the check box "Grided mask" and
// the status bar StatusBar1. Every command of the program starts here; the
// tool buttons and the menu items of one command run the same handler.
#include "model/ItemCatalogue.h"
#include "ui/TFileDialog.h"

#include <QIcon>
#include <QList>
#include <QMainWindow>

#include <array>
#include <initializer_list>

class QAction;
class QCheckBox;
class QFrame;
class QMdiArea;
class QMenu;
class QMenuBar;
class QToolBar;
class QToolButton;
class TStatusBar;
class TStatusPanel;

namespace Marlinde {

class Tmain : public QMainWindow {
public:
    Tmain();

    // The 29 pictures of the tool bar, the menu and the components preview.
    QList<QIcon> ImageList1;

    QToolBar* ToolBar1;
    QToolButton* ToolButton22;   // "Open QVK saved file"
    QToolButton* ToolButton1;    // "Open PCX cockpit picture"
    QToolButton* ToolButton2;    // "Save as KVZ file"
    QFrame* ToolButton4;         // divider
    QToolButton* ToolButton5;    // "Configuration"
    QFrame* ToolButton8;         // divider
    QToolButton* ToolButton9;    // "Edit selected item"
    QToolButton* ToolButton13;   // "Cockpit settings"
    QToolButton* ToolButton14;   // "Components preview"
    QFrame* ToolButton15;        // divider
    QToolButton* ToolButton23;   // zoom out
    QToolButton* ToolButton24;   // zoom in
    QFrame* ToolButton29;        // separator
    QToolButton* ToolButton25;   // "View LCD"
    QToolButton* ToolButton27;   // "View LED"
    QToolButton* ToolButton28;   // "View MOD"
    QFrame* ToolButton26;        // divider
    QToolButton* ToolButton16;   // "Import from GP2"
    QToolButton* ToolButton17;   // "Export to GP2"
    QToolButton* ToolButton12;   // "Restore originals values"
    QFrame* ToolButton18;        // divider
    QToolButton* ToolButton19;   // "About"
    QToolButton* ToolButton3;    // "Help"
    QToolButton* ToolButton20;   // "Quit"
    QFrame* ToolButton11;        // separator
    QCheckBox* CheckBox1;        // "Grided mask"

    // The client area in which the editor window lives; it shows scroll
    // bars when the window extends past it.
    QMdiArea* ClientArea;

    QMenuBar* MainMenu1;
    QMenu* File1;
    QAction* LoadZMV1;
    QAction* SaveasZMV1;
    QAction* Createselfextractiblepatch1;
    QMenu* OpenPCXcockpit1;
    QAction* Open1;
    QAction* CurrentSVGAPCXcockpit1;
    QAction* LoadfromGP21;
    QAction* ExporttoGP21;
    QAction* Quit1;
    QMenu* Command1;
    QAction* Cockpitssettinhs1;
    QAction* Editinfo1;
    QAction* Displayselector1;
    QAction* Cockpitsmanager1;
    QAction* Restoreoriginalsvalues1;
    QAction* PlayGP21;
    QMenu* View1;
    QAction* Modelerinfo1;
    QAction* LEDSinfo1;
    QAction* LCDinfo1;
    QAction* ZMVinfo1;
    QMenu* Options1;
    QAction* Configuration1;
    QMenu* Help1;
    QAction* Help2;
    QAction* About1;

    TStatusBar* StatusBar1;
    TStatusPanel* PathPanel;     // panel 1, the GP2 directory
    TStatusPanel* XPosPanel;     // panel 3, a dragged marker's left edge
    TStatusPanel* YPosPanel;     // panel 5, its top edge
    TStatusPanel* StylePanel;    // panel 7, "LED" or "MODELER"
    TStatusPanel* ZoomPercent;   // panel 8, the zoom percentage

    // Default extension "kvz"; each user sets title and filter before use.
    TFileDialog OpenDialog1;
    TFileDialog SaveDialog1;

    // The eleven tool buttons that need item data, in their order.
    std::array<QToolButton*, 11> DataCommandButtons() const;
    // The view button of a kind: "View LED", "View MOD" or "View LCD".
    QToolButton* ViewButton(ItemStyle style) const;
    // Enables what item data of the kinds loaded makes usable, in this
    // order: ToolButton22, then the data command buttons in their order,
    // leaving out the view buttons of the kinds not loaded. Disables
    // nothing.
    void EnableDataCommands(std::initializer_list<ItemStyle> loaded);

    // The show handler: the start-up sequence, run when the message loop
    // shows the window.
    void FormShow(QObject* Sender);

    void ToolButton22Click(QObject* Sender);
    void ToolButton1Click(QObject* Sender);
    void ToolButton2Click(QObject* Sender);
    void ToolButton5Click(QObject* Sender);
    void ToolButton9Click(QObject* Sender);
    void ToolButton14Click(QObject* Sender);
    void ToolButton23Click(QObject* Sender);
    void ToolButton24Click(QObject* Sender);
    void ToolButton25Click(QObject* Sender);
    void ToolButton27Click(QObject* Sender);
    void ToolButton28Click(QObject* Sender);
    void ToolButton16Click(QObject* Sender);
    void ToolButton17Click(QObject* Sender);
    void ToolButton19Click(QObject* Sender);
    void ToolButton20Click(QObject* Sender);
    void CheckBox1Click(QObject* Sender);
    void Createselfextractiblepatch1Click(QObject* Sender);
    void CurrentSVGAPCXcockpit1Click(QObject* Sender);
    void Displayselector1Click(QObject* Sender);
    void Modelerinfo1Click(QObject* Sender);
    void LEDSinfo1Click(QObject* Sender);
    void LCDinfo1Click(QObject* Sender);
    void ZMVinfo1Click(QObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildImageList();
    void BuildToolBar();
    void BuildMenu();
    void BuildStatusBar();
    void BindCommands();
    QToolButton* AddToolButton(const char* name, const char* hint, int picture);
    QFrame* AddDivider(const char* name, bool drawsLine);
};

extern Tmain* main;

} // namespace Marlinde
