// Load sets calculated together, on as many cores as there are, give each load set the results it
// gets alone: nothing one load set works out reaches another's, and the results stand in the
// load sets' order with their combination indices running on.

#include "analysis/checks/CheckIds.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/tests/DefaultProject.h"
#include "framework/equations/DisplayGroupedEquationCollection.h"
#include "framework/equations/Equation.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "model/loads/LoadSetEnumerations.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using TVariant = std::function<void(CLoadSet&)>;

// Load sets that take apart paths of the calculation; the last two are alike but for their
// lateral loads, so that their stems carry the same axial forces.
const std::vector<TVariant>& Variants()
{
    // Built once, on the first call, and shared by both loops of the test. The position matters:
    // the variant at index k is the one load set k + 1 gets, and the first changes nothing because
    // it stands for the load set a project already has.
    static const std::vector<TVariant> variants = {
        [](CLoadSet&) {},
        [](CLoadSet& l) {
            Edit(l, l.m_HasWater, TRUE);
            Edit(l, l.m_WaterTableDepth, 48.0);
        },
        [](CLoadSet& l) {
            Edit(l, l.m_SurchargeType, SURCHARGE_PRESSURE);
            Edit(l, l.m_LineStripType, LINE_STRIP_STRIP);
        },
        [](CLoadSet& l) {
            Edit(l, l.m_HasSeismic, TRUE);
            Edit(l, l.m_BackfillSlope, 0.25);
        },
        [](CLoadSet& l) {
            Edit(l, l.m_HasAxialLoad, TRUE);
            Edit(l, l.m_AxialDeadLoad, 40.0);
            Edit(l, l.m_AxialEccentricity, 3.0);
        },
        [](CLoadSet& l) {
            Edit(l, l.m_HasAxialLoad, TRUE);
            Edit(l, l.m_AxialDeadLoad, 40.0);
            Edit(l, l.m_AxialEccentricity, 3.0);
            Edit(l, l.m_HasLateralPressure, TRUE);
        },
    };
    return variants;
}

// Writes the equation and then, depth first, the items it displays, so a difference deep in a
// nested equation still changes the text that is compared.
void AppendEquation(std::string& out, const CEquation& equation)
{
    char value[64];
    // Seventeen significant digits tell any two different doubles apart, so equal text means equal
    // values and not merely close ones.
    std::snprintf(value, sizeof value, "%.17g", equation.GetValue());
    out += std::to_string(equation.GetId()) + " " + static_cast<const char*>(equation.GetFormulaText()) + " = " +
           value + (equation.IsCalculable() ? "" : " not calculable") + (equation.IsViolated() ? " violated" : "") +
           "\n";
    const CEquationList& items = equation.GetDisplayedItems();
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
        AppendEquation(out, *items[i]);
}

// Group titles go into the text as well, so an equation that moved to another group shows up even
// when its value is unchanged.
void AppendCollection(std::string& out, const CDisplayGroupedEquationCollection& collection)
{
    for (int g = 0; g < collection.GetGroupCount(); ++g) {
        const CEquationDisplayGroup& group = *collection.GetGroup(g);
        out += "[" + std::string(static_cast<const char*>(group.GetTitle())) + "]\n";
        for (int e = 0; e < group.GetEquationCount(); ++e)
            AppendEquation(out, *group.GetEquation(e));
    }
    for (int e = 0; e < collection.GetEquationCount(); ++e)
        AppendEquation(out, *collection.GetEquation(e));
}

// The combination index is left out of the text on purpose: it runs on over the load sets and so
// differs from the one a load set gets alone. The test compares it separately.
void AppendChecks(std::string& out, const CDesignCheckManager& checks)
{
    CDesignCheckCollection all;
    checks.AppendChecksTo(all);
    for (INT_PTR i = 0; i < all.GetSize(); ++i) {
        const CDesignCheck& check = *all[i];
        char ratio[64];
        std::snprintf(ratio, sizeof ratio, "%.17g", check.ratio);
        out += std::string(static_cast<const char*>(check.name)) + " " + ratio + " " +
               static_cast<const char*>(check.capacityDescription) + " / " +
               static_cast<const char*>(check.requiredDescription) + "\n";
    }
}

// Everything a strength result and a stability result show, but their names.
std::string Shown(const CStrengthResults& strength)
{
    // The load set index stays out of this text for the same reason, and the test checks it by
    // itself.
    std::string out;
    AppendCollection(out, strength.stem.GetDisplayCollection());
    AppendCollection(out, strength.heel.GetDisplayCollection());
    AppendCollection(out, strength.toe.GetDisplayCollection());
    AppendChecks(out, strength.stem.GetStemChecks());
    AppendChecks(out, strength.heel.GetChecks());
    AppendChecks(out, strength.toe.GetChecks());
    return out;
}

std::string Shown(const CStabilityResults& stability)
{
    // A double printed with %.17g takes at most 24 characters, so three of them with separators
    // and the terminator need 76 and fit.
    char figures[160];
    std::snprintf(figures, sizeof figures, "%.17g %.17g %.17g\n", stability.OFS, stability.AFS,
                  stability.maxBearingPressure);
    std::string out = figures;
    AppendChecks(out, stability.checks);
    return out;
}

// One text for each result, in the order of the results. Texts outlive the local results they came
// from, and the vector sizes tell how many results the load set must contribute later.
struct TAlone {
    std::vector<std::string> stability;
    std::vector<std::string> strength;
};

class LoadSetsApartTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        // The same code as in CalculateAlone; the comparison means something only when both
        // projects calculate under one edition.
        SetBuildingCode(BUILDING_CODE_IBC_2015);
    }

    // The load set of the variant, alone in a project of its own.
    static TAlone CalculateAlone(const TVariant& variant)
    {
        CTzqProjectCIP project;
        CUserInputsCIP& inputs = project.GetInputs();
        Edit(inputs.m_Criteria, inputs.m_Criteria.m_BuildingCode, BUILDING_CODE_IBC_2015);
        // Edits the load set the new project starts with, where the test adds further ones to the
        // fixture's project.
        variant(*inputs.GetFirstLoadSet());
        CResultsCIP results;
        results.Calculate(inputs);
        TAlone alone;
        for (int i = 0; i < results.GetStabilityResultsCount(); ++i)
            alone.stability.push_back(Shown(*results.GetStabilityResults(i)));
        for (int i = 0; i < results.GetStrengthResultsCount(); ++i)
            alone.strength.push_back(Shown(*results.GetStrengthResults(i)));
        return alone;
    }
};

} // namespace

TEST_F(LoadSetsApartTest, EachLoadSetOfSeveralGetsWhatItGetsAlone)
{
    std::vector<TAlone> alone;
    for (const TVariant& variant : Variants())
        alone.push_back(CalculateAlone(variant));

    // Starts at 1, since the fixture's own load set already stands for the first variant. The
    // added ones are named Load Case 2 to Load Case 6.
    for (std::size_t k = 1; k < Variants().size(); ++k)
        Variants()[k](*Inputs().AddLoadSet(("Load Case " + std::to_string(k + 1)).c_str()));
    CResultsCIP together;
    // The second pass calculates the same inputs into the same results object, so anything kept
    // from the first pass would show as changed text or surplus results.
    for (int recalculation = 0; recalculation < 2; ++recalculation) {
        together.Calculate(Inputs());
        // These run on across the load sets and restart with each pass. If the first two load sets
        // gave 3 and 2 stability results, the third's would begin at index 5.
        int stability = 0;
        int strength = 0;
        for (std::size_t k = 0; k < alone.size(); ++k) {
            SCOPED_TRACE("load set " + std::to_string(k + 1));
            for (const std::string& expected : alone[k].stability) {
                // An assertion that ends the test, because the next line dereferences the result
                // at this index.
                ASSERT_LT(stability, together.GetStabilityResultsCount());
                const CStabilityResults& results = *together.GetStabilityResults(stability);
                EXPECT_EQ(Shown(results), expected);
                // The index expected is the position among the results of all load sets, not the
                // one within its own.
                EXPECT_EQ(results.checks.FindCheck(CHECK_BEARING_PRESSURE)->combinationIndex, stability);
                ++stability;
            }
            for (const std::string& expected : alone[k].strength) {
                ASSERT_LT(strength, together.GetStrengthResultsCount());
                const CStrengthResults& results = *together.GetStrengthResults(strength);
                // Counted from 0, unlike the trace message, which counts from 1.
                EXPECT_EQ(results.loadSetIndex, static_cast<int>(k));
                EXPECT_EQ(Shown(results), expected);
                ++strength;
            }
        }
        // The loops visit only the expected results, so surplus ones at the end are caught by
        // these counts alone.
        EXPECT_EQ(stability, together.GetStabilityResultsCount());
        EXPECT_EQ(strength, together.GetStrengthResultsCount());
        EXPECT_EQ(together.GetForceCalcsCount(), static_cast<int>(alone.size()));
    }
}
