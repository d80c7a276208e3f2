// The default project analysed as the program does it, its detailed report printed through the
// report view and Qt's print loop into a 600-dpi Letter PDF, read back with poppler's tools.

#include "graphics/tests/qt/DetailedReportTest.h"

#include "framework/report/ReportView.h"
#include "framework/util/IntArray.h"
#include "platform/qt/QtWindowBackend.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/WinApp.h"
#include "testsupport/CommandOutput.h"
#include "testsupport/qt/QtUser.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs of blanks in a title match any run of blanks in the text.
std::regex TitlePattern(const std::string& title)
{
    // A run of blanks becomes one "\s+": the first blank adds it and each later blank of the run
    // sees it at the pattern's end and adds nothing. Marks with a meaning in a regex are escaped,
    // so "Wall/Soil Weights" becomes "Wall\/Soil\s+Weights". As \s also takes line ends, a title
    // broken over two lines still matches.
    std::string pattern;
    for (char c : title) {
        if (c == ' ')
            pattern += pattern.ends_with("\\s+") ? "" : "\\s+";
        else if (std::string("[]()+.*?^$|\\/{}").find(c) != std::string::npos)
            pattern += std::string("\\") + c;
        else
            pattern += c;
    }
    return std::regex(pattern);
}

// Where the title first stands at or after the position; npos when it does not.
size_t FindTitle(const std::string& text, const std::string& title, size_t from = 0)
{
    std::smatch match;
    // The match holds iterators into the searched string, so the tail needs a name and must live
    // as long as the match. A start beyond the text's end makes substr throw.
    const std::string rest = text.substr(from);
    if (!std::regex_search(rest, match, TitlePattern(title)))
        return std::string::npos;
    // The match's position counts from the tail's start; adding the offset turns it back into a
    // position in the whole text.
    return from + static_cast<size_t>(match.position(0));
}

// The two parts may stand in either order, but on the same line. They are plain substrings, so
// runs of blanks must agree exactly here, unlike in FindTitle.
bool HasLineWith(const std::string& text, const std::string& first, const std::string& second)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(first) != std::string::npos && line.find(second) != std::string::npos)
            return true;
    }
    return false;
}

// Counts occurrences that do not overlap, as the search resumes after the whole part. The part
// must not be empty, or the search would never advance.
size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

class ReportEndToEndTest : public DetailedReportTest {
protected:
    void SetUp() override
    {
        DetailedReportTest::SetUp();
        UsePrinterFonts();

        m_frame.Create(nullptr, "Walls", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 700, 500), nullptr, 0);
        m_app.m_pMainWnd = &m_frame;
        // The view is a child of the frame and is not deleted by the fixture; TearDown destroys
        // the frame.
        m_view = new CReportView;
        m_view->Create(nullptr, nullptr, WS_CHILD, CRect(), &m_frame, 76767);
        m_view->SetReport(&m_report);
        m_view->SetDrawingManager(&m_drawer);
        m_user.WaitActive(&m_frame);
    }
    void TearDown() override
    {
        // The application lets go of the frame before it is destroyed, so it never points at a
        // dead window; the base fixture is taken down last, the reverse of SetUp.
        m_app.m_pMainWnd = nullptr;
        m_frame.DestroyWindow();
        DetailedReportTest::TearDown();
    }

    // Hides the base's version, which gives a pointer, and dereferences it: the project must
    // already be calculated with results of this type.
    CResultsCIP& Results() { return *DefaultProjectDrawingTest::Results(); }
    // Prints the report through the view, the print dialog answered with the file.
    void PrintTo(const std::filesystem::path& pdf)
    {
        // The answer has to be registered before printing starts, because the modal dialog holds
        // up OnFilePrint until somebody closes it. The path is captured by reference, which holds
        // as long as the dialog is answered within this call.
        m_user.OnNextDialog([&](QDialog& shown) {
            shown.findChild<QLineEdit*>("filename")->setText(QString::fromStdString(pdf.string()));
            shown.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        m_view->OnFilePrint();
    }
    // Each page's text as laid out.
    static std::vector<std::string> Pages(const std::filesystem::path& pdf)
    {
        // The quotes keep a path with blanks in one argument, and the last "-" sends the text to
        // standard output instead of a file.
        const std::string text = CommandOutput("pdftotext -layout '" + pdf.string() + "' -");
        std::vector<std::string> pages;
        std::istringstream stream(text);
        // Poppler ends each page with a form feed, which getline removes, so every piece is one
        // page.
        for (std::string page; std::getline(stream, page, '\f');)
            pages.push_back(page);
        // A last piece of nothing but blanks and line ends is what follows the final form feed,
        // not a page; kept, it would upset the page count.
        if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos)
            pages.pop_back();
        return pages;
    }

    // Members are built in this order and destroyed in reverse, so the user interface and the
    // backend outlive the application object and the frame.
    CScopedHeadlessUserInterface m_ui;
    CScopedQtBackend m_backend;
    CQtUser m_user;
    CWinApp m_app{"Walls"};
    CWnd m_frame;
    CReportView* m_view = nullptr;
};

} // namespace

TEST_F(ReportEndToEndTest, TheDefaultProjectStandsAsWorkedByHand)
{
    // About the toe-bottom corner: backfill 138.889 lb/in at y = 40 in overturns 5555.56; the
    // weights and the passive pressure resist 53029.17; friction 0.35 x 733.333 + 200.
    CResultsCIP& results = Results();
    // With no results the loop below would pass without checking anything.
    ASSERT_GT(results.GetStabilityResultsCount(), 0);
    for (int k = 0; k < results.GetStabilityResultsCount(); ++k) {
        const CStabilityResults& r = *results.GetStabilityResults(k);
        SCOPED_TRACE(k);
        EXPECT_NEAR(r.OTM, 5555.56, 0.01);
        EXPECT_NEAR(r.ResM, 53029.17, 0.01);
        // 53029.17 / 5555.56 = 9.545; the tolerance is half of the last digit the report prints.
        EXPECT_NEAR(r.OFS, 9.545, 0.0005);
        // Sliding: 0.35 x 733.333 = 256.667, with the 200 added 456.667, over the backfill's
        // 138.889 gives 3.288.
        EXPECT_NEAR(r.AFS, 3.288, 0.0005);
        // On the 118 in wide footing the mean pressure is 733.333 / 118 = 6.2147; times 1 + 6 x
        // 1.3731 / 118 it gives 6.6486.
        EXPECT_NEAR(r.maxBearingPressure, 6.6486, 0.00005);
        EXPECT_NEAR(r.bearingResultantEccentricity, 1.3731, 0.00005);
    }
}

TEST_F(ReportEndToEndTest, TheDetailedReportPrintsEverySectionInOrderOnNumberedPages)
{
    const std::filesystem::path folder = std::filesystem::path(ZV_TEST_OUTPUT_DIR) / "report";
    std::filesystem::create_directories(folder);
    const std::filesystem::path pdf = folder / "detailed.pdf";
    // An earlier run's file must go first, or a print that writes nothing would be judged by the
    // old pages.
    std::filesystem::remove(pdf);
    PrintTo(pdf);
    const std::string info = CommandOutput("pdfinfo '" + pdf.string() + "'");
    // Letter paper in points: 8.5 x 72 = 612 and 11 x 72 = 792.
    EXPECT_TRUE(std::regex_search(info, std::regex(R"(Page size:\s+612 x 792 pts)"))) << info;
    const std::vector<std::string> pages = Pages(pdf);
    ASSERT_GT(pages.size(), 1u);
    // Checks the split into pages against the PDF's own count. The line end in the pattern keeps a
    // count of 1 from matching "12".
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages:\\s+" + std::to_string(pages.size()) + "\n"))) << info;
    for (size_t n = 1; n <= pages.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_NE(FindTitle(pages[n - 1], "Page " + std::to_string(n) + " of " + std::to_string(pages.size())), std::string::npos);
        EXPECT_NE(pages[n - 1].find("North Wall"), std::string::npos);
    }

    // The sections in order.
    std::vector<std::string> titles = {"Design Detail", "Check Summary", "Criteria", "Loads", "Load Combinations",
                                       "Strength Check Results Summary", "Stability Check Results Summary",
                                       "Backfill Pressure", "Passive Pressure", "Wall/Soil Weights", "Bearing Pressure"};
    // The combinations come from the report itself, so the expected titles follow its choice and
    // order.
    CIntArray stability;
    m_report.GetStabilityCombinationsToReport(stability);
    ASSERT_GT(stability.GetSize(), 0);
    std::vector<std::string> stabilityTitles;
    for (INT_PTR i = 0; i < stability.GetSize(); ++i) {
        CString title, suffix;
        ASSERT_TRUE(m_report.GetStabilitySectionTitle(stability[i], title, suffix));
        stabilityTitles.push_back(title.str());
        titles.push_back(title.str());
    }
    for (const char* title : {"Stem Flexural Capacity", "Stem Shear Capacity", "Stem Development/Lap Length Calculations"})
        titles.emplace_back(title);
    CIntArray strength;
    m_report.GetStrengthCombinationsToReport(strength);
    ASSERT_GT(strength.GetSize(), 0);
    std::vector<std::string> pageFirstTitles;
    for (INT_PTR i = 0; i < strength.GetSize(); ++i) {
        CString title, suffix;
        ASSERT_TRUE(m_report.GetStrengthSectionTitle(strength[i], title, suffix));
        for (const char* section : {"Toe Checks", "Heel Checks", "Stem Forces", "Stem Moment Checks", "Stem Shear Checks",
                                    "Stem Miscellaneous Checks"}) {
            // The suffix is appended as it stands, with no blank put between.
            titles.push_back(std::string(section) + suffix.str());
            pageFirstTitles.push_back(titles.back());
        }
    }
    std::string all;
    for (const std::string& page : pages)
        all += page;
    // Each search starts one past the last title found, so a title counts only after those before
    // it. A missing title leaves the position alone, and the rest are still checked.
    size_t at = 0;
    for (const std::string& title : titles) {
        const size_t found = FindTitle(all, title, at);
        EXPECT_NE(found, std::string::npos) << "\"" << title << "\" after the sections before it";
        if (found != std::string::npos)
            at = found + 1;
    }
    for (const char* absent : {"Notes", "Water Pressure", "Seismic Pressure"})
        EXPECT_EQ(FindTitle(all, absent), std::string::npos) << absent;
    // Each strength section starts its page: no other section title stands above it there.
    for (const std::string& title : pageFirstTitles) {
        for (const std::string& page : pages) {
            const size_t found = FindTitle(page, title);
            if (found == std::string::npos)
                continue;
            for (const std::string& other : titles) {
                // An absent title gives npos, the largest size_t, which is never less than found,
                // so only titles really standing above count.
                const size_t before = FindTitle(page, other);
                EXPECT_FALSE(other != title && before < found) << "\"" << other << "\" above \"" << title << "\"";
            }
            // Only the first page holding the title is judged.
            break;
        }
    }

    // The check summary: the governing checks' ratios on their lines.
    const std::string& summary = pages[0];
    const CExtremeCheckManager& governing = Results().GetGoverningChecks();
    int lines = 0;
    for (int g = 0; g < governing.GetCheckGroupCount(); ++g) {
        const CCheckGroup& group = *governing.GetCheckGroup(g);
        for (int d = 0; d < group.GetCheckDescriptorCount(); ++d) {
            const std::string text = group.GetCheckDescriptor(d)->text.str();
            // The text is cut at its first " - ", three characters long: "A - B" must show B and A
            // on one line of the report.
            const size_t dash = text.find(" - ");
            ASSERT_NE(dash, std::string::npos) << text;
            EXPECT_TRUE(HasLineWith(all, text.substr(dash + 3), text.substr(0, dash))) << text;
            ++lines;
        }
    }
    // Counts the descriptors visited, so that empty groups cannot pass unnoticed.
    EXPECT_GT(lines, 4);
    // The first two ratios are the required 1.50 over the factor: 1.50 / 9.545 = 0.157 and 1.50 /
    // 3.288 = 0.456. The eccentricity's is 1.3731 over a sixth of the footing, 118 / 6 = 19.667,
    // or 0.070.
    for (const auto& [name, ratio] : std::vector<std::pair<std::string, std::string>>{
             {"Overturning", "0.157"}, {"Sliding", "0.456"}, {"Bearing Pressure", "0.319"}, {"Bearing Eccentricity", "0.070"}})
        EXPECT_TRUE(HasLineWith(summary, name, ratio)) << name;

    // Each stability section: the two factors of safety, both passing, and the bearing check.
    for (size_t i = 0; i < stabilityTitles.size(); ++i) {
        SCOPED_TRACE(stabilityTitles[i]);
        const size_t begin = FindTitle(all, stabilityTitles[i]);
        ASSERT_NE(begin, std::string::npos);
        // A section runs to the next stability title, the last one to the first title after the
        // stability sections. Were that missing, substr would take the rest of the text.
        const size_t end = FindTitle(all, i + 1 < stabilityTitles.size() ? stabilityTitles[i + 1] : "Stem Flexural Capacity", begin);
        const std::string section = all.substr(begin, end - begin);
        // The verdict's brackets are typeset, not text.
        EXPECT_NE(section.find("9.545 > 1.50"), std::string::npos) << section;
        EXPECT_NE(section.find("3.288 > 1.50"), std::string::npos) << section;
        // Exactly two, so a further comparison with 1.50 in the section fails as well.
        EXPECT_EQ(Count(section, "> 1.50"), 2u) << section;
        EXPECT_NE(section.find("Bearing pressure < allowable"), std::string::npos) << section;
    }

    // Every face embedded: the column after the encoding says "yes".
    const std::string fonts = CommandOutput("pdffonts '" + pdf.string() + "'");
    // Embedded subsets carry a prefix before the face's name, so the name is looked for anywhere
    // in the listing.
    EXPECT_NE(fonts.find("Liberation"), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("DejaVu"), std::string::npos) << fonts;
    EXPECT_FALSE(std::regex_search(fonts, std::regex(R"(Identity-H\s+no\s)"))) << fonts;
}
