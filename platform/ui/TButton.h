#pragma once
// A push button that Enter presses only when it is made the default
// button (Qt's dialogs would otherwise press whichever button has focus or
// comes first). Bind its handler with OnClick (ClickBinding.h).
#include <QPushButton>

#include <string>

class TButton : public QPushButton {
public:
    TButton(const std::string& caption, QWidget* parent);
    // Places the button in its parent: left, top, width, height.
    TButton(const std::string& caption, QWidget* parent, int left, int top, int width, int height);

    void SetDefault(bool isDefault);
};
