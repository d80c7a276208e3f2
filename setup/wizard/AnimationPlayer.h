#pragma once
// A dialog's animation: the control plays an AVI clip file of the machine (AviClip.h) on the
// engine's clock, one frame a frame time from the frame it starts at. A clip that cannot be
// read leaves the control empty.

#include "platform/wnd/AnimateCtrl.h"

#include <string>
#include <string_view>
#include <vector>

class TAnimateWnd : public CAnimateCtrl {
public:
    TAnimateWnd();
    ~TAnimateWnd() override;
    TAnimateWnd(const TAnimateWnd&) = delete;
    TAnimateWnd& operator=(const TAnimateWnd&) = delete;

    // Reads and opens the clip, showing its first frame; FALSE, with the control closed, for a
    // file that is missing or no clip this control plays.
    bool openClip(std::string_view path);
    // Shows `from` at once and each next frame up to `to` (cut to the clip) a frame time later,
    // `repeat` times over (-1 for ever), then stays on `to`; FALSE without a clip.
    bool play(unsigned from, unsigned to, int repeat);
    void stop();
    // The frame shown; -1 without a clip.
    int currentFrame() const { return frames_.empty() ? -1 : frame_; }

private:
    void showFrame(int frame);
    void advance();

    std::string timerName_;
    std::vector<CBitmap> frames_;
    int frame_ = 0;
    int from_ = 0;
    int to_ = 0;
    int repeatsLeft_ = 0;
};
