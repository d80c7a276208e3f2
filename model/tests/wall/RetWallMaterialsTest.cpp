/*
 * Checks the text lines a wall gives for its materials. Each test builds a wall, sets fields on it
 * directly and compares the complete list, in order, with the expected strings. The cases go from
 * one shared material, to a stem with a material of its own, to masonry sections, which add one
 * line each after the concrete lines.
 */
#include "model/wall/RetWall.h"

#include "model/tests/wall/WallFixtures.h"
#include "platform/mfc/StringArray.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

// Values show in the English units with at most 2 decimals and none once four digits stand
// before the point: 3000 psi, 60000 psi, 150 lb/ft3 (the superscript three is 0xB3).
std::vector<std::string> MaterialLines(const CRetWall& wall)
{
    CStringArray lines;
    // The line put in first must still come first afterwards, which shows that the wall appends to
    // the caller's list and does not clear it.
    lines.Add("kept");
    wall.GetMaterialsDescription(lines);
    std::vector<std::string> texts;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        texts.emplace_back(lines[i].GetString());
    return texts;
}

void MakeMasonry(CStemPiece& section, double fm, double fs)
{
    section.m_Type = STEM_MASONRY;
    section.m_MasonryFm = fm;
    section.m_BarFs = fs;
}

TEST(RetWallMaterials, OneMaterialIsListedUnderItsOwnLabels)
{
    const CRetWall wall;
    EXPECT_THAT(MaterialLines(wall),
                ElementsAre("kept", "Concrete f'c = 3000 psi", "Rebar Fy = 60000 psi", "Unit Weight = 150 lb/ft\xB3"));
}

TEST(RetWallMaterials, StemWithItsOwnMaterialListsBoth)
{
    CRetWall wall;
    wall.m_BarsDevelopedAtTop = TRUE;
    wall.m_StemMaterialDifferent = TRUE;
    wall.m_StemFc = 4500.0;
    wall.m_StemFy = 40000.0;
    wall.m_StemUnitWeight = 145.0 / 1728.0;
    EXPECT_THAT(MaterialLines(wall),
                ElementsAre("kept", "Stem bars assumed developed at top", "Footing f'c = 3000 psi",
                            "Footing Fy = 60000 psi", "Footing Unit Wt. = 150 lb/ft\xB3", "Stem f'c = 4500 psi",
                            "Stem Fy = 40000 psi", "Stem Unit Wt. = 145 lb/ft\xB3"));
}

TEST(RetWallMaterials, MasonrySectionsAreListedFromTheTopDown)
{
    CRetWall wall;
    MakeSectionStem(wall, 12.0, 12.0, 12.0);
    // Only the first and third sections become masonry; the middle one gets no line of its own.
    // Labels count from one, so index 2 reads "Section 3".
    MakeMasonry(*wall.GetStemPiece(0), 1500.0, 24000.0);
    MakeMasonry(*wall.GetStemPiece(2), 2000.0, 20000.0);
    EXPECT_THAT(MaterialLines(wall),
                ElementsAre("kept", "Concrete f'c = 3000 psi", "Rebar Fy = 60000 psi", "Unit Weight = 150 lb/ft\xB3",
                            "Section 3  f'm = 2000 psi, Fs = 20000 psi", "Section 1  f'm = 1500 psi, Fs = 24000 psi"));
}

TEST(RetWallMaterials, AllMasonryStemOfItsOwnMaterialListsNoStemConcrete)
{
    CRetWall wall;
    MakeSectionStem(wall, 12.0, 12.0, 12.0);
    // The field holds one less than the number of sections, so 1 stands for two of them.
    wall.m_NumberOfStemSections = 1; // the third section is stored beyond the stem
    wall.HandlePropertyChange(CRetWall::ITEM_NUMBER_OF_STEM_SECTIONS);
    wall.m_StemMaterialDifferent = TRUE;
    MakeMasonry(*wall.GetStemPiece(0), 1500.0, 24000.0);
    MakeMasonry(*wall.GetStemPiece(1), 1800.0, 24000.0);
    // This piece has strengths of its own, so it would show up as "Section 3" if the list went by
    // the stored pieces and not by the section count.
    MakeMasonry(*wall.GetStemPiece(2), 2000.0, 20000.0);
    EXPECT_THAT(MaterialLines(wall),
                ElementsAre("kept", "Footing f'c = 3000 psi", "Footing Fy = 60000 psi",
                            "Footing Unit Wt. = 150 lb/ft\xB3", "Section 2  f'm = 1800 psi, Fs = 24000 psi",
                            "Section 1  f'm = 1500 psi, Fs = 24000 psi"));
}

} // namespace
