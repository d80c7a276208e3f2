// The metric wall's detailed report printed to a PDF and read back by an independent reader:
// every number carries a metric unit, and the stability numbers worked by hand in SI are there.

#include "graphics/tests/qt/DetailedReportTest.h"

#include "analysis/tests/metric/MetricWall.h"
#include "equations/common/ACI19Mode.h"
#include "equations/csa/CSA04EquationFactory.h"
#include "equations/csa/CSA94EquationFactory.h"
#include "framework/units/QuantityDisplayOptions.h"
#include "model/units/TzqQuantityManager.h"
#include "testsupport/CommandOutput.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

class MetricReportTest : public DetailedReportTest {
protected:
    void SetUp() override
    {
        DetailedReportTest::SetUp();
        RegisterCSA94Equations();
        RegisterCSA04Equations();
        ResetQuantityDisplayOptions();
        GetTzqQuantityManager()->SwitchSystem(UNITS_METRIC);
        metricwall::MakeMetricWall(Wall(), LoadSet());
    }
    void TearDown() override
    {
        ResetACI19ModeForACI14();
        DetailedReportTest::TearDown();
    }

    // The report of the project as it stands, printed, as the reader finds its text (UTF-8,
    // blanks squeezed).
    std::string PrintedText(int buildingCode)
    {
        Edit(Criteria(), Criteria().m_BuildingCode, buildingCode);
        UseProjectAsItStands();
        m_report.Rebuild();
        int pageCount = 0;
        const std::string pdf = PrintPdf("metric-report.pdf", pageCount);
        return std::regex_replace(CommandOutput("pdftotext '" + pdf + "' -"), std::regex("[ \t]+"), " ");
    }
};

// The code clauses' own texts name inch-pound limits and depths whatever the units: ACI 318's
// f'c and fy limits of beta1 and of the shrinkage ratio, its 12 in and 18 in limits, and the depth
// of concrete cast below the bars in the notes of psi_t and k1.
const char* const kClauseTexts[] = {
    "F'c \xE2\x89\xA4 4000 psi", "...fy < 60000 psi", "12 inch minimum controls", "18 inch limit governs",
    "cast below - [0-9.]+ inches", "12 inches or less", "more than 12 inches",
};

} // namespace

TEST_F(MetricReportTest, EveryNumberIsInMetricUnitsAndTheStabilityIsTheHandsUnderEitherCode)
{
    for (int code : {BUILDING_CODE_CSA_A23_3_04, BUILDING_CODE_IBC_2021}) {
        SCOPED_TRACE(code);
        std::string text = PrintedText(code);
        ASSERT_GT(text.size(), 10000u);
        // The metric wall's stability under 1.0D + 1.0L + 1.0H (MetricWallByHandTest): RM 213.723
        // over OTM 60.9011 is 3.509, RF 73.803 over SF 47.2075 is 1.563; q 94.94 kPa against the
        // default 3000 psf = 143.64 kPa; e 0.214 m against B/6 = 0.4 m.
        for (const char* line : {"= 3.509 > 1.50 OK", "= 1.563 > 1.50 OK",
                                 "Bearing pressure < allowable (94.94 kPa < 143.6 kPa) - OK",
                                 "Bearing resultant eccentricity < allowable (0.21 m < 0.4 m) - OK",
                                 "Concrete f'c = 25 MPa", "Unit Weight = 24 kN/m\xC2\xB3", "M15 @ 200 mm",
                                 "60.9 kN\xC2\xB7m/m", "213.7 kN\xC2\xB7m/m", "47.21 kN/m", "73.8 kN/m"})
            EXPECT_NE(text.find(line), std::string::npos) << line;

        for (const char* clause : kClauseTexts)
            text = std::regex_replace(text, std::regex(clause), "");
        std::smatch english;
        const std::regex englishUnit("[0-9.]+ ?(in|ft|psf|psi|ksi|pcf|lb|k/ft|kips?|inch|inches|')(?![A-Za-z0-9])");
        EXPECT_FALSE(std::regex_search(text, english, englishUnit)) << english.str();
    }
}
