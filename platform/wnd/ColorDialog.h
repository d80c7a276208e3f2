#pragma once
// The platform's colour dialog, shown by the backend as the toolkit's own over a disabled
// owner (StandardDialogs.h). It opens on the colour given; OK answers the colour chosen.

#include "platform/win32/WinTypes.h"

class CWnd;

inline constexpr DWORD CC_RGBINIT = 0x00000001;
inline constexpr DWORD CC_FULLOPEN = 0x00000002;
inline constexpr DWORD CC_ANYCOLOR = 0x00000100;

struct CHOOSECOLOR {
    COLORREF rgbResult = 0;
    DWORD Flags = 0;
};

class CColorDialog {
public:
    explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);
    virtual ~CColorDialog() = default;

    CHOOSECOLOR m_cc;

    // IDOK with a colour chosen, IDCANCEL.
    virtual INT_PTR DoModal();
    COLORREF GetColor() const { return m_cc.rgbResult; }

private:
    CWnd* m_parent;
};
