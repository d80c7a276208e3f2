#include "framework/report/TableCell.h"

#include "framework/report/TextCellFormat.h"
#include "framework/report/TextFitting.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"

#include <algorithm>
#include <sstream>
#include <string>

const CTextCellFormat& CTextCell::Format() const
{
    return m_format != nullptr ? *m_format : GetDefaultTextCellFormat();
}

bool CTextCell::BreaksWords() const
{
    return (Format().GetTextFlags() & DT_WORDBREAK) != 0;
}

void CTextCell::SetRoom(double inches)
{
    if (!BreaksWords())
        return;
    const CTextCellFormat& format = Format();
    m_lines = WrapToWidth(format.GetFont(), m_text, inches - format.GetLeftMargin() - format.GetRightMargin());
}

void CTextCell::Draw(CDC* dc, const CRect& content)
{
    // Blanks show nothing; shortened in a narrow cell they would show as an ellipsis.
    if (m_lines.str().find_first_not_of(' ') == std::string::npos)
        return;
    const CTextCellFormat& format = Format();
    const CSize pixelsPerInch = GetPixelsPerInch(dc);
    CRect text(content.left + TruncToDeviceUnits(pixelsPerInch.cx * format.GetLeftMargin()),
               content.top + TruncToDeviceUnits(pixelsPerInch.cy * format.GetTopMargin()),
               content.right - TruncToDeviceUnits(pixelsPerInch.cx * format.GetRightMargin()),
               content.bottom - TruncToDeviceUnits(pixelsPerInch.cy * format.GetBottomMargin()));
    CSavedDC saved(dc);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(format.GetTextColor());
    CFont font;
    if (format.GetReadyFont()) {
        font = *format.GetReadyFont();
    } else {
        CLogFont logFont = format.GetFont();
        logFont.CreateFont(font, dc);
    }
    dc->SelectObject(font);
    CRect measured = text;
    dc->DrawText(m_lines, measured, DT_CALCRECT | DT_NOPREFIX);
    const int excess = measured.Height() - text.Height();
    if (excess > 0 && text.Height() < content.Height()) {
        text.top -= excess / 2;
        text.bottom += excess - excess / 2;
    }
    // Broken where it was measured, never again by the device.
    dc->DrawText(m_lines, text, (format.GetTextFlags() & ~DT_WORDBREAK) | DT_NOPREFIX | DT_END_ELLIPSIS);
}

double CTextCell::GetHeight()
{
    const CTextCellFormat& format = Format();
    const int lines = 1 + static_cast<int>(std::count(m_lines.GetString(), m_lines.GetString() + m_lines.GetLength(), '\n'));
    const double line = std::max(format.GetTextHeight(), LineHeightOnAnyDevice(format.GetFont()));
    return lines * line + format.GetTopMargin() + format.GetBottomMargin();
}

double CTextCell::GetWidth()
{
    const CTextCellFormat& format = Format();
    double widest = 0.0;
    if (BreaksWords()) {
        widest = WidestWordWidth(format.GetFont(), m_text);
    } else {
        std::istringstream lines(m_text.str());
        for (std::string line; std::getline(lines, line);)
            widest = std::max(widest, LineWidthOnAnyDevice(format.GetFont(), CString(line.c_str())));
    }
    return widest + format.GetLeftMargin() + format.GetRightMargin();
}

void CBitmapCell::Draw(CDC* dc, const CRect& content)
{
    const CSize pixelsPerInch = GetPixelsPerInch(dc);
    const int anchor = std::clamp(m_anchor, 0, 8);
    const int width = TruncToDeviceUnits(pixelsPerInch.cx * m_width);
    const int height = TruncToDeviceUnits(pixelsPerInch.cy * m_height);
    // Places a length on one axis: 0 at the start, 1 centred, 2 at the end, never beyond
    // either end.
    const auto place = [](int placement, int length, int start, int end, int& from, int& to) {
        if (placement == 0) {
            from = start;
            to = from + length;
        } else if (placement == 1) {
            const int middle = (start + end) / 2;
            from = middle - length / 2;
            to = middle + length / 2;
        } else {
            to = end;
            from = to - length;
        }
        to = std::min(to, end);
        from = std::max(from, start);
    };
    CRect rect;
    place(anchor / 3, height, content.top, content.bottom, rect.top, rect.bottom);
    place(anchor % 3, width, content.left, content.right, rect.left, rect.right);
    CBitmap bitmap;
    if (bitmap.LoadBitmap(m_bitmapId))
        dc->DrawBitmap(bitmap, rect);
}
