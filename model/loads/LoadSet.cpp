#include "model/loads/LoadSet.h"

#include "framework/core/Hints.h"
#include "framework/units/Quantity.h"
#include "framework/units/QuantityPropertyItem2.h"
#include "model/wall/RetWall.h"

#include <memory>

IMPLEMENT_SERIAL(CLoadSet, CObject, 0)

namespace {

constexpr int kSlopeItem = CLoadSet::ITEM_BACKFILL_SLOPE;
constexpr int kBackfillPhiItem = CLoadSet::ITEM_BACKFILL_PHI;

} // namespace

CLoadSet::CLoadSet()
{
    CModelPropertyPage& page = *GetPropertyPage();
    // The slope may not exceed the friction angle, checked after each item's fixed limit.
    page.GetFieldItem(kSlopeItem)->AddValueLimitRef(page.GetFieldItem(kBackfillPhiItem), TRUE, TRUE);
    page.GetFieldItem(kBackfillPhiItem)->AddValueLimitRef(page.GetFieldItem(kSlopeItem), FALSE, TRUE);
    InvalidateCachedValues();
    UpdateSeismicPhiItem();
}

CLoadSet::CLoadSet(const CLoadSet& other) : CLoadSet()
{
    CopyFieldsFrom(other);
    RefreshFromFields(false);
}

void CLoadSet::Update(int, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR)
{
    const bool fromWall = m_Wall != nullptr && sender == static_cast<CSubject*>(m_Wall);
    if (hint == HINT_PROPERTY_CHANGED && !fromWall)
        HandlePropertyChange(static_cast<int>(static_cast<INT_PTR>(first)));
    ClampWaterTableDepth();
}

void CLoadSet::OnPropertyChanged(int propertyIndex)
{
    if (propertyIndex == ITEM_BACKFILL_ANALYSIS_TYPE) {
        UpdateSeismicPhiItem();
    } else if (propertyIndex == ITEM_BACKFILL_PHI && SeismicPhiFollowsBackfill()) {
        CopyBackfillPhiToSeismicPhi();
        Notify(HINT_SEISMIC_FRICTION_RULE_RAN, 0, 0);
    }
    InvalidateCachedValues();
}

bool CLoadSet::SeismicPhiFollowsBackfill() const
{
    return m_BackfillAnalysisType != BACKFILL_AT_REST && m_BackfillAnalysisType != BACKFILL_EQUIV_FLUID;
}

void CLoadSet::UpdateSeismicPhiItem()
{
    const bool follows = SeismicPhiFollowsBackfill();
    static_cast<CQuantityPropertyItem2*>(GetPropertyPage()->GetFieldItem(ITEM_SEISMIC_PHI))->m_readOnly = follows ? 1 : 0;
    if (follows)
        CopyBackfillPhiToSeismicPhi();
    Notify(HINT_SEISMIC_FRICTION_RULE_RAN, 0, 0);
}

void CLoadSet::CopyBackfillPhiToSeismicPhi()
{
    m_SeismicPhi = GetBackfillPhi();
    HandlePropertyChange(ITEM_SEISMIC_PHI);
}

void CLoadSet::RefreshFromFields(bool seedSeismicPhi)
{
    m_CoulombBeforeRestraint = false;
    const bool follows = SeismicPhiFollowsBackfill();
    static_cast<CQuantityPropertyItem2*>(GetPropertyPage()->GetFieldItem(ITEM_SEISMIC_PHI))->m_readOnly = follows ? 1 : 0;
    if (follows || seedSeismicPhi)
        m_SeismicPhi = GetBackfillPhi();
    InvalidateCachedValues();
}

void CLoadSet::AfterLoad(int version)
{
    // A version-1 record had no angle of its own for the seismic calculation.
    RefreshFromFields(version == 1);
}

void CLoadSet::LoadDefaultsFrom(HKEY root, const CString& key)
{
    CLoadSet_::LoadDefaultsFrom(root, key);
    RefreshFromFields(false);
}

void CLoadSet::ClampWaterTableDepth()
{
    if (m_Wall == nullptr || m_WaterTableDepth <= m_Wall->GetStemHeight())
        return;
    m_WaterTableDepth = m_Wall->GetStemHeight();
    HandlePropertyChange(ITEM_WATER_TABLE_DEPTH);
}

void CLoadSet::FollowWallRestraint(bool restrained)
{
    if (m_BackfillAnalysisType == BACKFILL_EQUIV_FLUID)
        return;
    if (restrained) {
        m_CoulombBeforeRestraint = m_BackfillAnalysisType == BACKFILL_COULOMB_ACTIVE;
        m_BackfillAnalysisType = BACKFILL_AT_REST;
    } else {
        m_BackfillAnalysisType = m_CoulombBeforeRestraint ? BACKFILL_COULOMB_ACTIVE : BACKFILL_RANKINE_ACTIVE;
    }
    HandlePropertyChange(ITEM_BACKFILL_ANALYSIS_TYPE);
}

void CLoadSet::AddWaterTableLimit()
{
    if (m_HasWaterTableLimit)
        return;
    m_HasWaterTableLimit = true;
    auto* item = static_cast<CQuantityPropertyItem2*>(GetPropertyPage()->GetFieldItem(ITEM_WATER_TABLE_DEPTH));
    item->AddCustomValueLimit(std::make_unique<CCustomPropertyItemValueLimit>([this, item](double depth, CString& message) {
        if (m_Wall == nullptr || depth <= m_Wall->GetStemHeight())
            return true;
        CString stemTop;
        item->GetQuantity()->Format(stemTop, m_Wall->GetStemHeight());
        message.Format("Water depth cannot be above the top of the stem (%s)", static_cast<const char*>(stemTop));
        return false;
    }));
}
