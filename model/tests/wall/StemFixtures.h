#pragma once
// Walls whose stems the geometry tests measure by hand.

#include "model/wall/RetWall.h"

// A tapered single stem measured from the footing top: Tf 12, toe 48, heel 60, Tt 10, Et 2,
// Eh 8 and Hs 120, so Tb = 10 + 2 + 8 = 20, B = 48 + 20 + 60 = 128 and H = 132. Its corners:
// toe face (48, 12) to (50, 132), heel face (68, 12) to (128 - 60 - 8, 132) = (60, 132).
inline void MakeTaperedStem(CRetWall& wall)
{
    wall.m_FootingThickness = 12.0;
    wall.m_ToeLength = 48.0;
    wall.m_HeelLength = 60.0;
    wall.m_StemTopThickness = 10.0;
    wall.m_Tapered = TRUE;
    wall.m_ExtraThicknessAtToe = 2.0;
    wall.m_ExtraThicknessAtHeel = 8.0;
    wall.m_HeightMeasuredFrom = HEIGHT_FROM_FOOTING_TOP;
    wall.m_Height = 120.0;
    wall.InvalidateCachedValues();
}

// Three 40-in concrete sections of the given thicknesses, bottom first (Hs 120); the
// sections keep their defaults otherwise (#5 at 12 on the inner face, cover 2, 36 below).
inline void MakeSectionStem(CRetWall& wall, double bottom, double middle, double top)
{
    wall.m_StemType = STEM_MULTI_SECTION;
    wall.HandlePropertyChange(CRetWall::ITEM_STEM_TYPE);
    const double thicknesses[] = {bottom, middle, top};
    for (int i = 0; i < 3; ++i) {
        wall.GetStemPiece(i)->m_Height = 40.0;
        wall.GetStemPiece(i)->m_Thickness = thicknesses[i];
    }
    wall.InvalidateCachedValues();
}
