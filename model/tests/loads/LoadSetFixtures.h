#pragma once
// A load set linked to a wall and criteria as a project links them, and the edits the tests
// make through the load set's page.

#include "framework/units/QuantityPropertyItem2.h"
#include "model/criteria/Criteria.h"
#include "model/loads/LoadSet.h"
#include "model/wall/RetWall.h"

#include <numbers>

inline double Degrees(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// The default wall: footing 12 thick, toe 48, heel 60, stem 10 thick and untapered, burial
// depth 48, no key; B = 48 + 10 + 60 = 118.
struct TLinkedLoadSet {
    TLinkedLoadSet()
    {
        loadSet.m_Wall = &wall;
        loadSet.m_Criteria = &criteria;
        wall.Attach(&loadSet);
    }

    CRetWall wall;
    CCriteria criteria;
    CLoadSet loadSet;
};

// Makes the stem h high above the footing top.
inline void SetStemHeightAboveFooting(CRetWall& wall, double h)
{
    wall.m_HeightMeasuredFrom = HEIGHT_FROM_FOOTING_TOP;
    wall.m_Height = h;
    wall.HandlePropertyChange(CRetWall::ITEM_HEIGHT);
}

// Whether the page shows the seismic angle as computed rather than entered.
inline bool SeismicPhiIsReadOnly(const CLoadSet& loadSet)
{
    const auto* item = static_cast<CQuantityPropertyItem2*>(loadSet.GetPropertyPage()->GetFieldItem(CLoadSet::ITEM_SEISMIC_PHI));
    return item->m_readOnly != 0;
}
