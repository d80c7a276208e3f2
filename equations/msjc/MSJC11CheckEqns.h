#pragma once
// The MSJC 2011 checks that keep their earlier formulas over the edition's own sub-equations:
// ld by eqn 2-9 with K at most 9·db (2.1.7.3), the lap (2.1.7.7.1.1), the allowable moment per
// length with Fm = 0.45·f'm and Fs 32,000 psi (2.3.4), the axial compression and tension checks
// with that Fs; and the shear of reinforced masonry by strength design over Anv (3.3.4.1.2).

#include "equations/msjc/MSJC05CheckEqns.h"
#include "equations/msjc/MSJC11ValueEqns.h"

class C2_1_7_3DevelopmentLengthEqn_MSJC11 final
    : public CDevelopmentLengthCollectorEqn<CMSJC11Equation<10014>, C2_1_7_3KEqn_MSJC11> {};

class C2_1_7_7_1_1LapSpliceLengthCheckEqn_MSJC11 final : public CLapByEqn29CheckEqn<CMSJC11Equation<10015>> {
public:
    C2_1_7_7_1_1LapSpliceLengthCheckEqn_MSJC11() : CLapByEqn29CheckEqn(9) {}
};

class C2_3_4_2_1AxialCompressionCheckEqn_MSJC11 final
    : public CAllowableAxialCheckEqn<CMSJC11Equation<10017>, C2_3_3_1FsEqn_MSJC11> {};

class C2_3_4_2_1AxialCompressionCheckPerLengthEqn_MSJC11 final
    : public CAllowableAxialCheckPerLengthEqn<CMSJC11Equation<10018>, C2_3_3_1FsEqn_MSJC11> {};

class C2_3_4MomentCapacityFullPerLengthEqn_MSJC11 final
    : public CAllowableMomentCapacityEqn<CMSJC11Equation<10019>, C2_3_3_1FsEqn_MSJC11, C2_3_4_2_2FmEqn_MSJC11> {};

class C2_3_5AxialTensionCheckEqn_MSJC11 final
    : public CSteelTensionCheckEqn<CMSJC11Equation<10020>, C2_3_4ftEqnNotInCodeEqn_MSJC02, C2_3_3_1FsEqn_MSJC11> {
public:
    C2_3_5AxialTensionCheckEqn_MSJC11() : CSteelTensionCheckEqn(MVAR_T_TENSION, MVAR_AS) {}
};

class C2_3_5AxialTensionCheckPerLengthEqn_MSJC11 final
    : public CSteelTensionCheckEqn<CMSJC11Equation<10021>, C2_3_4ftPerLengthEqnNotInCodeEqn_MSJC02, C2_3_3_1FsEqn_MSJC11> {
public:
    C2_3_5AxialTensionCheckPerLengthEqn_MSJC11() : CSteelTensionCheckEqn(MVAR_T_PER_LENGTH, MVAR_AS_PER_LENGTH) {}
};

inline constexpr TNominalShearLimits kNominalShearLimitsOfAnv = {"A\xBBn\xBBv", "(3-21)", "(3-22)"};

class C3_3_4_1_2and3_1_3ShearCheckEqn_MSJC11 final
    : public CFactoredShearCheckEqn<CMSJC11Equation<10029>, C3_3_4_1_2_1VmLimitedEqn_MSJC11, C3_3_4_1_2_1VmEqn_MSJC11> {
public:
    C3_3_4_1_2and3_1_3ShearCheckEqn_MSJC11() : CFactoredShearCheckEqn(MVAR_ANV, kNominalShearLimitsOfAnv) {}
};
