#pragma once
// Walls whose stems, drawing entities and cross-section pieces the tests work out by hand,
// and the check of points worked out by hand.

#include "framework/units/QuantityDisplayOptions.h"
#include "model/units/TzqQuantityManager.h"
#include "model/wall/RetWall.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <vector>

inline void PrintTo(const CRealPoint& point, std::ostream* out)
{
    *out << "(" << point.x << ", " << point.y << ", " << point.z << ")";
}

// A tapered single stem measured from the footing top.
struct TTaperedStem {
    double footingThickness;
    double toeLength;
    double heelLength;
    double topThickness;
    double extraAtToe;
    double extraAtHeel;
    double height;
};

inline void SetTaperedStem(CRetWall& wall, const TTaperedStem& stem)
{
    wall.m_FootingThickness = stem.footingThickness;
    wall.m_ToeLength = stem.toeLength;
    wall.m_HeelLength = stem.heelLength;
    wall.m_StemTopThickness = stem.topThickness;
    wall.m_Tapered = TRUE;
    wall.m_ExtraThicknessAtToe = stem.extraAtToe;
    wall.m_ExtraThicknessAtHeel = stem.extraAtHeel;
    wall.m_HeightMeasuredFrom = HEIGHT_FROM_FOOTING_TOP;
    wall.m_Height = stem.height;
    wall.InvalidateCachedValues();
}

struct TSectionSize {
    double height;
    double thickness;
};

// A stem of concrete sections of these sizes, bottom first; they keep their defaults
// otherwise (#5 at 12 on the inner face, cover 2, 36 below).
inline void SetStemSections(CRetWall& wall, std::initializer_list<TSectionSize> sizes)
{
    wall.m_StemType = STEM_MULTI_SECTION;
    wall.m_NumberOfStemSections = static_cast<int>(sizes.size()) - 1;
    wall.HandlePropertyChange(CRetWall::ITEM_STEM_TYPE);
    int i = 0;
    for (const TSectionSize& size : sizes) {
        wall.GetStemPiece(i)->m_Height = size.height;
        wall.GetStemPiece(i)->m_Thickness = size.thickness;
        ++i;
    }
    wall.InvalidateCachedValues();
}

// Tf 12, toe 48, heel 60, Tt 10, Et 2, Eh 8 and Hs 120, so Tb = 10 + 2 + 8 = 20,
// B = 48 + 20 + 60 = 128 and H = 132. Its corners: toe face (48, 12) to (50, 132), heel face
// (68, 12) to (128 - 60 - 8, 132) = (60, 132).
inline void MakeTaperedStem(CRetWall& wall)
{
    SetTaperedStem(wall, {12.0, 48.0, 60.0, 10.0, 2.0, 8.0, 120.0});
}

// Three 40-in concrete sections of the given thicknesses, bottom first (Hs 120).
inline void MakeSectionStem(CRetWall& wall, double bottom, double middle, double top)
{
    SetStemSections(wall, {{40.0, bottom}, {40.0, middle}, {40.0, top}});
}

// The default wall: Tf 12, Lt 48, Lh 60, Tt 10, not tapered (Et = Eh = 0), stem 48 above the
// backfill surface with no backfill, so Hs = 48 and H = 60; Tb = 10, B = 48 + 10 + 60 = 118;
// no key (Kd = 0), Kw 14 under the stem: Kx = 48 + (10 - 14) / 2 = 46.

// Tapered, keyed, with its own stem material: Tf 15, Lt 36, Lh 54, Tt 12, Et 3, Eh 9, Hs 120
// from the footing top, so H = 135, Tb = 12 + 3 + 9 = 24 and B = 36 + 24 + 54 = 114; key 18
// deep and 12 wide under the stem: Kx = 36 + (24 - 12) / 2 = 42. Support 30 below the top,
// alternate bars cut off 40 above the footing.
inline void MakeTaperedKeyedWall(CRetWall& wall)
{
    SetTaperedStem(wall, {15.0, 36.0, 54.0, 12.0, 3.0, 9.0, 120.0});
    wall.m_HasKey = TRUE;
    wall.m_KeyDepth = 18.0;
    wall.m_KeyWidth = 12.0;
    wall.m_KeyPosition = KEY_UNDER_STEM;
    wall.m_SupportTopOffset = 30.0;
    wall.m_CutOffAlternateBars = TRUE;
    wall.m_CutoffLength = 40.0;
    wall.m_StemMaterialDifferent = TRUE;
    wall.m_StemUnitWeight = 145.0 / 1728.0;
    wall.InvalidateCachedValues();
}

// Three concrete sections on the default footing (Tf 12, Lt 48, Lh 60), bottom first 48, 36
// and 24 high and 16, 12 and 8 thick: Hs = 108, H = 120, Tb = 16, B = 48 + 16 + 60 = 124,
// Tt = 8; no key, Kx = 48 + (16 - 14) / 2 = 49. The single-stem taper inputs stay on
// (Et 2, Eh 8), as do the cut-off bars, which a stem of sections ignores; support 20 below
// the top.
inline void MakeThreeSectionWall(CRetWall& wall)
{
    SetStemSections(wall, {{48.0, 16.0}, {36.0, 12.0}, {24.0, 8.0}});
    wall.m_Tapered = TRUE;
    wall.m_ExtraThicknessAtToe = 2.0;
    wall.m_ExtraThicknessAtHeel = 8.0;
    wall.m_CutOffAlternateBars = TRUE;
    wall.m_SupportTopOffset = 20.0;
    wall.InvalidateCachedValues();
}

struct TPointCase {
    int id;
    double x;
    double y;
};

// Points worked out by hand, to well within the rounding of a slanted line.
inline void ExpectPoints(const CGraphicsEntityProvider& provider, const std::vector<TPointCase>& cases)
{
    for (const TPointCase& c : cases) {
        const CRealPoint point = provider.GetPoint(c.id);
        EXPECT_NEAR(point.x, c.x, 1e-9) << "point " << c.id;
        EXPECT_NEAR(point.y, c.y, 1e-9) << "point " << c.id;
        EXPECT_EQ(point.z, 0.0) << "point " << c.id;
    }
}

struct TKindRange {
    int first;
    int last;
    int kind;
};

// Every id of each range is of the range's kind.
inline void ExpectEntityKinds(const CGraphicsEntityProvider& provider, std::initializer_list<TKindRange> ranges)
{
    for (const TKindRange& range : ranges) {
        for (int id = range.first; id <= range.last; ++id)
            EXPECT_EQ(provider.GetEntityKind(id), range.kind) << "entity " << id;
    }
}

// Dimension texts come from the process-wide quantities and display options.
class WallDrawingTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        ResetTzqQuantityManager();
        ResetQuantityDisplayOptions();
    }
};
