/*
 * Draws one row of four texts under a rule, composing them anew at each drawing. The page numbers
 * come from the footer itself and have to be set before each page is drawn, while the title and
 * the time come from two functions shared by every footer in the process.
 */
#include "framework/report/ReportFooter.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"
#include "platform/gdi/LogFont.h"
#include "platform/ui/UserInterface.h"

#include <iomanip>
#include <locale>
#include <sstream>
#include <utility>

namespace {

CReportFooter::TDocumentTitleProvider& DocumentTitleProvider()
{
    // Made on first use, so a provider can be installed at any point of start-up.
    static CReportFooter::TDocumentTitleProvider provider;
    return provider;
}

CReportFooter::TClock& Clock()
{
    static CReportFooter::TClock clock = [] { return std::time(nullptr); };
    return clock;
}

} // namespace

CReportFooter::TDocumentTitleProvider CReportFooter::SetDocumentTitleProvider(TDocumentTitleProvider provider)
{
    return std::exchange(DocumentTitleProvider(), std::move(provider));
}

CReportFooter::TClock CReportFooter::SetClock(TClock clock)
{
    // Draw calls the clock without testing it, so the function installed has to be callable.
    return std::exchange(Clock(), std::move(clock));
}

CString CReportFooter::GetPageText() const
{
    CString text;
    text.Format("Page %d of %d", m_page, m_pageCount);
    return text;
}

CString CReportFooter::GetProductText()
{
    CString text = GetApplicationName();
    // The prefix goes first, so the test after it sees the name without it.
    if (text.GetLength() >= 4 && text.Left(4) == "Qvx ")
        text = text.Mid(4);
    if (text.GetLength() >= 5 && text.Left(5) == "Fenna")
        text += " (www.vantorell.com)";
    return text;
}

CString CReportFooter::FormatDate(std::time_t time)
{
    // localtime_r fills this local structure instead of the C library's shared one.
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr)
        return CString();
    std::ostringstream out;
    // The classic locale keeps the English day names and AM or PM whatever the global locale is.
    out.imbue(std::locale::classic());
    out << std::put_time(&local, "%A  %m/%d/%y   %I:%M %p");
    std::string text = out.str();
    // The hour without its leading zero.
    const std::size_t colon = text.find(':');
    if (colon != std::string::npos && colon >= 2 && text[colon - 2] == '0')
        text.erase(colon - 2, 1);
    return CString(text.c_str());
}

void CReportFooter::Draw(CDC* dc, CRect rect, DWORD piece)
{
    if (dc == nullptr)
        return;
    CSavedDC saved(dc);
    CLogFont logFont;
    logFont.SetFaceName("Tahoma");
    logFont.SetHeight(0.12);
    CFont font;
    logFont.CreateFont(font, dc);
    dc->SelectObject(font);

    const int width = rect.Width();
    // The columns take 25, 37, 18 and 20 percent of the width: for 1000 units the inner edges lie
    // at about 250, 620 and 800.
    const int x1 = rect.left + TruncToDeviceUnits(0.25 * width);
    const int x2 = rect.left + TruncToDeviceUnits(0.62 * width);
    const int x3 = rect.left + TruncToDeviceUnits(0.8 * width);
    CRect product(rect.left, rect.top, x1, rect.bottom);
    CRect title(x1, rect.top, x2, rect.bottom);
    CRect page(x2, rect.top, x3, rect.bottom);
    CRect date(x3, rect.top, rect.right, rect.bottom);
    dc->DrawText(GetProductText(), product, 0);
    if (DocumentTitleProvider())
        dc->DrawText(DocumentTitleProvider()(), title, DT_END_ELLIPSIS | DT_PATH_ELLIPSIS);
    dc->DrawText(GetPageText(), page, DT_CENTER);
    dc->DrawText(FormatDate(Clock()()), date, DT_RIGHT);
    dc->SelectStockObject(BLACK_PEN);
    dc->MoveTo(rect.left, rect.top + 1);
    dc->LineTo(rect.right, rect.top + 1);
}
