#pragma once
// The machine's notification area, in memory for the run: the icons the program added with
// their tips, icons, callback messages and balloons, in the order they were added. It answers
// Shell_NotifyIconW, delivers the user's mouse actions and the balloon notices to an icon's
// window as its callback message, can be made to fail (tests), and restarts the shell by
// broadcasting the registered "TaskbarCreated" message to every top-level window.

#include "platform/win32/WinTypes.h"

#include <string>
#include <vector>

inline constexpr DWORD NIM_ADD = 0;
inline constexpr DWORD NIM_MODIFY = 1;
inline constexpr DWORD NIM_DELETE = 2;

inline constexpr UINT NIF_MESSAGE = 0x01;
inline constexpr UINT NIF_ICON = 0x02;
inline constexpr UINT NIF_TIP = 0x04;
inline constexpr UINT NIF_INFO = 0x10;

inline constexpr DWORD NIIF_NONE = 0;
inline constexpr DWORD NIIF_INFO = 1;
inline constexpr DWORD NIIF_WARNING = 2;
inline constexpr DWORD NIIF_ERROR = 3;

inline constexpr UINT NIN_BALLOONSHOW = 0x0402;
inline constexpr UINT NIN_BALLOONHIDE = 0x0403;
inline constexpr UINT NIN_BALLOONTIMEOUT = 0x0404;
inline constexpr UINT NIN_BALLOONUSERCLICK = 0x0405;

// The shell's record in its version-2 layout (936 bytes on the platform); texts are UTF-16
// with their terminator.
struct NOTIFYICONDATAW {
    DWORD cbSize = 0;
    HWND hWnd = nullptr;
    UINT uID = 0;
    UINT uFlags = 0;
    UINT uCallbackMessage = 0;
    HANDLE hIcon = nullptr;
    char16_t szTip[128] = {};
    DWORD dwState = 0;
    DWORD dwStateMask = 0;
    char16_t szInfo[256] = {};
    UINT uTimeout = 0;
    char16_t szInfoTitle[64] = {};
    DWORD dwInfoFlags = 0;
};

inline constexpr DWORD kNotifyIconDataSize = 936;

// lstrcpynW: at most limit - 1 code units of the text and a terminator; the buffer holds at
// least limit units.
void CopyWideText(char16_t* buffer, const std::string& text, int limit);
std::string WideText(const char16_t* buffer);

struct ShellBalloon {
    std::string title;
    std::string text;
    DWORD flags = NIIF_NONE;
    UINT timeout = 0;
};

struct TrayIconEntry {
    HWND window = nullptr;
    UINT id = 0;
    std::string tip;
    HANDLE icon = nullptr;
    UINT callbackMessage = 0;
    bool hasCallback = false;
    bool balloonShown = false;
    ShellBalloon balloon;
};

class ShellNotifyArea {
public:
    BOOL notify(DWORD message, const NOTIFYICONDATAW& data);
    const std::vector<TrayIconEntry>& icons() const { return icons_; }
    const TrayIconEntry* find(HWND window, UINT id) const;
    // The next `count` calls fail.
    void failNextCalls(int count) { failures_ = count; }
    int calls() const { return calls_; }

    // The user's mouse message (WM_LBUTTONDOWN, ...) on the icon.
    void mouse(HWND window, UINT id, UINT mouseMessage);
    // The shown balloon times out, or the user clicks it.
    void balloonTimesOut(HWND window, UINT id);
    void clickBalloon(HWND window, UINT id);
    // Every icon goes and "TaskbarCreated" reaches every top-level window.
    void restartShell();
    void reset();

private:
    TrayIconEntry* entry(HWND window, UINT id);
    void sendCallback(const TrayIconEntry& icon, UINT notice) const;
    void endBalloon(HWND window, UINT id, UINT notice);

    std::vector<TrayIconEntry> icons_;
    int failures_ = 0;
    int calls_ = 0;
};

ShellNotifyArea& TheShellNotifyArea();
BOOL Shell_NotifyIconW(DWORD message, const NOTIFYICONDATAW* data);
// The registered message "TaskbarCreated".
UINT TaskbarCreatedMessage();
