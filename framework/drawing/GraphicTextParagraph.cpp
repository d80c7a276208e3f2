/*
 * Breaks a text into lines once, on construction, and draws them later. Wrap measures with the
 * same text class that Draw uses, so markup takes the same room in both. Later changes to the
 * public text or width do not rewrap the lines.
 */
#include "framework/drawing/GraphicTextParagraph.h"

#include "framework/drawing/GraphicText.h"
#include "framework/util/StringEx.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"
#include "platform/gdi/LogFont.h"

CGraphicTextParagraph::CGraphicTextParagraph(CDC* dc, CLogFont* font, double widthInches, const CString& text)
    : m_dc(dc), m_font(font), m_width(widthInches), m_text(text)
{
    if (!m_text.IsEmpty())
        Wrap();
}

void CGraphicTextParagraph::Wrap()
{
    m_lines.RemoveAll();
    if (m_dc == nullptr || m_font == nullptr)
        return;
    CStringEx text(m_text);
    // Must precede the split, or a carriage return would stay at the end of each such line.
    text.Replace("\r\n", "\n");
    CStringArray paragraphs;
    text.Split("\n", paragraphs);

    CFont font;
    m_font->CreateFont(font, m_dc);
    CGraphicText measure(m_dc, &font);
    // Inches to pixels: 3 inches at 96 pixels per inch give 288.
    const int widest = TruncToDeviceUnits(m_width * GetPixelsPerInch(m_dc).cx);
    for (const CString& paragraph : paragraphs) {
        CStringArray words;
        CStringEx(paragraph).Split(" ", words);
        CString line;
        for (const CString& word : words) {
            // Measured without the blank that follows the word, so that blank may pass the width.
            measure.SetText(line + word);
            if (measure.GetWidth() <= widest) {
                line += word + " ";
                continue;
            }
            // A word too wide for any line stands on its own, with no empty line before it.
            if (!line.IsEmpty())
                m_lines.Add(line);
            line = word + " ";
        }
        // Runs once per paragraph, so each one yields at least one line.
        m_lines.Add(line);
    }
}

// Only the rectangle's left and top are used. Another device gets its own font, but the line
// breaks stay.
void CGraphicTextParagraph::Draw(CRect rect, CDC* dc)
{
    CDC* device = dc != nullptr ? dc : m_dc;
    if (device == nullptr || m_font == nullptr)
        return;
    CFont font;
    m_font->CreateFont(font, device);
    CGraphicText text(device, &font);
    int y = rect.top;
    for (const CString& line : m_lines) {
        text.SetText(line);
        text.DrawAt(rect.left, y);
        y += text.GetHeight();
    }
}

double CGraphicTextParagraph::GetHeight() const
{
    return m_font != nullptr ? m_lines.GetSize() * m_font->GetHeightInches() : 0.0;
}
