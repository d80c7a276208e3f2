#pragma once
// A block of word-wrapped text at a width of its own (4 in until a report lays it out),
// measured on the screen and drawn on any device at the same width in inches; placed whole.
// In paragraph mode the text is wrapped by a graphic text paragraph instead of DrawText.

#include "framework/report/ReportItem.h"

#include <memory>

class CGraphicTextParagraph;
class CStringProvider;

class CSimpleTextReportItem : public CReportItemImpl {
public:
    static constexpr double kDefaultWidth = 4.0;

    explicit CSimpleTextReportItem(bool paragraphMode);
    ~CSimpleTextReportItem() override;

    void SetText(const CString& text) { m_text = text; }
    const CString& GetText() const { return m_text; }
    // The provider's text.
    void SetTextFrom(const CStringProvider* provider);
    void SetFont(const CLogFont& font) { m_font = font; }
    const CLogFont& GetFont() const { return m_font; }
    double GetContentWidth() const { return m_width; }
    double GetMeasuredHeight() const { return m_measuredHeight; }

    void SetContentWidth(double width) override { m_width = width; }
    // The width, and the wrapped text's height on the screen (0 without a screen).
    TSizeInches MeasureContent(DWORD piece) override;
    // From the rectangle's top-left corner; lines that wrap lower than measured are drawn too.
    void DrawContent(CDC* dc, CRect rect, DWORD piece) override;
    bool NeedsRemeasure() override { return true; }

private:
    double MeasureTextHeight();
    CGraphicTextParagraph* CreateParagraph(CDC* dc);

    CLogFont m_font{"Arial", 9, FALSE, FALSE, FALSE};
    CString m_text;
    double m_width = kDefaultWidth;
    double m_measuredHeight = 0.0;
    bool m_paragraphMode;
    std::unique_ptr<CGraphicTextParagraph> m_paragraph;
};
