/*
 * Keeps each control's click handler in a hidden child object found by its type. The signal is
 * connected once, when the first handler is bound, and a user's click runs the current handler
 * through RunGuarded. ClickFromCode instead toggles a checkable control and calls the handler
 * directly, outside the guard.
 */
#include "ui/ClickBinding.h"

#include "ui/Guard.h"

#include <QAbstractButton>
#include <QAction>
#include <QObject>

namespace {

// Holds the handler of one control; a child of the control, so it lives and
// dies with it.
class ClickBinding final : public QObject {
public:
    ClickBinding(QObject* control, std::function<void()> handler)
        : QObject(control), handler_(std::move(handler))
    {
    }
    void Set(std::function<void()> handler) { handler_ = std::move(handler); }
    const std::function<void()>& Handler() const { return handler_; }

private:
    std::function<void()> handler_;
};

ClickBinding* BindingOf(const QObject* control)
{
    // Only direct children are searched, so a binding on a child control is never taken for this
    // control's own.
    return control->findChild<ClickBinding*>(QString(), Qt::FindDirectChildrenOnly);
}

template <class Control, class Signal>
void Bind(Control* control, Signal signal, std::function<void()> handler)
{
    // Binding again replaces the handler in the existing binding and adds no second connection, so
    // one click still runs one handler.
    if (ClickBinding* binding = BindingOf(control)) {
        binding->Set(std::move(handler));
        return;
    }
    auto* binding = new ClickBinding(control, std::move(handler));
    // The lambda reads Handler() at click time, so a later Set takes effect; the binding is the
    // connection's context, so the connection ends when the binding is destroyed along with the
    // control.
    QObject::connect(control, signal, binding, [binding] { RunGuarded(binding->Handler()); });
}

void RunDirectly(const QObject* control)
{
    if (ClickBinding* binding = BindingOf(control))
        if (binding->Handler()) {
            // The copy keeps the function alive while it runs, even if the handler rebinds this
            // control and Set replaces handler_.
            const std::function<void()> handler = binding->Handler();
            handler();
        }
}

} // namespace

void OnClick(QAbstractButton* button, std::function<void()> handler)
{
    Bind(button, &QAbstractButton::clicked, std::move(handler));
}

void OnClick(QAction* item, std::function<void()> handler)
{
    Bind(item, &QAction::triggered, std::move(handler));
}

void ClickFromCode(QAbstractButton* button)
{
    // setChecked emits toggled, not clicked, so the toggle does not run the handler a second time
    // before RunDirectly.
    if (button->isCheckable()) button->setChecked(!button->isChecked());
    RunDirectly(button);
}

void ClickFromCode(QAction* item)
{
    if (item->isCheckable()) item->setChecked(!item->isChecked());
    RunDirectly(item);
}

bool HasClickHandler(const QAbstractButton* button)
{
    const ClickBinding* binding = BindingOf(button);
    return binding && binding->Handler();
}

bool HasClickHandler(const QAction* item)
{
    const ClickBinding* binding = BindingOf(item);
    return binding && binding->Handler();
}
