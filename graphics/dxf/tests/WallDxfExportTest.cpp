#include "graphics/dxf/WallDxfExport.h"

#include "graphics/dxf/tests/DxfTestSupport.h"
#include "graphics/dxf/tests/IndependentDxfReader.h"
#include "model/tests/wall/WallFixtures.h"
#include "model/units/TzqQuantityManager.h"
#include "model/wall/StemPiece.h"
#include "platform/ui/HeadlessUserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct TSegment {
    double x1, y1, x2, y2;
};

void ExpectSegments(const std::vector<TListedDxf>& lines, const std::vector<TSegment>& expected, const char* what)
{
    ASSERT_EQ(lines.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const TSegment& e = expected[i];
        const std::vector<double>& n = lines[i].numbers;
        ASSERT_EQ(n.size(), 4u) << what << " " << i;
        EXPECT_NEAR(n[0], e.x1, 1e-4) << what << " line " << i;
        EXPECT_NEAR(n[1], e.y1, 1e-4) << what << " line " << i;
        EXPECT_NEAR(n[2], e.x2, 1e-4) << what << " line " << i;
        EXPECT_NEAR(n[3], e.y2, 1e-4) << what << " line " << i;
    }
}

// Every third line on "Dimensions" is a dimension line, followed by its two extension lines.
std::vector<TListedDxf> DimensionLines(const std::vector<TListedDxf>& listed)
{
    const std::vector<TListedDxf> lines = SelectDxf(listed, "LINE", "Dimensions");
    std::vector<TListedDxf> dimensionLines;
    for (std::size_t i = 0; i < lines.size(); i += 3)
        dimensionLines.push_back(lines[i]);
    return dimensionLines;
}

std::vector<std::string> Texts(const std::vector<TListedDxf>& entries)
{
    std::vector<std::string> texts;
    for (const TListedDxf& entry : entries)
        texts.push_back(entry.text);
    return texts;
}

bool Has(const std::vector<TListedDxf>& listed, const TListedDxf& wanted)
{
    return std::any_of(listed.begin(), listed.end(), [&](const TListedDxf& e) {
        return e.kind == wanted.kind && e.layer == wanted.layer && e.color == wanted.color && e.text == wanted.text;
    });
}

// Footing 118 x 12 (toe 48, heel 60), stem 10 thick and 156 high: S = H = 168, so the texts
// are 168 / 80 = 2.1 high and the arrows 168 / 50 = 3.36 long.
void MakeTallWall(CRetWall& wall)
{
    wall.m_HeightMeasuredFrom = HEIGHT_FROM_FOOTING_TOP;
    wall.m_Height = 156.0;
    wall.InvalidateCachedValues();
}

// A wall whose bar lists are the test's: the toe bars as the test sets them, and no others.
class CWallWithToeBars : public CRetWall {
public:
    BOOL GetLineSet(int id, TArrayRealPoints& endpoints, double& lineWidth) const override
    {
        if (id != ENTITY_TOE_BARS)
            return FALSE;
        endpoints.Append(m_toeBars);
        return TRUE;
    }

    TArrayRealPoints m_toeBars;
};

class WallDxfExportTest : public WallDrawingTest {
protected:
    fs::path Target() const { return m_folder.path() / "wall.dxf"; }

    fs::path Export(const CRetWall& wall)
    {
        EXPECT_EQ(ExportWallDxf(wall, Target().c_str()), EWallDxfExportResult::succeeded);
        return Target();
    }

    std::vector<TDxfEntity> ExportedEntities(const CRetWall& wall) { return ReadEntities(ReadWholeFile(Export(wall))); }

    // The files in the test's folder, so that a temporary one left behind shows.
    std::vector<std::string> FilesInFolder() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_folder.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TemporaryFolder m_folder{"zv-dxf"};
};

TEST_F(WallDxfExportTest, TheWallIsReadBackByAnIndependentReader)
{
    if (!HasIndependentDxfReader())
        GTEST_SKIP() << "python3-ezdxf is not installed (scripts/install-deps installs it)";
    CRetWall wall;
    MakeTallWall(wall);
    const fs::path path = Export(wall);
    const std::vector<TListedDxf> listed = ListWithIndependentDxfReader(path);

    // The file's own table entries, besides those the reader adds on loading.
    const TListedDxf entries[] = {
        {"LAYER", "Outline", 7, {}, "Continuous"}, {"LAYER", "Dimensions", 4, {}, "Continuous"},
        {"LAYER", "Rebar", 3, {}, "Continuous"},   {"LTYPE", "Continuous", 0, {}, ""},
        {"LTYPE", "DASHDOT2", 0, {}, ""},          {"STYLE", "Style1", 0, {}, "ARIAL.TTF"},
    };
    for (const TListedDxf& entry : entries)
        EXPECT_TRUE(Has(listed, entry)) << entry.kind << " " << entry.layer;
    const std::string text = ReadWholeFile(path);
    EXPECT_EQ(text.find("2\r\nBLOCKS\r\n"), std::string::npos);
    EXPECT_NE(text.find("0\r\nTABLE\r\n2\r\nDIMSTYLE\r\n0\r\nENDTAB\r\n"), std::string::npos);

    // Up the toe end, along the footing top and round the stem, down the heel end, back.
    ExpectSegments(SelectDxf(listed, "LINE", "Outline"),
                   {{0, 0, 0, 12},
                    {0, 12, 48, 12},
                    {48, 12, 48, 168},
                    {48, 168, 58, 168},
                    {58, 168, 58, 12},
                    {58, 12, 118, 12},
                    {118, 12, 118, 0},
                    {118, 0, 0, 0}},
                   "outline");

    // The bars: every pair of the wall's lists, main bars, toe and heel, each group followed by
    // its label's leader, and the label 2.1 high; a circle of half the diameter for every bar
    // seen end-on. Where the labels stand, BarLabelsStandOutsideTheConcreteOnLeadersFromTheirBars.
    const std::vector<TListedDxf> rebar = SelectDxf(listed, "LINE", "Rebar");
    const std::pair<int, const char*> groups[] = {{CRetWall::ENTITY_MAIN_BARS, "Stem:  #7 @ 12\""},
                                                  {CRetWall::ENTITY_SECOND_CURTAIN_BARS, nullptr},
                                                  {CRetWall::ENTITY_TOE_BARS, "Toe:  #5 @ 12\""},
                                                  {CRetWall::ENTITY_HEEL_BARS, "Heel:  #5 @ 12\""}};
    std::size_t line = 0;
    std::vector<std::string> labels;
    for (const auto& [id, label] : groups) {
        TArrayRealPoints ends;
        wall.GetLineSet(id, ends, ends.lineWidth);
        ASSERT_EQ(ends.GetSize() % 2, 0);
        EXPECT_EQ(ends.IsEmpty(), label == nullptr) << id;
        std::vector<TSegment> bars;
        for (INT_PTR i = 0; i < ends.GetSize(); i += 2)
            bars.push_back({ends[i].x, ends[i].y, ends[i + 1].x, ends[i + 1].y});
        ASSERT_LE(line + bars.size(), rebar.size()) << id;
        ExpectSegments({rebar.begin() + line, rebar.begin() + line + bars.size()}, bars, "bars");
        line += bars.size() + (label != nullptr ? 1 : 0);
        if (label != nullptr)
            labels.push_back(label);
    }
    EXPECT_EQ(line, rebar.size()) << "a leader for each label";
    const std::vector<TListedDxf> listedLabels = SelectDxf(listed, "TEXT", "Rebar");
    EXPECT_EQ(Texts(listedLabels), labels);
    for (const TListedDxf& label : listedLabels)
        EXPECT_NEAR(label.numbers.at(2), 2.1, 1e-9) << label.text;
    std::vector<double> circles;
    for (int id : {CRetWall::ENTITY_HORIZONTAL_BAR_DOTS, CRetWall::ENTITY_SECOND_HORIZONTAL_BAR_DOTS,
                   CRetWall::ENTITY_TRANSVERSE_BAR_DOTS}) {
        TArrayRealPoints dots;
        double diameter = 0.0;
        wall.GetPointSet(id, dots, diameter);
        for (INT_PTR i = 0; i < dots.GetSize(); ++i)
            circles.insert(circles.end(), {dots[i].x, dots[i].y, diameter / 2});
    }
    std::vector<double> listedCircles;
    for (const TListedDxf& circle : SelectDxf(listed, "CIRCLE", "Rebar"))
        listedCircles.insert(listedCircles.end(), circle.numbers.begin(), circle.numbers.end());
    ASSERT_EQ(listedCircles.size(), circles.size());
    EXPECT_FALSE(circles.empty());
    for (std::size_t i = 0; i < circles.size(); ++i)
        EXPECT_NEAR(listedCircles[i], circles[i], 1e-6) << "circle value " << i;

    // Six dimensions of two points, a line, a text, two arrows and two extension lines each.
    EXPECT_EQ(SelectDxf(listed, "POINT", "Dimensions").size(), 12u);
    EXPECT_EQ(SelectDxf(listed, "LINE", "Dimensions").size(), 18u);
    EXPECT_EQ(SelectDxf(listed, "SOLID", "Dimensions").size(), 12u);
    const std::vector<TListedDxf> dimensionTexts = SelectDxf(listed, "TEXT", "Dimensions");
    EXPECT_EQ(Texts(dimensionTexts),
              (std::vector<std::string>{"12\"", "13' 0\"", "10\"", "4' 0\"", "5' 0\"", "9' 10\""}));
    for (const TListedDxf& dimensionText : dimensionTexts) {
        EXPECT_NEAR(dimensionText.numbers.at(2), 2.1, 1e-9);
        EXPECT_EQ(dimensionText.color, 5);
    }
    // Footing and stem 12 left of the toe end, the stem top 12 above it, toe and heel 12 and
    // the whole footing 24 below the footing.
    ExpectSegments(DimensionLines(listed),
                   {{-12, 0, -12, 12},
                    {-12, 12, -12, 168},
                    {48, 180, 58, 180},
                    {0, -12, 48, -12},
                    {58, -12, 118, -12},
                    {0, -24, 118, -24}},
                   "dimension lines");
    // Outline, then bars, then dimensions.
    std::vector<std::string> layers;
    for (const TListedDxf& entry : listed) {
        if (entry.numbers.empty() || (!layers.empty() && layers.back() == entry.layer))
            continue;
        layers.push_back(entry.layer);
    }
    EXPECT_EQ(layers, (std::vector<std::string>{"Outline", "Rebar", "Dimensions"}));
}

TEST_F(WallDxfExportTest, AKeyedWallWritesItsOutlineRoundTheKey)
{
    if (!HasIndependentDxfReader())
        GTEST_SKIP() << "python3-ezdxf is not installed (scripts/install-deps installs it)";
    CRetWall wall;
    MakeTaperedKeyedWall(wall);
    const std::vector<TListedDxf> listed = ListWithIndependentDxfReader(Export(wall));
    // Tf 15, toe 36, heel 54, W 114, H 135; the stem top from 36 + 3 to 114 - 54 - 9 = 51; the
    // key 18 deep from 42 to 54.
    ExpectSegments(SelectDxf(listed, "LINE", "Outline"),
                   {{0, 0, 0, 15},
                    {0, 15, 36, 15},
                    {36, 15, 39, 135},
                    {39, 135, 51, 135},
                    {51, 135, 60, 15},
                    {60, 15, 114, 15},
                    {114, 15, 114, 0},
                    {114, 0, 54, 0},
                    {54, 0, 54, -18},
                    {54, -18, 42, -18},
                    {42, -18, 42, 0},
                    {42, 0, 0, 0}},
                   "outline");
    // Below the key: 18 + 12 and 18 + 24.
    ExpectSegments(DimensionLines(listed),
                   {{-12, 0, -12, 15},
                    {-12, 15, -12, 135},
                    {39, 147, 51, 147},
                    {0, -30, 36, -30},
                    {60, -30, 114, -30},
                    {0, -42, 114, -42}},
                   "dimension lines");
    const std::vector<TListedDxf> labels = SelectDxf(listed, "TEXT", "Rebar");
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels[0].text, "Stem:  #7 @ 12\" at base, with alternates cut off at 40\"");
    // S = 135 + 18 = 153: texts 153 / 80 high.
    EXPECT_NEAR(labels[0].numbers.at(2), 1.9125, 1e-9);
}

TEST_F(WallDxfExportTest, AKeyPositionedToEmbedTheStemBarsHoldsTheirEndsAndIsDrawnThere)
{
    if (!HasIndependentDxfReader())
        GTEST_SKIP() << "python3-ezdxf is not installed (scripts/install-deps installs it)";
    // The tapered wall above with straight #7 bars 40 along the back face's slope, a = atan(9 /
    // 120) = 4.28915 deg: they leave the footing top at 114 - 54 - 2 - 0.4375 = 57.5625 and end at
    // (57.5625 + 40 sin a, 15 - 40 cos a) = (60.5541, -24.8880). The key: ceil(24.8880 + 3) = 28
    // deep, max(0.875 + 6, ceil(0.6 x 28)) = 17 wide, from 57.5625 + 15 sin a - 0.4375 - 3 =
    // 55.2468 to 72.2468.
    CRetWall wall;
    MakeTaperedKeyedWall(wall);
    wall.m_VerticalBarEmbedment = STEM_BARS_STRAIGHT;
    wall.m_VerticalBarLd = 40.0;
    wall.InvalidateCachedValues();
    wall.PositionKeyToEmbedStemBars();
    EXPECT_EQ(wall.m_KeyPosition, KEY_SPECIFIED);
    EXPECT_DOUBLE_EQ(wall.m_KeyDepth, 28.0);
    EXPECT_DOUBLE_EQ(wall.m_KeyWidth, 17.0);
    EXPECT_NEAR(wall.m_KeyLocation, 55.246849, 1e-6);

    const std::vector<TListedDxf> listed = ListWithIndependentDxfReader(Export(wall));
    const std::vector<TListedDxf> outline = SelectDxf(listed, "LINE", "Outline");
    ASSERT_EQ(outline.size(), 12u);
    ExpectSegments({outline.begin() + 7, outline.end()},
                   {{114, 0, 72.246849, 0},
                    {72.246849, 0, 72.246849, -28},
                    {72.246849, -28, 55.246849, -28},
                    {55.246849, -28, 55.246849, 0},
                    {55.246849, 0, 0, 0}},
                   "footing bottom round the key");
    const std::vector<TListedDxf> bars = SelectDxf(listed, "LINE", "Rebar");
    ASSERT_FALSE(bars.empty());
    // The main bar runs from 51 - 2.4375 at the stem top down to its end, inside the key with
    // 28 - 24.888 of concrete below it.
    ExpectSegments({bars.begin(), bars.begin() + 1}, {{48.5625, 135, 60.554098, -24.887972}}, "stem bar");
    // The dimensions sit 28 + 12 and 28 + 24 below the footing; S = 135 + 28 gives texts 163 / 80.
    const std::vector<TListedDxf> dimensions = DimensionLines(listed);
    ASSERT_EQ(dimensions.size(), 6u);
    EXPECT_NEAR(dimensions[3].numbers.at(1), -40.0, 1e-4);
    EXPECT_NEAR(dimensions[5].numbers.at(1), -52.0, 1e-4);
    EXPECT_NEAR(SelectDxf(listed, "TEXT", "Rebar").at(0).numbers.at(2), 163.0 / 80.0, 1e-9);
}

TEST_F(WallDxfExportTest, AStemOfSectionsIsARectanglePerSection)
{
    if (!HasIndependentDxfReader())
        GTEST_SKIP() << "python3-ezdxf is not installed (scripts/install-deps installs it)";
    CRetWall wall;
    MakeThreeSectionWall(wall);
    wall.GetStemPiece(1)->m_BarSize = 1;
    wall.GetStemPiece(1)->m_BarSpacing = 8.0;
    const std::vector<TListedDxf> listed = ListWithIndependentDxfReader(Export(wall));
    // Footing 124 x 12; sections 16 x 48, 12 x 36 and 8 x 24 from x = 48 upward.
    ExpectSegments(SelectDxf(listed, "LINE", "Outline"),
                   {{0, 0, 0, 12},     {0, 12, 124, 12},   {124, 12, 124, 0},  {124, 0, 0, 0},
                    {48, 12, 48, 60},  {48, 60, 64, 60},   {64, 60, 64, 12},   {64, 12, 48, 12},
                    {48, 60, 48, 96},  {48, 96, 60, 96},   {60, 96, 60, 60},   {60, 60, 48, 60},
                    {48, 96, 48, 120}, {48, 120, 56, 120}, {56, 120, 56, 96},  {56, 96, 48, 96}},
                   "outline");
    const std::vector<std::string> labels = Texts(SelectDxf(listed, "TEXT", "Rebar"));
    ASSERT_GE(labels.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + 3),
              (std::vector<std::string>{"Stem:  #5 @ 12\"", "Stem:  #4 @ 8\"", "Stem:  #5 @ 12\""}));
    // The stem's top stands on the toe face, whatever taper the single stem's inputs hold.
    const std::vector<TListedDxf> dimensionLines = DimensionLines(listed);
    ExpectSegments({dimensionLines.at(1), dimensionLines.at(2)}, {{-12, 12, -12, 120}, {48, 132, 56, 132}},
                   "stem dimensions");
}

namespace {

// The closed outlines the lines make, each a run of lines that ends where it began.
std::vector<std::vector<CRealPoint>> ClosedOutlines(const std::vector<TListedDxf>& lines)
{
    std::vector<std::vector<CRealPoint>> outlines;
    std::vector<CRealPoint> outline;
    for (const TListedDxf& line : lines) {
        outline.push_back({line.numbers.at(0), line.numbers.at(1)});
        const CRealPoint end(line.numbers.at(2), line.numbers.at(3));
        if (std::hypot(end.x - outline.front().x, end.y - outline.front().y) < 1e-6) {
            outlines.push_back(outline);
            outline.clear();
        }
    }
    return outlines;
}

// Inside the polygon or on its side, by the crossings of a ray to the right.
bool Within(const std::vector<CRealPoint>& polygon, const CRealPoint& p)
{
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const CRealPoint& a = polygon[i];
        const CRealPoint& b = polygon[j];
        const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        const bool onSide = std::fabs(cross) < 1e-9 && std::min(a.x, b.x) - 1e-9 <= p.x && p.x <= std::max(a.x, b.x) + 1e-9 &&
                            std::min(a.y, b.y) - 1e-9 <= p.y && p.y <= std::max(a.y, b.y) + 1e-9;
        if (onSide)
            return true;
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

double DistanceToSegment(const TListedDxf& line, const CRealPoint& p)
{
    const double ax = line.numbers.at(0), ay = line.numbers.at(1), bx = line.numbers.at(2), by = line.numbers.at(3);
    const double length = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
    const double t = length > 0.0 ? std::clamp(((p.x - ax) * (bx - ax) + (p.y - ay) * (by - ay)) / length, 0.0, 1.0) : 0.0;
    return std::hypot(ax + t * (bx - ax) - p.x, ay + t * (by - ay) - p.y);
}

} // namespace

TEST_F(WallDxfExportTest, BarLabelsStandOutsideTheConcreteOnLeadersFromTheirBars)
{
    if (!HasIndependentDxfReader())
        GTEST_SKIP() << "python3-ezdxf is not installed (scripts/install-deps installs it)";
    // Each label as the reader finds it: its insertion point outside every closed outline of
    // the concrete (a stem of sections is a rectangle each), and before it its leader, one end
    // on a bar of its group and the other half a text height over its baseline, beside it.
    // Its letters take at most 0.6 of a text height each, so that no two labels overlap.
    const std::pair<const char*, void (*)(CRetWall&)> walls[] = {
        {"the tall wall", MakeTallWall},
        {"a tapered wall with a key", MakeTaperedKeyedWall},
        {"a stem of three sections", MakeThreeSectionWall},
        {"a toe of 12 in", [](CRetWall& wall) {
             wall.m_ToeLength = 12.0;
             wall.InvalidateCachedValues();
         }},
    };
    for (const auto& [what, make] : walls) {
        SCOPED_TRACE(what);
        CRetWall wall;
        make(wall);
        const std::vector<TListedDxf> listed = ListWithIndependentDxfReader(Export(wall));
        const std::vector<std::vector<CRealPoint>> concrete = ClosedOutlines(SelectDxf(listed, "LINE", "Outline"));
        ASSERT_FALSE(concrete.empty());
        std::vector<TListedDxf> group;
        std::vector<CRect> boxes;
        int labels = 0;
        for (const TListedDxf& entry : listed) {
            if (entry.layer != "Rebar" || (entry.kind != "LINE" && entry.kind != "TEXT"))
                continue;
            if (entry.kind == "LINE") {
                group.push_back(entry);
                continue;
            }
            ++labels;
            ASSERT_GE(group.size(), 2u) << entry.text << ": its bars and its leader";
            const CRealPoint at(entry.numbers.at(0), entry.numbers.at(1));
            const double h = entry.numbers.at(2);
            for (const std::vector<CRealPoint>& outline : concrete)
                EXPECT_FALSE(Within(outline, at)) << entry.text << " at (" << at.x << ", " << at.y << ")";
            const TListedDxf leader = group.back();
            group.pop_back();
            const CRealPoint onBar(leader.numbers.at(0), leader.numbers.at(1));
            const CRealPoint byLabel(leader.numbers.at(2), leader.numbers.at(3));
            double nearest = std::numeric_limits<double>::infinity();
            for (const TListedDxf& bar : group)
                nearest = std::min(nearest, DistanceToSegment(bar, onBar));
            EXPECT_LT(nearest, 1e-6) << entry.text << ": the leader's end on a bar";
            const double width = 0.6 * h * static_cast<double>(entry.text.size());
            EXPECT_NEAR(byLabel.y, at.y + h / 2.0, 1e-6) << entry.text;
            EXPECT_TRUE(byLabel.x <= at.x || byLabel.x >= at.x + width) << entry.text << ": beside its text";
            EXPECT_LT(std::min(std::fabs(byLabel.x - at.x), std::fabs(byLabel.x - at.x - width)), h) << entry.text;
            const CRect box(static_cast<int>(at.x * 100), static_cast<int>(at.y * 100),
                            static_cast<int>((at.x + width) * 100), static_cast<int>((at.y + h) * 100));
            for (const CRect& other : boxes) {
                CRect both;
                EXPECT_FALSE(both.IntersectRect(box, other)) << entry.text << " over another label";
            }
            boxes.push_back(box);
            group.clear();
        }
        EXPECT_GE(labels, 3);
    }
}

TEST_F(WallDxfExportTest, TextsAndArrowsGrowWithTheWall)
{
    struct TCase {
        const char* what;
        double stemHeight;
        bool keyed;
        double textHeight;
        double arrowSize;
    };
    const TCase cases[] = {
        {"12 + 156 = 168 high", 156, false, 2.1, 3.36},
        {"12 + 132 = 144 high", 132, false, 1.8, 2.88},
        {"144 high with a key 15 deep", 132, true, 159.0 / 80, 159.0 / 50},
    };
    for (const TCase& c : cases) {
        CRetWall wall;
        wall.m_HeightMeasuredFrom = HEIGHT_FROM_FOOTING_TOP;
        wall.m_Height = c.stemHeight;
        wall.m_HasKey = c.keyed;
        wall.InvalidateCachedValues();
        const std::vector<TDxfEntity> entities = ExportedEntities(wall);
        std::vector<const TDxfEntity*> texts;
        std::vector<const TDxfEntity*> solids;
        for (const TDxfEntity& entity : entities) {
            if (entity.type == "TEXT")
                texts.push_back(&entity);
            if (entity.type == "SOLID")
                solids.push_back(&entity);
        }
        ASSERT_EQ(solids.size(), 12u) << c.what;
        for (const TDxfEntity* text : texts)
            EXPECT_NEAR(text->Number(40), c.textHeight, 1e-6) << c.what << " " << text->Text(1);
        // The whole footing's arrow at its heel end points right: its back lies a behind the tip.
        const TDxfEntity& heelArrow = *solids.back();
        EXPECT_NEAR(heelArrow.Number(10) - heelArrow.Number(11), c.arrowSize, 1e-6) << c.what;
    }
}

TEST_F(WallDxfExportTest, ABarGroupNeedsAWholeSegment)
{
    struct TCase {
        const char* what;
        std::vector<CRealPoint> points;
        int lines;
    };
    const TCase cases[] = {
        {"two segments", {{1, 2}, {3, 4}, {5, 6}, {7, 8}}, 2},
        {"an unpaired last point", {{1, 2}, {3, 4}, {5, 6}}, 1},
        {"a single point", {{1, 2}}, 0},
        {"no points", {}, 0},
    };
    for (const TCase& c : cases) {
        CWallWithToeBars wall;
        for (const CRealPoint& point : c.points)
            wall.m_toeBars.Add(point);
        int lines = 0;
        int labels = 0;
        for (const TDxfEntity& entity : ExportedEntities(wall)) {
            if (entity.Text(8) != "Rebar")
                continue;
            lines += entity.type == "LINE";
            if (entity.type == "TEXT") {
                ++labels;
                // After the group's segments and the label's leader.
                EXPECT_EQ(lines, c.lines + 1) << c.what;
            }
        }
        EXPECT_EQ(lines, c.lines + labels) << c.what;
        EXPECT_EQ(labels, c.lines > 0 ? 1 : 0) << c.what;
    }
}

TEST_F(WallDxfExportTest, AFailedExportLeavesNothingBehind)
{
    CScopedHeadlessUserInterface ui;
    const std::string before = "an earlier drawing";
    const auto writeEarlierDrawing = [&] {
        std::ofstream(Target(), std::ios::binary) << before;
    };

    // A wall whose toe bars cannot be written fails part way.
    CWallWithToeBars unwritable;
    unwritable.m_toeBars.Add({0, std::numeric_limits<double>::quiet_NaN()});
    unwritable.m_toeBars.Add({1, 1});
    writeEarlierDrawing();
    EXPECT_EQ(CreateWallDxfFile(unwritable, Target().c_str(), ui), EWallDxfExportResult::writeFailed);
    EXPECT_EQ(ReadWholeFile(Target()), before);
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"wall.dxf"});

    // A file the user may not write is not replaced.
    fs::permissions(Target(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    CRetWall wall;
    EXPECT_EQ(CreateWallDxfFile(wall, Target().c_str(), ui), EWallDxfExportResult::openFailed);
    EXPECT_EQ(ReadWholeFile(Target()), before);
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"wall.dxf"});

    EXPECT_EQ(CreateWallDxfFile(wall, (m_folder.path() / "missing" / "wall.dxf").c_str(), ui),
              EWallDxfExportResult::openFailed);
    fs::create_directory(m_folder.path() / "folder.dxf");
    EXPECT_EQ(CreateWallDxfFile(wall, (m_folder.path() / "folder.dxf").c_str(), ui), EWallDxfExportResult::openFailed);
    EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"folder.dxf", "wall.dxf"}));

    const std::vector<CHeadlessUserInterface::CShownMessage>& messages = ui.Messages();
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0].text, "DXF file creation failed.");
    for (std::size_t i = 1; i < messages.size(); ++i)
        EXPECT_EQ(messages[i].text, "DXF file creation failed.  Make sure the specified file name is not in use.");
    for (const CHeadlessUserInterface::CShownMessage& message : messages)
        EXPECT_EQ(message.type, MB_OK | MB_ICONERROR);
}

TEST_F(WallDxfExportTest, TheCommandNamesTheFileAndReplacesAnEarlierOne)
{
    CScopedHeadlessUserInterface ui;
    CRetWall wall;
    struct TCase {
        const char* chosen;
        const char* written;
    };
    const TCase cases[] = {
        {"wall", "wall.dxf"},
        {"wall.txt", "wall.txt"},
        {"drawing.v2.DXF", "drawing.v2.DXF"},
        // The chosen name is Windows-1252; the file on disk is named in UTF-8.
        {"mur \xE9", "mur \xC3\xA9.dxf"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(CreateWallDxfFile(wall, (m_folder.path() / c.chosen).c_str(), ui), EWallDxfExportResult::succeeded);
        EXPECT_TRUE(fs::exists(m_folder.path() / c.written)) << c.chosen;
    }
    ASSERT_EQ(ui.Messages().size(), 4u);
    EXPECT_EQ(ui.Messages()[0].text, "Successfully created DXF file.");
    EXPECT_EQ(ui.Messages()[0].type, MB_OK | MB_ICONINFORMATION);

    // An earlier file is replaced and keeps its permissions.
    std::ofstream(Target(), std::ios::binary) << "an earlier drawing";
    fs::permissions(Target(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(CreateWallDxfFile(wall, Target().c_str(), ui), EWallDxfExportResult::succeeded);
    const std::string text = ReadWholeFile(Target());
    EXPECT_TRUE(text.starts_with("0\r\nSECTION\r\n2\r\nHEADER\r\n")) << text.substr(0, 40);
    EXPECT_TRUE(text.ends_with("0\r\nEOF\r\n"));
    EXPECT_EQ(fs::status(Target()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"drawing.v2.DXF", "mur \xC3\xA9.dxf", "wall.dxf", "wall.txt"}));
}

} // namespace

TEST_F(WallDxfExportTest, AMetricWallIsDimensionedInItsUnitsOverInchGeometry)
{
    GetTzqQuantityManager()->SwitchSystem(UNITS_METRIC);
    const auto typed = [](ETTzqQuantity quantity, const char* text) {
        int status = -1;
        const double value = GetTzqQuantityManager()->GetQuantity(quantity)->ParseValue(text, &status);
        EXPECT_EQ(status, 0) << text;
        return value;
    };
    // Footing 450 mm thick, toe 0.6 m and heel 1.5 m; stem 3 m high and 300 mm thick, M15 at 200 mm.
    CRetWall wall;
    wall.m_HeightMeasuredFrom = HEIGHT_FROM_FOOTING_TOP;
    wall.m_Height = typed(TQ_WALL_HEIGHT, "3000 mm");
    wall.m_StemTopThickness = typed(TQ_WALL_FOOTING_THICKNESS, "30 cm");
    wall.m_FootingThickness = typed(TQ_WALL_FOOTING_THICKNESS, "450 mm");
    wall.m_ToeLength = typed(TQ_FOOTING_WIDTH, "0.6 m");
    wall.m_HeelLength = typed(TQ_FOOTING_WIDTH, "1500 mm");
    wall.m_VerticalBarSize = 12;
    wall.m_VerticalBarSpacing = typed(TQ_BAR_SPACING, "200 mm");
    wall.InvalidateCachedValues();
    std::vector<std::string> dimensions;
    std::vector<std::string> bars;
    std::vector<double> outline;
    for (const TDxfEntity& entity : ExportedEntities(wall)) {
        if (entity.type == "TEXT" && entity.Text(8) == "Dimensions")
            dimensions.push_back(entity.Text(1));
        if (entity.type == "TEXT" && entity.Text(8) == "Rebar")
            bars.push_back(entity.Text(1));
        if (entity.type == "LINE" && entity.Text(8) == "Outline" && outline.empty())
            outline = {entity.Number(10), entity.Number(20), entity.Number(11), entity.Number(21)};
    }
    // The texts as the user's units show them: footing, stem height, stem thickness, toe, heel and
    // the whole footing 0.6 + 0.3 + 1.5 = 2.4 m.
    EXPECT_EQ(dimensions, (std::vector<std::string>{"450 mm", "3 m", "300 mm", "0.6 m", "1.5 m", "2.4 m"}));
    ASSERT_FALSE(bars.empty());
    EXPECT_EQ(bars[0], "Stem:  M15 @ 200 mm");
    // The drawing stays in inches: up the toe end 450 x 0.03937 = 17.7165.
    ASSERT_EQ(outline.size(), 4u);
    EXPECT_NEAR(outline[3] - outline[1], 17.7165, 1e-4);
}
