#pragma once
// The default project of the analysis tests: one load case, "Load Case 1", on the default wall
// and criteria, with its own registry, the product's quantities in English units and the
// retaining-wall equations registered. By hand: footing 118 x 12 (toe 48, stem 10, heel 60),
// stem 156 high, backfill 108 above the footing top (phi 30 deg, 100 pcf, level), burial
// depth 48, concrete 150 pcf.

#include "model/project/TzqProjectCIP.h"
#include "model/tests/wall/WallTestSupport.h"
#include "testsupport/IsolatedRegistryTest.h"

#include <memory>

// Sets a described field as its page item does, so that the object and those that hear it react
// as to an edit.
template <class Object, class T, class V>
void Edit(Object& object, T& field, V value)
{
    const int item = FieldIndexOf(object, &field);
    ASSERT_GE(item, 0) << "not a described field";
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
