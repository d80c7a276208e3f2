/*
 * Defines the single-formula equations from which the MSJC 2011 checks and collectors are built.
 * Most classes hand their base one record: the result, the inputs in order, the display text and a
 * function that reads the inputs by that same order. Changing the order of the inputs therefore
 * means changing the text and the function with it. Results reach other equations through variable
 * identifiers, as Anv reaches fv, Fs reaches Fvs, and Fvm and Fvs reach Fv. Where a formula has a
 * full and a limited form, both give the same variable and the equation that owns them picks one.
 */
#pragma once
// The MSJC 2011 values: the net shear area Anv, Fm = 0.45·f'm (2.3.4.2.2), fv over Anv
// (2.3.6.1.1), Fv = Fvm + Fvs (eqn 2-25), Fvm by eqns 2-28 and 2-29 in full and with M/(V·d)
// taken as 1.0, Fvs by eqn 2-30, Vm of strength design over Anv (3.3.4.1.2.1), K at most 9·db
// (2.1.7.3) and Fs of 2.3.3.1.

#include "equations/msjc/MSJC11EquationsBase.h"
#include "equations/msjc/MasonryFormulaEqn.h"
#include "equations/msjc/ReinforcedAllowableStressEqns.h"
#include "equations/msjc/StrengthDevelopmentEqns.h"
#include "equations/msjc/StrengthShearEqns.h"

#include <cmath>

class CAnvEqn_MSJC11 final : public CMasonryFormulaEqn<CMSJC11Equation<10000>, 2> {
public:
    // With b 12 and d 5 the area is 60.
    CAnvEqn_MSJC11()
        : CMasonryFormulaEqn({MVAR_ANV, {MVAR_B, MVAR_D}, "A\xBBn\xBBv=b*d = (%s)*(%s) = %s", ProductOfInputs})
    {
    }
};

class CAnvPerLengthEqn_MSJC11 final : public CMasonryFormulaEqn<CMSJC11Equation<10001>, 1> {
public:
    // The width b drops out for a unit length of wall, so the area is d itself, 5 in the same
    // example. The function only hands its one input back.
    CAnvPerLengthEqn_MSJC11()
        : CMasonryFormulaEqn({MVAR_ANV_PER_LENGTH, {MVAR_D}, "A\xBBn\xBBv~p~l=d = (%s) = %s", [](const double* v) { return v[0]; }})
    {
    }
    CString GetQualifier() const override { return "(area per length of wall)"; }
};

class C2_3_4_2_2FmEqn_MSJC11 final : public CMasonryFormulaEqn<CMSJC11Equation<10002>, 1> {
public:
    // An f'm of 1500 gives 675.
    C2_3_4_2_2FmEqn_MSJC11()
        : CMasonryFormulaEqn({MVAR_FM_ALLOW, {MVAR_FPM}, "F\xBBm=0.45*f'\xBBm = 0.45*(%s) = %s", [](const double* v) { return 0.45 * v[0]; }})
    {
    }
};

class C2_3_6_1_1fvEqn_MSJC11 final : public CMasonryFormulaEqn<CMSJC11Equation<10003>, 2> {
public:
    // With V 1200 over Anv 60, fv is 20. An area of zero leaves no finite quotient.
    C2_3_6_1_1fvEqn_MSJC11()
        : CMasonryFormulaEqn({MVAR_FV, {MVAR_V, MVAR_ANV}, "f\xBBv={V\xF7" "A\xBBn\xBBv} = {(%s)\xF7(%s)} = %s", QuotientOfInputs})
    {
    }
};

// Gives the same variable as the section form, so one stress check serves both. A V of 1200 over a
// width of 12 is 100 per unit length, and 100/5 is again 20.
class C2_3_6_1_1fvPerLengthEqn_MSJC11 final : public CMasonryFormulaEqn<CMSJC11Equation<10004>, 2> {
public:
    C2_3_6_1_1fvPerLengthEqn_MSJC11()
        : CMasonryFormulaEqn({MVAR_FV, {MVAR_V_PER_LENGTH, MVAR_ANV_PER_LENGTH},
                              "f\xBBv={V~p~l\xF7" "A\xBBn\xBBv~p~l} = {(%s)\xF7(%s)} = %s", QuotientOfInputs})
    {
    }
};

// Fv = Fvm + Fvs; the name is the class's, the value is Fv.
class C2_3_6_1_2FvmEqn2_25Eqn_MSJC11 final : public CMasonryFormulaEqn<CMSJC11Equation<10005>, 2> {
public:
    // Plain sum without a limit; C2_3_6_1_2ShearFvEqn_MSJC11 holds the result to its upper bound
    // afterwards.
    C2_3_6_1_2FvmEqn2_25Eqn_MSJC11()
        : CMasonryFormulaEqn({MVAR_FV_ALLOW, {MVAR_FVM_ALLOW, MVAR_FVS_ALLOW}, "F\xBBv=F\xBBv\xBBm+F\xBBv\xBBs = (%s)+(%s) = %s",
                              [](const double* v) { return v[0] + v[1]; }})
    {
    }
};

// Fvm = factor·(4.0 − 1.75·M/(V·d))·√f'm + 0.25·P/An, M/(V·d) with its sign; inputs M, V, d,
// f'm, P, An. No P given is no axial load.
template <int Id>
class CMasonryShearStressEqn : public CMasonryLongFormulaEqn<CMSJC11Equation<Id>, 6> {
protected:
    // The last list holds one flag per input, matched by position. Its only entry other than 0
    // stands at P, which is what allows P to be missing; if the inputs move, the flag must move
    // with them.
    CMasonryShearStressEqn(const char* formula, double (*evaluate)(const double*))
        : CMasonryLongFormulaEqn<CMSJC11Equation<Id>, 6>({MVAR_FVM_ALLOW,
                                                          {MVAR_M, MVAR_V, MVAR_D, MVAR_FPM, MVAR_P, MVAR_AN},
                                                          formula,
                                                          evaluate,
                                                          {0, 0, 0, 0, CELL_INPUT, 0}})
    {
    }
};

// The same with M/(V·d) taken as 1.0; inputs f'm, P, An.
template <int Id>
class CLimitedMasonryShearStressEqn : public CMasonryLongFormulaEqn<CMSJC11Equation<Id>, 3> {
protected:
    // M, V and d are not inputs here, so this form can be worked out whatever they are. The
    // optional flag for P stands second, following the shorter list.
    CLimitedMasonryShearStressEqn(const char* formula, double (*evaluate)(const double*))
        : CMasonryLongFormulaEqn<CMSJC11Equation<Id>, 3>({MVAR_FVM_ALLOW, {MVAR_FPM, MVAR_P, MVAR_AN}, formula, evaluate, {0, CELL_INPUT, 0}})
    {
    }
};

// Shared by the four Fvm equations; factor scales the masonry term only, not the axial one. With
// factor 0.5, ratio 0.5, f'm 1600, P 10000 and An 100 it gives 0.5·3.125·40 + 25 = 87.5. An must
// not be zero and f'm not negative. A negative P, by its sign, lowers the result.
inline double MasonryShearStress(double factor, double ratio, double fpm, double p, double an)
{
    return factor * (4.0 - 1.75 * ratio) * std::sqrt(fpm) + 0.25 * p / an;
}

class C2_3_6_1_3FvmEqn2_28FullEqn_MSJC11 final : public CMasonryShearStressEqn<10006> {
public:
    // The evaluator is a plain function pointer, so the lambda can't capture anything: the factor
    // 0.5 is written inside it and must agree with the 1/2 in the text. Inputs 0 to 2 form the
    // ratio, 3 to 5 are f'm, P and An.
    C2_3_6_1_3FvmEqn2_28FullEqn_MSJC11()
        : CMasonryShearStressEqn("F\xBBv\xBBm={1\xF7" "2}*[(4.0-1.75*(M\xF7{V*d}))*\xA5" "f'\xBBm]+0.25*{P\xF7" "A\xBBn} = "
                                 "{1\xF7" "2}*[[4.0-1.75*[(%s)\xF7{(%s)*(%s)}]]*\xA5(%s)]+0.25*{(%s)\xF7(%s)} = %s",
                                 [](const double* v) { return MasonryShearStress(0.5, v[0] / (v[1] * v[2]), v[3], v[4], v[5]); })
    {
    }
};

class C2_3_6_1_3FvmEqn2_28LimitedEqn_MSJC11 final : public CLimitedMasonryShearStressEqn<10007> {
public:
    // The indexes start at f'm here, because the ratio is the constant 1.0. With f'm 1600, P 10000
    // and An 100 the result is 0.5·2.25·40 + 25 = 70.
    C2_3_6_1_3FvmEqn2_28LimitedEqn_MSJC11()
        : CLimitedMasonryShearStressEqn("F\xBBv\xBBm={1\xF7" "2}*[(4.0-1.75*(1.0))*\xA5" "f'\xBBm]+0.25*{P\xF7" "A\xBBn} = "
                                        "{1\xF7" "2}*[[4.0-1.75*(1.0)]*\xA5(%s)]+0.25*{(%s)\xF7(%s)} = %s",
                                        [](const double* v) { return MasonryShearStress(0.5, 1.0, v[0], v[1], v[2]); })
    {
    }
};

class C2_3_6_1_4FvmEqn2_29FullEqn_MSJC11 final : public CMasonryShearStressEqn<10008> {
public:
    // Differs from the 2-28 full form in the factor alone, in text and function: the example that
    // gave 87.5 there gives 31.25 + 25 = 56.25 here.
    C2_3_6_1_4FvmEqn2_29FullEqn_MSJC11()
        : CMasonryShearStressEqn("F\xBBv\xBBm={1\xF7" "4}*[(4.0-1.75*(M\xF7{V*d}))*\xA5" "f'\xBBm]+0.25*{P\xF7" "A\xBBn} = "
                                 "{1\xF7" "4}*[[4.0-1.75*[(%s)\xF7{(%s)*(%s)}]]*\xA5(%s)]+0.25*{(%s)\xF7(%s)} = %s",
                                 [](const double* v) { return MasonryShearStress(0.25, v[0] / (v[1] * v[2]), v[3], v[4], v[5]); })
    {
    }
};

class C2_3_6_1_4FvmEqn2_29LimitedEqn_MSJC11 final : public CLimitedMasonryShearStressEqn<10009> {
public:
    // Halves only the masonry term of the 2-28 limited form, so 45 + 25 becomes 22.5 + 25 = 47.5.
    C2_3_6_1_4FvmEqn2_29LimitedEqn_MSJC11()
        : CLimitedMasonryShearStressEqn("F\xBBv\xBBm={1\xF7" "4}*[(4.0-1.75*(1.0))*\xA5" "f'\xBBm]+0.25*{P\xF7" "A\xBBn} = "
                                        "{1\xF7" "4}*[[4.0-1.75*(1.0)]*\xA5(%s)]+0.25*{(%s)\xF7(%s)} = %s",
                                        [](const double* v) { return MasonryShearStress(0.25, 1.0, v[0], v[1], v[2]); })
    {
    }
};

// The allowable shear stress the shear steel carries, 0.5·Av·Fs·depth/(An·s).
inline double ShearSteelStress(double av, double fs, double depth, double an, double s)
{
    // With Av 0.2, Fs 32000, depth 40, An 320 and s 16 this is 128000/5120 = 25. Neither An nor s
    // may be zero.
    return 0.5 * av * fs * depth / (an * s);
}

// Fvs = 0.5·Av,prov·Fs·d/(An·s)
class C2_3_6_1_5FvsEqn2_30Eqn_MSJC11 final : public CMasonryFormulaEqn<CMSJC11Equation<10010>, 5> {
public:
    // The five inputs go to ShearSteelStress in the order listed. Fs is not worked out here:
    // C2_3_6_1_5ShearFvsEqn_MSJC11 runs its Fs equation first, and skips this one when Av,prov is
    // zero.
    C2_3_6_1_5FvsEqn2_30Eqn_MSJC11()
        : CMasonryFormulaEqn({MVAR_FVS_ALLOW,
                              {MVAR_AV_PROV, MVAR_FS, MVAR_D, MVAR_AN, MVAR_S},
                              "F\xBBv\xBBs=0.5*({A\xBBv~p~r~o~v*F\xBBs*d}\xF7{A\xBBn*s}) = 0.5*[{(%s)*(%s)*(%s)}\xF7{(%s)*(%s)}] = %s",
                              [](const double* v) { return ShearSteelStress(v[0], v[1], v[2], v[3], v[4]); }})
    {
    }
};

// Vm over Anv with the factored forces; M/(V·dv) as it comes (the check decides when it is
// held to 1.0).
class C3_3_4_1_2_1VmEqn_MSJC11 final : public CMasonryLongFormulaEqn<CMSJC11Equation<10011>, 6> {
public:
    // The evaluator is shared, so the inputs must keep the order it expects. By the formula, a
    // ratio of 0.5 with Anv 320, f'm 1600 and Pu 1000 gives 3.125·320·40 + 250 = 40250. Only Pu
    // may be left out.
    C3_3_4_1_2_1VmEqn_MSJC11()
        : CMasonryLongFormulaEqn({MVAR_VM,
                                  {MVAR_MU, MVAR_VU, MVAR_DV, MVAR_ANV, MVAR_FPM, MVAR_PU},
                                  "V\xBBm=[4.0-1.75*(M\xBBu\xF7{V\xBBu*d\xBBv})]*A\xBBn\xBBv*\xA5" "f'\xBBm+0.25*P\xBBu = "
                                      "[4.0-1.75*[(%s)\xF7{(%s)*(%s)}]]*(%s)*\xA5(%s)+0.25*(%s) = %s",
                                  MasonryShearStrength,
                                  {0, 0, 0, 0, 0, CELL_INPUT}})
    {
    }
};

// Vm over Anv with M/(V·dv) taken as 1.0, and the factored P as the full form takes it.
class C3_3_4_1_2_1VmLimitedEqn_MSJC11 final : public CMasonryLongFormulaEqn<CMSJC11Equation<10012>, 3> {
public:
    // Needs no Mu, Vu or dv. The same wall gives 2.25·320·40 + 250 = 29050, and a ratio of 1.0 in
    // the full form gives the same.
    C3_3_4_1_2_1VmLimitedEqn_MSJC11()
        : CMasonryLongFormulaEqn({MVAR_VM,
                                  {MVAR_ANV, MVAR_FPM, MVAR_PU},
                                  "V\xBBm=[4.0-1.75*(1.0)]*A\xBBn\xBBv*\xA5" "f'\xBBm+0.25*P\xBBu = [4.0-1.75*(1.0)]*(%s)*\xA5(%s)+0.25*(%s) = %s",
                                  LimitedMasonryShearStrength,
                                  {0, 0, CELL_INPUT}})
    {
    }
};

class C2_1_7_3KEqn_MSJC11 final : public CDevelopmentKEqn<CMSJC11Equation<10013>> {
public:
    // The argument is the multiple of db that bounds K: a bar of 0.75 gives at most 6.75. The
    // development length equation of this edition runs this class for its K.
    C2_1_7_3KEqn_MSJC11() : CDevelopmentKEqn(9.0) {}
};

class C2_3_3_1FsEqn_MSJC11 final : public CSteelStressByGradeEqn<CMSJC11Equation<10016>> {
public:
    // The argument is the edition's steel stress of 32,000 psi. The axial, moment and tension
    // checks run this same class, as does the Fvs collector, so changing the number moves all of
    // them.
    C2_3_3_1FsEqn_MSJC11() : CSteelStressByGradeEqn(32000.0) {}
};
