#pragma once
// Page transitions: a picture of each dialog rendered control by control onto a transparent
// canvas, frames of the two composed (a fade, or both pages sliding sideways) with eased
// progress on the engine's clock, painted on the old dialog while its controls are hidden.
// Also the window manager's small services around a transition. Main thread only; a
// transition blocks the thread for its duration.

#include "platform/gdi/TransparentCanvas.h"
#include "platform/wnd/Wnd.h"

#include <functional>
#include <vector>

class FormComponent;
class TPoolTemplate;

enum : BYTE { kTransitionFade = 0, kTransitionSlideLeft = 1, kTransitionSlideRight = 2 };
enum : BYTE { kEaseLinear = 0, kEaseCosine = 1, kEaseCubic = 2, kEaseHermite = 3 };

// A painter asked first for a control; true when it has drawn it onto the canvas.
using TransitionControlHook = std::function<bool(FormComponent& control, TTransparentCanvas& canvas)>;
struct TTransitionHooks {
    TransitionControlHook winControl;
    TransitionControlHook graphicControl;
};

// The eased progress of x (0-1) by the easing, clamped to 0-1, in single precision.
float Ease(float x, BYTE easing);

class TTransitionWork {
public:
    // An empty area stands for the target's whole client.
    TTransitionWork(TPoolTemplate& target, const TTransparentCanvas& oldPicture, const TTransparentCanvas& newPicture, DWORD duration,
        BYTE kind, BYTE easing, const CRect& area, bool restore);
    ~TTransitionWork();
    TTransitionWork(const TTransitionWork&) = delete;
    TTransitionWork& operator=(const TTransitionWork&) = delete;

    // Frame 0, then frames while the duration lasts; with the restore flag the target is
    // put back afterwards.
    void Execute();
    void ComposeFrame(float progress);
    const TTransparentCanvas& FrameBuffer() const { return frame_; }
    // How many frames were composed, frame 0 included.
    int ComposedFrames() const { return composedFrames_; }

private:
    void PrepareTarget();
    void RestoreTarget();
    void PaintFrame(CDC& dc);
    void Repaint();

    TPoolTemplate& target_;
    TTransparentCanvas oldPicture_;
    TTransparentCanvas newPicture_;
    TTransparentCanvas frame_;
    DWORD duration_;
    BYTE kind_;
    BYTE easing_;
    CRect area_;
    bool wholeArea_;
    bool restore_;
    bool prepared_ = false;
    bool savedDoubleBuffered_ = false;
    std::vector<FormComponent*> hiddenControls_;
    int composedFrames_ = 0;
};

// The whole transition from one dialog to the other; nothing when either client is empty.
void RunFormTransition(TPoolTemplate& from, TPoolTemplate& to, DWORD duration, bool restore, const TTransitionHooks& hooks,
    const CRect& area, BYTE easing, BYTE kind);
// The dialog's controls rendered onto the canvas (of its client size): the drawn ones, then
// the windowed ones, each only when its parent is the dialog itself; before Vista or without
// visual styles the dialog's client as it is drawn.
void SnapshotForm(TPoolTemplate& form, TTransparentCanvas& canvas, const TTransitionHooks& hooks);
// The dialog's glass areas in the active caption's gradient colour.
void PaintGlassFallback(const TPoolTemplate& form, TTransparentCanvas& canvas);

void DisableWindowTransitions(HWND window);
void EnableWindowTransitions(HWND window);
// Shows (or hides) the window without activating it.
void ShowWithoutActivation(CWnd& window, bool visible);
void ShowFormInBackground(CWnd& window);
// Hides the caption's text and icon of a dialog with glass at its top or a sheet of glass.
void HideCaptionOnGlass(TPoolTemplate& form);
// The display's refresh rate as the frame pacing takes it: 0 and 1 stand for 60.
int DisplayRefreshRate();
