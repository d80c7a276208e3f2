/*
 * Finds an equation by its formula text in a map that lasts as long as the process, or typesets it
 * on the first request.
 */
#include "reports/equations/GraphicEquationCache.h"

#include "reports/equations/GraphicEquation.h"

#include <map>
#include <memory>
#include <string>

CGraphicEquation* CGraphicEquationCache::GetEquation(const CString& text, int splitAtEquals, int splitLongLines)
{
    static std::map<std::string, std::unique_ptr<CGraphicEquation>> equations;
    if (text.IsEmpty())
        return nullptr;
    std::unique_ptr<CGraphicEquation>& equation = equations[text.str()];
    if (equation == nullptr) {
        equation = std::make_unique<CGraphicEquation>();
        // SetEquation breaks the text into lines by these flags, so they are set first.
        equation->m_splitAtEquals = splitAtEquals;
        equation->m_splitLongLines = splitLongLines;
        equation->SetEquation(text);
    }
    return equation.get();
}
