#pragma once
// The hidden top-level window a tray component receives the shell's callbacks through: every
// message goes to the component's procedure first; what it leaves goes to the default.

#include "platform/wnd/Wnd.h"

#include <functional>
#include <optional>

// The mouse buttons and the shift state of the tray components' mouse events.
enum class TMouseButton { mbLeft, mbRight, mbMiddle };
using TShiftState = unsigned;
inline constexpr TShiftState ssShift = 0x01;
inline constexpr TShiftState ssAlt = 0x02;
inline constexpr TShiftState ssCtrl = 0x04;
inline constexpr TShiftState ssLeft = 0x08;
inline constexpr TShiftState ssRight = 0x10;
inline constexpr TShiftState ssMiddle = 0x20;

using TMouseEvent = std::function<void(TMouseButton, TShiftState, int, int)>;
using TMouseMoveEvent = std::function<void(TShiftState, int, int)>;

// Shift, Alt and Ctrl from the keyboard.
TShiftState GetKeyShiftState();

class TrayMessageWindow : public CWnd {
public:
    // An answer ends the message; none lets the default procedure have it.
    using Procedure = std::function<std::optional<LRESULT>(UINT, WPARAM, LPARAM)>;

    explicit TrayMessageWindow(Procedure procedure);
    ~TrayMessageWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    Procedure procedure_;
};
