#pragma once
// A recording device of a resolution as the screen device while the object lives (8 pixels a
// character unless told, lines as high as the font), so that what measures on the screen
// measures by known numbers.

#include "platform/gdi/RecordingDC.h"
#include "platform/gdi/ScreenDC.h"

class CRecordingScreen : public CScopedScreenDCFactory {
public:
    explicit CRecordingScreen(int pixelsPerInch = 96, int charWidth = 8)
        : CScopedScreenDCFactory(
              [pixelsPerInch, charWidth] { return std::make_unique<CRecordingDC>(charWidth, pixelsPerInch); })
    {
    }
};
