#pragma once
// The plain-concrete equations every ACI 318 edition shares, as kinds over an edition's
// equation base.

#include "equations/common/ConcreteVariables.h"
#include "framework/equations/Equation.h"
#include "framework/equations/SubEquation.h"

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
