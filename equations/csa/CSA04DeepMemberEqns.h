#pragma once
// Deep flexural members of CSA A23.3-04 10.7.1 by the method of Park and Paulay (Concrete Design
// Handbook, 3.9.4.5): Mr = φs·fy·z·As on a reduced lever arm z, chosen by r = d·Vf/Mf (Vf at the
// support): Mf 0 gives 0.4·d, r at most 1 gives 0.8·d, r at least 2 gives 1.2·Mf/Vf (Eqn 9-8b) and
// between them 0.4·(d + Mf/Vf) (Eqn 9-8a); for a section and per length of wall.

#include "equations/csa/CSA04EquationsBase.h"
#include "equations/csa/ResistanceFactorEqns.h"
#include "framework/equations/SubEquation.h"

// What a reduced lever arm or its selector takes: Mf and Vf of a section or per length.
struct TLeverArmForces_CSA04 {
    int momentId;
    int shearId;
    CConcDesnVarDefsQuantities::ERole momentRole;
    CConcDesnVarDefsQuantities::ERole shearRole;
};

inline constexpr TLeverArmForces_CSA04 kSectionForces_CSA04{VAR_MU, VAR_VF_SUPPORT, CConcDesnVarDefsQuantities::MOMENT,
                                                            CConcDesnVarDefsQuantities::SHEAR_FORCE};
inline constexpr TLeverArmForces_CSA04 kPerLengthForces_CSA04{VAR_MU_PER_LENGTH, VAR_VF_SUPPORT_PER_LENGTH,
                                                              CConcDesnVarDefsQuantities::MOMENT_PER_LENGTH,
                                                              CConcDesnVarDefsQuantities::SHEAR_FORCE_PER_LENGTH};

// z = 0.4·(d + Mf/Vf), Eqn 9-8a
template <int Id>
class CLeverArmEqn9_8a_CSA04 : public CCSA04Equation<Id> {
public:
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return "(here V\xBB" "f is taken at support)"; }
    double Compute() override { return m_z = 0.4 * (m_d + m_mf / m_vf); }

protected:
    CLeverArmEqn9_8a_CSA04(const TLeverArmForces_CSA04& forces, const char* formula);

private:
    const TLeverArmForces_CSA04 m_forces;
    const char* const m_formula; // d, Mf, Vf, z
    CGuardedDouble m_z, m_d, m_mf, m_vf;
};

// z = 1.2·Mf/Vf, Eqn 9-8b
template <int Id>
class CLeverArmEqn9_8b_CSA04 : public CCSA04Equation<Id> {
public:
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return "(here V\xBB" "f is taken at support)"; }
    double Compute() override { return m_z = m_mf / m_vf * 1.2; }

protected:
    CLeverArmEqn9_8b_CSA04(const TLeverArmForces_CSA04& forces, const char* formula);

private:
    const TLeverArmForces_CSA04 m_forces;
    const char* const m_formula; // Mf, Vf, z
    CGuardedDouble m_z, m_mf, m_vf;
};

// z = factor·d
template <int Id>
class CLeverArmOfDepthEqn_CSA04 : public CCSA04Equation<Id> {
public:
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return m_qualifier; }
    double Compute() override { return m_z = m_factor * m_d; }

protected:
    CLeverArmOfDepthEqn_CSA04(double factor, const char* formula, const char* qualifier);

private:
    const double m_factor;
    const char* const m_formula; // d, z
    const char* const m_qualifier;
    CGuardedDouble m_z, m_d;
};

class CCDH3_9_4_5ReducedLeverArmEqn9_8aEqn_CSA04 final : public CLeverArmEqn9_8a_CSA04<6033> {
public:
    CCDH3_9_4_5ReducedLeverArmEqn9_8aEqn_CSA04();
};

class CCDH3_9_4_5ReducedLeverArmEqn9_8aPerLengthEqn_CSA04 final : public CLeverArmEqn9_8a_CSA04<6034> {
public:
    CCDH3_9_4_5ReducedLeverArmEqn9_8aPerLengthEqn_CSA04();
};

class CCDH3_9_4_5ReducedLeverArmEqn9_8bEqn_CSA04 final : public CLeverArmEqn9_8b_CSA04<6035> {
public:
    CCDH3_9_4_5ReducedLeverArmEqn9_8bEqn_CSA04();
};

class CCDH3_9_4_5ReducedLeverArmEqn9_8bPerLengthEqn_CSA04 final : public CLeverArmEqn9_8b_CSA04<6036> {
public:
    CCDH3_9_4_5ReducedLeverArmEqn9_8bPerLengthEqn_CSA04();
};

// z = 0.8·d, for r at most 1 (the greatest value of Eqn 9-8a)
class CCDH3_9_4_5ReducedLeverArmConcoctedEqnEqn_CSA04 final : public CLeverArmOfDepthEqn_CSA04<6037> {
public:
    CCDH3_9_4_5ReducedLeverArmConcoctedEqnEqn_CSA04();
};

class CCDH3_9_4_5ReducedLeverArmConcoctedEqnPerLengthEqn_CSA04 final : public CLeverArmOfDepthEqn_CSA04<6038> {
public:
    CCDH3_9_4_5ReducedLeverArmConcoctedEqnPerLengthEqn_CSA04();
};

// z = 0.4·d, where Mf is 0
class CCDH3_9_4_5ReducedLeverArmZeroMEqn_CSA04 final : public CLeverArmOfDepthEqn_CSA04<6039> {
public:
    CCDH3_9_4_5ReducedLeverArmZeroMEqn_CSA04();
};

// The reduced lever arm by r = d·Vf/Mf, shown with the ratio as a note; Mf exactly 0 takes 0.4·d.
template <int Id, class TConcocted, class TEqn9_8b, class TEqn9_8a>
class CReducedLeverArmSelectorEqn_CSA04 : public CCSA04Equation<Id> {
public:
    double Compute() override;

protected:
    CReducedLeverArmSelectorEqn_CSA04(const TLeverArmForces_CSA04& forces, const char* ratioNote);

private:
    const TLeverArmForces_CSA04 m_forces;
    const char* const m_ratioNote; // d, Vf, Mf, r
    CGuardedDouble m_z, m_d, m_vf, m_mf;
    CSubEquation<CCDH3_9_4_5ReducedLeverArmZeroMEqn_CSA04> m_zeroMoment;
    CSubEquation<TConcocted> m_concocted;
    CSubEquation<TEqn9_8b> m_eqn9_8b;
    CSubEquation<TEqn9_8a> m_eqn9_8a;
};

class CCDH3_9_4_5ReducedLeverArmEqn_CSA04 final
    : public CReducedLeverArmSelectorEqn_CSA04<6093, CCDH3_9_4_5ReducedLeverArmConcoctedEqnEqn_CSA04,
                                               CCDH3_9_4_5ReducedLeverArmEqn9_8bEqn_CSA04,
                                               CCDH3_9_4_5ReducedLeverArmEqn9_8aEqn_CSA04> {
public:
    CCDH3_9_4_5ReducedLeverArmEqn_CSA04();
};

class CCDH3_9_4_5ReducedLeverArmPerLengthEqn_CSA04 final
    : public CReducedLeverArmSelectorEqn_CSA04<6094, CCDH3_9_4_5ReducedLeverArmConcoctedEqnPerLengthEqn_CSA04,
                                               CCDH3_9_4_5ReducedLeverArmEqn9_8bPerLengthEqn_CSA04,
                                               CCDH3_9_4_5ReducedLeverArmEqn9_8aPerLengthEqn_CSA04> {
public:
    CCDH3_9_4_5ReducedLeverArmPerLengthEqn_CSA04();
};

// Mr = φs·fy·z·As, of a section or per length of wall.
template <int Id>
class CParkPaulayMrEqn_CSA04 : public CCSA04Equation<Id> {
public:
    using ERole = CConcDesnVarDefsQuantities::ERole;

    CString GetFormulaText() const override;
    double Compute() override { return m_mr = m_fy * m_phiS * m_z * m_as; }

protected:
    struct TShape {
        int resultId;
        int areaId;
        const char* formula; // φs, fy, z, As, Mr
        ERole areaRole;
        ERole resultRole;
    };
    explicit CParkPaulayMrEqn_CSA04(const TShape& shape);

private:
    const TShape m_shape;
    CGuardedDouble m_mr, m_phiS, m_fy, m_z, m_as;
};

class CCDH3_9_4_5DeepBeamMrViaParkPaulayEqn_CSA04 final : public CParkPaulayMrEqn_CSA04<6031> {
public:
    CCDH3_9_4_5DeepBeamMrViaParkPaulayEqn_CSA04();
};

class CCDH3_9_4_5DeepBeamMrViaParkPaulayPerLengthEqn_CSA04 final : public CParkPaulayMrEqn_CSA04<6032> {
public:
    CCDH3_9_4_5DeepBeamMrViaParkPaulayPerLengthEqn_CSA04();
};

// The analysis: its note, φs (not shown), the lever arm by the section's Vf and Mf (per length
// too, where their ratio is all it needs), then Mr; it publishes only what they publish.
template <int Id, class TMr>
class CDeepFlexuralMemberAnalysisEqn_CSA04 : public CCSA04Equation<Id> {
public:
    double Compute() override;

protected:
    CDeepFlexuralMemberAnalysisEqn_CSA04(int resultId, int areaId);

private:
    CGuardedDouble m_z, m_mr, m_phiS, m_d, m_vf, m_mf, m_fy, m_as;
    CSubEquation<CCDH3_9_4_5ReducedLeverArmEqn_CSA04> m_leverArm;
    CSubEquation<TMr> m_mrEqn;
    CSubEquation<C8_4_3PhiSEqn_CSA94> m_phiSEqn;
};

class C10_7_1DeepFlexuralMemberAnalysisEqn_CSA04 final
    : public CDeepFlexuralMemberAnalysisEqn_CSA04<6056, CCDH3_9_4_5DeepBeamMrViaParkPaulayEqn_CSA04> {
public:
    C10_7_1DeepFlexuralMemberAnalysisEqn_CSA04() : CDeepFlexuralMemberAnalysisEqn_CSA04(VAR_PHI_MN, VAR_AS) {}
};

class C10_7_1DeepFlexuralMemberAnalysisPerLengthEqn_CSA04 final
    : public CDeepFlexuralMemberAnalysisEqn_CSA04<6057, CCDH3_9_4_5DeepBeamMrViaParkPaulayPerLengthEqn_CSA04> {
public:
    C10_7_1DeepFlexuralMemberAnalysisPerLengthEqn_CSA04()
        : CDeepFlexuralMemberAnalysisEqn_CSA04(VAR_PHI_MN_PER_LENGTH, VAR_AS_PER_LENGTH)
    {
    }
};
