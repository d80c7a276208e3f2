#include "analysis/checks/CheckIds.h"

#include "model/units/TzqQuantityManager.h"

#include <iterator>


namespace {

constexpr int kTwoDecimals = -2;
constexpr int kFourDecimals = -4;

constexpr TCheckIdInfo kCheckIds[] = {
    {CHECK_OVERTURNING, CHECK_GROUP_STABILITY, "Overturning", kTwoDecimals, false},
    {CHECK_SLIDING, CHECK_GROUP_STABILITY, "Sliding", kTwoDecimals, false},
    {CHECK_BEARING_PRESSURE, CHECK_GROUP_STABILITY, "Bearing Pressure", TQ_SOIL_PRESSURE, false},
    {CHECK_BEARING_ECCENTRICITY, CHECK_GROUP_STABILITY, "Bearing Eccentricity", TQ_FORCE_ECCENTRICITY, true},
#define FOOTING_CHECKS(PART)                                                                                         \
    {CHECK_##PART##_SHEAR, CHECK_GROUP_##PART, "Shear", TQ_CONCRETE_MASONRY_SHEAR_FORCE, false},                      \
        {CHECK_##PART##_MOMENT, CHECK_GROUP_##PART, "Moment", TQ_CONCRETE_MASONRY_MOMENT, false},                    \
        {CHECK_##PART##_MIN_STRAIN, CHECK_GROUP_##PART, "Min Strain", kFourDecimals, false},                        \
        {CHECK_##PART##_MIN_STEEL, CHECK_GROUP_##PART, "Min Steel", TQ_BAR_AREA_PER_LENGTH, false},                 \
        {CHECK_##PART##_DEVELOPMENT, CHECK_GROUP_##PART, "Development", TQ_BAR_LENGTH, false},                      \
        {CHECK_##PART##_ST_MAX_SPACING, CHECK_GROUP_##PART, "S&T Max Spacing", TQ_BAR_SPACING, true},               \
        {CHECK_##PART##_ST_MIN_RHO, CHECK_GROUP_##PART, "S&T Min Rho", kFourDecimals, false},                       \
        {CHECK_##PART##_ST_MIN_STEEL, CHECK_GROUP_##PART, "S&T Min Steel", TQ_BAR_AREA_PER_LENGTH, false},
    FOOTING_CHECKS(TOE) FOOTING_CHECKS(HEEL)
#undef FOOTING_CHECKS
    {CHECK_STEM_MOMENT, CHECK_GROUP_STEM, "Moment", TQ_CONCRETE_MASONRY_MOMENT, false},
    {CHECK_STEM_C_D_LIMIT, CHECK_GROUP_STEM, "c/d Limit", kFourDecimals, true},
    {CHECK_STEM_SHEAR, CHECK_GROUP_STEM, "Shear", TQ_CONCRETE_MASONRY_SHEAR_FORCE, false},
    {CHECK_STEM_MAX_STEEL, CHECK_GROUP_STEM, "Max Steel", kFourDecimals, false},
    {CHECK_STEM_MIN_STEEL, CHECK_GROUP_STEM, "Min Steel", TQ_BAR_AREA_PER_LENGTH, false},
    {CHECK_STEM_BASE_DEVELOPMENT, CHECK_GROUP_STEM, "Base Development", TQ_BAR_LENGTH, false},
    {CHECK_STEM_LAP_SPLICE_LENGTH, CHECK_GROUP_STEM, "Lap Splice Length", TQ_BAR_LENGTH, false},
    {CHECK_STEM_LAP_SPLICE_SPACING, CHECK_GROUP_STEM, "Lap Splice Spacing", TQ_BAR_SPACING, true},
    {CHECK_STEM_BAR_CUTOFF_EXTENSION, CHECK_GROUP_STEM, "Bar Cutoff Extension", TQ_BAR_LENGTH, false},
    {CHECK_STEM_BAR_CUTOFF_SHEAR, CHECK_GROUP_STEM, "Bar Cutoff Shear", TQ_CONCRETE_MASONRY_SHEAR_FORCE, false},
    {CHECK_STEM_HORZ_BAR_RHO, CHECK_GROUP_STEM, "Horz Bar Rho", kFourDecimals, false},
    {CHECK_STEM_HORZ_MIN_STEEL, CHECK_GROUP_STEM, "Horz Min Steel", TQ_BAR_AREA_PER_LENGTH, false},
    {CHECK_STEM_HORZ_BAR_SPACING, CHECK_GROUP_STEM, "Horz Bar Spacing", TQ_BAR_SPACING, true},
};

} // namespace

const TCheckIdInfo* FindCheckIdInfo(int id)
{
    for (const TCheckIdInfo& info : kCheckIds) {
        if (info.id == id)
            return &info;
    }
    return nullptr;
}

int CCheckIdDropListProvider::GetCount() const
{
    return static_cast<int>(std::size(kCheckIds));
}

CString& CCheckIdDropListProvider::GetString(CString& out, int index) const
{
    out = index >= 0 && index < GetCount() ? kCheckIds[index].name : "";
    return out;
}

int CCheckIdDropListProvider::GetItemData(int index) const
{
    return index >= 0 && index < GetCount() ? kCheckIds[index].id : 0;
}
