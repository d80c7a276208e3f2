#pragma once
// What the tests of the edition groups share: every library stood in by its double.

#include "equations/testkit/EquationTestKit.h"
#include "equations/testkit/GroupTestKit.h"
#include "equations/testkit/LibraryDoubles.h"
#include "framework/equations/DisplayGroupedEquationCollection.h"
#include "framework/equations/Equation.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "framework/equations/LogicalEquationGroup.h"
#include "framework/equations/SimpleVariableValueCollection.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace grouptest {

class EditionGroupsTest : public EquationLibrariesTest {
protected:
    void SetUp() override
    {
        using enum EEquationLibrary;
        EquationLibrariesTest::SetUp();
        RegisterLibraryDoubles({ACI02, ACI05, ACI08, ACI11, ACI14, ACI19, CSA94, CSA04, MSJC02, MSJC05, MSJC08, MSJC11, MSJC13});
    }
};

template <class T>
const std::type_info* Is()
{
    return &typeid(T);
}

// The class of the object, as the compiler names it.
inline const char* ClassOf(const CLogicalEquationGroup& group)
{
    return typeid(group).name();
}

// Calculates a new group without inputs; the doubles that it calculated, in order.
inline const std::vector<TCalculatedDouble>& Calculated(CLogicalEquationGroup& group)
{
    ClearCalculatedDoubles();
    CSimpleVariableValueCollection inputs;
    group.Calculate(&inputs);
    return GetCalculatedDoubles();
}

// The identifiers of the doubles calculated so far, in order.
inline std::vector<int> CalculatedIds()
{
    std::vector<int> ids;
    for (const TCalculatedDouble& calculated : GetCalculatedDoubles())
        ids.push_back(calculated.equationId);
    return ids;
}

} // namespace grouptest
