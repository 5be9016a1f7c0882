#pragma once
// A combo box with the change handler of the class library. The user's
// choice of an item, or typing into an editable one, runs OnChange through
// the guard. SetText from code runs OnChange at once, and only when the
// text differs (a combo box that is not editable selects the item of that
// text, or none). SetItemIndex from code selects without running OnChange.
#include <QComboBox>

#include <functional>
#include <string>

class TComboBox : public QComboBox {
public:
    explicit TComboBox(QWidget* parent = nullptr);

    std::string Text() const;
    void SetText(const std::string& text);

    // Editable boxes take typed text; use this rather than setEditable so
    // that typing runs OnChange.
    void SetEditable(bool editable);

    // -1 when no item is selected.
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index);

    std::function<void()> OnChange;

private:
    void ConnectEditor();
    bool settingFromCode_ = false;
};
