#pragma once
// CPropertyCtrlDlg2: the modal property dialog. It edits one page in a grid (alone, or with
// the help and drawing panes of CPropertyCtrlEx2), or several pages one after another (Back,
// Next, Finish) or as tabs. OK and Finish close it only when the shown page is valid. Cancel
// and the close box put back every page that has a state keeper as it was when the dialog
// was made; a dialog whose shown page has none closes on Cancel only when it is valid, and
// keeps the edits.

#include "framework/ui/ModalWnd.h"
#include "framework/ui/TabImages.h"

#include <memory>
#include <vector>

class CAutoPropertyCtrl2;
class CCustomTabSwitchedWnd;
class CPropertyCtrlEx2;
class CPropertyProvider2;
class CPropertySnapshot;
class CPropertyStateKeeper;

class CPropertyCtrlDlg2 : public CModalWnd {
public:
    struct TPage {
        CString caption;
        CString description;
        CPropertyProvider2* provider = nullptr;
        // A view: it deletes itself with its window; the dialog deletes it when never made.
        CAutoPropertyCtrl2* grid = nullptr;
    };

    static constexpr UINT kTabWindowId = 59648;
    static constexpr UINT kGridId = 1;

    // With a source: an extended grid when the drawing owner is not 0 or extended is set, else
    // a single grid. Without one: a dialog of pages.
    explicit CPropertyCtrlDlg2(CPropertyProvider2* source, int drawingOwner = 0, int drawingItemId = -1,
                               bool extended = false, double gridWidthInches = -1.0);
    ~CPropertyCtrlDlg2() override;

    // A page over the provider (not owned); a null provider adds nothing.
    void AddPage(CPropertyProvider2* provider, const CString& caption, const CString& description);
    // The single grid, the extended grid's grid or the first page's grid; without any, a grid
    // over an empty page.
    CAutoPropertyCtrl2* GetPropertyCtrl();
    void SetBackgroundColors(COLORREF top, COLORREF bottom);
    void SetGroupImageList(UINT bitmapId, int iconWidth, COLORREF transparent);
    void SetTabImageList(UINT bitmapId, int imageSize);

    // The current grid validates its page; a broken rule is shown in a message box.
    bool Validate();
    bool CanClose() override;
    // Lays out and shows the page; nothing for an index outside the pages.
    void ShowPage(int index);

    int GetCurrentPage() const { return m_currentPage; }
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    const TPage& GetPage(int index) const { return m_pages[index]; }
    CPropertyCtrlEx2* GetExtendedGrid() const { return m_extendedGrid.get(); }
    CCustomTabSwitchedWnd* GetTabWindow() const { return m_tabWindow.get(); }
    const CRect& GetPageRect() const { return m_pageRect; }
    const CRect& GetTitleBandRect() const { return m_titleBandRect; }
    const CRect& GetAreaRect() const { return m_areaRect; }

    int m_buttonFlags = buttonOK | buttonCancel;
    bool m_tabbed = false;
    bool m_titleBand = false;
    double m_titleBandHeight = 0.5;
    CString m_bandTitle = "Main Title";
    CString m_bandSubtitle = "Subtitle Subtitle Subtitle Subtitle Subtitle";
    COLORREF m_bandTextColor = RGB(255, 255, 255);
    COLORREF m_bandColor1 = RGB(80, 80, 80);
    COLORREF m_bandColor2 = RGB(120, 120, 120);
    COLORREF m_bandColor3 = RGB(180, 180, 180);

protected:
    int OnCreate(LPCREATESTRUCT createStruct) override;
    void OnDestroy() override;
    void OnClose() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    LRESULT OnButtonPressed(WPARAM, LPARAM id);

    DECLARE_MESSAGE_MAP()

private:
    struct TSnapshot {
        CPropertyStateKeeper* keeper;
        std::unique_ptr<CPropertySnapshot> snapshot;
    };

    CAutoPropertyCtrl2* CurrentGrid() const;
    // Keeps the provider's state once per keeper.
    void TakeSnapshot(CPropertyProvider2* provider);
    bool HasSnapshotOf(const CPropertyProvider2* provider) const;
    bool MakeSourceGrid();
    bool MakePageGrids();
    bool MakeTabbedPages();
    bool CreateGrid(CAutoPropertyCtrl2& grid, CWnd* parent, const CRect& rect);
    void EndWith(int result);
    void DetachAll();
    void RebuildButtons(int flags);
    void DrawTitleBand(CDC* dc, const CRect& client);

    CAutoPropertyCtrl2* m_singleGrid = nullptr;
    std::unique_ptr<CPropertyCtrlEx2> m_extendedGrid;
    int m_drawingOwner;
    int m_drawingItemId;
    CPropertyProvider2* m_source;
    std::vector<TPage> m_pages;
    int m_currentPage = 0;
    int m_marginX = 10;
    int m_marginY = 10;
    CRect m_areaRect;
    CRect m_descriptionRect;
    CRect m_pageRect;
    CRect m_titleBandRect;
    CFont m_dialogFont;
    UINT m_groupIconBitmap = 0;
    int m_groupIconWidth = 0;
    COLORREF m_groupIconTransparent = 0;
    UINT m_tabBitmap = kDialogTabImagesBitmap;
    int m_tabImageSize = 16;
    std::unique_ptr<CCustomTabSwitchedWnd> m_tabWindow;
    double m_gridWidthInches;
    std::vector<TSnapshot> m_snapshots;
    // The grids this dialog made windows for delete themselves; the others it deletes.
    std::vector<CAutoPropertyCtrl2*> m_unmadeGrids;
    std::unique_ptr<CPropertyProvider2> m_emptyPage;
};
