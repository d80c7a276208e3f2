#pragma once
// The plain-concrete equations every ACI 318 edition shares, as kinds over an edition's
// equation base.

#include "equations/common/ConcreteVariables.h"
#include "framework/equations/Equation.h"
#include "framework/equations/FormulaText.h"
#include "framework/equations/SubEquation.h"

#include <cmath>

// The thickness and section modulus for plain-concrete strength: as given, or for concrete
// cast against soil the thickness less 2 in and its section modulus h²/6 per unit width.
template <class TBase>
class CCastOnSoilThicknessEqn : public TBase {
public:
    // Any value but 0.0 is cast against soil, a value that is not a number included.
    double Compute() override
    {
        m_hPlain = m_h;
        m_smPlain = m_s;
        if (m_castOnSoil == 0.0) {
            this->RequireInput(m_s);
            return 0.0;
        }
        m_hPlain = m_h - 2.0;
        m_smPlain = m_hPlain * m_hPlain / 6.0;
        // The clause is the program's own text in every edition.
        this->SetFormulaText("Note:  Effective thickness reduced by 2 inches for concrete cast on soil (ACI 22.4.8)");
        return 0.0;
    }

protected:
    // The section modulus given is needed only where the thickness is not reduced.
    CCastOnSoilThicknessEqn()
    {
        this->DeclareCells({
            {m_hPlain, VAR_H_PLAIN, CELL_BOUND | CELL_PUBLISHED},
            {m_smPlain, VAR_SM_PLAIN_PER_LENGTH, CELL_BOUND | CELL_PUBLISHED},
            {m_s, VAR_SM, CELL_INPUT},
            {m_h, VAR_H, CELL_REQUIRED_INPUT},
            {m_castOnSoil, VAR_CAST_AGAINST_SOIL, CELL_INPUT},
        });
    }

private:
    CGuardedDouble m_hPlain, m_smPlain, m_s, m_h, m_castOnSoil;
};

// The controlling Mn per length: the thickness for plain concrete, then the strengths limited
// by tension (TTension) and by compression (TCompression), each shown; the lesser controls,
// compression where they are equal or not numbers.
template <class TBase, class TThickness, class TTension, class TCompression>
class CControllingPlainMnEqn : public TBase {
public:
    double Compute() override
    {
        this->ShowEach({m_thickness, m_tension, m_compression});
        const double tension = m_tension->GetValue();
        const double compression = m_compression->GetValue();
        const bool tensionControls = compression > tension;
        this->SetFormulaText(tensionControls ? "Tension controls" : "Compression controls");
        m_mn = tensionControls ? tension : compression;
        return 0.0;
    }

protected:
    // An edition whose strengths take more inputs declares their cells after these.
    CControllingPlainMnEqn()
    {
        this->DeclareCells({
            {m_mn, VAR_MN_PER_LENGTH, CELL_BOUND | CELL_PUBLISHED},
            {m_hPlain, VAR_H_PLAIN, CELL_BOUND},
            {m_smPlain, VAR_SM_PLAIN_PER_LENGTH, CELL_BOUND},
            {m_s, VAR_SM, CELL_INPUT},
            {m_h, VAR_H, CELL_INPUT},
            {m_castOnSoil, VAR_CAST_AGAINST_SOIL, CELL_INPUT},
            {m_fc, VAR_FC, CELL_INPUT},
        });
    }

private:
    CGuardedDouble m_mn, m_hPlain, m_smPlain, m_s, m_h, m_castOnSoil, m_fc;
    CSubEquation<TThickness> m_thickness;
    CSubEquation<TTension> m_tension;
    CSubEquation<TCompression> m_compression;
};

// Vn = (4/3)·λ·√f'c·h per length of wall, with the thickness for plain concrete (the width of
// the code's expression is the unit length).
template <class TBase>
class CPlainOneWayShearPerLengthEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula("V\xBBn~p~l={4\xF7" "3}*\xA7l*sqrt(F'\xBB" "c)*h~m~o~d = {4\xF7" "3}*(%s)*\xA5((%s))*(%s) = %s",
                           {this->F4(m_lambda), this->Q(m_fc, ERole::STRESS), this->Q(m_h, ERole::DEPTH),
                            this->Q(m_vn, ERole::SHEAR_FORCE_PER_LENGTH)});
    }
    CString GetQualifier() const override { return CString(); }
    double Compute() override { return m_vn = 4.0 / 3.0 * m_lambda * std::sqrt(m_fc) * m_h; }

protected:
    CPlainOneWayShearPerLengthEqn()
    {
        this->DeclareCells({
            {m_vn, VAR_VN_PER_LENGTH, CELL_PUBLISHED},
            {m_lambda, VAR_LAMBDA, CELL_REQUIRED_INPUT},
            {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
            {m_h, VAR_H_PLAIN, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_vn, m_lambda, m_fc, m_h;
};

// Vn per length with its thickness prepared: λ (TLambda, not shown), the thickness for plain
// concrete (TThickness), then Vn (TVn).
template <class TBase, class TLambda, class TThickness, class TVn>
class CPlainShearWithThicknessEqn : public TBase {
public:
    double Compute() override
    {
        this->CalculateSubEquation(m_lambdaEqn, false);
        this->CalculateSubEquation(m_thickness, true);
        this->CalculateSubEquation(m_vnEqn, true);
        return 0.0;
    }

protected:
    CPlainShearWithThicknessEqn()
    {
        this->DeclareCells({
            {m_hPlain, VAR_H_PLAIN, CELL_BOUND},
            {m_smPlain, VAR_SM_PLAIN_PER_LENGTH, CELL_BOUND},
            {m_vn, VAR_VN_PER_LENGTH, CELL_BOUND},
            {m_lambda, VAR_LAMBDA, CELL_BOUND},
            {m_s, VAR_SM, CELL_INPUT},
            {m_h, VAR_H, CELL_INPUT},
            {m_castOnSoil, VAR_CAST_AGAINST_SOIL, CELL_INPUT},
            {m_fc, VAR_FC, CELL_INPUT},
        });
    }

private:
    CGuardedDouble m_hPlain, m_smPlain, m_vn, m_lambda, m_s, m_h, m_castOnSoil, m_fc;
    CSubEquation<TThickness> m_thickness;
    CSubEquation<TVn> m_vnEqn;
    CSubEquation<TLambda> m_lambdaEqn;
};
