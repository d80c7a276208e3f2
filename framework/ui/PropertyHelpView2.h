#pragma once
// CPropertyHelpView2: the help beside a property grid. It shows the page's description in a
// rounded note box, then for every item the grid shows its label and help text, with a
// header for each group. It scrolls over the height its text needs at its width.

#include "platform/gdi/GdiObjects.h"
#include "platform/wnd/ScrollView.h"

class CPropertyCtrl2;
class CPropertyItem2;
class CPropertyProvider2;

class CPropertyHelpView2 : public CScrollView {
public:
    // The grid whose id filters decide which items show; it must outlive the view.
    explicit CPropertyHelpView2(const CPropertyCtrl2* grid);

    void SetProvider(CPropertyProvider2* provider);
    CPropertyProvider2* GetProvider() const { return m_provider; }
    // The height the text needs at that width; 0 without a provider.
    int MeasureHeight(CDC* dc, int width);
    bool IsLaidOut() const { return m_laidOut; }

    void OnDraw(CDC* dc) override;
    void OnInitialUpdate() override;

    const CFont& GetTextFont() { return MakeFonts(), m_textFont; }
    const CFont& GetGroupFont() { return MakeFonts(), m_groupFont; }
    const CFont& GetNoteFont() { return MakeFonts(), m_noteFont; }
    COLORREF GetNoteFillColor() const { return m_noteFill; }
    COLORREF GetNoteBorderColor() const { return m_noteBorder; }

protected:
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }

private:
    void MakeFonts();
    void LayOut(int cx, int cy);
    bool IsShown(const CPropertyItem2& item) const;
    // Lays the text out from the top of the area, drawing it unless only measuring; answers
    // the bottom of the last text.
    int Walk(CDC* dc, const CRect& area, bool draw);
    int WalkText(CDC* dc, const CString& text, const CFont& font, COLORREF color, const CRect& area, int y, bool draw);

    const CPropertyCtrl2* m_grid;
    CPropertyProvider2* m_provider = nullptr;
    CFont m_labelFont;
    CFont m_textFont;
    CFont m_groupFont;
    CFont m_noteFont;
    bool m_fontsMade = false;
    int m_margin = 5;
    COLORREF m_labelColor = RGB(0, 0, 150);
    COLORREF m_textColor = RGB(0, 0, 0);
    COLORREF m_noteTextColor = RGB(0, 20, 0);
    COLORREF m_noteFill;
    COLORREF m_noteBorder;
    bool m_laidOut = false;
};
