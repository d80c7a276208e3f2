// What each of the drawer's engines shows: the engine table, and beside it the table of the
// force lists the views take from the results.

#include "graphics/wall/WallDrawer_.h"

#include "analysis/results/ResultsCIP.h"
#include "framework/drawing/GraphicDimension.h"
#include "graphics/engine/ClosedOutlineDrawItem.h"
#include "model/loads/LoadSet.h"
#include "model/wall/RetWall.h"

#include <cassert>
#include <vector>

namespace {

using D = CWallDrawer_;
using W = CRetWall;

// One closed outline. The entity number has a meaning just for its provider: the wall's outlines,
// the load set's backfill outline and the weight forces' regions are numbered by different
// classes, so the two fields must be chosen together.
struct TViewOutline {
    D::EProvider provider;
    int entity;
    D::EColor pen;
    D::EColor fill;
};

struct TViewBarLines {
    int entity;
    D::EColor color;
};

// The items of one engine, in the order they are added.
struct TEngineContents {
    // Key of the row, compared with FillEngine's index; it is not the row's position, as the
    // numbers have gaps, such as 6 and 39.
    int engine;
    // The rows of the table are written by position, so a new member belongs at the end: one put
    // in between would shift the values after it. The empty defaults let a row stop early, as the
    // one for engine 4 does after its outlines.
    std::vector<TViewOutline> outlines{};
    std::vector<int> wallDimensions{};
    std::vector<TViewBarLines> barLines{};
    // Set just for engine 1; adds the transverse bar dots.
    bool barEnds = false;
    D::EForceList forces = D::forcesNone;
    // Set just for engine 7, which shows the load set's backfill; the dimension comes from the
    // load set and not from wallDimensions.
    bool loadSetDimension = false;
};

TViewOutline WallOutline(int entity, D::EColor pen, D::EColor fill = D::colorConcreteFill)
{
    return {D::providerWall, entity, pen, fill};
}

// Outlines shared by many rows. The light section differs from the first in its pen alone; kStem
// has the dark pen with the single stem in place of the section.
const TViewOutline kSection{D::providerWall, W::OUTLINE_SECTION, D::colorConcreteOutline, D::colorConcreteFill};
const TViewOutline kLightSection{D::providerWall, W::OUTLINE_SECTION, D::colorConcreteLightOutline, D::colorConcreteFill};
const TViewOutline kStem{D::providerWall, W::OUTLINE_SINGLE_STEM, D::colorConcreteOutline, D::colorConcreteFill};

// The section, outlined light or dark, under one force list.
TEngineContents Forces(int engine, const TViewOutline& outline, D::EForceList forces)
{
    // The two empty braces and false stand for no wall dimensions, no bar lines and no bar ends,
    // needed to reach the force list by position; the load set dimension keeps its default.
    return {engine, {outline}, {}, {}, false, forces};
}

const std::vector<TEngineContents>& EngineContents()
{
    // Built at the first call and not changed afterwards, so pointers to its rows stay good while
    // the program runs. An engine number should appear once, since the search stops at the first
    // match. Engine 44 has the stem outline and no force list: the contributing-force item adds
    // its own forces to the engine of that number when it draws.
    static const std::vector<TEngineContents> table = {
        {0, {WallOutline(W::OUTLINE_FOOTING, D::colorConcreteLightOutline, D::colorConcreteFill2),
             WallOutline(W::OUTLINE_SINGLE_STEM, D::colorConcreteLightOutline, D::colorConcreteFill2)}},
        {1,
         {WallOutline(W::OUTLINE_FOOTING, D::colorConcreteOutline)},
         {W::DIMENSION_STEM_TOP_THICKNESS, W::DIMENSION_FOOTING_WIDTH, W::DIMENSION_TOE_LENGTH, W::DIMENSION_HEEL_LENGTH,
          W::DIMENSION_HEEL_THICKNESS, W::DIMENSION_TOTAL_HEIGHT_AT_TOE, W::DIMENSION_STEM_HEIGHT, W::DIMENSION_KEY_OFFSET,
          W::DIMENSION_KEY_WIDTH, W::DIMENSION_KEY_DEPTH, W::DIMENSION_LAP_LENGTH, W::DIMENSION_CUTOFF_LENGTH,
          W::DIMENSION_BURIAL_DEPTH},
         {{W::ENTITY_TOE_BARS, D::colorRebarSide}, {W::ENTITY_HEEL_BARS, D::colorRebarSide}},
         true},
        {2,
         {WallOutline(W::OUTLINE_ELEVATION, D::colorConcreteOutline),
          WallOutline(W::OUTLINE_ELEVATION_FOOTING, D::colorConcreteOutline, D::colorConcreteFill2)},
         {W::DIMENSION_ELEVATION_CUTOFF_LENGTH, W::DIMENSION_ELEVATION_LAP_LENGTH},
         {{W::ENTITY_ELEVATION_HORIZONTAL_BARS, D::colorRebarSide2},
          {W::ENTITY_ELEVATION_MAIN_BARS, D::colorRebarSide},
          {W::ENTITY_ELEVATION_DOWELS, D::colorRebarSide}}},
        {3,
         {WallOutline(W::OUTLINE_ELEVATION, D::colorConcreteOutline),
          WallOutline(W::OUTLINE_ELEVATION_FOOTING, D::colorConcreteOutline, D::colorConcreteFill2)},
         {},
         {{W::ENTITY_ELEVATION_SECOND_HORIZONTAL_BARS, D::colorRebarSide2},
          {W::ENTITY_ELEVATION_SECOND_CURTAIN_BARS, D::colorRebarSide}}},
        {4, {kSection}},
        {5, {kLightSection}},
        {7, {{D::providerLoadSet, CLoadSet::ENTITY_BACKFILL_OUTLINE, D::colorConcreteLightOutline, D::colorConcreteFill}},
         {}, {}, false, D::forcesNone, true},
        Forces(8, kLightSection, D::forcesBackfill1),
        Forces(9, kLightSection, D::forcesBackfill2),
        Forces(10, kLightSection, D::forcesBackfill3),
        Forces(11, kLightSection, D::forcesBackfill4),
        Forces(12, kSection, D::forcesSurcharge1),
        Forces(13, kSection, D::forcesSurcharge2),
        Forces(14, kSection, D::forcesSurcharge3),
        Forces(15, kSection, D::forcesSurcharge4),
        Forces(16, kLightSection, D::forcesPassive1),
        Forces(17, kLightSection, D::forcesPassive2),
        Forces(18, kSection, D::forcesWater1),
        Forces(19, kSection, D::forcesWater2),
        Forces(20, kSection, D::forcesWater3),
        Forces(21, kSection, D::forcesWater4),
        Forces(22, kSection, D::forcesLateral1),
        Forces(23, kSection, D::forcesLateral2),
        Forces(24, kSection, D::forcesAxial),
        Forces(25, kLightSection, D::forcesSeismic1),
        Forces(26, kLightSection, D::forcesSeismic2),
        Forces(27, kLightSection, D::forcesSeismic3),
        Forces(28, kLightSection, D::forcesSeismic4),
        Forces(29, kSection, D::forcesLineStrip1),
        Forces(30, kSection, D::forcesLineStrip2),
        Forces(31, kSection, D::forcesLineStrip3),
        Forces(32, kSection, D::forcesLineStrip4),
        Forces(33, {D::providerWallWeights, CWeightForces::ENTITY_REGIONS, D::colorConcreteLightOutline, D::colorConcreteFill},
               D::forcesWallWeights),
        Forces(34, {D::providerSoilWeights, CWeightForces::ENTITY_REGIONS, D::colorConcreteLightOutline, D::colorConcreteFill},
               D::forcesSoilWeights),
        Forces(35, kLightSection, D::forcesBearing1),
        Forces(36, kLightSection, D::forcesBearing2),
        Forces(37, kLightSection, D::forcesBearing3),
        {38, {kSection}, {W::DIMENSION_TOE_THICKNESS}, {{W::ENTITY_TOE_BARS, D::colorRebarSide}}},
        {41, {kSection}, {W::DIMENSION_HEEL_THICKNESS}, {{W::ENTITY_HEEL_BARS, D::colorRebarSide}}},
        {44, {kStem}},
        {45, {kStem}, {}, {{W::ENTITY_MAIN_BARS, D::colorRebarSide}, {W::ENTITY_SECOND_CURTAIN_BARS, D::colorRebarSide}}},
        Forces(46, kStem, D::forcesStem),
    };
    return table;
}

const TEngineContents* FindEngineContents(int engine)
{
    for (const TEngineContents& contents : EngineContents())
        if (contents.engine == engine)
            return &contents;
    return nullptr;
}

// A force object's lists count place by place in the order it declares them, each place's
// diagrams then its resultants.
const CForce2DCollection* ForceCalcsList(const CForceCalcs& f, D::EForceList list)
{
    // For example, forcesWater1 and forcesWater2 are the heel plane's diagrams and resultants,
    // forcesWater3 and forcesWater4 the stem's. Axial and weight forces have a single list each.
    // With no default case, a new list needs its own line here or it ends at the final null.
    switch (list) {
    case D::forcesBackfill1: return &f.backfill.heelPlane.diagrams;
    case D::forcesBackfill2: return &f.backfill.heelPlane.resultants;
    case D::forcesBackfill3: return &f.backfill.stem.diagrams;
    case D::forcesBackfill4: return &f.backfill.stem.resultants;
    case D::forcesPassive1: return &f.passive.toe.diagrams;
    case D::forcesPassive2: return &f.passive.toe.resultants;
    case D::forcesWater1: return &f.water.heelPlane.diagrams;
    case D::forcesWater2: return &f.water.heelPlane.resultants;
    case D::forcesWater3: return &f.water.stem.diagrams;
    case D::forcesWater4: return &f.water.stem.resultants;
    case D::forcesSurcharge1: return &f.surcharge.heelPlane.diagrams;
    case D::forcesSurcharge2: return &f.surcharge.heelPlane.resultants;
    case D::forcesSurcharge3: return &f.surcharge.stem.diagrams;
    case D::forcesSurcharge4: return &f.surcharge.stem.resultants;
    // These read areaSurcharge, whose first place is the full height and not the heel plane.
    case D::forcesLineStrip1: return &f.areaSurcharge.fullHeight.diagrams;
    case D::forcesLineStrip2: return &f.areaSurcharge.fullHeight.resultants;
    case D::forcesLineStrip3: return &f.areaSurcharge.stem.diagrams;
    case D::forcesLineStrip4: return &f.areaSurcharge.stem.resultants;
    case D::forcesLateral1: return &f.lateral.stem.diagrams;
    case D::forcesLateral2: return &f.lateral.stem.resultants;
    case D::forcesAxial: return &f.axial.loads;
    case D::forcesSeismic1: return &f.seismic.heelPlane.diagrams;
    case D::forcesSeismic2: return &f.seismic.heelPlane.resultants;
    case D::forcesSeismic3: return &f.seismic.stem.diagrams;
    case D::forcesSeismic4: return &f.seismic.stem.resultants;
    case D::forcesBearing1: return &f.bearing.distributions;
    case D::forcesBearing2: return &f.bearing.resultants;
    // The third bearing list comes from the friction forces, not from the bearing object.
    case D::forcesBearing3: return &f.friction.forces;
    case D::forcesWallWeights: return &f.wallWeights.weights;
    case D::forcesSoilWeights: return &f.soilWeights.weights;
    // No list at all, or one that GetForceList has already answered from the strength results.
    case D::forcesNone:
    case D::forcesStem: return nullptr;
    }
    return nullptr;
}

} // namespace

// The stem's forces come from the strength results, the other lists from the force calculations.
// Either may be missing, and null then means there is nothing to show. The pointer leads into
// those results, so it is good no longer than they are.
const CForce2DCollection* CWallDrawer_::GetForceList(EForceList list) const
{
    if (list == forcesStem)
        return m_strengthResults != nullptr ? &m_strengthResults->stem.GetConcreteForces().stemForces : nullptr;
    return m_forceCalcs != nullptr ? ForceCalcsList(*m_forceCalcs, list) : nullptr;
}

const CGraphicsEntityProvider* CWallDrawer_::GetProvider(EProvider provider) const
{
    switch (provider) {
    case providerWall: return GetWall();
    case providerLoadSet: return m_loadSet;
    case providerWallWeights: return m_forceCalcs != nullptr ? &m_forceCalcs->wallWeights : nullptr;
    case providerSoilWeights: return m_forceCalcs != nullptr ? &m_forceCalcs->soilWeights : nullptr;
    }
    return nullptr;
}

// Rebuilds one engine from its table row. Engine 19, for example, gets the dark section outline
// and then water.heelPlane.resultants. Missing data leaves items out one by one: without force
// calculations engine 33 ends up empty, since both its outline and its forces come from them.
void CWallDrawer_::FillEngine(int index, double angle)
{
    CGraphicsEngine& engine = GetEngine(index);
    // Old items go first, or a second fill would add the same ones again beside those from earlier
    // results.
    engine.RemoveAllItems();
    engine.m_style = &m_style;
    engine.m_angle = angle;
    const TEngineContents* contents = FindEngineContents(index);
    // The index must be one that has a row, since what is added below is read from it.
    assert(contents != nullptr && "a view's engine is in the table");
    const CRetWall* wall = GetWall();
    for (const TViewOutline& outline : contents->outlines) {
        if (const CGraphicsEntityProvider* provider = GetProvider(outline.provider))
            engine.AddClosedOutline(provider, outline.entity, GetColor(outline.pen), PS_SOLID, 1, true,
                                    GetColor(outline.fill), CGraphicsEngine::CClosedOutlineDrawItem::fillSolid);
    }
    for (const int dimension : contents->wallDimensions)
        engine.AddDimension(wall, dimension, GetColor(colorDimension), 0.15, GetFont(fontDimension), false,
                            CGraphicDimension::labelAlong);
    if (contents->loadSetDimension && m_loadSet != nullptr)
        engine.AddDimension(m_loadSet, CLoadSet::DIMENSION_BACKFILL_SURFACE_AT_HEEL_END, GetColor(colorDimension), 0.15,
                            GetFont(fontDimension), false, CGraphicDimension::labelAlong);
    for (const TViewBarLines& lines : contents->barLines)
        engine.AddLineSet(wall, lines.entity, GetColor(lines.color), PS_SOLID, nullptr);
    if (contents->barEnds)
        engine.AddPointSet(wall, W::ENTITY_TRANSVERSE_BAR_DOTS, GetColor(colorRebarEnd), CGraphicsEngine::kSameAsFill);
    // forcesNone gives null here, so views without forces need no flag of their own.
    if (const CForce2DCollection* forces = GetForceList(contents->forces))
        engine.AddForceCollection(forces, GetColor(colorForcePressure), 0.35, GetFont(fontForce), PS_SOLID);
}
