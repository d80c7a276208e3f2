// One formula text as the report's equations show it: the first byte chooses the line
// splitting, the rest is the text. Parsing, both text forms, building the typeset lines and
// measuring and drawing them on a recording device never fail.

#include "fuzz/FuzzSupport.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/gdi/ScreenDC.h"
#include "reports/equations/EquationParser.h"
#include "reports/equations/GraphicEquation.h"
#include "reports/equations/GraphicExpression.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CScopedScreenDCFactory screen([] { return std::make_unique<CRecordingDC>(8, 96); });
    CFuzzInput input(data, size);
    const std::uint8_t flags = input.TakeByte();
    const std::string_view rest = input.Rest();
    const CString text(std::string(rest.begin(), rest.end()));

    const CEquationParser parser(text);
    if (const CEquationParser::CTerm* root = parser.GetRoot()) {
        root->ToCExpression("v.");
        root->ToDisplayText("");
    }

    CGraphicEquation equation;
    equation.m_splitAtEquals = flags & 1;
    equation.m_splitLongLines = (flags >> 1) & 1;
    equation.m_useBitmapCache = ((flags >> 2) & 1) != 0;
    equation.SetEquation(text);
    CRecordingDC dc(8, 96);
    for (int line = 0; line < equation.GetLineCount(); ++line) {
        CSize pixels;
        int descent = 0;
        equation.GetLine(line)->GetSizePixels(&dc, pixels, descent);
        FUZZ_CHECK(pixels.cx >= 0);
    }
    double width = 0.0, height = 0.0;
    equation.GetSize(width, height);
    equation.Draw(&dc, CRect(0, 0, 400, 300));
    return 0;
}
