#pragma once
// An automation aid for demonstrations and tests of an interactive run. ZUBSTUB_UI_DRIVER may
// name a host file of driver lines, carried out in order inside the program; input reaches the
// wizard's controls as Qt input events, so it passes the window layer's input router as a
// user's does:
//   wait <dialog>           until that dialog (its file name less ".dfm") is on screen, 30 s at most
//   click <control>         a left click in the middle of the control
//   type <control> <text>   a click into the control, Ctrl+A, then the text's characters
//   check <control>         a click on a check box or radio button that is not checked yet
//   scroll-end <control>    a click into the control, then Ctrl+End and End (a read-only
//                           text scrolls to its end on End)
//   key <key name>          Return, Escape, Tab, Space, Home, End, Up, Down, PageUp, PageDown
//   answer <button>         the next message box is answered with the button of that text;
//                           answers in a row take the boxes in turn
//   screenshot <png file>   the wizard window as Qt renders it (a relative path from the
//                           program's working folder)
// Empty lines and lines starting with "#" are skipped. An unknown line, a control the dialog
// on screen lacks or a time-out ends the run at once with exit code 2 and the line on standard
// error. Silent runs never start it.

#include <string>

// Reads the file and starts carrying it out on the engine's queue.
void StartUiDriver(const std::string& path);
// At the end of the run: 0 when every line was carried out (or no driver ran), else 2 with
// the first line left on standard error.
int StopUiDriver();
