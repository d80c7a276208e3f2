/*
 * Writes PDF files through the device context and reads them back with the poppler command-line
 * tools, so that the writer is not checked by its own code. The tools pdftoppm, pdftotext,
 * pdffonts and pdfinfo must be installed. Each document is ended and its context destroyed before
 * a tool opens the file.
 */
#include "platform/gdi/LogFont.h"
#include "platform/qt/PdfDC.h"
#include "testsupport/CommandOutput.h"
#include "testsupport/TestPaths.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

namespace {

TEST(PdfDC, APageIsReadBackByAnIndependentReader)
{
    const std::filesystem::path folder = std::filesystem::path(ZV_TEST_OUTPUT_DIR) / "pdf";
    std::filesystem::create_directories(folder);
    const std::string pdf = (folder / "page.pdf").string();
    {
        CPdfDC dc(pdf.c_str());
        EXPECT_TRUE(dc.IsPrinting());
        // A letter page at 600 dots per inch: 8.5 x 600 = 5100 wide and 11 x 600 = 6600 high.
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 600);
        EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 5100);
        EXPECT_EQ(dc.GetDeviceCaps(PHYSICALHEIGHT), 6600);
        EXPECT_EQ(dc.GetDeviceCaps(PHYSICALOFFSETX), 0);
        // A one-inch black square one inch from the top-left corner.
        dc.FillSolidRect(CRect(600, 600, 1200, 1200), RGB(0, 0, 0));
        CLogFont title;
        dc.SelectObject(CFont(*title.GetLogFont(&dc)));
        dc.TextOut(600, 1500, "Retaining Wall Design");
        EXPECT_TRUE(dc.EndDoc());
    }
    ASSERT_TRUE(std::filesystem::exists(pdf));

    const std::string raster = (folder / "page").string();
    // At 96 dots per inch the square from 600 to 1200 lands on pixels 96 to 192. The probes stay a
    // pixel or more away from its edges, where the raster may be smoothed.
    CommandOutput("pdftoppm -r 96 -png -singlefile '" + pdf + "' '" + raster + "'");
    const QImage page(QString::fromStdString(raster + ".png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page.width(), 816);  // 8.5 in at 96 dpi
    const auto black = [&](int x, int y) { return qGray(page.pixel(x, y)) < 64; };
    EXPECT_TRUE(black(97, 97));
    EXPECT_TRUE(black(190, 190));
    EXPECT_FALSE(black(94, 150));
    EXPECT_FALSE(black(193, 150));
    EXPECT_FALSE(black(150, 193));

    EXPECT_NE(CommandOutput("pdftotext '" + pdf + "' -").find("Retaining Wall Design"), std::string::npos);
    const std::string fonts = CommandOutput("pdffonts '" + pdf + "'");
    // An embedded subset has six capitals and a plus sign before its name, so that prefix is
    // optional here.
    EXPECT_TRUE(std::regex_search(fonts, std::regex(R"((^|\n)([A-Z]{6}\+)?LiberationSans\s.*\byes\b)"))) << fonts;
}

TEST(PdfDC, EachPageStartedAfterTheFirstIsANewPage)
{
    const std::filesystem::path folder = std::filesystem::path(ZV_TEST_OUTPUT_DIR) / "pdf";
    std::filesystem::create_directories(folder);
    const std::string pdf = (folder / "pages.pdf").string();
    {
        CPdfDC dc(pdf.c_str());
        CLogFont font;
        dc.SelectObject(CFont(*font.GetLogFont(&dc)));
        for (const char* text : {"First", "Second"}) {
            // The first call must use the page the new document opens with; a further page here
            // would make the count below 3.
            EXPECT_TRUE(dc.StartPage());
            dc.TextOut(600, 600, text);
            EXPECT_TRUE(dc.EndPage());
        }
        EXPECT_TRUE(dc.EndDoc());
        EXPECT_FALSE(dc.StartPage()) << "the document has ended";
    }
    const std::string info = CommandOutput("pdfinfo '" + pdf + "'");
    EXPECT_TRUE(std::regex_search(info, std::regex(R"(Pages:\s+2\n)"))) << info;
    // Extracts page 2 alone, which shows that the texts were divided between the pages as well as
    // that there are two.
    const std::string second = CommandOutput("pdftotext -f 2 -l 2 '" + pdf + "' -");
    EXPECT_NE(second.find("Second"), std::string::npos);
    EXPECT_EQ(second.find("First"), std::string::npos);
}

} // namespace
