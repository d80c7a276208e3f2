#pragma once
// The answers to the installer's messages during a package run: the message boxes (through the
// engine's boxes, none in a silent run), the progress arithmetic of its progress records, the
// action texts, and the progress published into the variables the wizard reads. A cancel
// requested through VESK_thCancelled turns every answer into IDCANCEL.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// INSTALLMESSAGE kinds (the top byte of a message type).
namespace MsiMessage {
inline constexpr std::uint32_t FatalExit = 0x00000000;
inline constexpr std::uint32_t Error = 0x01000000;
inline constexpr std::uint32_t Warning = 0x02000000;
inline constexpr std::uint32_t User = 0x03000000;
inline constexpr std::uint32_t Info = 0x04000000;
inline constexpr std::uint32_t FilesInUse = 0x05000000;
inline constexpr std::uint32_t ResolveSource = 0x06000000;
inline constexpr std::uint32_t OutOfDiskSpace = 0x07000000;
inline constexpr std::uint32_t ActionStart = 0x08000000;
inline constexpr std::uint32_t ActionData = 0x09000000;
inline constexpr std::uint32_t Progress = 0x0A000000;
inline constexpr std::uint32_t RmFilesInUse = 0x19000000;
}

struct MsiProgressState {
    std::string actionText;
    std::int64_t position = 0;
    std::int64_t minimum = 0;
    std::int64_t maximum = 0;
    std::int32_t step = 0;
    std::int32_t direction = 0;
};

// The settings of a run: no boxes when silent, the boxes' caption.
struct MsiMessageSettings {
    bool silent = false;
    std::string caption;
};

void SetMsiMessageSettings(const MsiMessageSettings& settings);
MsiProgressState MsiProgress();
// The text of the last fatal-exit or error message; cleared before each run.
std::string LastMsiMessageText();
void ClearLastMsiMessageText();
// Tests: the progress state and settings as at the start.
void ResetMsiMessages();

// The four fields of a progress record ("1: 0 2: 100 3: 1"); fields not read are 0.
std::array<std::int64_t, 4> ParseProgressRecord(std::string_view text);
// The answer to a message given as text; with `reportProgress` the progress is published
// and a cancel answers IDCANCEL.
int ExternalUiHandler(bool reportProgress, std::uint32_t messageType, std::string_view message);
// The answer to a files-in-use message given as a record (its formatted text and fields); 0
// for other kinds, which then reach ExternalUiHandler.
int ExternalUiRecordHandler(std::uint32_t messageType, std::string_view formatted, const std::vector<std::string>& fields);
// Writes VESK_thProgress, VESK_thMax, VESK_thMin and VESK_thProgressText; false once
// VESK_thCancelled is anything but "FALSE".
bool ReportMsiProgress(std::string_view actionText, std::int64_t minimum, std::int64_t maximum, std::int64_t position);
