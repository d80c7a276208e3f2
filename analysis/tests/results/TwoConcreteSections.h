#pragma once
// A stem of two concrete sections with their toe faces flush: 12 in thick and 96 in high with #6
// at 8 in under 2 in on the toe face, hooked into the footing, under 8 in and 60 in with #5 at
// 12 in centred, lapped 24 in down into the lower section.

#include "analysis/tests/DefaultProject.h"
#include "model/wall/StemPiece.h"

inline void MakeTwoConcreteSections(CRetWall& wall)
{
    EditField(wall, wall.m_StemType, STEM_MULTI_SECTION, CRetWall::ITEM_STEM_TYPE);
    EditField(wall, wall.m_NumberOfStemSections, 1, CRetWall::ITEM_NUMBER_OF_STEM_SECTIONS);
    struct TSection {
        double height;
        double thickness;
        int barSize; // #3 is 0
        double spacing;
        int barPosition;
        double embedmentBelow;
    };
    const TSection sections[] = {{96.0, 12.0, 3, 8.0, BARS_OUTER_FACE, 0.0}, {60.0, 8.0, 2, 12.0, BARS_CENTERED, 24.0}};
    for (int k = 0; k < 2; ++k) {
        CStemPiece& section = *wall.m_StemSections[k];
        section.m_Type = STEM_CONCRETE;
        section.m_Height = sections[k].height;
        section.m_Thickness = sections[k].thickness;
        section.m_BarSize = sections[k].barSize;
        section.m_BarSpacing = sections[k].spacing;
        section.m_BarCover = 2.0;
        section.m_BarPosition = sections[k].barPosition;
        section.m_EmbedmentBelow = sections[k].embedmentBelow;
        section.m_EmbedmentAbove = 0.0;
    }
    wall.InvalidateCachedValues();
}
