#pragma once
// A recording device of a resolution as the screen device while the object lives (8 pixels a
// character, lines as high as the font), so that what measures on the screen measures by
// known numbers.

#include "platform/gdi/RecordingDC.h"
#include "platform/gdi/ScreenDC.h"

class CRecordingScreen : public CScopedScreenDCFactory {
public:
    explicit CRecordingScreen(int pixelsPerInch = 96)
        : CScopedScreenDCFactory([pixelsPerInch] { return std::make_unique<CRecordingDC>(8, pixelsPerInch); })
    {
    }
};
