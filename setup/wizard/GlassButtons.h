#pragma once
// The glass push buttons of the wizard's dialogs: `TAeroPngButton` draws itself from four PNG
// pictures (normal, disabled, pressed, hot; a missing one is the normal picture in grey,
// darker or lighter), `TAeroBackButton` is one with the back arrow's pictures of the program,
// by screen density and Windows look. Also the helpers of glass controls.

#include "platform/gdi/Bitmap.h"
#include "platform/wnd/Wnd.h"

#include <string>

class TPoolTemplate;

// The caption without hot-key markers: "&&" gives "&", "&x" gives "x"; the last character stays.
std::string StripAccelChars(const std::string& text);
// Whether the control (its rectangle in the form's client) reaches the form's glass: always on
// a sheet of glass, else when a corner lies outside the glass-free rectangle.
bool IsOnGlassMargin(const TPoolTemplate& form, const CRect& control);
// The glass controls' test: the visual styles and composition on, and the extended glass frame
// of the control's form reaching it.
bool IsControlOnGlass(const CWnd& control);

// The PNG library's effects on a picture: grey, and the luminance moved by `delta` on the
// 0-240 scale of hue, luminance and saturation.
CBitmap GreyscalePicture(const CBitmap& picture);
CBitmap LuminanceShifted(const CBitmap& picture, int delta);
// The picture with every pixel's alpha scaled by `alpha` (0-255).
CBitmap FadedPicture(const CBitmap& picture, BYTE alpha);

// The resource names of the back button's four pictures, by density and look.
struct BackButtonImages {
    std::string normal, disabled, down, hot;
};
BackButtonImages BackButtonImageNames(bool highDensity, bool windows8Look);
// The program's picture of that name; empty for an unknown name.
CBitmap BackButtonImage(const std::string& name);

class TAeroPngButtonWnd : public CWnd {
public:
    enum Image { NormalImage, DisabledImage, DownImage, HotImage };

    BOOL CreateButton(CWnd& parent, const CRect& rect, UINT id);
    // The picture of that kind; a normal one with pixels sizes the button to it plus 4.
    void SetImage(Image kind, const CBitmap& picture);
    // The picture the button shows now (empty for none).
    CBitmap CurrentPicture() const;
    bool Pressed() const { return pressed_; }
    bool Hot() const { return hot_; }

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnKeyDown(UINT key, UINT repeatCount, UINT flags) override;
    void OnKeyUp(UINT key, UINT repeatCount, UINT flags) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnSetFocus(CWnd* oldWindow) override;
    void OnKillFocus(CWnd* newWindow) override;
    UINT OnGetDlgCode() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void paintBackground(CDC& dc);
    void Click();
    void SetPressed(bool pressed);

    CBitmap images_[4];
    bool pressed_ = false;
    bool hot_ = false;
    bool tracking_ = false;
};
