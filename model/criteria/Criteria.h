#pragma once
// The design criteria of one project. The basic criteria can follow the file's common
// criteria: while "Use basic criteria from common project settings" is checked they are
// copied from there and cannot be edited. The criteria keep both the position of each chosen
// load-combination set in the application's managers and a copy of the set, so that a
// project file carries its load combinations with it.

#include "model/criteria/Criteria_.h"

class CCommonCriteria;

class CCriteria : public CCriteria_ {
    DECLARE_SERIAL(CCriteria)
public:
    // Property indices: the positions of the page items, in field order.
    enum EItem {
        ITEM_USE_COMMON_CRITERIA = 0,
        ITEM_BUILDING_CODE = 1,
        ITEM_USE_ASD_FOR_MASONRY = 2,
        ITEM_CONCRETE_SETS = 3,
        ITEM_MASONRY_SETS = 4,
        ITEM_STABILITY_SETS = 5,
        ITEM_SDS = 7,
        ITEM_USE_USACE_SLIDING_METHOD = 21,
        ITEM_REQUIRED_FS_OVERTURNING = 23,
        ITEM_REQUIRED_FS_SLIDING = 24,
        ITEM_SEISMIC_FS_OVERTURNING = 26,
        ITEM_SEISMIC_FS_SLIDING = 27,
        ITEM_ALLOWABLE_BEARING_PRESSURE = 28,
        ITEM_WALL_FRICTION_ANGLE = 30,
        ITEM_FRICTION_COEFFICIENT = 31,
    };

    CCriteria();
    // The fields and the set copies; the link to the common criteria stays.
    CCriteria& operator=(const CCriteria& other);

    int GetVersion() const override { return 7; }
    BOOL LoadOldVersion(CArchive& ar, int version) override;
    void AfterLoad(int version) override;
    void LoadDefaultsFrom(HKEY root, const CString& key) override;
    void OnPropertyChanged(int propertyIndex) override;
    // Hint 36 of the common criteria copies them; hint 10 of the page is an edit.
    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override;
    // Values 0 to 32 in field order; the set positions (3 to 5) are not served, and the seismic
    // safety factors (26, 27) are the effective ones.
    double GetValue(int valueId) const override;

    // The seismic factors of safety, or the general ones while seismic factors are not separate.
    double GetSeismicOverturningSafetyFactor() const;
    double GetSeismicSlidingSafetyFactor() const;

    int GetConcreteCode() const { return ::GetConcreteCode(m_BuildingCode); }
    int GetConcreteCodeIndex() const { return ::GetConcreteCodeIndex(m_BuildingCode); }
    int GetMasonryCode() const { return ::GetMasonryCode(m_BuildingCode, m_UseAsdForMasonry != 0); }

    // Copies the chosen sets of the application's managers, concrete, masonry, then stability;
    // stops at the first manager without a set at the chosen position.
    void RefreshLoadCombinationSets();
    // While following the common criteria: their basic criteria, then the sets they choose.
    void CopyCommonCriteria();
    // Follows the common criteria (not owned) from now on, and copies them at once.
    void SetCommonCriteria(CCommonCriteria* common);
    CCommonCriteria* GetCommonCriteria() const { return m_CommonCriteria; }

private:
    void LoadOldestSets(CArchive& ar, int version);
    void ReadNumber(CArchive& ar, double& number);

    CCommonCriteria* m_CommonCriteria = nullptr;
};
