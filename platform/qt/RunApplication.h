#pragma once
// The program's start on Qt: makes the Qt application object (unless one exists), which takes
// its own options out of the arguments, hands the others to the application's command line,
// installs the Qt backend and the Qt user interface, gives the application's name to message
// boxes, runs InitInstance, then Run when it answered TRUE, and answers ExitInstance's code.

class CWinApp;

int RunApplication(CWinApp& app, int argc, char** argv);
