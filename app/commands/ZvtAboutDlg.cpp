/*
 * Registers the dialog's template and pictures during static initialisation, fills in its texts
 * when it opens, and paints its background itself. The erase handler lays down the gradient bands,
 * settles once which publisher's controls show, then draws each picture over the bands and hides
 * the control that marked its place. The text controls stay real controls, and OnCtlColor makes
 * them transparent so that the bands show through. The title's font must exist by the time that
 * control is coloured, which is why OnInitDialog creates it.
 */
#include "app/commands/ZvtAboutDlg.h"

#include "framework/project/ZvtSessionInfo.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/BitmapResources.h"
#include "platform/gdi/Gradient.h"
#include "platform/gdi/ScreenDC.h"
#include "platform/gdi/SysColors.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/DialogTemplate.h"
#include "platform/wnd/Messages.h"

#include "embedded/AboutEditionLeft.h"
#include "embedded/AboutEditionRight.h"
#include "embedded/AboutProgram.h"
#include "embedded/AboutPublisher.h"
#include "embedded/AboutWall.h"

namespace {

constexpr int IDC_ABOUT_TITLE = 1029;
constexpr int IDC_ABOUT_VERSION = 1002;
constexpr int IDC_ABOUT_COMPANY = 1022;
constexpr int IDC_ABOUT_PROGRAM_PICTURE = 1024;
constexpr int IDC_ABOUT_LEFT_EDITION = 1028;
constexpr int IDC_ABOUT_RIGHT_EDITION = 1030;
constexpr int IDC_ABOUT_WALL = 1031;
constexpr int IDC_ABOUT_YEARS = 1023;
constexpr int IDC_ABOUT_INTERNAL_VERSION = 1025;
constexpr int IDC_ABOUT_NOTICE = 1000;
// Bitmap ids are numbered apart from control ids: 1029 is a bitmap here but the title's control
// above, and the wall's control 1031 shows bitmap 1034.
constexpr UINT IDB_ABOUT_LEFT_EDITION = 1028;
constexpr UINT IDB_ABOUT_PUBLISHER = 1029;
constexpr UINT IDB_ABOUT_RIGHT_EDITION = 1030;
constexpr UINT IDB_ABOUT_WALL = 1034;

// With SS_BITMAP a static control takes its picture from its text, where "#1034" means the bitmap
// resource numbered 1034.
constexpr DWORD kPicture = WS_VISIBLE | SS_BITMAP;

// The && chain stops at the first registration that fails, leaving the later pictures
// unregistered. The capitalised words in the texts must match those OnInitDialog replaces. The
// space after \xA9 is needed: it ends the hex escape, which would otherwise take in the C of
// CPRT_DATE as another digit.
const bool kAboutResourcesRegistered =
    RegisterDialogResource(
        CZvtAboutDlg::IDD,
        {"About",
         DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT,
         "MS Shell Dlg",
         8,
         423,
         233,
         {{"Static", "APPNAME", IDC_ABOUT_TITLE, 35, 5, 229, 17, WS_VISIBLE | SS_NOPREFIX},
          {"Static", "Version VERSION", IDC_ABOUT_VERSION, 36, 21, 148, 8, WS_VISIBLE | SS_NOPREFIX},
          {"Static", "PUBLIC_COMPANY", IDC_ABOUT_COMPANY, 7, 52, 409, 8, WS_VISIBLE | SS_CENTER},
          {"Static", "", IDC_ABOUT_PROGRAM_PICTURE, 7, 7, 21, 20, WS_VISIBLE | SS_ICON},
          {"Static", "#1028", IDC_ABOUT_LEFT_EDITION, 33, 73, 167, 31, kPicture},
          {"Static", "#1030", IDC_ABOUT_RIGHT_EDITION, 230, 73, 161, 31, kPicture},
          {"Static", "#1034", IDC_ABOUT_WALL, 0, 42, 142, 131, kPicture},
          {"Static", "#1029", IDC_STATIC, 7, 183, 121, 33, kPicture},
          {"Button", "OK", IDOK, 187, 151, 50, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
          {"Static", "Copyright \xA9 CPRT_DATE Vantorell", IDC_ABOUT_YEARS, 183, 189, 233, 9, WS_VISIBLE},
          {"Static", "INTERNAL_VERSION", IDC_ABOUT_INTERNAL_VERSION, 183, 200, 233, 9, WS_VISIBLE},
          {"Static", "This program is protected by copyright law.", IDC_ABOUT_NOTICE, 7, 212, 409, 14, WS_VISIBLE},
          {"Static", "", IDC_STATIC, 7, 179, 409, 1, SS_ETCHEDHORZ},
          {"Static", "", IDC_STATIC, 7, 36, 264, 1, SS_ETCHEDHORZ}}}) &&
    RegisterBitmapResource(339, kAboutProgramPng) && RegisterBitmapResource(IDB_ABOUT_LEFT_EDITION, kAboutEditionLeftPng) &&
    RegisterBitmapResource(IDB_ABOUT_PUBLISHER, kAboutPublisherPng) &&
    RegisterBitmapResource(IDB_ABOUT_RIGHT_EDITION, kAboutEditionRightPng) && RegisterBitmapResource(IDB_ABOUT_WALL, kAboutWallPng);

ETAppPublisher ConfiguredPublisher()
{
    const CZvtAppConfig* config = CZvtAppConfig::GetInstance();
    return config != nullptr ? config->GetPublisher() : PUBLISHER_DEFAULT;
}

} // namespace

CZvtAboutDlg::CZvtAboutDlg() : CDialog(IDD)
{
    (void)kAboutResourcesRegistered;
    // The keys are bitmap ids. A bitmap missing from this map belongs to no particular publisher
    // and is drawn under every configuration.
    m_publishers = {{IDB_ABOUT_LEFT_EDITION, PUBLISHER_SECOND}, {IDB_ABOUT_RIGHT_EDITION, PUBLISHER_SECOND}, {IDB_ABOUT_WALL, PUBLISHER_FIRST}};
}

BOOL CZvtAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const CZvtAppConfig* config = CZvtAppConfig::GetInstance();
    const CZvtSessionInfo* session = CZvtSessionInfo::GetInstance();
    // Without a configuration or session the value is an empty string, so the user sees a gap and
    // not the raw placeholder word.
    ReplacePlaceholder(IDC_ABOUT_TITLE, "APPNAME", config != nullptr ? config->GetProductTitle() : CString());
    ReplacePlaceholder(IDC_ABOUT_VERSION, "VERSION", session != nullptr ? session->GetIdentificationText4() : CString());
    ReplacePlaceholder(IDC_ABOUT_COMPANY, "PUBLIC_COMPANY", config != nullptr ? config->GetCompanyName() : CString());
    ReplacePlaceholder(IDC_ABOUT_YEARS, "CPRT_DATE", config != nullptr ? config->GetAboutYears() : CString());
    ReplacePlaceholder(IDC_ABOUT_INTERNAL_VERSION, "INTERNAL_VERSION", session != nullptr ? session->GetVersionText() : CString());
    // The size is in tenths of a point, so 140 gives 14 points.
    m_titleFont.CreatePointFont(140, "Tahoma");
    return TRUE;
}

void CZvtAboutDlg::ReplacePlaceholder(int id, const char* word, const CString& value)
{
    CWnd* control = GetDlgItem(id);
    if (control == nullptr)
        return;
    CString text;
    control->GetWindowText(text);
    // The match is case-sensitive: in "Version VERSION" the first word stays and the second is
    // replaced.
    text.Replace(word, value);
    control->SetWindowText(text);
}

BOOL CZvtAboutDlg::OnEraseBkgnd(CDC* dc)
{
    // Showing and hiding controls below can cause further erasing. An erase that arrives while
    // this one runs is reported as done without painting, so the flag must be cleared again before
    // every later exit.
    if (m_painting)
        return TRUE;
    m_painting = true;
    CRect client;
    GetClientRect(&client);
    PaintBands(*dc, client);
    // This has to run once and before the pictures: DrawPicture hides the controls, and a later
    // run would show the matching ones again.
    if (!m_publishersApplied) {
        ApplyPublisherVisibility();
        m_publishersApplied = true;
    }
    // The pictures come after the bands, which would otherwise cover them.
    DrawPicture(*dc, IDB_ABOUT_LEFT_EDITION, IDC_ABOUT_LEFT_EDITION);
    DrawPicture(*dc, IDB_ABOUT_RIGHT_EDITION, IDC_ABOUT_RIGHT_EDITION);
    DrawPicture(*dc, IDB_ABOUT_WALL, IDC_ABOUT_WALL);
    // A negative bitmap id in the configuration means that there is no program picture.
    if (const CZvtAppConfig* config = CZvtAppConfig::GetInstance(); config != nullptr && config->GetAboutBitmapId() >= 0)
        DrawPicture(*dc, static_cast<UINT>(config->GetAboutBitmapId()), IDC_ABOUT_PROGRAM_PICTURE);
    m_painting = false;
    return TRUE;
}

void CZvtAboutDlg::PaintBands(CDC& dc, const CRect& client) const
{
    // The offsets are inches turned into pixels and cut to whole numbers. At 96 dpi with
    // client.top 0, y1 is 57 and y2 is 57 + 19 = 76, while y3 and y4 lie 88 and 84 pixels above
    // the bottom, which makes the blue strip 4 pixels high.
    const int dpi = OpenScreenDC()->GetDeviceCaps(LOGPIXELSY);
    const int y1 = client.top + static_cast<int>(0.6 * dpi);
    const int y2 = y1 + static_cast<int>(0.2 * dpi);
    const int y3 = client.bottom - static_cast<int>(0.92 * dpi);
    const int y4 = client.bottom - static_cast<int>(0.88 * dpi);
    const auto band = [&](int style, COLORREF start, COLORREF end, int top, int bottom) {
        TGradientFill(style, start, end, -1).Fill(&dc, CRect(client.left, top, client.right, bottom));
    };
    // Row y1 is left out of the bands: it keeps the dialog's own colour.
    dc.FillSolidRect(client, GetSysColor(COLOR_3DFACE));
    band(1, RGB(50, 50, 50), RGB(120, 120, 120), client.top, y1);
    band(1, RGB(190, 190, 190), RGB(220, 220, 220), y1 + 1, y2);
    band(1, RGB(220, 220, 220), RGB(240, 240, 240), y2, y3);
    band(2, RGB(31, 73, 125), RGB(141, 180, 227), y3, y4);
    // Equal start and end colours make the lowest band plain black.
    band(1, RGB(0, 0, 0), RGB(0, 0, 0), y4, client.bottom);
}

bool CZvtAboutDlg::IsOtherPublishers(UINT id) const
{
    const auto found = m_publishers.find(id);
    return found != m_publishers.end() && found->second != ConfiguredPublisher();
}

void CZvtAboutDlg::ApplyPublisherVisibility()
{
    for (const auto& [id, publisher] : m_publishers) {
        if (CWnd* control = GetDlgItem(static_cast<int>(id)))
            control->ShowWindow(publisher == ConfiguredPublisher() ? SW_SHOW : SW_HIDE);
    }
}

void CZvtAboutDlg::DrawPicture(CDC& dc, UINT bitmapId, int controlId)
{
    CWnd* control = GetDlgItem(controlId);
    if (control == nullptr)
        return;
    CBitmap bitmap;
    // The publisher is tested first, so another publisher's bitmap is not even loaded. A bitmap
    // that fails to load is simply left out.
    if (!IsOtherPublishers(bitmapId) && bitmap.LoadBitmap(bitmapId)) {
        CRect place;
        // A hidden window keeps its rectangle, so repaints after the first still find the place.
        // The rectangle comes in screen coordinates and must be converted before drawing.
        control->GetWindowRect(&place);
        ScreenToClient(&place);
        DrawTransparentBitmap(&dc, &bitmap, place.left, place.top, RGB(255, 255, 255));
    }
    // Hidden whether or not anything was drawn; a visible control would paint its own picture over
    // the bands.
    control->ShowWindow(SW_HIDE);
}

HBRUSH CZvtAboutDlg::OnCtlColor(CDC* dc, CWnd* window, UINT ctlColor)
{
    // Other controls, such as the OK button, keep the base class's colours.
    if (ctlColor != CTLCOLOR_STATIC)
        return CDialog::OnCtlColor(dc, window, ctlColor);
    dc->SetBkMode(TRANSPARENT);
    switch (window->GetDlgCtrlID()) {
    case IDC_ABOUT_TITLE:
        dc->SetTextColor(RGB(255, 255, 255));
        dc->SelectObject(m_titleFont);
        break;
    case IDC_ABOUT_VERSION: dc->SetTextColor(RGB(255, 255, 255)); break;
    case IDC_ABOUT_YEARS:
    case IDC_ABOUT_NOTICE: dc->SetTextColor(RGB(180, 180, 180)); break;
    case IDC_ABOUT_INTERNAL_VERSION: dc->SetTextColor(RGB(100, 100, 100)); break;
    default: break;
    }
    // The hollow brush paints no background and, together with the transparent text mode, leaves
    // the bands visible behind the text.
    return GetStockBrush(HOLLOW_BRUSH);
}
