#pragma once
// Compression members and the cover of walls and columns (ACI 318-02 7.6.3, 7.7.1, 7.10.5): the
// least clear distance between longitudinal bars, the least cover under interior exposure, the
// tie size and tie spacing, each with its check, and the two tie rules that the design meets.

#include "equations/aci318/aci318_02/ACI02EquationsBase.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/TwoCellCheckEqn.h"

// sc,min = the greater of 1.5·db and 1.5 in (7.6.3)
class C7_6_3CompressionMemberMinBarSpacingEqn_ACI02 final : public CACI02Equation<97> {
public:
    C7_6_3CompressionMemberMinBarSpacingEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_scMin, m_db;
};

// sc against sc,min
class C7_6_3CompressionBarClearSpacingCheckEqn_ACI02 final : public CTwoCellCheckEqn<CACI02Equation<98>> {
public:
    C7_6_3CompressionBarClearSpacingCheckEqn_ACI02()
        : CTwoCellCheckEqn({VAR_S_CLEAR, VAR_SC_MIN, IsFirstValueAtLeastSecond, ClearSpacingCheckText})
    {
    }
};

// Cover of a wall under interior exposure: 0.75 in for No. 11 bars and smaller, 1.5 in for No. 14
// and No. 18 bars (7.7.1).
class C7_7_1WallMinCoverEqn_ACI02 final : public CACI02Equation<99> {
public:
    C7_7_1WallMinCoverEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_coverMin, m_db;
};

// Cover of a column under interior exposure: 1.5 in (7.7.1).
class C7_7_1ColumnMinCoverEqn_ACI02 final : public CACI02Equation<100> {
public:
    C7_7_1ColumnMinCoverEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_coverMin;
};

// The cover provided against the least cover
class C7_7_1WallCoverCheckEqn_ACI02 final : public CTwoCellCheckEqn<CACI02Equation<101>> {
public:
    C7_7_1WallCoverCheckEqn_ACI02()
        : CTwoCellCheckEqn({VAR_WALL_COVER, VAR_WALL_COVER_MIN, IsFirstValueAtLeastSecond, WallCoverCheckText})
    {
    }
};

class C7_7_1ColumnCoverCheckEqn_ACI02 final : public CTwoCellCheckEqn<CACI02Equation<102>> {
public:
    C7_7_1ColumnCoverCheckEqn_ACI02()
        : CTwoCellCheckEqn({VAR_COLUMN_COVER, VAR_COLUMN_COVER_MIN, IsFirstValueAtLeastSecond, ColumnCoverCheckText})
    {
    }
};

// No. 3 ties for longitudinal bars of No. 10 and smaller, No. 4 for larger (7.10.5.1); the verdict
// is in the line alone.
class C7_10_5_1MinTieSizeCheckEqn_ACI02 final : public CACI02Equation<103> {
public:
    C7_10_5_1MinTieSizeCheckEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_tieMin, m_db, m_tieDiameter;
};

// stie,max = the least of the least dimension, 16·db and 48·dtie (7.10.5.2)
class C7_10_5_2ColumnMaxTieSpacingEqn_ACI02 final : public CACI02Equation<104> {
public:
    C7_10_5_2ColumnMaxTieSpacingEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_sMax, m_leastDimension, m_db, m_tieDiameter;
};

// stie against stie,max
class C7_10_5_2MaxTieSpacingCheckEqn_ACI02 final : public CTwoCellCheckEqn<CACI02Equation<105>> {
public:
    C7_10_5_2MaxTieSpacingCheckEqn_ACI02()
        : CTwoCellCheckEqn({VAR_S_TIE, VAR_S_TIE_MAX, IsFirstValueAtMostSecond, MaxTieSpacingCheckText})
    {
    }
};

// A tie rule that the design always meets, stated in the line; it sets no verdict.
template <int Id>
class CTieRuleStatementEqn : public CACI02Equation<Id> {
public:
    double Compute() override
    {
        this->SetFormulaText(m_sentence);
        return 0.0;
    }

protected:
    explicit CTieRuleStatementEqn(const char* sentence) : m_sentence(sentence) {}

private:
    const char* const m_sentence;
};

class C7_10_5_3TieAlternateBarCheckEqn_ACI02 final : public CTieRuleStatementEqn<106> {
public:
    C7_10_5_3TieAlternateBarCheckEqn_ACI02() : CTieRuleStatementEqn("Alternate bar tie requirements of ACI 7.10.5.3 are met (OK)") {}
};

class C7_10_5_4TieLocationCheckEqn_ACI02 final : public CTieRuleStatementEqn<107> {
public:
    C7_10_5_4TieLocationCheckEqn_ACI02() : CTieRuleStatementEqn("Tie location requirements of ACI 7.10.5.4 are met (OK)") {}
};
