#pragma once
// A window of the program other than the main window: a top-level window
// created once and hidden until shown, modelessly (Show) or modally
// (ShowModal, which returns when the window closes). Closing it only hides
// it. Escape does not close it; Enter presses only a button made default.
// Closing a TForm never ends the program.
#include <QDialog>

#include <string>

class TForm : public QDialog {
public:
    enum class Kind { ToolWindow, ToolWindowOnTop };

    TForm(const std::string& caption, int clientWidth, int clientHeight,
          Kind kind = Kind::ToolWindow);

    std::string Caption() const;
    void SetCaption(const std::string& caption);

    void Show();
    // Runs a nested loop until the window closes.
    int ShowModal();
    void Close();

    void SetClientSize(int width, int height);
    // Puts the window at the centre of the primary screen.
    void CentreOnScreen();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
