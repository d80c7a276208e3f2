#pragma once
// TFlashFrame: a panel of a dialog that would play a movie through the system's player
// control. This machine has no player: the frame finds none, shows the user-interface text
// "Unable to play Flash movie" and registers or copies nothing into the system folder; with
// AutoSize it still takes the movie's size, read from the movie's header.

#include "platform/mfc/PointSizeRect.h"

#include <optional>
#include <string>
#include <string_view>

class FormComponent;

// The movie's frame size in pixels from its header (twips / 20): "FWS" as stored, "CWS"
// inflated first; nothing for a short or damaged movie or a "ZWS" one.
std::optional<CSize> SwfFrameSize(std::string_view movie);
// The same for the movie file; nothing for a missing one.
std::optional<CSize> ReadSwfFrameSize(const std::string& path);
// The player control the setup ships ("flash.ocx" in the dialog folder).
void SetShippedFlashPath(const std::string& path);
const std::string& ShippedFlashPath();

class TFlashFrame {
public:
    explicit TFlashFrame(FormComponent& frame) : frame_(frame) {}

    void loadMovie(const std::string& path);
    // Nothing without a player.
    void play() {}
    void stopMovie() {}
    bool createFlashControl(const std::string& path);
    // Nothing is registered or copied into the system folder.
    bool registerFlash() { return false; }
    bool copyShippedFlash(const std::string&) { return false; }
    // Where the player's control stands in the frame: over the whole frame with AutoScale,
    // else at (0, 0), two pixels smaller than the movie.
    CRect controlRect(const std::optional<CSize>& movie) const;

private:
    bool flag(const char* name, bool byDefault) const;

    FormComponent& frame_;
};
