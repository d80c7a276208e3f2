/*
 * Holds a project's inputs together by listening to its members. A member's change arrives in
 * Update, which first repairs what depends on it (the wall's backfill record, the stem height, the
 * load cases' restraint) and then passes the hint on. Load cases hold pointers to this object's
 * wall and criteria, so they have to be bound after creation, loading or assignment. Registry
 * defaults go through the same members, with only the first load case taking part.
 */
#include "model/project/UserInputsCIP.h"

#include "framework/core/Hints.h"
#include "model/project/DefaultsToSetCIP.h"
#include "platform/win32/RegistryWriteBatch.h"
#include "platform/win32/WinError.h"

#include <algorithm>
#include <memory>

IMPLEMENT_SERIAL(CUserInputsCIP, CObject, 0)

namespace {

bool MovesTheStem(int wallItem)
{
    return wallItem == CRetWall::ITEM_STEM_TYPE || wallItem == CRetWall::ITEM_HEIGHT ||
           wallItem == CRetWall::ITEM_HEIGHT_MEASURED_FROM;
}

} // namespace

const CModelDescription& CUserInputsCIP_::GetDescription() const
{
    using C = CUserInputsCIP_;
    // Built once and shared by all instances. m_DefaultsToSet is left out; it is a borrowed
    // pointer that the project's creator sets.
    static const CModelDescription description = CDescriptionBuilder<C>()
        .Object<&C::m_ProjectInfo>()
        .Object<&C::m_Criteria>()
        .Object<&C::m_Wall>()
        .Object<&C::m_LoadSets>()
        .Object<&C::m_StoredWalls>()
        .Build();
    return description;
}

CUserInputsCIP::CUserInputsCIP()
{
    m_Criteria.Attach(this);
    m_Wall.Attach(this);
    m_ProjectInfo.Attach(this);
    AddLoadSet("Load Case 1");
    // Needed explicitly: adding a load case reports only its name, which Update does not treat as
    // a backfill change.
    UpdateBackfillRecord();
}

CUserInputsCIP& CUserInputsCIP::operator=(const CUserInputsCIP& other)
{
    // Without this test, self-assignment would delete the stored walls before copying them.
    if (&other == this)
        return *this;
    m_ProjectInfo = other.m_ProjectInfo;
    m_Criteria = other.m_Criteria;
    m_Wall = other.m_Wall;
    // The caller must run BindLoadSets afterwards so that the copies point to this object's wall
    // and criteria. m_DefaultsToSet is not copied either.
    m_LoadSets.CopyFrom(other.m_LoadSets);
    m_StoredWalls.DeleteAll();
    for (int i = 0; i < other.m_StoredWalls.GetCount(); ++i) {
        auto wall = std::make_unique<CRetWall>();
        *wall = *other.m_StoredWalls.GetAt(i);
        m_StoredWalls.Add(std::move(wall));
    }
    return *this;
}

CLoadSet* CUserInputsCIP::AddLoadSet(const CString& name)
{
    auto owned = std::make_unique<CLoadSet>();
    // Taken before the move below empties the unique_ptr; the collection owns the load case that
    // is returned.
    CLoadSet* loadSet = owned.get();
    loadSet->Attach(this);
    loadSet->m_Name = name;
    loadSet->HandlePropertyChange(CLoadSet::ITEM_NAME);
    BindLoadSet(*loadSet);
    m_LoadSets.Add(std::move(owned));
    return loadSet;
}

void CUserInputsCIP::BindLoadSet(CLoadSet& loadSet)
{
    loadSet.Attach(this);
    // The load case listens to the wall and points into this object, so it must not be used after
    // these inputs are gone.
    loadSet.m_Wall = &m_Wall;
    m_Wall.Attach(&loadSet);
    loadSet.AddWaterTableLimit();
    loadSet.m_Criteria = &m_Criteria;
}

void CUserInputsCIP::BindLoadSets()
{
    for (int i = 0; i < m_LoadSets.GetCount(); ++i)
        BindLoadSet(*m_LoadSets[i]);
}

CLoadSet* CUserInputsCIP::GetFirstLoadSet() const
{
    return m_LoadSets.GetCount() > 0 ? m_LoadSets[0] : nullptr;
}

double CUserInputsCIP::GetGreatestBackfillHeight() const
{
    const CLoadSet* greatest = FindLoadSetWithGreatestBackfillHeight();
    return greatest != nullptr ? std::max(0.0, greatest->GetBackfillHeightAboveFootingTop()) : 0.0;
}

CLoadSet* CUserInputsCIP::FindLoadSetWithGreatestBackfillHeight() const
{
    CLoadSet* greatest = nullptr;
    for (int i = 0; i < m_LoadSets.GetCount(); ++i) {
        CLoadSet* loadSet = m_LoadSets[i];
        // The strict comparison keeps the first of equals: heights 8, 10, 10 give the second load
        // case.
        if (greatest == nullptr ||
            loadSet->GetBackfillHeightAboveFootingTop() > greatest->GetBackfillHeightAboveFootingTop())
            greatest = loadSet;
    }
    return greatest;
}

double CUserInputsCIP::GetFirstLoadSetBackfillSlope() const
{
    const CLoadSet* first = GetFirstLoadSet();
    return first != nullptr ? first->m_BackfillSlope : 0.0;
}

void CUserInputsCIP::LoadDefaults()
{
    m_Wall.LoadDefaults();
    m_Criteria.LoadDefaults();
    if (CLoadSet* first = GetFirstLoadSet())
        first->LoadDefaults();
    // Both steps compare the wall with the load cases, so they follow once all defaults are read.
    // Load cases after the first keep their values but still count for the greatest height.
    UpdateBackfillRecord();
    RaiseStemToBackfill();
}

LONG CUserInputsCIP::SaveDefaults()
{
    if (m_DefaultsToSet == nullptr)
        return ERROR_SUCCESS;
    RegistryWriteBatch batch;
    if (m_DefaultsToSet->m_Criteria)
        m_Criteria.SaveDefaults();
    CLoadSet* first = GetFirstLoadSet();
    if (m_DefaultsToSet->m_Loads && first != nullptr)
        first->SaveDefaults();
    if (m_DefaultsToSet->m_Wall)
        m_Wall.SaveDefaults();
    // The one result for all groups; what the single SaveDefaults calls return is not looked at.
    return batch.commit();
}

void CUserInputsCIP::SetDefaultsLocation(HKEY root, const CString& key)
{
    m_Criteria.SetDefaultsLocation(root, key + "\\Criteria");
    m_Wall.SetDefaultsLocation(root, key + "\\Wall");
    if (CLoadSet* first = GetFirstLoadSet())
        first->SetDefaultsLocation(root, key + "\\Loads");
}

bool CUserInputsCIP::IsLoadSet(const CSubject* sender) const
{
    for (int i = 0; i < m_LoadSets.GetCount(); ++i) {
        // Compares addresses as CSubject pointers, since the base part of a load case may lie at
        // another address than the object itself.
        if (sender == static_cast<const CSubject*>(m_LoadSets[i]))
            return true;
    }
    return false;
}

void CUserInputsCIP::Update(int, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second)
{
    if (hint != HINT_INPUT_MODIFIED)
        return;
    // Goes through the signed type so that an index of -1 comes back as -1.
    const int index = static_cast<int>(static_cast<INT_PTR>(first));
    const bool fromLoadSet = IsLoadSet(sender);
    const bool fromWall = sender == static_cast<CSubject*>(&m_Wall);
    // The item number means something only together with its sender, as the wall and the load
    // cases number their items separately.
    const bool backfillMoved =
        fromLoadSet && (index == CLoadSet::ITEM_BACKFILL_DEPTH || index == CLoadSet::ITEM_BACKFILL_MEASURED_FROM);

    // A burial depth change renews the record but does not raise the stem; a stem change does the
    // reverse.
    if (backfillMoved || (fromWall && index == CRetWall::ITEM_BURIAL_DEPTH))
        UpdateBackfillRecord();
    if (backfillMoved || (fromWall && MovesTheStem(index)))
        RaiseStemToBackfill();
    if (fromWall && index == CRetWall::ITEM_HAS_LATERAL_SUPPORT) {
        for (int i = 0; i < m_LoadSets.GetCount(); ++i)
            m_LoadSets[i]->FollowWallRestraint(m_Wall.m_HasLateralSupport != 0);
    }

    // Passed on after the couplings, so listeners find the wall and the load cases already in
    // agreement.
    Notify(HINT_INPUT_MODIFIED, first, second);
    if (sender == static_cast<CSubject*>(&m_ProjectInfo))
        Notify(HINT_TITLE_BLOCK_CHANGED, static_cast<DWORD_PTR>(static_cast<INT_PTR>(-1)), 0);
}

void CUserInputsCIP::UpdateBackfillRecord()
{
    m_Wall.m_MaxBackfillHeight = GetGreatestBackfillHeight();
    // The record is written without a notification, so values the wall cached from the old one
    // have to be dropped here.
    m_Wall.InvalidateCachedValues();
}

void CUserInputsCIP::RaiseStemToBackfill()
{
    const double backfill = GetGreatestBackfillHeight();
    // Raises only: backfill 120 lifts a stem of 96 to 120 but leaves one of 150 alone. If the new
    // height is reported back to Update, the strict comparison ends the round once the stem equals
    // the backfill.
    if (backfill > m_Wall.GetStemHeight())
        m_Wall.SetStemHeight(backfill);
}
