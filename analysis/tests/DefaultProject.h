#pragma once
// The default project of the analysis tests: one load case, "Load Case 1", on the default wall
// and criteria (their sets from the application's built-in load combinations), with its own registry, the product's quantities in English units and the
// retaining-wall and ACI 318-14/-19 equations registered. By hand: footing 118 x 12 (toe 48, stem 10, heel 60),
// stem 156 high, backfill 108 above the footing top (phi 30 deg, 100 pcf, level), burial
// depth 48, concrete 150 pcf.

#include "loadcombos/AppliedLoadCombination.h"
#include "model/project/TzqProjectCIP.h"
#include "model/tests/wall/WallTestSupport.h"
#include "testsupport/IsolatedRegistryTest.h"

#include <initializer_list>
#include <memory>
#include <utility>

// The default backfill's unit weight (lb/in^3) and Rankine's Ka for its phi of 30 deg,
// (1 - sin 30)/(1 + sin 30).
inline constexpr double kGamma = 100.0 / 1728.0;
inline constexpr double kKa = 1.0 / 3.0;

// A combination with those factors.
inline CAppliedLoadCombination Combination(std::initializer_list<std::pair<ETLoadSource, double>> factors)
{
    CAppliedLoadCombination combination;
    for (const auto& [source, factor] : factors)
        combination.SetFactor(source, factor);
    return combination;
}

// Sets a described field as its page item does, so that the object and those that hear it react
// as to an edit.
template <class Object, class T, class V>
void Edit(Object& object, T& field, V value)
{
    const int item = object.GetDescription().ItemIndexOf(FieldIndexOf(object, &field));
    ASSERT_GE(item, 0) << "not a field with a page item";
    EditField(object, field, static_cast<T>(value), item);
}

class DefaultProjectTest : public IsolatedRegistryTest {
protected:
    void SetUp() override;
    void TearDown() override;

    CTzqProjectCIP& Project() { return *m_project; }
    CUserInputsCIP& Inputs() { return m_project->GetInputs(); }
    CRetWall& Wall() { return Inputs().m_Wall; }
    CCriteria& Criteria() { return Inputs().m_Criteria; }
    CLoadSet& LoadSet() { return *Inputs().GetFirstLoadSet(); }

    // As the criteria page sets it.
    void SetBuildingCode(int buildingCode) { Edit(Criteria(), Criteria().m_BuildingCode, buildingCode); }

private:
    std::unique_ptr<CTzqProjectCIP> m_project;
};
