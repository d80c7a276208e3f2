#pragma once
// The Qt peers of the native controls: each control is one Qt widget that shows the control's
// state and reports the user's changes. Its input goes through the layer first (the control's
// class sees its messages); the widget acts on an event only when the class let the default
// processing of every message it made run. Internal to the Qt backend.

#include "platform/qt/QtPeer.h"

#include <memory>

// The peer of a control window; NULL when the window's class is not a control's.
std::unique_ptr<CQtPeer> MakeQtControlPeer(HWND window);
