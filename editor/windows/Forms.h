#pragma once
// The program's 14 windows. Each is one global instance in the namespace
// Marlinde, named after its class without the T (Marlinde::main,
// Marlinde::editor, ...); the namespace keeps Marlinde::main apart from the
// program entry ::main.
#include <functional>

class QWidget;

namespace Marlinde {

// Creates the 14 windows once, in this order, storing each in its global
// as soon as it exists: main, editor, nav, modelerfrm, ledfrm, import,
// fexport, aboutfrm, config, kvzinfo, display, lcdfrm, previewcpn,
// welcomefrm. The editor window lives inside the main window and is
// visible, as is the navigator; main is shown by the caller; the others
// stay hidden until shown. `created` is told of each window just after its
// global is set.
void CreateForms(const std::function<void(QWidget*)>& created = {});

// Destroys the windows and sets every global back to nullptr.
void DestroyForms();

} // namespace Marlinde
