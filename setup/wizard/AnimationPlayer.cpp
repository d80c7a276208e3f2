/*
 * Decodes a clip file into bitmaps up front and steps through them from a named timer on the main
 * queue. openClip fills frames_, play sets the range and the repeat count and enables the timer,
 * and each tick runs advance until the last pass ends in stop. showFrame indexes frames_ without a
 * check, so its callers keep the index inside the clip.
 */
#include "setup/wizard/AnimationPlayer.h"

#include "setup/engine/MainQueue.h"
#include "setup/machine/FileApi.h"
#include "setup/wizard/AviClip.h"
#include "setup/wizard/WindowText.h"

#include <algorithm>
#include <optional>

namespace {

int& AnimationTimerCount()
{
    static int count = 0;
    return count;
}

} // namespace

TAnimateWnd::TAnimateWnd() : timerName_("AnimationFrames" + std::to_string(++AnimationTimerCount()))
{
    TheMainQueue().addTimer(timerName_, 100, [this] { advance(); });
}

TAnimateWnd::~TAnimateWnd()
{
    // The callback captured this, so the timer must go before the object does.
    TheMainQueue().removeTimer(timerName_);
}

bool TAnimateWnd::openClip(std::string_view path)
{
    // A tick after frames_ is cleared would index an empty vector.
    stop();
    Close();
    frames_.clear();
    const std::optional<std::string> bytes = ReadFileContents(path);
    const std::optional<AviClip> clip = bytes ? ReadAviClip(*bytes) : std::nullopt;
    if (!clip)
        return false;
    for (const std::vector<std::uint32_t>& pixels : clip->frames) {
        CBitmap frame;
        frame.CreateFromPixels(CSize(clip->width, clip->height), pixels);
        frames_.push_back(frame);
    }
    // A clip without a frame time plays 10 frames a second.
    TheMainQueue().setTimerInterval(timerName_, clip->frameMicroseconds > 0 ? std::max<std::int64_t>(1, (clip->frameMicroseconds + 500) / 1000) : 100);
    Open(ToWindowText(std::string(path)));
    showFrame(0);
    return true;
}

bool TAnimateWnd::play(unsigned from, unsigned to, int repeat)
{
    if (frames_.empty())
        return false;
    const int last = static_cast<int>(frames_.size()) - 1;
    // With 10 frames, play(3, 0xFFFFFFFF, 2) gives from_ 3 and to_ 9; the cut to 0xFFFF keeps the
    // cast to int from turning negative.
    from_ = std::min(static_cast<int>(std::min<unsigned>(from, 0xFFFF)), last);
    to_ = std::max(from_, std::min(static_cast<int>(std::min<unsigned>(to, 0xFFFF)), last));
    repeatsLeft_ = repeat;
    Play(from, to, static_cast<UINT>(repeat));
    showFrame(from_);
    TheMainQueue().enableTimer(timerName_);
    return true;
}

void TAnimateWnd::stop()
{
    TheMainQueue().disableTimer(timerName_);
    Stop();
}

void TAnimateWnd::showFrame(int frame)
{
    frame_ = frame;
    SetFrame(frames_[static_cast<std::size_t>(frame)]);
}

void TAnimateWnd::advance()
{
    if (frame_ < to_) {
        showFrame(frame_ + 1);
        return;
    }
    if (repeatsLeft_ > 0)
        --repeatsLeft_;
    // A repeat of -1 is not counted down, so it misses this test and loops on.
    if (repeatsLeft_ == 0) {
        stop();
        return;
    }
    showFrame(from_);
}
