#pragma once
// CBackfillPressureEqnMgr: the lateral earth pressure of the backfill, as one soil-layer group
// for each of the heel plane and the stem face, above the water table (dry) and below it
// (submerged). The dry groups are left out while the water stands above a level backfill,
// the submerged ones while the load set has no water.

#include "analysis/forces/SoilPressureEqnMgr.h"

class CBackfillPressureEqnMgr final : public CSoilPressureEqnMgr {
public:
    enum ERecord { HEEL_PLANE_DRY, HEEL_PLANE_SUBMERGED, STEM_DRY, STEM_SUBMERGED };

    CBackfillPressureEqnMgr();

    // With the heel-plane pressure carried down to the bottom of a key.
    void SetExtendToKeyBottom(bool extend) { m_extendToKeyBottom = extend; }

    void CreateEquationGroups() override;
    // Soil, plane and layer values in that order, then the layer's heights.
    void SetGroupInputs() override;

    // Refills the collection of all groups (heel plane dry, stem dry, heel plane submerged,
    // stem submerged, each with its title suffix) and answers it.
    CDisplayGroupedEquationCollection* BuildDisplayGroups();
    // Filled by the drawings: the dry groups, and the submerged ones.
    CDisplayGroupedEquationCollection* GetDryDisplayCollection() const { return m_dryDisplay.get(); }
    CDisplayGroupedEquationCollection* GetSubmergedDisplayCollection() const { return m_submergedDisplay.get(); }

private:
    void SetLayerInputs(int record, TBindings plane, bool submerged);
    // The key depth when the pressure goes to the key bottom, else 0.
    double GetKeyExtension() const;

    std::unique_ptr<CDisplayGroupedEquationCollection> m_dryDisplay;
    std::unique_ptr<CDisplayGroupedEquationCollection> m_submergedDisplay;
    bool m_extendToKeyBottom = false;
};
