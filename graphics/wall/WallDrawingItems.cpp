/*
 * Describes the drawing items as data: one table, indexed by item id, says whether an item is a
 * page made of other items, a view of a graphics engine or a calculation list. Small helpers build
 * single entries, BuildDrawingItems fills the table with them, and FindDrawingItem builds it on
 * first use and hands out read-only entries. A page names its parts by id, so each part has to be
 * looked up in turn, while PartOf turns the part's edges into a rectangle within the page. Inches
 * and fractions of the page can be mixed in one part.
 */
#include "graphics/wall/WallDrawingItems.h"

#include "framework/drawing/ZvtDrawingManager.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace {

using C = CTzqConditions;

// In inches from the top of the toe page. It is both the bottom of the shear note's band, which
// starts at 2 and so is 0.45 high, and the top of the calculations; sharing one constant keeps the
// two from overlapping or drifting apart. The heel page has no such band, and its calculations
// start at 2.
constexpr double kToeNoteBandBottom = 2.45;

// Marks an edge as inches. A bare number in the tables is a fraction of the page instead, so 1
// means the far edge while In(1) means one inch. Leaving the call out still compiles but places
// the edge somewhere quite different.
TPageEdge In(double inches)
{
    return TPageEdge::Inches(inches);
}

// Builds a page from its parts, listed as item id, edges in the order left, top, right, bottom,
// and an optional condition. The note has a condition of its own and does not follow from the
// parts being hidden, so a page that can end up empty needs both given. The notes used here are
// string literals and so outlive the table that points to them.
TDrawingItem Page(std::vector<TPageItem> parts, const char* note = nullptr, TDrawingCondition noteCondition = nullptr)
{
    // Fields not set here, such as the view and the list condition, keep the defaults of
    // TDrawingItem; the kind tells which fields count.
    TDrawingItem item;
    item.kind = TDrawingItem::kindPage;
    item.parts = std::move(parts);
    item.note = note;
    item.noteCondition = noteCondition;
    return item;
}

// Every part under one condition.
TDrawingItem PageUnder(TDrawingCondition condition, std::vector<TPageItem> parts, const char* note,
                       TDrawingCondition noteCondition)
{
    // Overwrites whatever condition a part came with. Pages whose parts differ therefore use Page
    // directly: on the line and strip page the pictures ask for either surcharge, but each
    // calculation list asks for its own kind. The loop works on this function's own copy of the
    // list and needs the reference to change the parts themselves.
    for (TPageItem& part : parts)
        part.condition = condition;
    // The parts are not needed here any more, so the vector is handed on without copying it.
    return Page(std::move(parts), note, noteCondition);
}

// Wraps a view's settings as an item. The braced lists that make a TViewSpec go by position
// (engine, inner, margin, second engine, cut, then two flags), so reordering the struct's fields
// would silently change the views or stop them compiling. The engine numbers used in the table run
// from 0 to 46, which fits the drawer's 47 engines; a higher number would need kEngineCount raised
// as well.
TDrawingItem View(TViewSpec spec)
{
    // A view has no parts and no note; what it shows comes from the engine its settings name.
    TDrawingItem item;
    item.kind = TDrawingItem::kindView;
    item.view = spec;
    return item;
}

// Makes a view with the inner flag off. The second engine is given for pictures that combine two,
// such as the heel plane pressures with the load set; stem pictures leave it out. The last two
// flags of the settings cannot be reached from here, which is why the wall weights and the bearing
// drawings call View directly.
TDrawingItem Whole(int engine, double margin, ESecondEngine second = ESecondEngine::none)
{
    return View({engine, false, margin, second});
}

// Makes a view with the inner flag on and without a second engine or a cut. The seven load
// sections share one such item on engine 4, so a change to it shows in all of them.
TDrawingItem Inner(int engine, double margin)
{
    return View({engine, true, margin});
}

// Makes a view with a cut: the elevations, the toe, the heel and the stem base. The margin is
// fixed at 0.3 for all of them.
TDrawingItem Cut(int engine, bool inner, ECutView cut)
{
    // The second engine is spelled out as none only because the cut stands after it in the
    // settings.
    return View({engine, inner, 0.3, ESecondEngine::none, cut});
}

// Makes a calculation list. The item does not say which equations it shows:
// CWallDrawer_::GetCalculationSource finds them by item id, so one plain entry can serve many ids,
// and a new list id needs a case there as well as a place in this table. The stem development and
// other checks also pass a condition and a note, to explain their absence for an unreinforced
// stem.
TDrawingItem List(TDrawingCondition condition = nullptr, const char* note = nullptr,
                  TDrawingCondition noteCondition = nullptr)
{
    // A list is hidden through its own listCondition, apart from any condition that a page puts on
    // it as a part. Both exist side by side: the same list can be placed on several pages under
    // different conditions.
    TDrawingItem item;
    item.kind = TDrawingItem::kindCalculationList;
    item.listCondition = condition;
    item.note = note;
    item.noteCondition = noteCondition;
    return item;
}

// Fills the whole table in one pass. Parts are stored as ids and not as pointers, so an entry may
// name one that is set further down, and the order of the groups is free. Pages can nest:
// DRAWING_REPORT_LOADS holds DRAWING_LOADS_PAGE, which holds DRAWING_BACKFILL_SECTION, which is a
// view of engine 4. Nothing here checks for loops, so a page must not contain itself, directly or
// through its parts.
std::array<TDrawingItem, kDrawingItemCount> BuildDrawingItems()
{
    // Starts with a default item for each id, so an id that is never set still has an entry and
    // can be looked up.
    std::array<TDrawingItem, kDrawingItemCount> items;
    // Gives the same item to each id in the list, as a separate copy. Setting an id a second time
    // would replace its earlier entry without a word, so each id should appear in one call only.
    const auto set = [&items](std::initializer_list<int> ids, const TDrawingItem& item) {
        // The index is not checked, so ids must lie from 0 to kDrawingItemCount - 1. A new item id
        // beyond the last needs that count raised first, or this would write past the end of the
        // array.
        for (const int id : ids)
            items[static_cast<size_t>(id)] = item;
    };
    // The pages of the drawing windows' tabs. The toe's factored shear stands under the load
    // drawings across the page, in a band of its own over the calculations.
    set({DRAWING_THUMBNAIL}, Whole(0, 0.1));
    set({DRAWING_FOOTING_AND_STEM_PAGE},
        Page({{DRAWING_SECTION, {0, 0, 0.6, 0.9}},
              {DRAWING_ELEVATION, {0.6, 0, 1, 0.45}},
              {DRAWING_SECOND_CURTAIN_ELEVATION, {0.6, 0.55, 1, 1}, &C::HasTwoCurtainsSingleStem}}));
    set({DRAWING_LOADS_PAGE}, Page({{DRAWING_BACKFILL_SECTION, {0, 0, 1, 1}},
                                    {DRAWING_PASSIVE_SECTION, {0, 0, 1, 1}},
                                    {DRAWING_WATER_SECTION, {0, 0, 1, 1}},
                                    {DRAWING_SURCHARGE_SECTION, {0, 0, 1, 1}},
                                    {DRAWING_LATERAL_SECTION, {0, 0, 1, 1}},
                                    {DRAWING_AXIAL_LOAD, {0, 0, 1, 1}},
                                    {DRAWING_SEISMIC_SECTION, {0, 0, 1, 1}},
                                    {DRAWING_LINE_STRIP_SECTION, {0, 0, 1, 1}}}));
    set({DRAWING_SECTION_PAGE}, Page({{DRAWING_SECTION, {0, 0, 0.75, 1}}}));
    set({DRAWING_ELEVATION_PAGE}, Page({{DRAWING_ELEVATIONS, {0, 0, 1, 1}}}));
    set({DRAWING_BACKFILL_PAGE}, Page({{DRAWING_BACKFILL_SECTION, {0, 0, 0.3, In(2.5)}},
                                       {DRAWING_BACKFILL_HEEL_PLANE_PRESSURE, {0.3, In(0.2), 0.6, In(1.8)}},
                                       {DRAWING_BACKFILL_HEEL_PLANE_RESULTANT, {0.6, In(0.2), 1, In(1.8)}},
                                       {DRAWING_BACKFILL_STEM_PRESSURE, {0.3, In(2.2), 0.6, In(3.8)}},
                                       {DRAWING_BACKFILL_STEM_RESULTANT, {0.6, In(2.2), 1, In(3.8)}},
                                       {DRAWING_BACKFILL_ALL_CALCULATIONS, {0, In(4), 1, 1}}}));
    set({DRAWING_PASSIVE_PAGE},
        PageUnder(&C::HasPassivePressure,
                  {{DRAWING_PASSIVE_SECTION, {0, 0, 0.4, In(2.5)}},
                   {DRAWING_PASSIVE_PRESSURE, {0.4, 0, 0.7, In(2)}},
                   {DRAWING_PASSIVE_RESULTANT, {0.7, 0, 1, In(2)}},
                   {DRAWING_PASSIVE_CALCULATIONS, {0, In(3), 1, 1}}},
                  "Passive pressure has been neglected for this load case.", &C::NoPassivePressure));
    // The middle column ends at 0.7 and overlaps the right one.
    set({DRAWING_WATER_PAGE}, PageUnder(&C::HasWater,
                                        {{DRAWING_WATER_SECTION, {0, 0, 0.3, In(2.5)}},
                                         {DRAWING_WATER_HEEL_PLANE_PRESSURE, {0.3, 0, 0.7, In(2)}},
                                         {DRAWING_WATER_HEEL_PLANE_RESULTANT, {0.6, 0, 1, In(2)}},
                                         {DRAWING_WATER_STEM_PRESSURE, {0.3, In(2), 0.7, In(4)}},
                                         {DRAWING_WATER_STEM_RESULTANT, {0.6, In(2), 1, In(4)}},
                                         {DRAWING_WATER_CALCULATIONS, {0, In(4), 1, 1}}},
                                        "There is no water table in this load case.", &C::NoWater));
    set({DRAWING_SURCHARGE_PAGE},
        PageUnder(&C::HasSurcharge,
                  {{DRAWING_SURCHARGE_SECTION, {0, 0, 0.3, In(2.5)}},
                   {DRAWING_SURCHARGE_HEEL_PLANE_PRESSURE, {0.3, 0, 0.6, In(2)}},
                   {DRAWING_SURCHARGE_HEEL_PLANE_RESULTANT, {0.6, 0, 1, In(2)}},
                   {DRAWING_SURCHARGE_STEM_PRESSURE, {0.3, In(2), 0.6, In(4)}},
                   {DRAWING_SURCHARGE_STEM_RESULTANT, {0.6, In(2), 1, In(4)}},
                   {DRAWING_SURCHARGE_CALCULATIONS, {0, In(4), 1, 1}}},
                  "There is no uniform surcharge over the backfill in this load case.", &C::NoSurcharge));
    set({DRAWING_LATERAL_PAGE},
        PageUnder(&C::HasLateralPressure,
                  {{DRAWING_LATERAL_PRESSURE, {0, 0, 0.4, In(2.5)}}, {DRAWING_LATERAL_RESULTANT, {0.4, 0, 1, In(2.5)}}},
                  "There is no directly specified lateral pressure in this load case.", &C::NoLateralPressure));
    set({DRAWING_SEISMIC_PAGE}, PageUnder(&C::HasSeismic,
                                          {{DRAWING_SEISMIC_SECTION, {0, 0, In(2), In(2.5)}},
                                           {DRAWING_SEISMIC_HEEL_PLANE_PRESSURE, {In(2), In(0.2), In(4.5), In(1.8)}},
                                           {DRAWING_SEISMIC_HEEL_PLANE_RESULTANT, {In(4.5), In(0.2), In(7), In(1.8)}},
                                           {DRAWING_SEISMIC_STEM_PRESSURE, {In(2), In(2.2), In(4.5), In(3.8)}},
                                           {DRAWING_SEISMIC_STEM_RESULTANT, {In(4.5), In(2.2), In(7), In(3.8)}},
                                           {DRAWING_SEISMIC_CALCULATIONS, {0, In(4), 1, 1}}},
                                          "There is no seismic load in this load case.", &C::NoSeismic));
    set({DRAWING_LINE_STRIP_PAGE},
        Page({{DRAWING_LINE_STRIP_SECTION, {0, 0, 0.3, In(2.5)}, &C::HasLineOrStripSurcharge},
              {DRAWING_LINE_STRIP_FULL_HEIGHT_PRESSURE, {0.3, 0, 0.6, In(2)}, &C::HasLineOrStripSurcharge},
              {DRAWING_LINE_STRIP_FULL_HEIGHT_RESULTANT, {0.6, 0, 1, In(2)}, &C::HasLineOrStripSurcharge},
              {DRAWING_LINE_STRIP_STEM_PRESSURE, {0.3, In(2), 0.6, In(4)}, &C::HasLineOrStripSurcharge},
              {DRAWING_LINE_STRIP_STEM_RESULTANT, {0.6, In(2), 1, In(4)}, &C::HasLineOrStripSurcharge},
              {DRAWING_LINE_SURCHARGE_CALCULATIONS, {0, In(4), 1, 1}, &C::HasLineSurcharge},
              {DRAWING_STRIP_SURCHARGE_CALCULATIONS, {0, In(4), 1, 1}, &C::HasStripSurcharge}},
             "There is no line or strip surcharge in this load case.", &C::NoLineOrStripSurcharge));
    set({DRAWING_WEIGHTS_PAGE},
        Page({{DRAWING_WALL_WEIGHTS, {0, 0, In(3), In(3)}}, {DRAWING_SOIL_WEIGHTS, {In(3), 0, In(6), In(3)}}}));
    set({DRAWING_BEARING_PAGE}, Page({{DRAWING_BEARING_DISTRIBUTION, {0, 0, In(2), In(2)}},
                                      {DRAWING_BEARING_RESULTANT, {In(2), 0, In(4), In(2)}},
                                      {DRAWING_FRICTION, {In(4), 0, In(6), In(2)}},
                                      {DRAWING_BEARING_CALCULATIONS, {0, In(2), 1, In(2.75)}},
                                      {DRAWING_BEARING_TABLE, {0, In(2.75), In(7), 1}}}));
    set({DRAWING_TOE_PAGE}, Page({{DRAWING_TOE_UNFACTORED_LOADS, {0, In(0.25), In(3), In(2)}},
                                  {DRAWING_TOE_FACTORED_LOADS, {In(3.5), In(0.25), In(6.5), In(2)}},
                                  {DRAWING_TOE_SHEAR_NOTE, {In(0.1), In(2), 1, In(kToeNoteBandBottom)}},
                                  {DRAWING_TOE_CALCULATIONS, {0, In(kToeNoteBandBottom), 1, 1}}}));
    set({DRAWING_HEEL_PAGE}, Page({{DRAWING_HEEL_UNFACTORED_LOADS, {0, In(0.25), In(3), In(2)}},
                                   {DRAWING_HEEL_FACTORED_LOADS, {In(3.5), In(0.25), In(6.5), In(2)}},
                                   {DRAWING_HEEL_CALCULATIONS, {0, In(2), 1, 1}}}));
    set({DRAWING_STEM_FORCES_PAGE}, Page({{DRAWING_STEM_EXTREME_VALUES, {In(0.1), 0, In(7.5), In(0.3)}},
                                          {DRAWING_STEM_FORCES_VIEW, {In(0.75), In(0.3), In(1.75), In(3.3)}},
                                          {DRAWING_STEM_SHEAR_DIAGRAM, {In(2.25), In(0.3), In(4.75), In(3.3)}},
                                          {DRAWING_STEM_MOMENT_DIAGRAM, {In(5), In(0.3), In(7.5), In(3.3)}},
                                          {DRAWING_LINE_STYLE_LEGEND, {In(3), In(3.3), 1, In(3.5)}},
                                          {DRAWING_STEM_FORCE_TRANSFER_TABLE, {0, In(3.5), 1, In(5.5)}},
                                          {DRAWING_CONTRIBUTING_FORCES_HEADING, {In(0.1), In(5.5), 1, In(5.7)}},
                                          {DRAWING_CONTRIBUTING_FORCES, {0, In(5.7), 1, 1}}}));
    set({DRAWING_STEM_MOMENT_PAGE}, Page({{DRAWING_STEM_FLEXURAL_CAPACITY, {0, 0, 1, In(3)}},
                                          {DRAWING_LINE_STYLE_LEGEND, {In(2), In(3), 1, In(3.2)}},
                                          {DRAWING_STEM_MOMENT_CALCULATIONS, {0, In(3.2), 1, 1}}}));
    set({DRAWING_STEM_SHEAR_PAGE}, Page({{DRAWING_STEM_SHEAR_CAPACITY, {0, 0, 1, In(3)}},
                                         {DRAWING_LINE_STYLE_LEGEND, {In(2), In(3), 1, In(3.2)}},
                                         {DRAWING_STEM_SHEAR_CALCULATIONS, {0, In(3.2), 1, 1}}}));
    set({DRAWING_STEM_DEVELOPMENT_PAGE}, Page({{DRAWING_STEM_DEVELOPMENT_CALCULATIONS, {0, 0, 1, 1}}}));
    set({DRAWING_STEM_OTHER_PAGE}, Page({{DRAWING_STEM_OTHER_CALCULATIONS, {0, 0, 1, 1}}}));

    // The pages of the reports.
    set({DRAWING_FULL_PAGE_DETAIL},
        Page({{DRAWING_SECTION, {0.05, 0.1, 0.6, 0.9}},
              {DRAWING_ELEVATION, {0.65, 0, 1, 0.45}},
              {DRAWING_SECOND_CURTAIN_ELEVATION, {0.65, 0.55, 1, 1}, &C::HasTwoCurtainsSingleStem}}));
    set({DRAWING_REPORT_DESIGN_DETAIL},
        Page({{DRAWING_SECTION, {0, 0, In(3), 1}}, {DRAWING_ELEVATIONS, {In(4), 0, 1, 1}}}));
    set({DRAWING_REPORT_LOADS},
        Page({{DRAWING_LOADS_PAGE, {0, 0, In(2), 1}}, {DRAWING_LOADING_OPTIONS, {In(2), 0, 1, 1}}}));
    // The five pictures that two report pages have in common, in two rows of one inch next to the
    // section. A change here reaches both pages but not DRAWING_BACKFILL_PAGE, which has taller
    // rows of its own with a gap between them.
    const std::vector<TPageItem> backfill = {{DRAWING_BACKFILL_SECTION, {0, 0, 0.3, In(2)}},
                                             {DRAWING_BACKFILL_HEEL_PLANE_PRESSURE, {0.3, 0, 0.6, In(1)}},
                                             {DRAWING_BACKFILL_HEEL_PLANE_RESULTANT, {0.6, 0, 1, In(1)}},
                                             {DRAWING_BACKFILL_STEM_PRESSURE, {0.3, In(1), 0.6, In(2)}},
                                             {DRAWING_BACKFILL_STEM_RESULTANT, {0.6, In(1), 1, In(2)}}};
    // A copy, so the list added next stays out of the shared pictures and off the other page.
    std::vector<TPageItem> page29 = backfill;
    // Adds the manager's full list of equations, from 1.6 inches down to the bottom of the page.
    page29.push_back({DRAWING_BACKFILL_ALL_CALCULATIONS, {0, In(1.6), 1, 1}});
    set({DRAWING_REPORT_BACKFILL_ALL}, Page(page29));
    // Starts again from the five pictures, not from the page above, which already has its list.
    std::vector<TPageItem> page30 = backfill;
    // Adds the list of the dry backfill records alone, starting at 1.5 inches. The submerged
    // records have a page to themselves, set just below, which repeats none of the pictures.
    page30.push_back({DRAWING_BACKFILL_CALCULATIONS, {0, In(1.5), 1, 1}});
    set({DRAWING_REPORT_BACKFILL}, Page(page30));
    set({DRAWING_REPORT_BACKFILL_WATER_LAYER}, Page({{DRAWING_BACKFILL_WATER_LAYER_CALCULATIONS, {0, 0, 1, 1}}}));
    set({DRAWING_REPORT_PASSIVE}, Page({{DRAWING_PASSIVE_SECTION, {0, 0, 0.3, In(1.75)}},
                                        {DRAWING_PASSIVE_PRESSURE, {0.3, 0, 0.6, In(1.5)}},
                                        {DRAWING_PASSIVE_RESULTANT, {0.6, 0, 1, In(1.5)}},
                                        {DRAWING_PASSIVE_CALCULATIONS, {0, In(1.6), 1, 1}}}));
    set({DRAWING_REPORT_WATER}, PageUnder(&C::HasWater,
                                          {{DRAWING_WATER_SECTION, {0, 0, 0.3, In(2)}},
                                           {DRAWING_WATER_HEEL_PLANE_PRESSURE, {0.3, 0, 0.7, In(1)}},
                                           {DRAWING_WATER_HEEL_PLANE_RESULTANT, {0.6, 0, 1, In(1)}},
                                           {DRAWING_WATER_STEM_PRESSURE, {0.3, In(1), 0.7, In(2)}},
                                           {DRAWING_WATER_STEM_RESULTANT, {0.6, In(1), 1, In(2)}},
                                           {DRAWING_WATER_CALCULATIONS, {0, In(1.8), 1, 1}}},
                                          "There is no water table in this load case.", &C::NoWater));
    set({DRAWING_REPORT_SURCHARGE},
        PageUnder(&C::HasSurcharge,
                  {{DRAWING_SURCHARGE_SECTION, {0, 0, 0.3, In(2)}},
                   {DRAWING_SURCHARGE_HEEL_PLANE_PRESSURE, {0.3, 0, 0.6, In(1)}},
                   {DRAWING_SURCHARGE_HEEL_PLANE_RESULTANT, {0.6, 0, 1, In(1)}},
                   {DRAWING_SURCHARGE_STEM_PRESSURE, {0.3, In(1), 0.6, In(2)}},
                   {DRAWING_SURCHARGE_STEM_RESULTANT, {0.6, In(1), 1, In(2)}},
                   {DRAWING_SURCHARGE_CALCULATIONS, {0, In(1.8), 1, 1}}},
                  "There is no uniform surcharge over the backfill in this load case.", &C::NoSurcharge));
    set({DRAWING_REPORT_SEISMIC}, PageUnder(&C::HasSeismic,
                                            {{DRAWING_SEISMIC_SECTION, {0, 0, 0.3, In(2)}},
                                             {DRAWING_SEISMIC_HEEL_PLANE_PRESSURE, {0.3, 0, 0.6, In(1)}},
                                             {DRAWING_SEISMIC_HEEL_PLANE_RESULTANT, {0.6, 0, 1, In(1)}},
                                             {DRAWING_SEISMIC_STEM_PRESSURE, {0.3, In(1), 0.6, In(2)}},
                                             {DRAWING_SEISMIC_STEM_RESULTANT, {0.6, In(1), 1, In(2)}},
                                             {DRAWING_SEISMIC_CALCULATIONS, {0, In(1.8), 1, 1}}},
                                            "There is no seismic loading in this load case.", &C::NoSeismic));
    set({DRAWING_REPORT_LINE_STRIP},
        Page({{DRAWING_LINE_STRIP_SECTION, {0, 0, 0.3, In(2)}, &C::HasLineOrStripSurcharge},
              {DRAWING_LINE_STRIP_FULL_HEIGHT_PRESSURE, {0.3, 0, 0.6, In(1)}, &C::HasLineOrStripSurcharge},
              {DRAWING_LINE_STRIP_FULL_HEIGHT_RESULTANT, {0.6, 0, 1, In(1)}, &C::HasLineOrStripSurcharge},
              {DRAWING_LINE_STRIP_STEM_PRESSURE, {0.3, In(1), 0.6, In(2)}, &C::HasLineOrStripSurcharge},
              {DRAWING_LINE_STRIP_STEM_RESULTANT, {0.6, In(1), 1, In(2)}, &C::HasLineOrStripSurcharge},
              {DRAWING_LINE_SURCHARGE_CALCULATIONS, {0, In(1.8), 1, 1}, &C::HasLineSurcharge},
              {DRAWING_STRIP_SURCHARGE_CALCULATIONS, {0, In(1.8), 1, 1}, &C::HasStripSurcharge}},
             "There is no line or strip surcharge in this load case.", &C::NoLineOrStripSurcharge));
    set({DRAWING_REPORT_LATERAL},
        PageUnder(
            &C::HasLateralPressure,
            {{DRAWING_LATERAL_PRESSURE, {0, 0, 0.5, In(1.75)}}, {DRAWING_LATERAL_RESULTANT, {0.5, 0, 1, In(1.5)}}},
            "There is no manually specified lateral pressure in this load case.", &C::NoLateralPressure));
    set({DRAWING_REPORT_WEIGHTS},
        Page({{DRAWING_WALL_WEIGHTS, {0, 0, 0.5, In(1.5)}}, {DRAWING_SOIL_WEIGHTS, {0.5, 0, 1, In(1.5)}}}));
    set({DRAWING_REPORT_BEARING}, Page({{DRAWING_BEARING_DISTRIBUTION, {0, 0, 0.33, In(1.5)}},
                                        {DRAWING_BEARING_RESULTANT, {0.33, 0, 0.67, In(1.5)}},
                                        {DRAWING_FRICTION, {0.67, 0, 1, In(1.5)}},
                                        {DRAWING_BEARING_CALCULATIONS, {0, In(1.5), 1, In(2)}},
                                        {DRAWING_BEARING_TABLE, {0, In(2), 1, 1}}}));

    // The views and their pages.
    set({DRAWING_SECTION}, Inner(1, 0.3));
    set({DRAWING_ELEVATIONS}, Page({{DRAWING_ELEVATION, {0, 0, 1, 1}, &C::NotTwoCurtainsSingleStem},
                                    {DRAWING_ELEVATION, {0, 0, 0.5, 1}, &C::HasTwoCurtainsSingleStem},
                                    {DRAWING_SECOND_CURTAIN_ELEVATION, {0.5, 0, 1, 1}, &C::HasTwoCurtainsSingleStem}}));
    set({DRAWING_ELEVATION}, Cut(2, true, ECutView::elevation));
    set({DRAWING_SECOND_CURTAIN_ELEVATION}, Cut(3, true, ECutView::elevation));
    set({DRAWING_BACKFILL_SECTION, DRAWING_PASSIVE_SECTION, DRAWING_WATER_SECTION, DRAWING_SURCHARGE_SECTION,
         DRAWING_LATERAL_SECTION, DRAWING_LINE_STRIP_SECTION, DRAWING_SEISMIC_SECTION},
        Inner(4, 0.3));
    set({DRAWING_BACKFILL_HEEL_PLANE_PRESSURE}, Whole(8, 0.1, ESecondEngine::loadSet));
    set({DRAWING_BACKFILL_HEEL_PLANE_RESULTANT}, Whole(9, 0.1, ESecondEngine::loadSet));
    set({DRAWING_BACKFILL_STEM_PRESSURE}, Whole(10, 0.1));
    set({DRAWING_BACKFILL_STEM_RESULTANT}, Whole(11, 0.1));
    set({DRAWING_BACKFILL_ALL_CALCULATIONS, DRAWING_BACKFILL_CALCULATIONS, DRAWING_BACKFILL_WATER_LAYER_CALCULATIONS,
         DRAWING_PASSIVE_CALCULATIONS, DRAWING_WATER_CALCULATIONS, DRAWING_SURCHARGE_CALCULATIONS,
         DRAWING_LINE_SURCHARGE_CALCULATIONS, DRAWING_STRIP_SURCHARGE_CALCULATIONS, DRAWING_SEISMIC_CALCULATIONS,
         DRAWING_BEARING_CALCULATIONS, DRAWING_TOE_CALCULATIONS, DRAWING_TOE_CALCULATIONS_SHARED,
         DRAWING_HEEL_CALCULATIONS, DRAWING_STEM_MOMENT_CALCULATIONS, DRAWING_STEM_MOMENT_CHECK_POINT_CALCULATIONS,
         DRAWING_STEM_MOMENT_CAPACITY_CALCULATIONS, DRAWING_STEM_SHEAR_CALCULATIONS,
         DRAWING_STEM_SHEAR_CHECK_POINT_CALCULATIONS, DRAWING_STEM_SHEAR_CAPACITY_CALCULATIONS},
        List());
    set({DRAWING_PASSIVE_PRESSURE}, Whole(16, 0.3));
    set({DRAWING_PASSIVE_RESULTANT}, Whole(17, 0.3));
    set({DRAWING_WATER_HEEL_PLANE_PRESSURE}, Whole(18, 0.3, ESecondEngine::loadSet));
    set({DRAWING_WATER_HEEL_PLANE_RESULTANT}, Whole(19, 0.3, ESecondEngine::loadSet));
    set({DRAWING_WATER_STEM_PRESSURE}, Whole(20, 0.3));
    set({DRAWING_WATER_STEM_RESULTANT}, Whole(21, 0.3));
    set({DRAWING_SURCHARGE_HEEL_PLANE_PRESSURE}, Whole(12, 0.3, ESecondEngine::loadSet));
    set({DRAWING_SURCHARGE_HEEL_PLANE_RESULTANT}, Whole(13, 0.3, ESecondEngine::loadSet));
    set({DRAWING_SURCHARGE_STEM_PRESSURE}, Whole(14, 0.3));
    set({DRAWING_SURCHARGE_STEM_RESULTANT}, Whole(15, 0.3));
    set({DRAWING_LATERAL_PRESSURE}, Whole(22, 0.3));
    set({DRAWING_LATERAL_RESULTANT}, Whole(23, 0.3));
    set({DRAWING_AXIAL_LOAD}, Inner(24, 0.3));
    set({DRAWING_LINE_STRIP_FULL_HEIGHT_PRESSURE}, Whole(29, 0.3));
    set({DRAWING_LINE_STRIP_FULL_HEIGHT_RESULTANT}, Whole(30, 0.3));
    set({DRAWING_LINE_STRIP_STEM_PRESSURE}, Whole(31, 0.3));
    set({DRAWING_LINE_STRIP_STEM_RESULTANT}, Whole(32, 0.3));
    set({DRAWING_SEISMIC_HEEL_PLANE_PRESSURE}, Whole(25, 0.1, ESecondEngine::loadSet));
    set({DRAWING_SEISMIC_HEEL_PLANE_RESULTANT}, Whole(26, 0.1, ESecondEngine::loadSet));
    set({DRAWING_SEISMIC_STEM_PRESSURE}, Whole(27, 0.1));
    set({DRAWING_SEISMIC_STEM_RESULTANT}, Whole(28, 0.1));
    set({DRAWING_WALL_WEIGHTS}, View({33, false, 0.3, ESecondEngine::none, ECutView::none, true}));
    set({DRAWING_SOIL_WEIGHTS}, Whole(5, 0.3, ESecondEngine::soilWeights));
    // The bearing drawings leave one room under their walls, so that the walls stand alike.
    for (const auto& [id, engine] : {std::pair{DRAWING_BEARING_DISTRIBUTION, 35},
                                     std::pair{DRAWING_BEARING_RESULTANT, 36}, std::pair{DRAWING_FRICTION, 37}})
        set({id}, View({engine, false, 0.3, ESecondEngine::none, ECutView::none, false, true}));
    // The toe's and the heel's views measure the room their texts take on either side.
    set({DRAWING_TOE_UNFACTORED_LOADS, DRAWING_TOE_FACTORED_LOADS},
        Page({{DRAWING_TOE_VIEW, {0, In(kFootingHeadingBand), 1, 1}}}));
    set({DRAWING_TOE_VIEW}, Cut(38, false, ECutView::toe));
    set({DRAWING_HEEL_UNFACTORED_LOADS, DRAWING_HEEL_FACTORED_LOADS},
        Page({{DRAWING_HEEL_VIEW, {0, In(kFootingHeadingBand), 1, 1}}}));
    set({DRAWING_HEEL_VIEW}, Cut(41, false, ECutView::heel));
    set({DRAWING_CONTRIBUTING_FORCE}, Whole(44, 0.3));
    set({DRAWING_STEM_FORCES_VIEW}, Cut(46, false, ECutView::stemBase));
    set({DRAWING_STEM_FLEXURAL_CAPACITY},
        Page({{DRAWING_STEM_BARS_VIEW, {0, 0, In(2), 1}}, {DRAWING_STEM_MOMENT_CAPACITY_PLOT, {In(2), 0, In(6), 1}}}));
    set({DRAWING_STEM_SHEAR_CAPACITY},
        Page({{DRAWING_STEM_BARS_VIEW, {0, 0, In(2), 1}}, {DRAWING_STEM_SHEAR_CAPACITY_PLOT, {In(2), 0, In(6), 1}}}));
    set({DRAWING_STEM_BARS_VIEW}, Whole(45, 0.15));
    set({DRAWING_STEM_DEVELOPMENT_CALCULATIONS},
        List(&C::IsStemReinforced, "No development checks; stem is unreinforced.", &C::IsStemUnreinforced));
    set({DRAWING_STEM_OTHER_CALCULATIONS},
        List(&C::IsStemReinforced, "No checks to display here for an unreinforced stem.", &C::IsStemUnreinforced));
    // The rest, by default, are the hook's alone.
    return items;
}

} // namespace

// Returns the entry for an item id, or null for an id outside the table. An id inside the table
// that was never given an item yields the default entry and not null, so callers have to look at
// its kind as well. The pointer refers to the one shared table and stays valid while the program
// runs; callers must not delete it.
const TDrawingItem* FindDrawingItem(int id)
{
    // Built at the first call, whatever id that call asks for, and kept for later ones. The
    // language guarantees that it is built once even if several threads arrive together.
    static const std::array<TDrawingItem, kDrawingItemCount> items = BuildDrawingItems();
    // Both ends are tested while the id is still signed. Cast to size_t first, -1 would turn into
    // a huge index. The count itself is already out of range: the last good id is
    // kDrawingItemCount - 1.
    if (id < 0 || id >= kDrawingItemCount)
        return nullptr;
    // The array does not check this index itself and relies on the test above.
    return &items[static_cast<size_t>(id)];
}

// Works out where a part goes within its page. Only the edges are read: the part's condition is
// left to the caller, which has to test it before drawing. The page's rectangle may itself be a
// part of a larger page, and fractions are then taken of that smaller rectangle.
CRect PartOf(const CRect& page, CDC* dc, const TPageItem& part)
{
    // Both sets start at zero and each edge fills its place in just one of them. For {0.3,
    // In(0.2), 0.6, In(1.8)} the inches become 0, 0.2, 0, 1.8 and the fractions 0.3, 0, 0.6, 0.
    double inches[4] = {};
    double fractions[4] = {};
    // The brackets around the choice are needed. Without them the assignment would belong to the
    // fractions branch alone, and edges given in inches would be dropped and stay zero.
    for (int i = 0; i < 4; ++i)
        (part.edges[i].inches ? inches[i] : fractions[i]) = part.edges[i].value;
    // The four inch values go first and the four fractions after them, each in the order left,
    // top, right, bottom. All eight are plain doubles, so swapping the two groups would still
    // compile and merely put the parts in the wrong place.
    return CZvtDrawingManager::CalcSubRect(&page, dc, inches[0], inches[1], inches[2], inches[3], fractions[0],
                                           fractions[1], fractions[2], fractions[3]);
}
