#pragma once
// A window manager keeps a window that stays on top (the navigator, the
// LED and modeler lists) above every window that does not, a modal dialog
// of the program too: the dialog would open under it, and a click where its
// buttons are drawn would land on the tool window, which the dialog blocks.
// While an object of this class lives, the modal window it was made for
// stays on top as well, so that it opens above them, the newest window of
// that layer, and comes back above them when a click on a blocked window
// hands it the focus again. It does so only while another window of the
// program that stays on top is shown; afterwards the window is as before.
class QWidget;

class ModalAboveToolWindows {
public:
    // Before the window is shown (a visible window is hidden by the change).
    explicit ModalAboveToolWindows(QWidget& modal);
    ~ModalAboveToolWindows();

    ModalAboveToolWindows(const ModalAboveToolWindows&) = delete;
    ModalAboveToolWindows& operator=(const ModalAboveToolWindows&) = delete;

private:
    QWidget& modal_;
    bool raised_ = false;
};

// Whether another top-level window of the program that stays on top is
// shown.
bool StayOnTopWindowShownBesides(const QWidget& window);
