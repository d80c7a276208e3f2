#pragma once
// CStemResults: the strength design of the stem for one pair of combinations (a concrete one
// and its masonry partner): the stem forces under both, moment and shear, the reinforcement
// checks, the stem's design checks, the equations to show and the shear passed down at each
// joint. It offers the stem's capacities to the checks that need them.

#include "analysis/forces/StemForces.h"
#include "analysis/stem/StemBarCutoffChecks.h"
#include "analysis/stem/StemBaseDevelopmentCheck.h"
#include "analysis/stem/StemChecks.h"
#include "analysis/stem/StemLapSpliceChecks.h"
#include "analysis/stem/StemMaxSteelChecks.h"
#include "analysis/stem/StemMinSteelChecks.h"
#include "analysis/stem/StemMomentResults.h"
#include "analysis/stem/StemSectionForceTransfer.h"
#include "analysis/stem/StemShearResults.h"
#include "analysis/stem/StemShrinkTempSteelChecks.h"
#include "analysis/stem/WallCapacityProvider.h"
#include "framework/equations/DisplayGroupedEquationCollection.h"

#include <memory>

class CAppliedLoadCombination;
class CForceCalcs;
class CStemDevLengthCalcs;
class CStemMomentCapacityShare;
class CUserInputsCIP;

class CStemResults : public CWallCapacityProvider {
public:
    CStemResults();
    CStemResults(const CStemResults&) = delete;
    CStemResults& operator=(const CStemResults&) = delete;
    ~CStemResults() override;

    // The moment capacities may come from the share of the run's other strength results.
    void Calculate(int combinationIndex, const CUserInputsCIP& inputs, const CForceCalcs& forces,
                   const CAppliedLoadCombination& concreteCombination,
                   const CAppliedLoadCombination& masonryCombination, const CString& label,
                   const CStemDevLengthCalcs& developments, CStemMomentCapacityShare* capacities = nullptr);

    double GetMomentCapacityAt(double height, bool positive) const override;
    // Interpolated in the shear capacity of that side; 0.0 outside its points.
    double GetShearCapacityAt(double height, bool positive) const override;

    const CString& GetName() const { return m_name; }
    // Under the concrete combination; the masonry forces are those of the masonry combination
    // when the stem has a masonry section, else again the concrete ones.
    const CStemForces& GetConcreteForces() const { return m_concreteForces; }
    const CStemForces& GetMasonryForces() const { return m_masonryForces; }
    CStemForces& GetConcreteForces() { return m_concreteForces; }
    CStemForces& GetMasonryForces() { return m_masonryForces; }
    const CStemMomentResults& GetMomentResults() const { return m_momentResults; }
    CStemMomentResults& GetMomentResults() { return m_momentResults; }
    const CStemBaseDevelopmentCheck& GetBaseDevelopmentCheck() const { return m_baseDevelopment; }
    const CStemMinSteelChecks& GetMinSteelChecks() const { return m_minSteel; }
    const CStemMaxSteelChecks& GetMaxSteelChecks() const { return m_maxSteel; }
    const CStemShrinkTempSteelChecks& GetHorizontalSteelChecks() const { return m_horizontalSteel; }
    const CStemShearResults& GetShearResults() const { return m_shearResults; }
    CStemShearResults& GetShearResults() { return m_shearResults; }
    const CStemBarCutoffChecks& GetBarCutoffChecks() const { return m_barCutoff; }
    const CStemLapSpliceChecks& GetLapSpliceChecks() const { return m_lapSplice; }
    const CStemChecks& GetStemChecks() const { return m_stemChecks; }
    CStemChecks& GetStemChecks() { return m_stemChecks; }
    const CDisplayGroupedEquationCollection& GetDisplayCollection() const { return m_display; }
    bool IsHorizontalSteelShown() const { return m_horizontalSteelShown; }
    // NULL before a calculation.
    const CStemSectionForceTransferResults* GetJointForceTransfer() const { return m_jointTransfer.get(); }

private:
    void BuildDisplayCollection();

    CString m_name;
    CStemForces m_concreteForces;
    CStemForces m_masonryForces;
    CStemMomentResults m_momentResults;
    CStemBaseDevelopmentCheck m_baseDevelopment;
    CStemMinSteelChecks m_minSteel;
    CStemMaxSteelChecks m_maxSteel;
    CStemShrinkTempSteelChecks m_horizontalSteel;
    CStemShearResults m_shearResults;
    CStemBarCutoffChecks m_barCutoff;
    CStemLapSpliceChecks m_lapSplice;
    CStemChecks m_stemChecks;
    CDisplayGroupedEquationCollection m_display;
    bool m_horizontalSteelShown = false;
    std::unique_ptr<CStemSectionForceTransferResults> m_jointTransfer;
};
