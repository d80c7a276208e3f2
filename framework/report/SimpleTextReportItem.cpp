#include "framework/report/SimpleTextReportItem.h"

#include "framework/drawing/GraphicTextParagraph.h"
#include "framework/util/StringProvider.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"
#include "platform/gdi/ScreenDC.h"

namespace {

constexpr UINT kWrapFlags = DT_WORDBREAK | DT_EDITCONTROL;

} // namespace

CSimpleTextReportItem::CSimpleTextReportItem(bool paragraphMode) : m_paragraphMode(paragraphMode) {}

CSimpleTextReportItem::~CSimpleTextReportItem() = default;

void CSimpleTextReportItem::SetTextFrom(const CStringProvider* provider)
{
    if (provider != nullptr)
        m_text = provider->GetString();
}

TSizeInches CSimpleTextReportItem::MeasureContent(DWORD)
{
    return {m_width, MeasureTextHeight()};
}

double CSimpleTextReportItem::MeasureTextHeight()
{
    const std::unique_ptr<CDC> screen = OpenScreenDC();
    if (screen == nullptr) {
        m_measuredHeight = 0.0;
        return m_measuredHeight;
    }
    if (m_paragraphMode) {
        m_measuredHeight = CreateParagraph(screen.get())->GetHeight();
        return m_measuredHeight;
    }
    const CSize pixelsPerInch = GetPixelsPerInch(screen.get());
    CFont font;
    m_font.CreateFont(font, screen.get());
    const CFont previous = screen->SelectObject(font);
    CRect rect(0, 0, TruncToDeviceUnits(pixelsPerInch.cx * m_width), 1);
    screen->DrawText(m_text, rect, DT_CALCRECT | kWrapFlags);
    screen->SelectObject(previous);
    m_measuredHeight = pixelsPerInch.cy > 0 ? static_cast<double>(rect.Height()) / pixelsPerInch.cy : 0.0;
    return m_measuredHeight;
}

void CSimpleTextReportItem::DrawContent(CDC* dc, CRect rect, DWORD)
{
    if (dc == nullptr)
        return;
    if (m_paragraphMode) {
        CreateParagraph(dc)->Draw(rect, dc);
        return;
    }
    CFont font;
    m_font.CreateFont(font, dc);
    const CFont previous = dc->SelectObject(font);
    rect.right = rect.left + TruncToDeviceUnits(GetPixelsPerInch(dc).cx * m_width);
    // A printer may wrap a line lower than the screen measured: it is drawn all the same.
    dc->DrawText(m_text, rect, kWrapFlags | DT_NOCLIP);
    dc->SelectObject(previous);
}

CGraphicTextParagraph* CSimpleTextReportItem::CreateParagraph(CDC* dc)
{
    m_paragraph = std::make_unique<CGraphicTextParagraph>(dc, &m_font, m_width, m_text);
    return m_paragraph.get();
}
