#pragma once
// A one-line edit with the change handler of the class library: setting
// the text from code runs OnChange at once, before SetText returns, and
// only when the new text differs; an exception from it reaches the code
// that set the text. A change by the user runs OnChange through the guard.
#include <QLineEdit>

#include <functional>
#include <string>

class TEdit : public QLineEdit {
public:
    explicit TEdit(QWidget* parent = nullptr);

    std::string Text() const;
    void SetText(const std::string& text);

    std::function<void()> OnChange;

private:
    bool settingFromCode_ = false;
};
