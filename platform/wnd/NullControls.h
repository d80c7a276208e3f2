#pragma once
// What the null backend's controls do with the user's keys and clicks, as a toolkit's widgets
// would: an edit takes typed characters and Backspace, a list or combo box moves its choice
// with the arrow keys and a click, a tree its selection with Up and Down and its expansion with
// Right and Left, a check list toggles with Space or a click on the box, a
// button clicks. Their changes notify as the Qt widgets' do.

#include "platform/wnd/Messages.h"
#include "platform/wnd/WindowBackend.h"

// The height of a list entry under the null backend.
inline constexpr int kNullListRowHeight = 16;

void NullControlInput(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
// A tree's item at a client point: rows of 16 pixels, 19 pixels of indent a level (and one
// for the buttons at the root), the image and then the label.
HTREEITEM NullTreeItemAt(HWND tree, CPoint point, UINT* flags);
