// The default project printed through the wall drawer onto PDFs of Letter pages at 600 dots per
// inch, the detailed report and the full-page drawing: where their parts fall, and what an
// independent reader finds in the PDF's text.

#include "graphics/tests/qt/DetailedReportTest.h"

#include "analysis/results/ResultsCIP.h"
#include "platform/mfc/Windows1252.h"
#include "platform/qt/PdfDC.h"
#include "testsupport/CommandOutput.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs of blanks as one blank: the PDF's text does not keep two.
std::string Squeezed(const std::string& text)
{
    return std::regex_replace(text, std::regex("[ \t]+"), " ");
}

bool IsStrengthSection(const std::string& title)
{
    for (const char* section : {"Toe Checks  [", "Heel Checks  [", "Stem Forces  [", "Stem Moment Checks  [",
                                "Stem Shear Checks  [", "Stem Miscellaneous Checks  ["})
        if (title.rfind(section, 0) == 0)
            return true;
    return false;
}

class PrintedReportsTest : public DetailedReportTest {
protected:
    std::string Print(int& pageCount) { return PrintPdf("detailed-report.pdf", pageCount); }
};

} // namespace

TEST_F(PrintedReportsTest, SectionsFallOnTheirPagesAndThePdfReadsInTheirOrder)
{
    int pageCount = 0;
    const std::string pdf = Print(pageCount);
    ASSERT_GT(pageCount, 6);

    // Every strength section starts a page of its own; every section is placed once, whole
    // or from its first piece.
    std::vector<std::string> titles;
    int strengthSections = 0;
    for (int page = 1; page <= pageCount; ++page) {
        const std::vector<CPageItem>& items = m_report.GetPage(page)->GetItems();
        for (std::size_t k = 0; k < items.size(); ++k) {
            const std::string title(items[k].item->GetTitle(items[k].piece));
            if (title.empty() || HIWORD(items[k].piece) > 1)
                continue;
            if (IsStrengthSection(title)) {
                ++strengthSections;
                EXPECT_EQ(k, 0u) << title << " on page " << page;
            }
            titles.push_back(title);
        }
    }
    EXPECT_EQ(strengthSections % 6, 0);
    EXPECT_GT(strengthSections, 0);

    // The PDF's text holds the titles in the order they were placed.
    const std::string text = Squeezed(CommandOutput("pdftotext '" + pdf + "' -"));
    std::size_t at = 0;
    for (const std::string& title : titles) {
        const std::size_t found = text.find(Squeezed(title), at);
        ASSERT_NE(found, std::string::npos) << title;
        at = found + 1;
    }

    // The stability section's tables came through the drawer: the default project's factors
    // and bearing pressure by hand (53029.17 / 5555.56 = 9.545; 456.67 / 138.89 = 3.288).
    EXPECT_NE(text.find("9.545 > 1.50"), std::string::npos);
    EXPECT_NE(text.find("3.288 > 1.50"), std::string::npos);
    EXPECT_NE(text.find("Bearing pressure < allowable (957.4 psf < 3000 psf) - OK"), std::string::npos);

    // On paper the overturning and sliding tables stand side by side, above the bearing check.
    const std::string layout = CommandOutput("pdftotext -layout '" + pdf + "' -");
    std::istringstream lines(layout);
    std::string line;
    int pairLine = -1;
    int bearingLine = -1;
    for (int number = 0; std::getline(lines, line); ++number) {
        const std::size_t overturning = line.find("Overturning Check");
        if (overturning != std::string::npos && line.find("Sliding Check", overturning) != std::string::npos && pairLine < 0)
            pairLine = number;
        if (line.find("Bearing Capacity Check") != std::string::npos && bearingLine < 0)
            bearingLine = number;
    }
    ASSERT_GE(pairLine, 0) << "overturning and sliding on one line";
    EXPECT_GT(bearingLine, pairLine);
}

TEST_F(PrintedReportsTest, TheFullPageDrawingWritesTheMaterialsBelowItsTopTwentieth)
{
    const std::string pdf = OutputPath("full-page-drawing.pdf");
    {
        CPdfDC dc(pdf.c_str(), 600);
        ASSERT_TRUE(dc.StartPage());
        m_drawer.Draw(&dc, CRect(0, 0, 4500, 4800), 26, 0);
        ASSERT_TRUE(dc.EndPage());
        ASSERT_TRUE(dc.EndDoc());
    }
    // The materials area starts 0.05 x 4800 = 240 dots down.
    const std::string top = CommandOutput("pdftotext -r 600 -x 0 -y 0 -W 4500 -H 240 '" + pdf + "' -");
    const std::string area = CommandOutput("pdftotext -r 600 -x 0 -y 240 -W 4500 -H 4560 '" + pdf + "' -");
    CStringArray lines;
    Wall().GetMaterialsDescription(lines);
    ASSERT_GT(lines.GetSize(), 0);
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        const std::string line = Squeezed(Windows1252ToUtf8(lines[i].GetString()));
        EXPECT_NE(Squeezed(area).find(line), std::string::npos) << line;
        EXPECT_EQ(Squeezed(top).find(line), std::string::npos) << line;
    }
}
