/*
 * Checks the pieces of concrete and masonry into which a wall's cross-section is divided, with
 * their names, unit weights, corners and areas. Pieces come in a fixed order: footing, stem, then
 * the key if there is one. Lengths are in inches, with x running from the toe end of the footing
 * and y from its underside, so a key lies below zero. Tests that change a wall's fields after it
 * has been worked out have to invalidate its cached values before asking for the polygons again.
 */
#include "model/tests/wall/WallFixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Divided by 12 x 12 x 12 = 1728 to turn lb/ft3 into lb/in3, which matches dimensions in inches.
constexpr double kConcrete = 150.0 / 1728.0;
constexpr double kStemConcrete = 145.0 / 1728.0;

struct TPieceCase {
    const char* name;
    double unitWeight;
    std::vector<CPoint2D> vertices;
    double area;
};

// Compares the pieces one by one in order. The corners must match in sequence and starting point
// too, so the same shape begun at another corner fails. The area is compared with its sign, which
// makes a clockwise outline fail.
void ExpectPieces(const TNamedPolygonArray& polygons, const std::vector<TPieceCase>& cases)
{
    // Stops this helper when the counts differ, since the loop would otherwise index past the end
    // of the pieces.
    ASSERT_EQ(polygons.GetSize(), static_cast<INT_PTR>(cases.size()));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const TNamedPolygon& piece = polygons[static_cast<INT_PTR>(i)];
        const TPieceCase& c = cases[i];
        EXPECT_EQ(piece.name, c.name) << i;
        EXPECT_DOUBLE_EQ(piece.unitWeight, c.unitWeight) << i;
        const CArray<CPoint2D, CPoint2D>& vertices = piece.polygon.vertices;
        EXPECT_EQ(std::vector<CPoint2D>(vertices.GetData(), vertices.GetData() + vertices.GetSize()), c.vertices) << i;
        EXPECT_DOUBLE_EQ(piece.polygon.GetArea(), c.area) << i << ": counter-clockwise";
    }
}

double TotalArea(const TNamedPolygonArray& polygons)
{
    double area = 0.0;
    for (INT_PTR i = 0; i < polygons.GetSize(); ++i)
        area += polygons[i].polygon.GetArea();
    return area;
}

} // namespace

TEST(RetWallPolygons, UntaperedStemWithAndWithoutKey)
{
    CRetWall wall;
    TNamedPolygonArray polygons;
    wall.GetConcretePolygons(polygons);
    // B x Tf = 118 x 12 and Tt x Hs = 10 x 48.
    ExpectPieces(polygons, {{"footing", kConcrete, {{0, 0}, {118, 0}, {118, 12}, {0, 12}}, 1416},
                            {"stem", kConcrete, {{58, 60}, {48, 60}, {48, 12}, {58, 12}}, 480}});
    EXPECT_DOUBLE_EQ(TotalArea(polygons), 118.0 * 12.0 + 10.0 * 48.0);

    wall.m_HasKey = TRUE;
    // The key is switched on by writing the field directly, so the values worked out by the first
    // call have to be dropped by hand.
    wall.InvalidateCachedValues();
    // The call appends, so without this the first two pieces would still be in the list and the
    // count would be five, not three.
    polygons.RemoveAll();
    wall.GetConcretePolygons(polygons);
    // Kw x Kd = 14 x 15 from Kx = 46.
    ExpectPieces(polygons, {{"footing", kConcrete, {{0, 0}, {118, 0}, {118, 12}, {0, 12}}, 1416},
                            {"stem", kConcrete, {{58, 60}, {48, 60}, {48, 12}, {58, 12}}, 480},
                            {"key", kConcrete, {{46, 0}, {46, -15}, {60, -15}, {60, 0}}, 210}});
}

TEST(RetWallPolygons, TaperedStemWithKey)
{
    CRetWall wall;
    MakeTaperedKeyedWall(wall);
    TNamedPolygonArray polygons;
    wall.GetConcretePolygons(polygons);
    // The band 12 wide from x = 39, the toe taper 3 wide and the heel taper 9 wide over Hs = 120.
    ExpectPieces(polygons, {{"footing", kConcrete, {{0, 0}, {114, 0}, {114, 15}, {0, 15}}, 1710},
                            {"stem", kStemConcrete, {{51, 135}, {39, 135}, {39, 15}, {51, 15}}, 1440},
                            {"stem", kStemConcrete, {{39, 15}, {39, 135}, {36, 15}}, 180},
                            {"stem", kStemConcrete, {{60, 15}, {51, 135}, {51, 15}}, 540},
                            {"key", kConcrete, {{42, 0}, {42, -18}, {54, -18}, {54, 0}}, 216}});
    EXPECT_DOUBLE_EQ(polygons[1].polygon.GetArea() + polygons[2].polygon.GetArea() + polygons[3].polygon.GetArea(),
                     12.0 * 120.0 + (3.0 + 9.0) * 120.0 / 2.0);
    EXPECT_DOUBLE_EQ(TotalArea(polygons), 114.0 * 15.0 + 12.0 * 120.0 + (3.0 + 9.0) * 120.0 / 2.0 + 12.0 * 18.0);
    // The toe taper's weight acts a third of the way in from its right angle: (39 - 1, 15 + 40).
    const CPoint2D centroid = polygons[2].polygon.GetCentroid();
    EXPECT_NEAR(centroid.x, 38.0, 1e-9);
    EXPECT_NEAR(centroid.y, 55.0, 1e-9);
}

TEST(RetWallPolygons, OnlyAPositiveExtraThicknessAddsATaper)
{
    // The band always counts as one stem piece, and each extra thickness above zero adds another.
    // With -2 at the toe and 9 at the heel that makes two; the negative value adds nothing and
    // takes nothing away.
    const struct {
        double toe;
        double heel;
        int stemPieces;
    } cases[] = {{3, 9, 3}, {0, 9, 2}, {3, 0, 2}, {-2, 9, 2}, {0, 0, 1}};
    for (const auto& c : cases) {
        CRetWall wall;
        MakeTaperedKeyedWall(wall);
        wall.m_ExtraThicknessAtToe = c.toe;
        wall.m_ExtraThicknessAtHeel = c.heel;
        wall.InvalidateCachedValues();
        TNamedPolygonArray polygons;
        wall.GetConcretePolygons(polygons);
        // The 2 stands for the footing and the key, which this wall has in every case.
        EXPECT_EQ(polygons.GetSize(), 2 + c.stemPieces) << c.toe << ", " << c.heel;
    }
}

TEST(RetWallPolygons, StemOfSectionsWithAMasonrySection)
{
    CRetWall wall;
    MakeThreeSectionWall(wall);
    wall.m_HasKey = TRUE;
    CStemPiece& middle = *wall.GetStemPiece(1);
    middle.m_Type = STEM_MASONRY;
    middle.m_BlockThickness = 1; // 8 in block, 7.625 wide
    wall.InvalidateCachedValues();
    TNamedPolygonArray polygons;
    wall.GetConcretePolygons(polygons);
    // A fully grouted wall of 8 in heavy units weighs 84 lb/ft2 of face over the block's 7.6 in.
    const double masonry = 84.0 / 144.0 / 7.6;
    // The sections share the face at x = 48 and stack up from the footing's top at 12: heights of
    // 48, 36 and 24 bring them to 60, 96 and 120. The masonry area uses the block's real width,
    // 7.625 x 36 = 274.5.
    ExpectPieces(polygons, {{"footing", kConcrete, {{0, 0}, {124, 0}, {124, 12}, {0, 12}}, 1488},
                            {"stem section 1", kConcrete, {{48, 12}, {64, 12}, {64, 60}, {48, 60}}, 768},
                            {"stem section 2", masonry, {{48, 60}, {55.625, 60}, {55.625, 96}, {48, 96}}, 274.5},
                            {"stem section 3", kConcrete, {{48, 96}, {56, 96}, {56, 120}, {48, 120}}, 192},
                            {"key", kConcrete, {{49, 0}, {49, -15}, {63, -15}, {63, 0}}, 210}});
}

TEST(RetWallPolygons, SectionsTakeTheStemMaterial)
{
    CRetWall wall;
    MakeThreeSectionWall(wall);
    wall.m_StemMaterialDifferent = TRUE;
    wall.m_StemUnitWeight = kStemConcrete;
    TNamedPolygonArray polygons;
    wall.GetConcretePolygons(polygons);
    ASSERT_EQ(polygons.GetSize(), 4);
    // The footing keeps the wall's own unit weight; only the three sections after it take the
    // stem's.
    EXPECT_DOUBLE_EQ(polygons[0].unitWeight, kConcrete);
    for (int i = 1; i < 4; ++i)
        EXPECT_DOUBLE_EQ(polygons[i].unitWeight, kStemConcrete) << i;
}

TEST(RetWallPolygons, MissingSectionsAddNoStem)
{
    CRetWall wall;
    MakeThreeSectionWall(wall);
    wall.m_NumberOfStemSections = 3; // four sections wanted, three held
    wall.InvalidateCachedValues();
    TNamedPolygonArray polygons;
    wall.GetConcretePolygons(polygons);
    // One missing section drops the whole stem, including the three sections that are held.
    ASSERT_EQ(polygons.GetSize(), 1);
    EXPECT_EQ(polygons[0].name, "footing");
}

TEST(RetWallPolygons, AppendsToTheCallersList)
{
    const CRetWall wall;
    TNamedPolygonArray polygons;
    wall.GetConcretePolygons(polygons);
    wall.GetConcretePolygons(polygons);
    ASSERT_EQ(polygons.GetSize(), 4);
    EXPECT_EQ(polygons[2].name, "footing");
    EXPECT_EQ(polygons[3].name, "stem");
}
