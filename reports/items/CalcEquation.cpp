/*
 * Keeps a calculation line's text and split options and looks up its shared typeset equation by
 * them. Changing the options while an equation is held stores only the flags; the next SetText
 * uses them.
 */
#include "reports/items/CalcEquation.h"

#include "reports/equations/GraphicEquation.h"
#include "reports/equations/GraphicEquationCache.h"

void CCalcEquation::SetText(const CString& text)
{
    m_text = text;
    FetchEquation();
}

void CCalcEquation::SetSplitOptions(bool splitAtEquals, bool splitLongLines)
{
    m_splitAtEquals = splitAtEquals;
    m_splitLongLines = splitLongLines;
    if (!m_text.IsEmpty() && m_equation == nullptr)
        FetchEquation();
}

void CCalcEquation::FetchEquation()
{
    m_equation = CGraphicEquationCache::GetEquation(m_text, m_splitAtEquals, m_splitLongLines);
    if (m_equation != nullptr)
        m_equation->m_useBitmapCache = true;
}
