/*
 * Maps the MSJC 2011 identifiers to their classes through one table, which serves both creation
 * and titles. The range test and the table are separate statements of the same block, so a new
 * class needs a row and, past the end, a higher last identifier. Registration hands the range test
 * and the creator to the shared library registry as a pair.
 */
#include "equations/msjc/MSJC11EquationFactory.h"

#include "equations/common/groups/EquationLibraries.h"
#include "equations/msjc/MSJC11CheckEqns.h"
#include "equations/msjc/MSJC11EquationsBase.h"
#include "equations/msjc/MSJC11ShearEqns.h"
#include "equations/msjc/MSJC11ValueEqns.h"
#include "framework/equations/FactoryTable.h"

namespace {

// Both ends belong to the block, and the table has a row for each identifier between them. A row's
// identifier must equal the template argument of its class, since titles are looked up by that
// number.
constexpr int kFirstMSJC11Id = 10000;
constexpr int kLastMSJC11Id = 10029;

// One row per class, by identifier; a title only where the class has its own.
const TFactoryRow<CEquation> kMSJC11Equations[] = {
    {10000, New<CAnvEqn_MSJC11>, "Anv"},
    {10001, New<CAnvPerLengthEqn_MSJC11>, "Anv Per Length"},
    {10002, New<C2_3_4_2_2FmEqn_MSJC11>, "2_3_4_2_2 Fm"},
    {10003, New<C2_3_6_1_1fvEqn_MSJC11>, "2_3_6_1_1 fv"},
    {10004, New<C2_3_6_1_1fvPerLengthEqn_MSJC11>, "2_3_6_1_1 fv Per Length"},
    {10005, New<C2_3_6_1_2FvmEqn2_25Eqn_MSJC11>, "2_3_6_1_2 Fvm Eqn 2_25"},
    {10006, New<C2_3_6_1_3FvmEqn2_28FullEqn_MSJC11>, "2_3_6_1_3 Fvm Eqn 2_28 Full"},
    {10007, New<C2_3_6_1_3FvmEqn2_28LimitedEqn_MSJC11>, "2_3_6_1_3 Fvm Eqn 2_28 Limited"},
    {10008, New<C2_3_6_1_4FvmEqn2_29FullEqn_MSJC11>, "2_3_6_1_4 Fvm Eqn 2_29 Full"},
    {10009, New<C2_3_6_1_4FvmEqn2_29LimitedEqn_MSJC11>, "2_3_6_1_4 Fvm Eqn 2_29 Limited"},
    {10010, New<C2_3_6_1_5FvsEqn2_30Eqn_MSJC11>, "2_3_6_1_5 Fvs Eqn 2_30"},
    {10011, New<C3_3_4_1_2_1VmEqn_MSJC11>, "3_3_4_1_2_1 Vm"},
    {10012, New<C3_3_4_1_2_1VmLimitedEqn_MSJC11>, "3_3_4_1_2_1 Vm Limited"},
    {10013, New<C2_1_7_3KEqn_MSJC11>},
    {10014, New<C2_1_7_3DevelopmentLengthEqn_MSJC11>},
    {10015, New<C2_1_7_7_1_1LapSpliceLengthCheckEqn_MSJC11>},
    {10016, New<C2_3_3_1FsEqn_MSJC11>},
    {10017, New<C2_3_4_2_1AxialCompressionCheckEqn_MSJC11>},
    {10018, New<C2_3_4_2_1AxialCompressionCheckPerLengthEqn_MSJC11>},
    {10019, New<C2_3_4MomentCapacityFullPerLengthEqn_MSJC11>},
    {10020, New<C2_3_5AxialTensionCheckEqn_MSJC11>},
    {10021, New<C2_3_5AxialTensionCheckPerLengthEqn_MSJC11>},
    {10022, New<C2_3_6_1_5ShearFvsEqn_MSJC11>},
    {10023, New<C2_3_6_1ShearFvmEqn_MSJC11>},
    {10024, New<C2_3_6_1_2ShearFvEqn_MSJC11>},
    {10025, New<C2_3_6_1ShearCheckEqn_MSJC11>},
    {10026, New<C2_3_6_1ShearCheckPerLengthEqn_MSJC11>},
    {10027, New<C2_3_6_1ShearStressCheckEqn_MSJC11>},
    {10028, New<C2_3_6_1AllowableShearStressCheckEqn_MSJC11>},
    {10029, New<C3_3_4_1_2and3_1_3ShearCheckEqn_MSJC11>},
};

} // namespace

// Tests the range only and doesn't look into the table: a gap in the rows would still be claimed
// here.
bool IsMSJC11EquationId(int equationId)
{
    return equationId >= kFirstMSJC11Id && equationId <= kLastMSJC11Id;
}

// The table lookup decides by itself, without calling the range test first.
CEquation* CreateMSJC11Equation(int equationId)
{
    return CreateFromTable(kMSJC11Equations, equationId);
}

// Passes the two functions by address; no equation is built at this point.
void RegisterMSJC11Equations()
{
    RegisterEquationLibrary(EEquationLibrary::MSJC11, {IsMSJC11EquationId, CreateMSJC11Equation});
}

// Supplies the title that TMSJC11Edition declares for the classes of the edition. It stands here
// because the titles are kept in this file's private table.
CString TMSJC11Edition::TitleOf(int equationId)
{
    const char* title = TitleFromTable(kMSJC11Equations, equationId);
    // Rows 10013 to 10029 carry no title, so the lookup's null pointer is replaced before it is
    // turned into a CString.
    return title != nullptr ? title : kEqnNamePlaceholder;
}
