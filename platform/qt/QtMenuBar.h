#pragma once
// The peer of a menu bar (CMFCMenuBar): a QMenuBar built from the bar's menu. Before a popup
// opens the frame updates its items and the popup shows their new states; highlighted items,
// the closing of the last popup and the chosen command reach the frame through the layer.
// Internal to the Qt backend.

#include "platform/qt/QtPeer.h"

#include <memory>

std::unique_ptr<CQtPeer> MakeQtMenuBarPeer(HWND window);
