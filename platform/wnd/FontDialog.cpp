/*
 * Fills the lists from the font given and remembers the entry each one started on. Every later
 * question (sample, colour, OK) is answered by reading the controls again: ChosenFont starts from
 * the given font and overwrites just the parts whose selection has moved. OnInitDialog must
 * therefore run before the Chosen functions, and they need the dialog's window. OnOK copies the
 * answers into m_lf, m_cf and the LOGFONT the caller pointed to.
 */
#include "platform/wnd/FontDialog.h"

#include "platform/gdi/DC.h"
#include "platform/ui/WindowStyles.h"
#include "platform/win32/MulDiv.h"
#include "platform/wnd/ComboBox.h"
#include "platform/wnd/DialogTemplate.h"
#include "platform/wnd/ListBox.h"
#include "platform/wnd/MessageMap.h"

#include <algorithm>
#include <cstdlib>

// One handler serves all six controls, since it reads every choice anew and need not know which
// one changed.
BEGIN_MESSAGE_MAP(CFontDialog, CDialog)
    ControlEntry(LBN_SELCHANGE, IDC_FONTFACES, &CFontDialog::OnChoiceChanged),
    ControlEntry(LBN_SELCHANGE, IDC_FONTSTYLES, &CFontDialog::OnChoiceChanged),
    ControlEntry(LBN_SELCHANGE, IDC_FONTSIZES, &CFontDialog::OnChoiceChanged),
    ControlEntry(CBN_SELCHANGE, IDC_FONTCOLORS, &CFontDialog::OnChoiceChanged),
    ControlEntry(BN_CLICKED, IDC_FONTSTRIKEOUT, &CFontDialog::OnChoiceChanged),
    ControlEntry(BN_CLICKED, IDC_FONTUNDERLINE, &CFontDialog::OnChoiceChanged),
END_MESSAGE_MAP()

namespace {

// Regular, bold, italic, bold italic: bit 0 bold, bit 1 italic.
const char* const kFontStyles[] = {"Regular", "Bold", "Italic", "Bold Italic"};
// Must stay ascending: OnInitDialog places an unlisted size with upper_bound.
constexpr int kFontSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

struct TNamedColor {
    const char* name;
    COLORREF color;
};

constexpr TNamedColor kFontColors[] = {
    {"Black", RGB(0, 0, 0)},       {"Maroon", RGB(128, 0, 0)},   {"Green", RGB(0, 128, 0)},   {"Olive", RGB(128, 128, 0)},
    {"Navy", RGB(0, 0, 128)},      {"Purple", RGB(128, 0, 128)}, {"Teal", RGB(0, 128, 128)},  {"Gray", RGB(128, 128, 128)},
    {"Silver", RGB(192, 192, 192)}, {"Red", RGB(255, 0, 0)},     {"Lime", RGB(0, 255, 0)},    {"Yellow", RGB(255, 255, 0)},
    {"Blue", RGB(0, 0, 255)},      {"Fuchsia", RGB(255, 0, 255)}, {"Aqua", RGB(0, 255, 255)}, {"White", RGB(255, 255, 255)},
};

// LBS_NOTIFY is what makes a list send LBN_SELCHANGE; without it the sample would not follow the
// choice. LBS_SORT must stay out, because the code uses entry positions as indexes into its own
// arrays and as style bits.
constexpr DWORD kList = WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | WS_TABSTOP;

// Group boxes come after what they hold: the later a control, the lower it lies.
const bool kFontDialogRegistered = RegisterDialogResource(
    IDD_FONTDIALOG, {"Font", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8, 285, 165,
                     {
                         {WC_STATIC, "&Font:", 1088, 7, 7, 100, 9, WS_VISIBLE},
                         {WC_LISTBOX, "", IDC_FONTFACES, 7, 18, 100, 76, kList},
                         {WC_STATIC, "Font st&yle:", 1089, 114, 7, 70, 9, WS_VISIBLE},
                         {WC_LISTBOX, "", IDC_FONTSTYLES, 114, 18, 70, 76, kList},
                         {WC_STATIC, "&Size:", 1090, 191, 7, 36, 9, WS_VISIBLE},
                         {WC_LISTBOX, "", IDC_FONTSIZES, 191, 18, 36, 76, kList},
                         {WC_BUTTON, "OK", IDOK, 234, 18, 44, 14, WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP},
                         {WC_BUTTON, "Cancel", IDCANCEL, 234, 35, 44, 14, WS_VISIBLE | WS_TABSTOP},
                         {WC_BUTTON, "Stri&keout", IDC_FONTSTRIKEOUT, 13, 112, 88, 10, WS_VISIBLE | BS_AUTOCHECKBOX | WS_TABSTOP},
                         {WC_BUTTON, "&Underline", IDC_FONTUNDERLINE, 13, 125, 88, 10, WS_VISIBLE | BS_AUTOCHECKBOX | WS_TABSTOP},
                         {WC_STATIC, "&Color:", IDC_FONTCOLORLABEL, 13, 141, 28, 9, WS_VISIBLE},
                         {WC_COMBOBOX, "", IDC_FONTCOLORS, 43, 139, 58, 100, WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
                         {WC_STATIC, "AaBbYyZz", IDC_FONTSAMPLE, 120, 112, 101, 40, WS_VISIBLE | SS_CENTER | SS_NOPREFIX},
                         {WC_BUTTON, "Effects", IDC_FONTEFFECTS, 7, 100, 100, 58, WS_VISIBLE | BS_GROUPBOX},
                         {WC_BUTTON, "Sample", 1073, 114, 100, 113, 58, WS_VISIBLE | BS_GROUPBOX},
                     }});

// Converts pixels to points at 96 pixels to the inch, dropping the sign of the height: -13 gives
// 13 * 72 / 96 = 9.75, rounded to 10.
int PointsOf(const LOGFONT& font)
{
    // A height of 0 is the device's default cell of 16 pixels.
    return font.lfHeight == 0 ? 12 : MulDiv(std::abs(font.lfHeight), 72, 96);
}

} // namespace

// Points m_cf.lpLogFont at the dialog's own m_lf, so a caller may change that font or point to
// another before the dialog opens. The size is kept in tenths: height 0 is 12 points, stored as
// 120.
CFontDialog::CFontDialog(const LOGFONT* initial, DWORD flags, CDC*, CWnd* parent) : CDialog(IDD_FONTDIALOG, parent)
{
    if (initial != nullptr)
        m_given = *initial;
    m_lf = m_given;
    m_cf.Flags = flags;
    m_cf.lpLogFont = &m_lf;
    m_cf.iPointSize = PointsOf(m_given) * 10;
}

const std::vector<CString>& CFontDialog::Faces()
{
    static const std::vector<CString> faces = {"Arial",         "Arial Black", "Arial Narrow", "Courier New",     "Lucida Console", "MS Sans Serif",
                                               "Segoe UI",      "Symbol",      "Tahoma",       "Times New Roman", "Verdana",        "Wingdings"};
    return faces;
}

void CFontDialog::GetCurrentFont(LOGFONT* font) const
{
    // While the window exists the answer follows the controls, before any OK; otherwise it is the
    // stored font.
    if (font != nullptr)
        *font = m_hWnd != nullptr ? ChosenFont() : m_lf;
}

BOOL CFontDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Taken again here because the caller may have changed the font since construction. The three
    // given indexes set below refer to this copy.
    m_given = m_cf.lpLogFont != nullptr ? *m_cf.lpLogFont : m_lf;

    auto* faces = static_cast<CListBox*>(GetDlgItem(IDC_FONTFACES));
    std::vector<CString> names = Faces();
    const CString given = m_given.lfFaceName;
    const auto isGiven = [&given](const CString& name) { return name.CompareNoCase(given) == 0; };
    if (!given.IsEmpty() && std::none_of(names.begin(), names.end(), isGiven)) {
        // Goes in before the first name that sorts after it, so the list stays in order: "Calibri"
        // lands between "Arial Narrow" and "Courier New".
        names.insert(std::find_if(names.begin(), names.end(), [&given](const CString& name) { return name.CompareNoCase(given) > 0; }), given);
    }
    for (const CString& name : names)
        faces->AddString(name);
    const auto face = std::find_if(names.begin(), names.end(), isGiven);
    // An empty face name matches nothing and gives -1, which leaves the list without a selection.
    m_givenFace = face != names.end() ? static_cast<int>(face - names.begin()) : -1;
    faces->SetCurSel(m_givenFace);

    auto* styles = static_cast<CListBox*>(GetDlgItem(IDC_FONTSTYLES));
    for (const char* style : kFontStyles)
        styles->AddString(style);
    // The index is built from the bits of kFontStyles: weight 700 with italic gives 1 + 2 = 3,
    // "Bold Italic". A weight of 500 shows as "Regular" but comes back as 500 unless another style
    // is picked.
    m_givenStyle = (m_given.lfWeight >= 600 ? 1 : 0) + (m_given.lfItalic ? 2 : 0);
    styles->SetCurSel(m_givenStyle);

    auto* sizes = static_cast<CListBox*>(GetDlgItem(IDC_FONTSIZES));
    std::vector<int> points(std::begin(kFontSizes), std::end(kFontSizes));
    const int givenPoints = PointsOf(m_given);
    // A size outside the table gets an entry of its own, so that it can be selected: 13 goes
    // between 12 and 14.
    if (std::find(points.begin(), points.end(), givenPoints) == points.end())
        points.insert(std::upper_bound(points.begin(), points.end(), givenPoints), givenPoints);
    for (const int size : points) {
        CString text;
        text.Format("%d", size);
        // The number travels as item data, so ChosenPoints need not parse the text.
        sizes->SetItemData(sizes->AddString(text), static_cast<DWORD_PTR>(size));
    }
    m_givenSize = static_cast<int>(std::find(points.begin(), points.end(), givenPoints) - points.begin());
    sizes->SetCurSel(m_givenSize);

    if (m_cf.Flags & CF_EFFECTS) {
        CheckDlgButton(IDC_FONTSTRIKEOUT, m_given.lfStrikeOut ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_FONTUNDERLINE, m_given.lfUnderline ? BST_CHECKED : BST_UNCHECKED);
        auto* colors = static_cast<CComboBox*>(GetDlgItem(IDC_FONTCOLORS));
        int chosen = -1;
        for (const TNamedColor& named : kFontColors) {
            const int index = colors->AddString(named.name);
            colors->SetItemData(index, named.color);
            chosen = named.color == m_cf.rgbColors ? index : chosen;
        }
        // A colour missing from the table gets an entry too; otherwise nothing would show as
        // selected for it.
        if (chosen < 0) {
            chosen = colors->AddString("Custom");
            colors->SetItemData(chosen, m_cf.rgbColors);
        }
        colors->SetCurSel(chosen);
    } else {
        for (const int id : {IDC_FONTSTRIKEOUT, IDC_FONTUNDERLINE, IDC_FONTCOLORLABEL, IDC_FONTCOLORS, IDC_FONTEFFECTS})
            GetDlgItem(id)->ShowWindow(SW_HIDE);
    }
    // Selections made by the program send no notification, so the sample gets its first font here.
    OnChoiceChanged();
    return TRUE;
}

LOGFONT CFontDialog::ChosenFont() const
{
    LOGFONT font = m_given;
    const auto* faces = static_cast<const CListBox*>(GetDlgItem(IDC_FONTFACES));
    // Going back to the first entry counts as no change, so the given name returns as it was
    // spelled.
    if (const int face = faces->GetCurSel(); face >= 0 && face != m_givenFace) {
        CString name;
        faces->GetText(face, name);
        font.SetFaceName(name);
    }
    if (const int style = static_cast<const CListBox*>(GetDlgItem(IDC_FONTSTYLES))->GetCurSel(); style >= 0 && style != m_givenStyle) {
        font.lfWeight = (style & 1) ? FW_BOLD : FW_NORMAL;
        font.lfItalic = (style & 2) ? 1 : 0;
    }
    // The height is replaced only for another size, so a given positive height survives. Choosing
    // 10 points gives 10 * 96 / 72 = 13.33, stored as -13.
    if (const int size = static_cast<const CListBox*>(GetDlgItem(IDC_FONTSIZES))->GetCurSel(); size >= 0 && size != m_givenSize)
        font.lfHeight = -MulDiv(ChosenPoints(), 96, 72);
    if (m_cf.Flags & CF_EFFECTS) {
        font.lfStrikeOut = IsDlgButtonChecked(IDC_FONTSTRIKEOUT) ? 1 : 0;
        font.lfUnderline = IsDlgButtonChecked(IDC_FONTUNDERLINE) ? 1 : 0;
    }
    return font;
}

int CFontDialog::ChosenPoints() const
{
    const auto* sizes = static_cast<const CListBox*>(GetDlgItem(IDC_FONTSIZES));
    const int size = sizes->GetCurSel();
    return size >= 0 && size != m_givenSize ? static_cast<int>(sizes->GetItemData(size)) : PointsOf(m_given);
}

COLORREF CFontDialog::ChosenColor() const
{
    const auto* colors = static_cast<const CComboBox*>(GetDlgItem(IDC_FONTCOLORS));
    const int color = colors->GetCurSel();
    // Without CF_EFFECTS the colour list is hidden and unfilled, so the caller's colour passes
    // through.
    return (m_cf.Flags & CF_EFFECTS) && color >= 0 ? static_cast<COLORREF>(colors->GetItemData(color)) : m_cf.rgbColors;
}

void CFontDialog::OnChoiceChanged()
{
    CFont sample(ChosenFont());
    GetDlgItem(IDC_FONTSAMPLE)->SetFont(&sample, TRUE);
}

void CFontDialog::OnOK()
{
    // The controls are read before the base class ends the dialog. Cancel does not come through
    // here, so it leaves the caller's font alone.
    m_lf = ChosenFont();
    m_cf.rgbColors = ChosenColor();
    m_cf.iPointSize = ChosenPoints() * 10;
    if (m_cf.lpLogFont != nullptr)
        *m_cf.lpLogFont = m_lf;
    CDialog::OnOK();
}

HBRUSH CFontDialog::OnCtlColor(CDC* dc, CWnd* window, UINT ctlColor)
{
    // The base class goes first, so that the text colour set afterwards is the one that holds.
    const HBRUSH brush = CDialog::OnCtlColor(dc, window, ctlColor);
    if (window != nullptr && window->GetDlgCtrlID() == IDC_FONTSAMPLE && (m_cf.Flags & CF_EFFECTS))
        dc->SetTextColor(ChosenColor());
    return brush;
}
