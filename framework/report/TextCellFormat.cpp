#include "framework/report/TextCellFormat.h"

CTextCellFormat::CTextCellFormat(int formatId) : m_formatId(formatId)
{
    m_font.lfHeight = 15;
    m_font.SetFaceName("Arial");
    m_font.SetHeight(0.15);
}

void CTextCellFormat::SetFont(const CLogFont& font)
{
    m_font = font;
    m_textHeight = font.GetHeightInches();
}

void CTextCellFormat::SetHorizontalMargin(double inches)
{
    if (inches < 0.0)
        return;
    m_leftMargin = inches;
    m_rightMargin = inches;
}

const CTextCellFormat& GetDefaultTextCellFormat()
{
    static const CTextCellFormat format(0);
    return format;
}
