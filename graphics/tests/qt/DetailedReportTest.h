#pragma once
// The default project's detailed report as the program prints it: through the wall drawer,
// the project titled "North Wall"; UsePrinterFonts gives it the fonts the program prints in.

#include "graphics/wall/WallDrawer.h"

#include "framework/preferences/UserPreferences.h"
#include "framework/project/ProjectInfo.h"
#include "graphics/tests/wall/DefaultProjectDrawingTest.h"
#include "platform/qt/PdfDC.h"
#include "reports/items/DetailedReport.h"
#include "reports/items/DetailedReportData.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class DetailedReportTest : public DefaultProjectDrawingTest {
protected:
    void SetUp() override
    {
        DefaultProjectDrawingTest::SetUp();
        SetUpDrawer(m_drawer);
        m_info.m_Title = "North Wall";
        CDetailedReport::TData data;
        ASSERT_TRUE(GetDetailedReportData(Project(), data));
        data.notes = &m_info;
        m_report.SetPrintSettings(&m_preferences, &m_info, 1, &m_drawer, &m_drawer);
        m_report.SetData(data);
    }

    // The project calculated as it now stands, and the drawer and the report given it.
    void UseProjectAsItStands()
    {
        Project().Calculate();
        SetUpDrawer(m_drawer);
        CDetailedReport::TData data;
        EXPECT_TRUE(GetDetailedReportData(Project(), data));
        data.notes = &m_info;
        m_report.SetData(data);
    }

    // The common fonts those of the printer's preferences, as the program's printing sets them;
    // without, the report keeps its own.
    void UsePrinterFonts() { m_report.GetCommonFormat()->SetFontsFrom(*GetPrinterGraphicsPreferences()); }

    // The report paginated and printed page by page onto Letter pages at 600 dots per inch, into
    // a PDF of that name in the tests' folder of printed output; the PDF's path.
    std::string PrintPdf(const char* name, int& pageCount)
    {
        EXPECT_TRUE(m_report.Paginate(pageCount));
        const std::string pdf = OutputPath(name);
        CPdfDC dc(pdf.c_str(), 600);
        for (int page = 1; page <= pageCount; ++page) {
            EXPECT_TRUE(dc.StartPage());
            EXPECT_TRUE(m_report.PrintPage(&dc, page));
            EXPECT_TRUE(dc.EndPage());
        }
        EXPECT_TRUE(dc.EndDoc());
        return pdf;
    }

    // A file of that name in the tests' folder of printed output.
    static std::string OutputPath(const char* name)
    {
        const std::filesystem::path folder = std::filesystem::path(ZV_TEST_OUTPUT_DIR) / "printed";
        std::filesystem::create_directories(folder);
        return (folder / name).string();
    }

    CUserPreferences m_preferences;
    CProjectInfo m_info;
    CWallDrawer m_drawer;
    CDetailedReport m_report;
};
