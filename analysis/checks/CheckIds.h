#pragma once
// The kinds of design check across all load combinations, and how each shows its values.
// The group id of a check is the first id of its block; every id fits in one byte.

#include "framework/properties/DropListInfoProvider.h"

enum ECheckGroupId {
    CHECK_GROUP_STABILITY = 0,
    CHECK_GROUP_TOE = 100,
    CHECK_GROUP_HEEL = 200,
    CHECK_GROUP_STEM = 230,
};

enum ECheckId {
    CHECK_OVERTURNING = 0,
    CHECK_SLIDING = 1,
    CHECK_BEARING_PRESSURE = 2,
    CHECK_BEARING_ECCENTRICITY = 3,
    // The toe's block; the heel's is the same from 200.
    CHECK_TOE_SHEAR = 100,
    CHECK_TOE_MOMENT = 101,
    CHECK_TOE_MIN_STRAIN = 102,
    CHECK_TOE_MIN_STEEL = 103,
    CHECK_TOE_DEVELOPMENT = 104,
    CHECK_TOE_ST_MAX_SPACING = 105,
    CHECK_TOE_ST_MIN_RHO = 106,
    CHECK_TOE_ST_MIN_STEEL = 107,
    CHECK_HEEL_SHEAR = 200,
    CHECK_HEEL_MOMENT = 201,
    CHECK_HEEL_MIN_STRAIN = 202,
    CHECK_HEEL_MIN_STEEL = 203,
    CHECK_HEEL_DEVELOPMENT = 204,
    CHECK_HEEL_ST_MAX_SPACING = 205,
    CHECK_HEEL_ST_MIN_RHO = 206,
    CHECK_HEEL_ST_MIN_STEEL = 207,
    CHECK_STEM_MOMENT = 230,
    CHECK_STEM_C_D_LIMIT = 231,
    CHECK_STEM_SHEAR = 232,
    CHECK_STEM_MAX_STEEL = 233,
    CHECK_STEM_MIN_STEEL = 234,
    CHECK_STEM_BASE_DEVELOPMENT = 235,
    CHECK_STEM_LAP_SPLICE_LENGTH = 236,
    CHECK_STEM_LAP_SPLICE_SPACING = 237,
    CHECK_STEM_BAR_CUTOFF_EXTENSION = 238,
    CHECK_STEM_BAR_CUTOFF_SHEAR = 239,
    CHECK_STEM_HORZ_BAR_RHO = 240,
    CHECK_STEM_HORZ_MIN_STEEL = 241,
    CHECK_STEM_HORZ_BAR_SPACING = 242,
};

// A display of 0 or more is a quantity id of the product's quantity manager; -N is a plain
// number with N decimals. With swap the two texts change places, so that the actual value
// reads as the capacity and the limit as the requirement.
struct TCheckIdInfo {
    int id;
    int group;
    const char* name;
    int display;
    bool swap;
};

// NULL for an id no check has.
const TCheckIdInfo* FindCheckIdInfo(int id);

// The check ids in order as a drop list: each id's name, storing the id.
class CCheckIdDropListProvider : public CDropListInfoProvider {
public:
    int GetCount() const override;
    CString& GetString(CString& out, int index) const override;
    int GetItemData(int index) const override;
};
