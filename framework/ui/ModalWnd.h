#pragma once
// CModalWnd: a popup window made in code that runs its own modal loop, with a row of drawn
// buttons along its bottom (OK, Cancel, Back, Next, Finish). A derived window lays out its
// contents, draws the buttons in its paint and ends the loop from its handler of
// ButtonPressedMessage(). DoModal answers 1 for OK or Finish, 2 for Cancel, 8 when the window
// was closed from its caption, -1 when it could not be made.
//
// Enter presses OK or Finish and Esc presses Cancel, as a dialog's keys do, each through the
// derived window's own handling of the button; without Cancel, Esc is the caption's close box.
// A control that asks for every key (an open in-place editor) has them first.

#include "framework/ui/DrawnButtons.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/wnd/Wnd.h"

class CModalWnd : public CWnd {
public:
    enum EButtonFlags { buttonOK = 1, buttonCancel = 2, buttonNext = 4, buttonBack = 8, buttonFinish = 16 };
    enum EResult { resultOK = 1, resultCancel = 2, resultClosed = 8 };

    CModalWnd();

    virtual int DoModal();
    void SetTitle(const CString& title);
    const CString& GetTitle() const { return m_title; }
    // The button row along the bottom of the client area for the EButtonFlags given.
    void CreateButtons(int flags);
    // Asked before the close box ends the loop.
    virtual bool CanClose() { return true; }
    BOOL PreTranslateMessage(MSG* msg) override;

    CButtonManager& GetButtonManager() { return m_buttons; }
    const CRect& GetButtonBand() const { return m_buttonBand; }

    int m_width = 350;
    int m_height = 400;
    COLORREF m_backgroundColor;
    int m_margin = 10;
    int m_buttonHeight = 25;
    int m_buttonWidth = 75;

protected:
    void OnClose() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;

    CFont m_buttonFont;

private:
    // Over the owner's window rectangle (the primary monitor without one), inside the work
    // area of the monitor that holds it.
    void CentreOverOwner(CWnd* owner);
    // As a click on the button of the id would; false when there is none.
    bool PressButton(int id);

    CString m_title;
    CButtonManager m_buttons{this, this};
    CRect m_buttonBand;
};
