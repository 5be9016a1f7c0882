/*
 * Builds the program's main window and ties each command of the tool bar and the menu to its
 * handler. The constructor sets the title and size, then builds in a fixed order. The picture list
 * comes first, because the tool bar and the menu take their icons from it by index. Then come the
 * tool bar, client area, status bar and menu, and last the command bindings, which need every
 * button and menu item to exist. EnableDataCommands and DataCommandButtons decide which buttons
 * become usable once item data is loaded, and the show handler queues the start-up sequence to run
 * from the event loop.
 */
#include "windows/Tmain.h"

#include "model/ProgramTexts.h"
#include "ui/StandardIcon.h"
#include "ui/ClickBinding.h"
#include "ui/DialogService.h"
#include "ui/Guard.h"
#include "ui/TStatusBar.h"
#include "windows/Taboutfrm.h"
#include "windows/Tconfig.h"
#include "windows/Tdisplay.h"
#include "windows/Tfexport.h"
#include "windows/Tkvzinfo.h"
#include "windows/Tlcdfrm.h"
#include "windows/Tledfrm.h"
#include "windows/Tmodelerfrm.h"
#include "windows/Tnav.h"
#include "windows/Tpreviewcpn.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <string>
#include <vector>

namespace Marlinde {

// Null when the program starts; nothing in this file assigns it.
Tmain* main = nullptr;

namespace {

// One picture: the name looked up in the desktop's icon theme, and the style's own pixmap used
// when the theme has no such icon.
struct Picture {
    const char* themeName;
    QStyle::StandardPixmap fallback;
};

// The desktop theme's icon of each picture, with one of the style's own
// where the theme has none.
const Picture kPictures[29] = {
    {"document-open", QStyle::SP_DialogOpenButton},             // 0 open project
    {"document-save-as", QStyle::SP_DialogSaveButton},          // 1 save project
    {"document-new", QStyle::SP_FileIcon},                      // 2
    {"preferences-system", QStyle::SP_ComputerIcon},            // 3 configuration
    {"edit-copy", QStyle::SP_FileLinkIcon},                     // 4
    {"edit-paste", QStyle::SP_FileIcon},                        // 5
    {"document-properties", QStyle::SP_FileDialogInfoView},     // 6 navigator
    {"edit-undo", QStyle::SP_ArrowBack},                        // 7
    {"edit-redo", QStyle::SP_ArrowForward},                     // 8
    {"document-revert", QStyle::SP_BrowserReload},              // 9 restore originals
    {"go-up", QStyle::SP_ArrowUp},                              // 10
    {"go-down", QStyle::SP_ArrowDown},                          // 11
    {"document-import", QStyle::SP_ArrowDown},                  // 12 import from GP2
    {"document-export", QStyle::SP_ArrowUp},                    // 13 export to GP2
    {"help-about", QStyle::SP_MessageBoxInformation},           // 14 about
    {"application-exit", QStyle::SP_DialogCloseButton},         // 15 quit
    {"view-refresh", QStyle::SP_BrowserReload},                 // 16
    {"edit-find", QStyle::SP_FileDialogContentsView},           // 17
    {"media-playback-start", QStyle::SP_MediaPlay},             // 18 play GP2
    {"video-display", QStyle::SP_DesktopIcon},                  // 19 view LCD
    {"dialog-information", QStyle::SP_DialogApplyButton},       // 20 view LED
    {"help-contents", QStyle::SP_DialogHelpButton},             // 21 help
    {"preferences-desktop", QStyle::SP_FileDialogListView},     // 22 cockpit settings
    {"image-x-generic", QStyle::SP_FileDialogContentsView},     // 23 components preview
    {"folder", QStyle::SP_DirIcon},                             // 24
    {"view-grid", QStyle::SP_FileDialogDetailedView},           // 25 view MOD
    {"zoom-out", QStyle::SP_TitleBarMinButton},                 // 26 zoom out
    {"zoom-in", QStyle::SP_TitleBarMaxButton},                  // 27 zoom in
    {"document-open-folder", QStyle::SP_DirOpenIcon},           // 28 open picture
};

} // namespace

// Both file dialogs are made with this window as their parent.
Tmain::Tmain()
    : OpenDialog1(TFileDialog::Mode::Open, this), SaveDialog1(TFileDialog::Mode::Save, this)
{
    setObjectName("main");
    setWindowTitle(QString(kProgramNameAndVersion) + " - " + kProgramAuthor);
    setWindowIcon(style()->standardIcon(QStyle::SP_DesktopIcon));
    // The normal size is 600 by 409. The offset of 300 and 204 is half of that, with 409 / 2
    // rounded down, so the window's centre lands on the centre of the screen's free area.
    resize(600, 409);
    // Without a primary screen the window keeps its default place.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(300, 204));
    // The window is maximised right after, so the centred 600 by 409 geometry is what it returns
    // to when the user restores it.
    setWindowState(Qt::WindowMaximized);
    // The tool buttons and the editor's markers show their hints also while
    // the navigator or another window of the program is the active one.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    OpenDialog1.DefaultExt = "kvz";
    SaveDialog1.DefaultExt = "kvz";

    BuildImageList();
    BuildToolBar();
    ClientArea = new QMdiArea(this);
    ClientArea->setObjectName("ClientArea");
    // The empty client area is painted with the dark brush of the application palette.
    ClientArea->setBackground(QApplication::palette().brush(QPalette::Dark));
    // A zoomed editor window is larger than the client area: scroll bars
    // bring every part of it into view.
    ClientArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ClientArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(ClientArea);
    BuildStatusBar();
    BuildMenu();
    BindCommands();
}

// Appends in table order, so ImageList1[i] is the icon of kPictures[i]. The numbers in the table's
// comments are the picture numbers that AddToolButton and the menu use.
void Tmain::BuildImageList()
{
    for (const Picture& picture : kPictures)
        ImageList1.append(ThemeOrStandardIcon(picture.themeName, picture.fallback));
}

// Adds a 23 pixel wide flat button at the right end of the tool bar. The picture must be an index
// of ImageList1, 0 to 28. An empty hint leaves the button without a tooltip, and the hint must not
// be null because its first character is read.
QToolButton* Tmain::AddToolButton(const char* name, const char* hint, int picture)
{
    auto* button = new QToolButton(ToolBar1);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setFixedWidth(23);
    button->setIcon(ImageList1[picture]);
    if (*hint) button->setToolTip(hint);
    ToolBar1->addWidget(button);
    return button;
}

// Adds an 8 pixel gap between button groups. With drawsLine, a sunken vertical line is drawn in
// the gap; without it, the gap stays blank.
QFrame* Tmain::AddDivider(const char* name, bool drawsLine)
{
    auto* divider = new QFrame(ToolBar1);
    divider->setObjectName(name);
    divider->setFixedWidth(8);
    if (drawsLine) {
        divider->setFrameShape(QFrame::VLine);
        divider->setFrameShadow(QFrame::Sunken);
    }
    ToolBar1->addWidget(divider);
    return divider;
}

// The tool bar is fixed at the top: it cannot be moved or floated. Hiding its toggle action keeps
// it out of the main window's context menu, so the user cannot hide it.
void Tmain::BuildToolBar()
{
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    // A height of 28 pixels leaves room for the 16 by 16 icons and the 22 pixel high check box at
    // the end.
    ToolBar1->setFixedHeight(28);
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, ToolBar1);

    // Buttons appear left to right in the order of these calls; the numbers in the field names do
    // not follow that order.
    ToolButton22 = AddToolButton("ToolButton22", "Open QVK saved file", 0);
    ToolButton1 = AddToolButton("ToolButton1", "Open PCX cockpit picture", 28);
    ToolButton2 = AddToolButton("ToolButton2", "Save as KVZ file", 1);
    ToolButton4 = AddDivider("ToolButton4", true);
    ToolButton5 = AddToolButton("ToolButton5", "Configuration", 3);
    ToolButton8 = AddDivider("ToolButton8", true);
    ToolButton9 = AddToolButton("ToolButton9", "Edit selected item", 6);
    ToolButton13 = AddToolButton("ToolButton13", "Cockpit settings", 22);
    ToolButton14 = AddToolButton("ToolButton14", "Components preview", 23);
    ToolButton15 = AddDivider("ToolButton15", true);
    // The two zoom buttons get an empty hint and so have no tooltip.
    ToolButton23 = AddToolButton("ToolButton23", "", 26);
    ToolButton24 = AddToolButton("ToolButton24", "", 27);
    ToolButton29 = AddDivider("ToolButton29", false);
    ToolButton25 = AddToolButton("ToolButton25", "View LCD", 19);
    ToolButton27 = AddToolButton("ToolButton27", "View LED", 20);
    ToolButton28 = AddToolButton("ToolButton28", "View MOD", 25);
    // The three view buttons are toggles that start checked.
    for (QToolButton* view : {ToolButton25, ToolButton27, ToolButton28}) {
        view->setCheckable(true);
        view->setChecked(true);
    }
    ToolButton26 = AddDivider("ToolButton26", true);
    ToolButton16 = AddToolButton("ToolButton16", "Import from GP2", 12);
    ToolButton17 = AddToolButton("ToolButton17", "Export to GP2", 13);
    ToolButton12 = AddToolButton("ToolButton12", "Restore originals values", 9);
    ToolButton18 = AddDivider("ToolButton18", true);
    ToolButton19 = AddToolButton("ToolButton19", "About", 14);
    ToolButton3 = AddToolButton("ToolButton3", "Help", 21);
    ToolButton20 = AddToolButton("ToolButton20", "Quit", 15);
    ToolButton11 = AddDivider("ToolButton11", false);

    CheckBox1 = new QCheckBox("Grided mask", ToolBar1);
    CheckBox1->setObjectName("CheckBox1");
    // 79 x 22, or as wide as its caption needs in the desktop's font.
    CheckBox1->setFixedSize(std::max(79, CheckBox1->sizeHint().width()), 22);
    CheckBox1->setChecked(false);
    ToolBar1->addWidget(CheckBox1);
}

// Builds the menu bar with two helpers. menu appends a top-level menu. item appends an action to a
// menu and sets its icon only when a picture number of 0 or more is given, so the default -1
// leaves the action without one.
void Tmain::BuildMenu()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    setMenuBar(MainMenu1);
    auto item = [this](QMenu* menu, const char* name, const char* caption, int picture = -1) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        if (picture >= 0) action->setIcon(ImageList1[picture]);
        return action;
    };
    auto menu = [this](const char* name, const char* caption) {
        QMenu* m = MainMenu1->addMenu(caption);
        m->setObjectName(name);
        return m;
    };

    File1 = menu("File1", "&File");
    LoadZMV1 = item(File1, "LoadZMV1", "Load KVZ...", 0);
    SaveasZMV1 = item(File1, "SaveasZMV1", "Save as KVZ...", 1);
    Createselfextractiblepatch1 = item(File1, "Createselfextractiblepatch1", "Create self extractible patch");
    File1->addSeparator();
    // A submenu with the open-picture icon, holding Open1 and the item for the current SVGA
    // cockpit.
    OpenPCXcockpit1 = File1->addMenu(ImageList1[28], "Open PCX cockpit");
    OpenPCXcockpit1->setObjectName("OpenPCXcockpit1");
    Open1 = item(OpenPCXcockpit1, "Open1", "Open ...", 28);
    OpenPCXcockpit1->addSeparator();
    CurrentSVGAPCXcockpit1 = item(OpenPCXcockpit1, "CurrentSVGAPCXcockpit1", "Current SVGA PCX cockpit");
    File1->addSeparator();
    LoadfromGP21 = item(File1, "LoadfromGP21", "Import from GP2", 12);
    ExporttoGP21 = item(File1, "ExporttoGP21", "Export to GP2", 13);
    File1->addSeparator();
    Quit1 = item(File1, "Quit1", "Quit", 15);

    Command1 = menu("Command1", "&Command");
    Cockpitssettinhs1 = item(Command1, "Cockpitssettinhs1", "Cockpits settings", 22);
    Command1->addSeparator();
    Editinfo1 = item(Command1, "Editinfo1", "Navigator", 6);
    Displayselector1 = item(Command1, "Displayselector1", "Display selector");
    Cockpitsmanager1 = item(Command1, "Cockpitsmanager1", "Components viewer", 23);
    Command1->addSeparator();
    Restoreoriginalsvalues1 = item(Command1, "Restoreoriginalsvalues1", "Restore originals values", 9);
    PlayGP21 = item(Command1, "PlayGP21", "Play GP2", 18);

    View1 = menu("View1", "&View");
    Modelerinfo1 = item(View1, "Modelerinfo1", "Modeler info");
    LEDSinfo1 = item(View1, "LEDSinfo1", "LEDS info");
    LCDinfo1 = item(View1, "LCDinfo1", "LCD info");
    View1->addSeparator();
    ZMVinfo1 = item(View1, "ZMVinfo1", "KVZ file info");

    Options1 = menu("Options1", "&Options");
    Configuration1 = item(Options1, "Configuration1", "Configuration", 3);

    Help1 = menu("Help1", "&Help");
    Help2 = item(Help1, "Help2", "Help", 21);
    Help1->addSeparator();
    About1 = item(Help1, "About1", "About", 14);
}

// Caption panels and value panels alternate. Only the value panels are kept in fields; the caption
// panels keep the text given here. ZoomPercent starts at 100.
void Tmain::BuildStatusBar()
{
    StatusBar1 = new TStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    setStatusBar(StatusBar1);
    StatusBar1->AddPanel("GP2 Path :", 60);
    PathPanel = StatusBar1->AddPanel("", 150);
    StatusBar1->AddPanel("X pos :", 50);
    XPosPanel = StatusBar1->AddPanel("", 50);
    StatusBar1->AddPanel("Y pos :", 50);
    YPosPanel = StatusBar1->AddPanel("", 50);
    StatusBar1->AddPanel("Style :", 50);
    StylePanel = StatusBar1->AddPanel("", 75);
    ZoomPercent = StatusBar1->AddPanel("100", 50);
    StatusBar1->AddLastPanel(kProgramNameAndVersion, 50);
}

// Passing nullptr for either side skips that side: the zoom and view buttons have no menu item.
void Tmain::BindCommands()
{
    // A tool button and a menu item of one command run the same handler;
    // ToolButton13, ToolButton12, ToolButton3 and their menu items, and
    // "Play GP2", have none.
    auto both = [](QToolButton* button, QAction* item, std::function<void()> handler) {
        if (button) OnClick(button, handler);
        if (item) OnClick(item, handler);
    };
    // Each handler gets the main window as its Sender, not the button or item that was clicked.
    both(ToolButton22, LoadZMV1, [this] { ToolButton22Click(this); });
    both(ToolButton1, Open1, [this] { ToolButton1Click(this); });
    both(ToolButton2, SaveasZMV1, [this] { ToolButton2Click(this); });
    both(ToolButton5, Configuration1, [this] { ToolButton5Click(this); });
    both(ToolButton9, Editinfo1, [this] { ToolButton9Click(this); });
    both(ToolButton14, Cockpitsmanager1, [this] { ToolButton14Click(this); });
    both(ToolButton23, nullptr, [this] { ToolButton23Click(this); });
    both(ToolButton24, nullptr, [this] { ToolButton24Click(this); });
    both(ToolButton25, nullptr, [this] { ToolButton25Click(this); });
    both(ToolButton27, nullptr, [this] { ToolButton27Click(this); });
    both(ToolButton28, nullptr, [this] { ToolButton28Click(this); });
    both(ToolButton16, LoadfromGP21, [this] { ToolButton16Click(this); });
    both(ToolButton17, ExporttoGP21, [this] { ToolButton17Click(this); });
    both(ToolButton19, About1, [this] { ToolButton19Click(this); });
    both(ToolButton20, Quit1, [this] { ToolButton20Click(this); });
    // The check box and these menu items have no tool button, so each is bound on its own.
    OnClick(CheckBox1, [this] { CheckBox1Click(this); });
    OnClick(Createselfextractiblepatch1, [this] { Createselfextractiblepatch1Click(this); });
    OnClick(CurrentSVGAPCXcockpit1, [this] { CurrentSVGAPCXcockpit1Click(this); });
    OnClick(Displayselector1, [this] { Displayselector1Click(this); });
    OnClick(Modelerinfo1, [this] { Modelerinfo1Click(this); });
    OnClick(LEDSinfo1, [this] { LEDSinfo1Click(this); });
    OnClick(LCDinfo1, [this] { LCDinfo1Click(this); });
    OnClick(ZMVinfo1, [this] { ZMVinfo1Click(this); });
}

// ToolButton22, the import button ToolButton16 and the buttons that need no item data are not in
// this list, so disabling the list leaves them usable.
std::array<QToolButton*, 11> Tmain::DataCommandButtons() const
{
    return {ToolButton2, ToolButton9, ToolButton13, ToolButton14, ToolButton23, ToolButton24,
            ToolButton25, ToolButton27, ToolButton28, ToolButton17, ToolButton12};
}

// Lcd, and any value outside the three cases, falls through to the "View LCD" button.
QToolButton* Tmain::ViewButton(ItemStyle style) const
{
    switch (style) {
    case ItemStyle::Led: return ToolButton27;
    case ItemStyle::Modeler: return ToolButton28;
    case ItemStyle::Lcd: break;
    }
    return ToolButton25;
}

// Collects the view buttons of the kinds missing from loaded, then enables ToolButton22 and every
// data command button not among them. For loaded {Led, Modeler}, only ToolButton25 is left out,
// and ten of the eleven are enabled. An empty list leaves out all three view buttons and enables
// the other eight. A kind listed twice changes nothing.
void Tmain::EnableDataCommands(std::initializer_list<ItemStyle> loaded)
{
    std::vector<const QToolButton*> viewsLeftOut;
    for (ItemStyle style : {ItemStyle::Led, ItemStyle::Modeler, ItemStyle::Lcd})
        if (std::find(loaded.begin(), loaded.end(), style) == loaded.end()) viewsLeftOut.push_back(ViewButton(style));
    ToolButton22->setEnabled(true);
    for (QToolButton* button : DataCommandButtons())
        if (std::find(viewsLeftOut.begin(), viewsLeftOut.end(), button) == viewsLeftOut.end()) button->setEnabled(true);
}

void Tmain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Shows that come from the window system, such as restoring from minimised, are skipped. Every
    // show made from code queues another run of FormShow.
    if (event->spontaneous()) return;
    // Runs once the window is on the screen, like a user event of its own.
    QMetaObject::invokeMethod(this, [this] { RunGuarded([this] { FormShow(this); }); },
                              Qt::QueuedConnection);
}

// Configuration opens without blocking, while the three info windows below open modally.
void Tmain::ToolButton5Click(QObject*)
{
    config->Show();
}

void Tmain::ToolButton20Click(QObject*)
{
    // Only a yes answer closes the window; a no answer leaves everything as it was.
    if (AskYesNo(this, "Do you really want to quit ?", "WARNING")) close();
}

void Tmain::Createselfextractiblepatch1Click(QObject*)
{
    // Patch creation only shows this message.
    ShowMessage("Available in next release");
}

void Tmain::Modelerinfo1Click(QObject*)
{
    modelerfrm->ShowModal();
}

void Tmain::LEDSinfo1Click(QObject*)
{
    ledfrm->ShowModal();
}

void Tmain::LCDinfo1Click(QObject*)
{
    lcdfrm->ShowModal();
}

} // namespace Marlinde
