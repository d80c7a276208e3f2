#pragma once
// The standard dialogs on Qt: Qt's own file, folder and colour dialogs (never the desktop's
// native ones), each checking the user's choice through the layer's request before it closes.
// Internal to the Qt backend.

#include "platform/wnd/StandardDialogs.h"

#include <QString>

bool ExecQtFileDialog(const TFileDialogRequest& request);
bool ExecQtFolderDialog(const TFolderDialogRequest& request);
bool ExecQtColorDialog(TColorDialogRequest& request);
// The filters as Qt's file dialog takes them: "Name (patterns);;...", each name trimmed and
// "*.*" as "*".
QString QtNameFilters(const std::vector<TFileDialogFilter>& filters);
