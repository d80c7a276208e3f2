#pragma once
// The spacing of a wall's distributed reinforcement (ACI 318-14 11.7): the largest spacing of
// vertical (11.7.2.1) and horizontal (11.7.3.1) bars, their checks, and the number of
// curtains (11.7.2.3).

#include "equations/aci318/aci318_14/ACI14EquationsBase.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/TwoCellCheckEqn.h"

// The lesser of 3h and 18 in, and, where in-plane shear needs reinforcement, not more than lw/3
// for vertical bars or lw/5 for horizontal bars (the direction flag says which).
class C11_7_2and11_7_3WallVertHorzReinfMaxSpacingEqn_ACI14 final : public CACI14Equation<4110> {
public:
    C11_7_2and11_7_3WallVertHorzReinfMaxSpacingEqn_ACI14();
    CString GetDeveloperNote() const override;
    double Compute() override;

private:
    CGuardedDouble m_sMax, m_h, m_lw, m_tWall, m_shearReinforcement, m_direction;
};

// The largest spacing in one direction: sets the direction flag for the shared class.
template <int Id>
class CWallMaxSpacingInDirectionEqn : public CACI14Equation<Id> {
public:
    double Compute() override
    {
        m_directionFlag = m_direction;
        return this->ShowChosen(m_maximum, m_sMax);
    }

protected:
    explicit CWallMaxSpacingInDirectionEqn(double direction) : m_direction(direction)
    {
        this->DeclareCells({
            {m_directionFlag, VAR_SPACING_DIRECTION, CELL_BOUND | CELL_PUBLISHED},
            {m_sMax, VAR_S_MAX_DIRECTION, CELL_BOUND},
            {m_h, VAR_H_WALL, CELL_BOUND},
            {m_lw, VAR_LW, CELL_INPUT},
            {m_tWall, VAR_T_WALL, CELL_INPUT},
            {m_shearReinforcement, VAR_SHEAR_REINFORCEMENT_REQUIRED, CELL_INPUT},
        });
    }

private:
    const double m_direction;
    CGuardedDouble m_directionFlag, m_sMax, m_h, m_lw, m_tWall, m_shearReinforcement;
    CSubEquation<C11_7_2and11_7_3WallVertHorzReinfMaxSpacingEqn_ACI14> m_maximum;
};

class C11_7_2_1WallVertReinfMaxSpacingEqn_ACI14 final : public CWallMaxSpacingInDirectionEqn<4106> {
public:
    C11_7_2_1WallVertReinfMaxSpacingEqn_ACI14() : CWallMaxSpacingInDirectionEqn(1.0) {}
};

class C11_7_3_1WallHorzReinfMaxSpacingEqn_ACI14 final : public CWallMaxSpacingInDirectionEqn<4108> {
public:
    C11_7_3_1WallHorzReinfMaxSpacingEqn_ACI14() : CWallMaxSpacingInDirectionEqn(0.0) {}
};

// A spacing against its largest value.
class C11_7_2_1WallVertReinfSpacingCheckSimpleEqn_ACI14 final : public CTwoCellCheckEqn<CACI14Equation<4107>> {
public:
    C11_7_2_1WallVertReinfSpacingCheckSimpleEqn_ACI14()
        : CTwoCellCheckEqn({VAR_S_VERT, VAR_S_VERT_MAX, IsFirstValueAtMostSecond, VertSpacingCheckText})
    {
    }
};

class C11_7_3_1WallHorzReinfSpacingCheckSimpleEqn_ACI14 final : public CTwoCellCheckEqn<CACI14Equation<4109>> {
public:
    C11_7_3_1WallHorzReinfSpacingCheckSimpleEqn_ACI14()
        : CTwoCellCheckEqn({VAR_S_HORZ, VAR_S_MAX, IsFirstValueAtMostSecond, HorzSpacingCheckText})
    {
    }
};

// The horizontal bars of a wall loaded out of plane: no in-plane shear limit (the flag 0.0 and
// a wall length of 999 in keep lw/5 from governing), then the check.
class C11_7_3MaxOopWallHorzReinfSpacingCheckEqn_ACI14 final : public CACI14Equation<4105> {
public:
    C11_7_3MaxOopWallHorzReinfSpacingCheckEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_shearReinforcement, m_lw, m_sHorzMax, m_direction, m_sMax, m_h, m_tWall, m_sHorz;
    CSubEquation<C11_7_3_1WallHorzReinfMaxSpacingEqn_ACI14> m_maximum;
    CSubEquation<C11_7_3_1WallHorzReinfSpacingCheckSimpleEqn_ACI14> m_check;
};

// The largest spacings and their checks, vertical bars first.
class C11_7_2_1and11_7_3_1WallMaxSteelSpacingChecksBothDirectionsEqn_ACI14 final : public CACI14Equation<4111> {
public:
    C11_7_2_1and11_7_3_1WallMaxSteelSpacingChecksBothDirectionsEqn_ACI14();
    CString GetDeveloperNote() const override;
    double Compute() override;

private:
    CGuardedDouble m_sVertMax, m_sHorzMax, m_direction, m_sMax, m_h, m_shearReinforcement, m_lw, m_tWall, m_sVert, m_sHorz;
    CSubEquation<C11_7_2_1WallVertReinfMaxSpacingEqn_ACI14> m_vertMaximum;
    CSubEquation<C11_7_2_1WallVertReinfSpacingCheckSimpleEqn_ACI14> m_vertCheck;
    CSubEquation<C11_7_3_1WallHorzReinfMaxSpacingEqn_ACI14> m_horzMaximum;
    CSubEquation<C11_7_3_1WallHorzReinfSpacingCheckSimpleEqn_ACI14> m_horzCheck;
};

// Two curtains in a wall thicker than 10 in, else one.
class C11_7_2_3TwoCurtainCheckEqn_ACI14 final : public CACI14Equation<4112> {
public:
    C11_7_2_3TwoCurtainCheckEqn_ACI14();
    CString GetCodeNote() const override;
    double Compute() override;

private:
    CGuardedDouble m_required, m_provided, m_tWall;
};
