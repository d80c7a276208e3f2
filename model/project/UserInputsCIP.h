#pragma once
// Every input of one retaining-wall project: the title block, the design criteria, the wall,
// the load cases (never fewer than one) and the walls the user stored. It hears each of them
// and keeps the wall and the load cases consistent before it passes a change on: the wall's
// record of the greatest backfill, the stem at least as high as the backfill, and the
// backfill pressure of a restrained wall. It is also the project's face for the title and
// the registry defaults.

#include "framework/model/DescribedObject.h"
#include "framework/project/ProjectInfo.h"
#include "framework/project/UserInputs.h"
#include "model/criteria/Criteria.h"
#include "model/loads/LoadSetCollection.h"
#include "model/wall/RetWallCollection.h"

class CDefaultsToSetCIP;

class CUserInputsCIP_ : public CObject, public CUserInputs, public CDescribedObject {
public:
    void Serialize(CArchive& ar) override { SerializeRecord(ar); }
    const CModelDescription& GetDescription() const override;

    CProjectInfo m_ProjectInfo;
    CCriteria m_Criteria;
    CRetWall m_Wall;
    CLoadSetCollection m_LoadSets;
    CRetWallCollection m_StoredWalls;
    // Not owned; NULL until the project's creator sets it.
    CDefaultsToSetCIP* m_DefaultsToSet = nullptr;

protected:
    void* FieldOwner() override { return this; }
};

class CUserInputsCIP : public CUserInputsCIP_ {
    DECLARE_SERIAL(CUserInputsCIP)
public:
    // With one load case, "Load Case 1", and the wall's record of it.
    CUserInputsCIP();
    // Copies of the other's inputs, its load cases linked to nothing until BindLoadSets.
    CUserInputsCIP& operator=(const CUserInputsCIP& other);

    CString GetTitle() const override { return m_ProjectInfo.m_Title; }
    void SetTitle(const CString& title) override { m_ProjectInfo.SetTitle(title); }
    // The wall, the criteria and the first load case read their defaults, and the wall then
    // follows the load case as after an edit of it.
    void LoadDefaults() override;
    // The chosen groups, criteria, first load case, then wall; nothing without a selection.
    LONG SaveDefaults() override;
    // The criteria under key\Criteria, the wall under key\Wall, the first load case under key\Loads.
    void SetDefaultsLocation(HKEY root, const CString& key) override;

    // Hint 36 of a member: the couplings, then hint 36 passed on with its arguments; a change
    // of the title block also as hint 37.
    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override;

    // A new load case of the name, linked and appended.
    CLoadSet* AddLoadSet(const CString& name);
    // Links every load case to the wall and the criteria, as AddLoadSet does.
    void BindLoadSets();

    // NULL without load cases.
    CLoadSet* GetFirstLoadSet() const;
    // The greatest backfill height above the footing top, never below 0.
    double GetGreatestBackfillHeight() const;
    // The first load case of the greatest height; NULL without load cases.
    CLoadSet* FindLoadSetWithGreatestBackfillHeight() const;
    // 0.0 without load cases.
    double GetFirstLoadSetBackfillSlope() const;

    void AfterLoad(int version) override { BindLoadSets(); }

private:
    void BindLoadSet(CLoadSet& loadSet);
    bool IsLoadSet(const CSubject* sender) const;
    void UpdateBackfillRecord();
    void RaiseStemToBackfill();
};
