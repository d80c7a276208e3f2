/*
 * Starts the device fonts off as Arial, remakes them for a device on request and supplies the
 * shared default format.
 */
#include "reports/equations/GraphicExpressionFormat.h"

CGraphicExpressionFormat::CGraphicExpressionFormat()
{
    LOGFONT initial;
    initial.lfHeight = 30;
    initial.lfCharSet = DEFAULT_CHARSET;
    initial.SetFaceName("Arial");
    for (CFont& font : m_deviceFonts)
        font.CreateFontIndirect(&initial);
}

void CGraphicExpressionFormat::PrepareFonts(CDC* dc)
{
    for (int level = 0; level < kLevels; ++level)
        m_levelFonts[level].CreateFont(m_deviceFonts[level], dc);
}

CGraphicExpressionFormat& GetDefaultExpressionFormat()
{
    // Callers get this one object by reference, so a change shows wherever it is used.
    static CGraphicExpressionFormat format;
    return format;
}
