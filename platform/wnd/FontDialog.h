#pragma once
// The font dialog: a dialog of the layer's own (on every backend) that lists the faces the
// program draws with by their own names (each stands for a face of the substitution table),
// and a face it was given that is not among them; the styles regular, bold, italic and bold
// italic; sizes of 8 to 72 points; with CF_EFFECTS strike-out, underline and colour. Its sample
// shows the font as it draws. What the user leaves alone comes back as it was given, so OK
// alone answers the font unchanged; a size chosen becomes lfHeight = -MulDiv(points, 96, 72).

#include "platform/gdi/GdiObjects.h"
#include "platform/wnd/Dialog.h"

#include <vector>

class CDC;

inline constexpr DWORD CF_SCREENFONTS = 0x00000001;
inline constexpr DWORD CF_PRINTERFONTS = 0x00000002;
inline constexpr DWORD CF_INITTOLOGFONTSTRUCT = 0x00000040;
inline constexpr DWORD CF_EFFECTS = 0x00000100;

struct CHOOSEFONT {
    DWORD Flags = 0;
    LOGFONT* lpLogFont = nullptr;
    int iPointSize = 0;  // tenths of a point
    COLORREF rgbColors = 0;
};

// The template and the ids of its controls.
inline constexpr UINT IDD_FONTDIALOG = 1543;
inline constexpr int IDC_FONTFACES = 1136;
inline constexpr int IDC_FONTSTYLES = 1137;
inline constexpr int IDC_FONTSIZES = 1138;
inline constexpr int IDC_FONTCOLORS = 1139;
inline constexpr int IDC_FONTSTRIKEOUT = 1040;
inline constexpr int IDC_FONTUNDERLINE = 1041;
inline constexpr int IDC_FONTEFFECTS = 1072;
inline constexpr int IDC_FONTCOLORLABEL = 1091;
inline constexpr int IDC_FONTSAMPLE = 1092;

class CFontDialog : public CDialog {
public:
    explicit CFontDialog(const LOGFONT* initial = nullptr, DWORD flags = CF_EFFECTS | CF_SCREENFONTS, CDC* printer = nullptr,
                         CWnd* parent = nullptr);

    CHOOSEFONT m_cf;
    // The font chosen (the one given until OK).
    LOGFONT m_lf;

    void GetCurrentFont(LOGFONT* font) const;
    CString GetFaceName() const { return m_lf.lfFaceName; }
    // Tenths of a point.
    int GetSize() const { return m_cf.iPointSize; }
    COLORREF GetColor() const { return m_cf.rgbColors; }

    BOOL OnInitDialog() override;

    // The faces the dialog offers, in their order.
    static const std::vector<CString>& Faces();

protected:
    void OnOK() override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT ctlColor) override;

    DECLARE_MESSAGE_MAP()

private:
    // The font as the controls say it: what was changed from the font given, the rest as given.
    LOGFONT ChosenFont() const;
    COLORREF ChosenColor() const;
    int ChosenPoints() const;
    void OnChoiceChanged();

    LOGFONT m_given;
    int m_givenFace = -1;
    int m_givenStyle = -1;
    int m_givenSize = -1;
};
