#pragma once
// One load case of a project: the backfill with its water table, the soil in front of the
// toe, surcharges, a lateral load and an axial load on the stem, and seismic loading. Adds to
// its described fields the links to the project's wall and criteria, the heights measured
// from the wall's references, the reactions to edits and the drawing entities.

#include "model/loads/LoadSet_.h"
#include "model/wall/NamedPolygon.h"

#include <array>

class CCriteria;
class CRetWall;
class CStringArray;

class CLoadSet : public CLoadSet_ {
    DECLARE_SERIAL(CLoadSet)
public:
    // Property indices: the positions of the page items, in field order.
    enum EItem {
        ITEM_NAME = 0,
        ITEM_BACKFILL_DEPTH = 1,
        ITEM_BACKFILL_MEASURED_FROM = 2,
        ITEM_BACKFILL_SLOPE = 3,
        ITEM_BACKFILL_ANALYSIS_TYPE = 5,
        ITEM_BACKFILL_PHI = 6,
        ITEM_WATER_TABLE_DEPTH = 10,
        ITEM_SEISMIC_PHI = 42,
    };
    static constexpr int kFirstComputedValue = VALUE_BACKFILL_METHOD;
    static constexpr int kComputedValueCount = 12;
    // Values 43 to 46 depend on the load set's own fields and are kept until it changes; the
    // others read the wall, whose edits do not reach this cache, and are computed afresh.
    static constexpr int kCachedValueCount = 4;

    CLoadSet();
    // The stored fields; the copy is linked to nothing and starts afresh.
    CLoadSet(const CLoadSet& other);
    CLoadSet& operator=(const CLoadSet&) = delete;

    const CString& GetName() const { return m_Name; }
    double GetBackfillPhi() const { return m_BackfillPhi; }

    // Values by identifier: stored fields 1 to 42, computed values 43 to 54.
    double GetValue(int valueId) const override;
    void InvalidateCachedValues();
    // Works out every cached value now, so that threads may then read the load set together.
    void FillCachedValues() const;

    // Heights from the wall's references; 0.0 without a wall.
    double GetBackfillHeightAboveFootingTop() const;
    double GetBackfillHeightAboveFootingBottom() const;
    double GetBackfillHeightAboveKeyBottom() const;
    // The backfill surface at the stem above the lower grade.
    double GetRetainedHeight() const;
    double GetStemHeightAboveBackfill() const;
    double GetSoilDepthOverToe() const;

    // Water at or above a level backfill surface; without a wall any water counts.
    bool IsWaterAboveLevelBackfill() const;
    // Appends the passive-pressure notes of the drawings.
    void GetPassivePressureNote(CStringArray& notes) const;

    // A page edit of the load set becomes its own change; any notification, the wall's
    // included, then keeps the water table at or below the stem top.
    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override;
    void OnPropertyChanged(int propertyIndex) override;
    void AfterLoad(int version) override;
    void LoadDefaultsFrom(HKEY root, const CString& key) override;
    // Lowers the water table to the wall's stem top when it stands above it.
    void ClampWaterTableDepth();
    // A restrained wall takes the pressure at rest: a Rankine or Coulomb backfill turns At
    // Rest, and comes back to the Rankine or Coulomb it had when the restraint goes (Rankine
    // when the load set has not seen the restraint come). An equivalent-fluid backfill stays.
    void FollowWallRestraint(bool restrained);
    // Gives the water table depth item the limit of the stem top; once.
    void AddWaterTableLimit();

    // Drawing entities in the wall's cross-section frame: points 0 to 21, the backfill
    // outline 22 and the length dimensions 23 to 33. Without a wall or criteria every point
    // lies at the origin.
    enum EEntity {
        POINT_HEEL_FACE_AT_FOOTING_TOP = 0,
        POINT_TOE_END = 1,
        POINT_HEEL_END = 2,
        POINT_HEEL_END_AT_FOOTING_TOP = 3,
        POINT_TOE_FACE_AT_BACKFILL = 4,
        POINT_TOE_FACE_AT_LOWER_GRADE = 5,
        POINT_LATERAL_LOAD_TOP = 6,
        POINT_LATERAL_LOAD_BOTTOM = 7,
        POINT_BACKFILL_AT_STEM = 8,
        POINT_WATER_AT_STEM = 9,           // the footing top without water
        POINT_SATURATED_TOP_AT_STEM = 10,  // the footing top without water
        POINT_BACKFILL_AT_HEEL_END = 11,
        POINT_LOWER_GRADE_AT_TOE_END = 12,
        POINT_KEY_BOTTOM_AT_TOE_END = 13,
        POINT_WATER_AT_HEEL_END = 14,
        POINT_AXIAL_LOAD = 15,
        POINT_LINE_STRIP_AT_STEM = 16,
        POINT_LINE_STRIP_BELOW_BACKFILL = 17,
        POINT_LINE_LOAD = 18,              // also the start of a strip
        POINT_STRIP_END = 19,
        POINT_PRESSURE_BASE_AT_HEEL_END = 20,
        POINT_BACKFILL_OVER_HEEL_FACE = 21,
        ENTITY_BACKFILL_OUTLINE = 22,
        DIMENSION_BACKFILL_ABOVE_FOOTING_TOP = 23,
        DIMENSION_BACKFILL_AT_HEEL_END = 24,
        DIMENSION_BACKFILL_ABOVE_FOOTING_BOTTOM = 25,
        DIMENSION_RETAINED_HEIGHT = 26,
        DIMENSION_BACKFILL_SURFACE_AT_HEEL_END = 27,
        DIMENSION_STEM_ABOVE_BACKFILL = 28,
        DIMENSION_BURIAL_DEPTH = 29,
        DIMENSION_WATER_TABLE_DEPTH = 30,
        DIMENSION_LINE_STRIP_DEPTH = 31,
        DIMENSION_LINE_STRIP_DISTANCE = 32,
        DIMENSION_STRIP_WIDTH = 33,        // only for a strip
    };
    int GetEntityKind(int id) const override;
    CRealPoint GetPoint(int id) const override;
    BOOL GetOutline(int id, TArrayRealPoints& vertices) const override;
    BOOL GetLengthDimension(int id, int& startPointId, double& length, CString& text, int& placement,
                            int& tier) const override;
    // Appends the backfill over the heel (a block up to the backfill surface at the stem, the
    // wedge of a tapered heel-side face and the wedge above a sloped surface) unless omitted,
    // and the soil over the toe, each with its unit weight. Nothing without a wall or criteria.
    void GetSoilPolygons(TNamedPolygonArray& polygons, bool omitBackfill) const;

    // Not owned; set by the project's inputs.
    CRetWall* m_Wall = nullptr;
    CCriteria* m_Criteria = nullptr;

private:
    using Computation = double (CLoadSet::*)() const;
    static const std::array<Computation, kComputedValueCount> kComputations;

    bool SeismicPhiFollowsBackfill() const;
    // The seismic friction angle follows the backfill's unless the backfill method is at rest
    // or equivalent fluid, when the engineer enters it; hint 200 tells that the rule ran.
    void UpdateSeismicPhiItem();
    void CopyBackfillPhiToSeismicPhi();
    // After the fields were replaced wholesale: the same rule without notifications, the
    // cache stale and the memory of the restraint rule afresh.
    void RefreshFromFields(bool seedSeismicPhi);
    bool ExtendsBackfillPressureToKeyBottom() const;

    // The computations of values 43 to 54.
    double CalcBackfillMethodCode() const;
    double CalcPassiveMethodCode() const;
    double CalcSurchargeAsDepthFlag() const;
    double CalcZero() const { return 0.0; }
    double CalcPassiveSoilHeight() const;
    double CalcBackfillHeightAtHeelEnd() const;
    double CalcBackfillHeightOverHeel() const { return GetBackfillHeightAboveFootingTop(); }
    double CalcSaturatedBackfillHeight() const;
    double CalcWaterAboveFootingBottom() const;
    double CalcWaterAbovePressureBase() const;
    double CalcWaterAboveFootingTop() const;
    double CalcLineStripHeight() const;

    mutable std::array<double, kCachedValueCount> m_CachedValues{};
    mutable std::array<bool, kCachedValueCount> m_CacheStale{};
    bool m_HasWaterTableLimit = false;
    bool m_CoulombBeforeRestraint = false;
};
