#pragma once
// The minimum reinforcement of CSA A23.3-94: 0.002·Ag of slabs and footings (7.8, 7.8.1), the
// flexural minimum 0.2·√f'c/fy·h of 10.5.1.2 with the waiver of 10.5.1.3, the footing's flexural
// minimum 0.002·Ag, the shrinkage and temperature reinforcement and its greatest spacing (7.8.1,
// 7.8.3), and a plain check.

#include "equations/common/LabelledCheckEqn.h"
#include "equations/common/ScaledValueEqn.h"
#include "equations/csa/CSA94EquationsBase.h"
#include "equations/csa/MaxSpacingByThicknessEqn.h"
#include "equations/csa/MinimumFlexuralSteelKinds.h"
#include "equations/csa/ProvidedAreaCheckEqn.h"

// As,min = 0.002·Ag of a section
class C7_8MinimumSteelEqn_CSA94 final : public CScaledValueEqn<CCSA94Equation<5000>> {
public:
    C7_8MinimumSteelEqn_CSA94()
        : CScaledValueEqn({VAR_AS_MIN, VAR_AG, 0.002, "A\xBBs\xBBm\xBBi\xBBn=0.002*A\xBBg = 0.002*(%s) = %s", AREA, BAR_AREA})
    {
    }
};

// As,min = 0.002·Ag per length of a slab or footing
class C7_8_1MinReinfAreaForSlabFootingPerLengthEqn_CSA94 final : public CScaledValueEqn<CCSA94Equation<5001>> {
public:
    C7_8_1MinReinfAreaForSlabFootingPerLengthEqn_CSA94()
        : CScaledValueEqn({VAR_AS_MIN_SLAB_PER_LENGTH, VAR_AG_PER_LENGTH, 0.002,
                           "A\xBBs\xBB_\xBBm\xBBi\xBBn~s~l~a~b~p~l=0.002*A\xBBg~p~l = 0.002*(%s) = %s", AREA_PER_LENGTH,
                           BAR_AREA_PER_LENGTH})
    {
    }
};

class C10_5_1_2MinReinfForFlexuralMemberPerLengthEqn_CSA94 final
    : public CMinFlexuralReinfPerLengthEqn_CSA<CCSA94Equation<5008>> {};

class C10_5_1MinReinfCheckForFlexuralMemberPerLengthEqn_CSA94 final
    : public CMinFlexuralReinfCheckEqn_CSA<CCSA94Equation<5072>, C7_8_1MinReinfAreaForSlabFootingPerLengthEqn_CSA94,
                                           C10_5_1_2MinReinfForFlexuralMemberPerLengthEqn_CSA94> {
public:
    C10_5_1MinReinfCheckForFlexuralMemberPerLengthEqn_CSA94() : CMinFlexuralReinfCheckEqn_CSA("Check is waived per 10.5.1.3")
    {
    }
};

// The flexural steel per length of a footing against 0.002·Ag of 7.8.1, which the waiver of
// 10.5.1.3 does not reach: the check stands whatever Mr is.
class C7_8_1MinReinfCheckForFootingPerLengthEqn_CSA94 final
    : public CProvidedAreaCheckEqn<CCSA94Equation<5132>, C7_8_1MinReinfAreaForSlabFootingPerLengthEqn_CSA94> {
public:
    C7_8_1MinReinfCheckForFootingPerLengthEqn_CSA94()
        : CProvidedAreaCheckEqn({VAR_AS_MIN_PER_LENGTH, VAR_AS_PER_LENGTH, VAR_AG_PER_LENGTH, "A\xBBs~p~l = ",
                                 "A\xBBs\xBB_\xBBm\xBBi\xBBn~p~l = "})
    {
    }
};

// The shrinkage and temperature reinforcement per length against 0.002·Ag
class C7_8_1MinSTReinfSlabPerLengthEqn_CSA94 final
    : public CProvidedAreaCheckEqn<CCSA94Equation<5061>, C7_8_1MinReinfAreaForSlabFootingPerLengthEqn_CSA94> {
public:
    C7_8_1MinSTReinfSlabPerLengthEqn_CSA94()
        : CProvidedAreaCheckEqn({VAR_AST_ST_MIN_PER_LENGTH, VAR_AST_ST_PER_LENGTH, VAR_AG_PER_LENGTH, "A\xBBs~S~T~p~l = ",
                                 "A\xBBs\xBB_\xBBm\xBBi\xBBn~S~T~p~l = "})
    {
    }
};

// The spacing of the shrinkage and temperature reinforcement against 5·t, at most 500 mm
class C7_8_3MaxSTReinfSpacingEqn_CSA94 final : public CMaxSpacingByThicknessEqn<CCSA94Equation<5062>> {
public:
    C7_8_3MaxSTReinfSpacingEqn_CSA94()
        : CMaxSpacingByThicknessEqn({VAR_S_ST_MAX, VAR_S_ST, VAR_T_ST, 5.0, "5*t = 5*(%s) = %s", "s\xBBS\xBBT = ",
                                     "s\xBBS\xBBT\xBB_\xBBm\xBB" "a\xBBx = "})
    {
    }
};

// As against As,min of a section, both given
class CMinSteelCheckEqn_CSA94 final : public CLabelledCheckEqn<CCSA94Equation<5129>> {
public:
    CMinSteelCheckEqn_CSA94()
        : CLabelledCheckEqn({VAR_AS, "A\xBBs = ", VAR_AS_MIN, "A\xBBs\xBBm\xBBi\xBBn = ", BAR_AREA})
    {
    }
};
