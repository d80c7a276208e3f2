#pragma once
// The engine's own interface texts, named by their line in a translation block (1 to 126;
// lines 91 to 111 hold nothing). English until a translation replaces the whole table.

#include <array>
#include <mutex>
#include <string>

inline constexpr int UiTextLineCount = 126;
using UiTextLines = std::array<std::string, UiTextLineCount>;

// The lines the engine names in code.
namespace UiTextLine {
inline constexpr int SetupResourceNotFound = 2;
inline constexpr int RuntimeErrorInInstall = 5;
inline constexpr int Bytes = 6;
inline constexpr int Kilobytes = 7;
inline constexpr int Megabytes = 8;
inline constexpr int RuntimeErrorInScript = 20;
inline constexpr int PercentComplete = 21;
inline constexpr int WizardName = 23;
inline constexpr int GeneralSetupFailure = 19;
inline constexpr int ErrorCaption = 44;
inline constexpr int CancelQuestion = 40;
inline constexpr int SetupCancelled = 116;
inline constexpr int TryAgain = 117;
inline constexpr int OldFileDate = 119;
inline constexpr int OldFileVersion = 120;
inline constexpr int NewFileDate = 121;
inline constexpr int NewFileVersion = 122;
inline constexpr int OverwriteCaption = 123;
inline constexpr int OverwriteThisFile = 124;
inline constexpr int UnableToCreateShortcut = 118;
inline constexpr int UnknownDate = 125;
inline constexpr int NoVersionInformation = 126;
inline constexpr int LocateSources = 17;
inline constexpr int SourcesNotFound = 18;
}

class UiTextTable {
public:
    UiTextTable();

    // Line `line` (1 to 126).
    std::string text(int line) const;
    void replace(const UiTextLines& lines);
    void reset();

    static const UiTextLines& englishDefaults();

private:
    mutable std::mutex mutex_;
    UiTextLines lines_;
};

// The engine-wide table.
UiTextTable& UiTexts();
std::string UiText(int line);
