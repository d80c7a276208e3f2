#pragma once
// A mark that a run of the setup program is alive: a file of the machine that the run holds
// under an exclusive lock of the host file for as long as it lasts. The lock goes with the
// process however it ends, so a mark whose lock can be taken was left by a killed run.

#include <optional>
#include <string>
#include <string_view>

class RunMarker {
public:
    // Creates (or takes over) the file at `path` holding `text`; nothing when it cannot be
    // made or another live run holds it.
    static std::optional<RunMarker> hold(std::string_view path, std::string_view text);
    // The text of the mark at `path` when its run is gone; the mark is then held by the
    // caller, who removes what it names and then the mark (`remove`).
    static std::optional<RunMarker> takeAbandoned(std::string_view path);

    RunMarker(RunMarker&& other) noexcept;
    RunMarker& operator=(RunMarker&& other) noexcept;
    RunMarker(const RunMarker&) = delete;
    RunMarker& operator=(const RunMarker&) = delete;
    // Lets the mark go; the file stays.
    ~RunMarker();

    const std::string& path() const { return path_; }
    const std::string& text() const { return text_; }
    // Replaces the mark's text.
    bool write(std::string_view text);
    // Deletes the file and lets the mark go.
    void remove();

private:
    RunMarker(std::string path, int fd, std::string text);

    std::string path_;
    int fd_ = -1;
    std::string text_;
};
