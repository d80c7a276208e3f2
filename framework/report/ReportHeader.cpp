/*
 * Loads a logo through a reader shared by the process and draws the header box around it. The
 * logo's shape picks one of three layouts: no logo, a square at the left with the heading lines
 * beside it, or a strip across the top with the lines below. Draw settles the logo's place first,
 * because the text rectangles are derived from it.
 */
#include "framework/report/ReportHeader.h"

#include "framework/drawing/DeviceGeometry.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"
#include "platform/gdi/LogFont.h"
#include "platform/ui/UserInterface.h"

#include <utility>

namespace {

constexpr COLORREF kHeaderBoxColor = RGB(235, 235, 235);
// A logo more than twice as wide as high is drawn in a strip across the box's top third.
constexpr double kWideLogoAspect = 2.0;
// In inches, like the two lengths below; Draw turns them into device units.
constexpr double kLogoStripLongest = 2.0;
constexpr double kTitleBandHeight = 0.2;
constexpr double kJobNumberWidth = 1.0;

CReportHeader::TLogoReader& LogoReader()
{
    static CReportHeader::TLogoReader reader;
    return reader;
}

CFont MakeFont(CDC* dc, const char* face, double height)
{
    CLogFont logFont;
    logFont.SetFaceName(face);
    logFont.SetHeight(height);
    CFont font;
    logFont.CreateFont(font, dc);
    return font;
}

// The rectangle is a copy, so the caller's stays unchanged for the layout that follows.
void DrawTextIn(CDC* dc, const CFont& font, const CString& text, CRect rect, UINT format)
{
    dc->SelectObject(font);
    dc->DrawText(text, rect, format);
}

} // namespace

CReportHeader::TLogoReader CReportHeader::SetLogoReader(TLogoReader reader)
{
    return std::exchange(LogoReader(), std::move(reader));
}

bool CReportHeader::LoadLogo(const CString& path)
{
    // Cleared before anything can fail, so an unsuccessful load never leaves the previous logo
    // showing.
    m_logoLoaded = false;
    m_logo = TLogo();
    if (path.IsEmpty() || !LogoReader() || !LogoReader()(path, m_logo))
        return false;
    // Set before the size test: a picture that is too large answers false here but stays loaded,
    // so that IsLogoTooLarge can still report it, and HasDrawableLogo keeps it from being drawn.
    m_logoLoaded = true;
    if (!IsLogoTooLarge())
        return true;
    CString message;
    message.Format("Note:  The specified logo file '%s' contains an image that is %d x %d pixels in size.  This program "
                   "can only display logo images up to 1000 x 1000 pixels.  The logo will not be displayed.  Please go "
                   "to the Options menu and choose Preferences, User tab, and choose a smaller image file.",
                   static_cast<const char*>(path), static_cast<int>(m_logo.pixels.cx), static_cast<int>(m_logo.pixels.cy));
    GetUserInterface().MessageBox(message, CString(), MB_OK);
    return false;
}

bool CReportHeader::IsLogoTooLarge() const
{
    // The casts turn a negative side into a very large number, which is refused too. A side of
    // 1000 passes and 1001 does not.
    return m_logoLoaded && (static_cast<unsigned>(m_logo.pixels.cx) > kLargestLogoSide ||
                            static_cast<unsigned>(m_logo.pixels.cy) > kLargestLogoSide);
}

void CReportHeader::Draw(CDC* dc, CRect rect, DWORD piece)
{
    const CSize pixelsPerInch = GetPixelsPerInch(dc);
    if (pixelsPerInch.cx <= 0 || pixelsPerInch.cy <= 0)
        return;
    // The axes are converted separately because a device's two resolutions can differ.
    const auto across = [&](double inches) { return TruncToDeviceUnits(pixelsPerInch.cx * inches); };
    const auto down = [&](double inches) { return TruncToDeviceUnits(pixelsPerInch.cy * inches); };
    // The a values are vertical and the b values horizontal, for a sixteenth and a thirty-second
    // of an inch: 20 and 10 units at 320 per inch.
    const int a16 = down(0.0625);
    const int a32 = down(0.03125);
    const int b16 = across(0.0625);
    const int b32 = across(0.03125);
    rect.bottom -= a16;
    // Leaves a thirty-second of an inch free at the right and bottom, which the two black strips
    // below fill as the shadow.
    const CRect box(rect.left, rect.top, rect.right - b32, rect.bottom - a32);

    CSavedDC saved(dc);
    dc->SelectStockObject(BLACK_PEN);
    dc->SelectObject(CBrush(kHeaderBoxColor));
    dc->Rectangle(box);
    const CBrush shadow(RGB(0, 0, 0));
    dc->FillRect(CRect(rect.left + b32, box.bottom, rect.right, rect.bottom), &shadow);
    dc->FillRect(CRect(rect.right - b32, rect.top + a32, rect.right, rect.bottom), &shadow);

    // The height test keeps the division below from dividing by zero.
    const bool logo = HasDrawableLogo() && m_logo.pixels.cy > 0;
    const double aspect = logo ? static_cast<double>(static_cast<unsigned>(m_logo.pixels.cx)) /
                                     static_cast<unsigned>(m_logo.pixels.cy)
                               : 0.0;
    // An aspect of exactly 2 is not wide and takes the square layout.
    const bool wide = logo && aspect > kWideLogoAspect;
    const int boxHeight = box.Height();
    const CRect square(box.left, box.top, box.left + boxHeight, box.bottom);
    CRect strip;
    if (logo) {
        CRect picture;
        if (wide) {
            const int third = boxHeight / 3;
            // With a third of 96 units at 320 per inch, an aspect of 5 gives a strip 480 wide,
            // which stays. An aspect of 8 gives 768, over the limit of 640, so the strip is cut to
            // 2 in and fitted to the aspect again.
            strip = CRect(box.left, box.top, box.left + TruncToDeviceUnits(third * aspect), box.top + third);
            if (strip.Width() > across(kLogoStripLongest)) {
                strip.right = box.left + across(kLogoStripLongest);
                FitRectToAspect(strip, aspect);
            }
            picture = CRect(strip.left + b16, strip.top + a16, strip.right, strip.bottom);
            FitRectToAspect(picture, aspect);
            // Fitting may have moved the left edge, so the picture is shifted back to the strip's
            // left margin.
            picture.OffsetRect(strip.left + b16 - picture.left, 0);
        } else {
            picture = CRect(square.left + b16, square.top + a16, square.right, square.bottom - a16);
            FitRectToAspect(picture, aspect);
        }
        dc->DrawBitmap(m_logo.picture, picture);
    }

    const CFont titleFont = MakeFont(dc, "Tahoma", 0.15);
    const CFont jobFont = MakeFont(dc, "Tahoma", 0.13);
    // The lines get a smaller font the more room the logo takes from them.
    const CFont linesFont = MakeFont(dc, "Arial", !logo ? 0.12 : wide ? 0.10 : 0.11);
    const int left = logo && !wide ? square.right : box.left;
    const int linesWidth = across(logo && !wide ? 1.75 : 2.0);
    // A wide logo pushes the lines down below its strip, a square one to the right; the strip is
    // read here only in the wide case, where it has been set.
    CRect lines(left, wide ? strip.bottom : box.top, left + linesWidth, box.bottom);
    CRect middle(left + linesWidth, box.top, box.right, box.bottom);
    lines.DeflateRect(b16, a16);
    middle.DeflateRect(b16, a16);
    CRect title = middle;
    title.bottom = middle.top + down(kTitleBandHeight);
    CRect description = middle;
    description.top = title.bottom;

    dc->SetBkMode(TRANSPARENT);
    CString headingText;
    // Every line ends in a break, so an empty heading line still keeps its row.
    for (INT_PTR i = 0; i < m_headingLines.GetSize(); ++i)
        headingText += m_headingLines[i] + "\n";
    DrawTextIn(dc, linesFont, headingText, lines, DT_END_ELLIPSIS);
    // The job number takes the last inch of the title's band. This has to happen before the title
    // is drawn, which then ends where the job number starts; without a number the title keeps the
    // full width.
    if (!m_jobNumber.IsEmpty()) {
        CRect job = title;
        job.left = title.right - across(kJobNumberWidth);
        title.right = job.left;
        DrawTextIn(dc, jobFont, "Job #  " + m_jobNumber, job, DT_END_ELLIPSIS);
    }
    DrawTextIn(dc, titleFont, m_projectTitle, title, DT_END_ELLIPSIS);
    DrawTextIn(dc, jobFont, m_projectDescription, description, DT_END_ELLIPSIS | DT_WORDBREAK);
}
