#pragma once
// Values carried to where the provisions need them: the renaming copies (P to Pu, M to Mu, V to
// Vu, the provided to the required shear steel, dT to dv), the echoes of values worked out
// outside the library with their sources, π, and the strength-reduction factors of 3.1.4.

#include "equations/common/EchoEqn.h"
#include "equations/common/FixedValueEqn.h"
#include "equations/msjc/MSJC02EquationsBase.h"

// A guarded copy of one input into the variable a provision reads: an input not given leaves
// the copy unset at 0.0, which is still published. It writes no line.
template <class TBase>
class CMasonryCopyEqn : public TBase {
public:
    struct TCopy {
        int outputId;
        int inputId;
        bool returnsCopy; // the copy is also the equation's value (else 0.0)
    };

    double Compute() override
    {
        m_output = m_input;
        return m_copy.returnsCopy ? static_cast<double>(m_output) : 0.0;
    }

protected:
    explicit CMasonryCopyEqn(const TCopy& copy) : m_copy(copy)
    {
        this->DeclareCells({
            {m_output, copy.outputId, CELL_BOUND | CELL_PUBLISHED},
            {m_input, copy.inputId, CELL_INPUT},
        });
    }

private:
    const TCopy m_copy;
    CGuardedDouble m_output, m_input;
};

class CdvEqn_MSJC02 final : public CMasonryCopyEqn<CMSJC02Equation<7065>> {
public:
    CdvEqn_MSJC02() : CMasonryCopyEqn({MVAR_DV, MVAR_D_TOTAL, false}) {}
};

class CAvfromAvprovEqn_MSJC02 final : public CMasonryCopyEqn<CMSJC02Equation<7066>> {
public:
    CAvfromAvprovEqn_MSJC02() : CMasonryCopyEqn({MVAR_AV, MVAR_AV_PROVIDED, false}) {}
};

class CPufromPEqn_MSJC02 final : public CMasonryCopyEqn<CMSJC02Equation<7067>> {
public:
    CPufromPEqn_MSJC02() : CMasonryCopyEqn({MVAR_PU, MVAR_P, false}) {}
};

class CPufromPPerLengthEqn_MSJC02 final : public CMasonryCopyEqn<CMSJC02Equation<7068>> {
public:
    CPufromPPerLengthEqn_MSJC02() : CMasonryCopyEqn({MVAR_PU_PER_LENGTH, MVAR_P_PER_LENGTH, false}) {}
};

class CMufromMEqn_MSJC02 final : public CMasonryCopyEqn<CMSJC02Equation<7069>> {
public:
    CMufromMEqn_MSJC02() : CMasonryCopyEqn({MVAR_MU, MVAR_M, false}) {}
};

class CMufromMPerLengthEqn_MSJC02 final : public CMasonryCopyEqn<CMSJC02Equation<7070>> {
public:
    CMufromMPerLengthEqn_MSJC02() : CMasonryCopyEqn({MVAR_MU_PER_LENGTH, MVAR_M_PER_LENGTH, false}) {}
};

// Vu is also its value.
class CVufromVEqn_MSJC02 final : public CMasonryCopyEqn<CMSJC02Equation<7071>> {
public:
    CVufromVEqn_MSJC02() : CMasonryCopyEqn({MVAR_VU, MVAR_V, true}) {}
};

// Fetches φMn with the allowable moment, and shows only the latter.
class CAllowableMFromIntrDiagEchoEqn_MSJC02 final : public CMSJC02Equation<7072> {
public:
    CAllowableMFromIntrDiagEchoEqn_MSJC02()
    {
        DeclareCells({
            {m_phiMn, MVAR_PHI_MN, CELL_INPUT},
            {m_mAllow, MVAR_M_ALLOW, CELL_REQUIRED_INPUT},
        });
    }
    double Compute() override
    {
        SetFormulaText("M\xBB" "a\xBBl\xBBl\xBBo\xBBw = " + Q(m_mAllow, MOMENT));
        SetQualifier("(from interaction diagram given P)");
        return 0.0;
    }

private:
    CGuardedDouble m_phiMn, m_mAllow;
};

class CAllowableMPerLengthFromIntrDiagEchoEqn_MSJC02 final : public CEchoEqn<CMSJC02Equation<7073>> {
public:
    CAllowableMPerLengthFromIntrDiagEchoEqn_MSJC02()
        : CEchoEqn({MVAR_M_ALLOW_PER_LENGTH, "M\xBB" "a\xBBl\xBBl\xBBo\xBBw~p~l = ", MOMENT_PER_LENGTH, "(from interaction diagram given P)"})
    {
    }
};

class CFirstOrderMPerLengthFromAnalysisEqn_MSJC02 final : public CEchoEqn<CMSJC02Equation<7074>> {
public:
    CFirstOrderMPerLengthFromAnalysisEqn_MSJC02()
        : CEchoEqn({MVAR_MU1_PER_LENGTH, "M\xBBu\xBB" "1~p~l = ", MOMENT_PER_LENGTH, "(first order M\xBBu from analysis)"})
    {
    }
};

class CFirstOrderMserPerLengthFromAnalysisEqn_MSJC02 final : public CEchoEqn<CMSJC02Equation<7075>> {
public:
    CFirstOrderMserPerLengthFromAnalysisEqn_MSJC02()
        : CEchoEqn({MVAR_MSER1, "M\xBBs\xBB" "e\xBBr\xBB" "1 = ", MOMENT, "(first order M\xBBs\xBB" "e\xBBr from analysis)"})
    {
    }
};

class CfrEchoOutOfPlaneEqn_MSJC02 final : public CEchoEqn<CMSJC02Equation<7117>> {
public:
    CfrEchoOutOfPlaneEqn_MSJC02() : CEchoEqn({MVAR_FR, "f\xBBr = ", STRESS, "(from MSJC-02 table 3.1.7.2.1)"}) {}
};

// The modulus of rupture in the plane of the wall: nothing to fetch, show or publish.
class CfrEchoinPlaneEqn_MSJC02 final : public CMSJC02Equation<7118> {};

// π as the buckling load takes it: 3.14159.
class CpiEqn_MSJC02 final : public CFixedValueEqn<CMSJC02Equation<7064>> {
public:
    CpiEqn_MSJC02() : CFixedValueEqn({MVAR_PI, 3.14159, "\xA7p = %s", ""}) {}
};

class C3_1_4_1phiAxPlusFlexReinfdEqn_MSJC02 final : public CFixedValueEqn<CMSJC02Equation<7113>> {
public:
    C3_1_4_1phiAxPlusFlexReinfdEqn_MSJC02() : CFixedValueEqn({MVAR_PHI_REINFORCED, 0.9, "\xA7" "f~r = %s", ""}) {}
};

class C3_1_4_2phiAxPlusFlexUnreinfdEqn_MSJC02 final : public CFixedValueEqn<CMSJC02Equation<7114>> {
public:
    C3_1_4_2phiAxPlusFlexUnreinfdEqn_MSJC02() : CFixedValueEqn({MVAR_PHI_UNREINFORCED, 0.6, "\xA7" "f~u = %s", ""}) {}
};

class C3_1_4_3phiShearEqn_MSJC02 final : public CFixedValueEqn<CMSJC02Equation<7115>> {
public:
    C3_1_4_3phiShearEqn_MSJC02() : CFixedValueEqn({MVAR_PHI_SHEAR, 0.8, "\xA7" "f~s = %s", ""}) {}
};

class C3_1_4_5phiDevEqn_MSJC02 final : public CFixedValueEqn<CMSJC02Equation<7116>> {
public:
    C3_1_4_5phiDevEqn_MSJC02() : CFixedValueEqn({MVAR_PHI_DEVELOPMENT, 0.8, "\xA7" "f~d = %s", ""}) {}
};
