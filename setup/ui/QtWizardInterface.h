#pragma once
// The setup's windows on Qt for an interactive run: the application object, the Qt backend
// and user interface, the screen device, UTF-8 window texts and windowed boxes and folder
// picker. Only where there is a display (DISPLAY or WAYLAND_DISPLAY) or a driver file that
// plays the user (ZUBSTUB_UI_DRIVER, UiDriver.h; offscreen with QT_QPA_PLATFORM=offscreen);
// without either the run stays headless.

// False when there is no display; the run then keeps the headless boxes.
bool StartQtWizardInterface();
void StopQtWizardInterface();
