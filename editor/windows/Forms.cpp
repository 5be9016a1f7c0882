#include "windows/Forms.h"

#include "windows/Taboutfrm.h"
#include "windows/Tconfig.h"
#include "windows/Tdisplay.h"
#include "windows/Teditor.h"
#include "windows/Tfexport.h"
#include "windows/Timport.h"
#include "windows/Tkvzinfo.h"
#include "windows/Tlcdfrm.h"
#include "windows/Tledfrm.h"
#include "windows/Tmain.h"
#include "windows/Tmodelerfrm.h"
#include "windows/Tnav.h"
#include "windows/Tpreviewcpn.h"
#include "windows/Twelcomefrm.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace Marlinde {

namespace {

template <class Window>
void Create(Window*& global, const std::function<void(QWidget*)>& created)
{
    global = new Window;
    if (created) created(global);
}

void CreateEditor(const std::function<void(QWidget*)>& created)
{
    editor = new Teditor;
    // A child of the main window's client area: a title bar with the
    // caption only, no buttons, no resizing.
    QMdiSubWindow* frame = main->ClientArea->addSubWindow(
        editor, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    frame->setObjectName("editorFrame");
    frame->setOption(QMdiSubWindow::RubberBandResize, false);
    // No system menu: a right click on the title bar offers nothing.
    frame->setSystemMenu(nullptr);
    editor->SetClientSize(kEditorClientWidth, kEditorClientHeight);
    frame->show();
    if (created) created(editor);
}

} // namespace

void CreateForms(const std::function<void(QWidget*)>& created)
{
    Create(main, created);
    CreateEditor(created);
    Create(nav, created);
    nav->Show();
    Create(modelerfrm, created);
    Create(ledfrm, created);
    Create(import, created);
    Create(fexport, created);
    Create(aboutfrm, created);
    Create(config, created);
    Create(kvzinfo, created);
    Create(display, created);
    Create(lcdfrm, created);
    Create(previewcpn, created);
    Create(welcomefrm, created);
}

void DestroyForms()
{
    auto destroy = [](auto*& global) {
        delete global;
        global = nullptr;
    };
    destroy(welcomefrm);
    destroy(previewcpn);
    destroy(lcdfrm);
    destroy(display);
    destroy(kvzinfo);
    destroy(config);
    destroy(aboutfrm);
    destroy(fexport);
    destroy(import);
    destroy(ledfrm);
    destroy(modelerfrm);
    destroy(nav);
    // The editor window belongs to the main window's client area.
    editor = nullptr;
    destroy(main);
}

} // namespace Marlinde
