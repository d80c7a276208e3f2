#pragma once
// CToeResults and CHeelResults: the strength design of the toe and of the heel under one
// strength combination: the footing forces, the section values, the controlling design
// moment, the code's toe and heel checks group, the design checks and the equations to show.
// The heel is calculated first: the toe's controlling moment reads the heel forces.

#include "analysis/footing/FootingChecks.h"
#include "analysis/footing/FootingEqnMgrs.h"
#include "analysis/footing/FootingForces.h"
#include "analysis/footing/HeelToeMiscCalcs.h"
#include "framework/equations/DisplayGroupedEquationCollection.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "model/project/ProjectResults.h"

class CAppliedLoadCombination;
class CForceCalcs;
class CStemForces;
class CUserInputsCIP;

class CFootingResults : public CProjectFootingResults {
public:
    CFootingResults(const CFootingResults&) = delete;
    CFootingResults& operator=(const CFootingResults&) = delete;

    double GetCheckRatio(int checkId) const override { return GetChecks().GetCheckRatio(checkId); }
    double GetDesignValue(int variableId) const override;

    const CHeelToeMiscCalcs& GetMiscCalcs() const { return m_miscCalcs; }
    // Lists the controlling-moment equations, then the checks group's; the managers own them.
    const CDisplayGroupedEquationCollection& GetDisplayCollection() const { return m_display; }
    virtual const CFootingForces& GetForces() const = 0;
    virtual const CFootingEqnMgr& GetEqnMgr() const = 0;
    virtual const CFootingControllingMomentEqnMgr& GetControllingMomentEqnMgr() const = 0;
    virtual const CFootingChecks& GetChecks() const = 0;

    // The label of its checks when set: the combination's text, after the load set's name
    // with several load sets.
    CString name;

protected:
    CFootingResults();

    // The steps after the inputs of the managers are set: the controlling moment, the checks
    // group with the code index, the checks and the display.
    void CalculateDesign(int combinationIndex, const CUserInputsCIP& inputs, const CAppliedLoadCombination& combination,
                         int code, bool reinforced, CFootingControllingMomentEqnMgr& controllingMoment,
                         CFootingEqnMgr& eqnMgr, CFootingChecks& checks);

    CHeelToeMiscCalcs m_miscCalcs;

private:
    CDisplayGroupedEquationCollection m_display;
};

class CHeelResults : public CFootingResults {
public:
    void Calculate(int combinationIndex, const CUserInputsCIP& inputs, const CForceCalcs& forces,
                   const CAppliedLoadCombination& combination, const CStemForces& stemForces);

    const CHeelForces& GetForces() const override { return m_forces; }
    const CHeelEqnMgr& GetEqnMgr() const override { return m_eqnMgr; }
    const CHeelControllingMomentEqnMgr& GetControllingMomentEqnMgr() const override { return m_controllingMoment; }
    const CHeelChecks& GetChecks() const override { return m_checks; }

private:
    CHeelForces m_forces;
    CHeelEqnMgr m_eqnMgr;
    CHeelControllingMomentEqnMgr m_controllingMoment;
    CHeelChecks m_checks;
};

class CToeResults : public CFootingResults {
public:
    // heelForces: of the same combination pair, calculated before.
    void Calculate(int combinationIndex, const CUserInputsCIP& inputs, const CForceCalcs& forces,
                   const CAppliedLoadCombination& combination, const CStemForces& stemForces,
                   const CHeelForces& heelForces);

    const CToeForces& GetForces() const override { return m_forces; }
    const CToeEqnMgr& GetEqnMgr() const override { return m_eqnMgr; }
    const CToeControllingMomentEqnMgr& GetControllingMomentEqnMgr() const override { return m_controllingMoment; }
    const CToeChecks& GetChecks() const override { return m_checks; }

private:
    CToeForces m_forces;
    CToeEqnMgr m_eqnMgr;
    CToeControllingMomentEqnMgr m_controllingMoment;
    CToeChecks m_checks;
};
