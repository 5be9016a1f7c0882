#pragma once
// The keys and mouse buttons held during a pointer event, and the button of
// a press or release, as the pointer handlers of the windows receive them.
#include <QMouseEvent>

enum TShiftFlag : unsigned {
    ssShift = 1u << 0,
    ssAlt = 1u << 1,
    ssCtrl = 1u << 2,
    ssLeft = 1u << 3,
    ssRight = 1u << 4,
    ssMiddle = 1u << 5,
};

class TShiftState {
public:
    TShiftState() = default;
    explicit TShiftState(unsigned bits) : bits_(bits) {}
    bool Contains(TShiftFlag flag) const { return (bits_ & flag) != 0; }
    unsigned Bits() const { return bits_; }

private:
    unsigned bits_ = 0;
};

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// The shift state of a mouse event: the buttons held (for a release, the
// buttons still held after it) and the modifier keys.
TShiftState ShiftStateOf(const QMouseEvent& event);

// The button that a press or release event is about.
TMouseButton MouseButtonOf(const QMouseEvent& event);
