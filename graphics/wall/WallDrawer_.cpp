/*
 * Keeps what the wall's drawings read in step with the selected project. SetDrawingContext turns
 * the caller's indices into pointers to the chosen records, then gathers the load case's equations
 * and refreshes the conditions; two narrower setters change one record, and the end of a print job
 * selects its records again by index. GetCalculationSource maps a list's item id to its equations,
 * and MeasureItem lays such a list out to learn its size once UpdateStyles has chosen the fonts.
 * The records are borrowed, so a new SetDrawingContext is needed before old ones go away.
 */
#include "graphics/wall/WallDrawer_.h"

#include "analysis/results/ResultsCIP.h"
#include "framework/equations/DisplayGroupedEquationCollection.h"
#include "model/project/UserInputsCIP.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/ScreenDC.h"
#include "reports/items/CalcSetReportItem.h"

#include <initializer_list>
#include <utility>

// The equations of the pressure and bearing managers of the selected load case, gathered by
// display group; the backfill's full list is its manager's own.
struct CWallDrawer_::TCalculationSources {
    // Borrowed from the backfill manager, while the lists below are held by value and go away with
    // this struct.
    const CDisplayGroupedEquationCollection* backfillAll = nullptr;
    CDisplayGroupedEquationCollection backfill;
    CDisplayGroupedEquationCollection backfillWaterLayer;
    CDisplayGroupedEquationCollection passive;
    CDisplayGroupedEquationCollection water;
    CDisplayGroupedEquationCollection surcharge;
    CDisplayGroupedEquationCollection lineSurcharge;
    CDisplayGroupedEquationCollection stripSurcharge;
    CDisplayGroupedEquationCollection seismic;
    CDisplayGroupedEquationCollection bearing;
};

namespace {

// The display groups of the retaining-wall groups, by manager.
enum EDisplayGroup {
    // The numbers go straight to AcceptDisplayGroup and CreateDisplayGroup, so renumbering them
    // would pick other equations. Backfill and passive pressure both use 0, each with its own
    // manager.
    displayEarthPressure = 0, displayWater = 1, displaySurcharge = 2, displaySeismic = 3, displayLineSurcharge = 4,
    displayStripSurcharge = 5, displayFriction = 6
};

// Appends a display group of each record the manager has and shows, with its title suffix.
void Gather(CDisplayGroupedEquationCollection& into, CSoilPressureEqnMgr& manager, int displayGroup,
            std::initializer_list<std::pair<int, const char*>> records)
{
    for (const auto& [record, suffix] : records) {
        CEquationManager::CEquationGroupData* data = manager.GetRecord(record);
        // The null test must come first, as GetGroup is called on the record. A skipped record
        // leaves no gap: without STEM_DRY the backfill list holds at most the HEEL_PLANE_DRY
        // group.
        if (data != nullptr && manager.AcceptDisplayGroup(displayGroup, data->GetGroup()))
            CEquationManager::CreateDisplayGroup(&into, data->GetGroup(), displayGroup, suffix);
    }
}

// With a count of 3, indices 0 to 2 are fetched, while -1 and 3 give null. The count is worked out
// before the call, so callers must test the container for null themselves.
template <class T, class C>
T* ElementOrNull(C* container, int index, int count, T* (C::*element)(int) const)
{
    return container != nullptr && index >= 0 && index < count ? (container->*element)(index) : nullptr;
}

} // namespace

CWallDrawer_::CWallDrawer_() = default;

// Defaulted here and not in the header, because the unique_ptr can delete a TCalculationSources
// only where that struct is complete.
CWallDrawer_::~CWallDrawer_() = default;

CRetWall* CWallDrawer_::GetWall() const
{
    return m_inputs != nullptr ? &m_inputs->m_Wall : nullptr;
}

std::unique_ptr<CTzqConditions> CWallDrawer_::CreateConditions() const
{
    return std::make_unique<CTzqConditions>();
}

void CWallDrawer_::SetDrawingContext(CUserInputsCIP* inputs, CResultsCIP* results, int loadCaseIndex,
                                     int strengthIndex, int stabilityIndex)
{
    // The results must be stored before the two setters below run, since they look their indices
    // up in m_results.
    m_inputs = inputs;
    m_results = results;
    m_loadSet = nullptr;
    if (inputs != nullptr && loadCaseIndex >= 0 && loadCaseIndex < inputs->m_LoadSets.GetCount())
        m_loadSet = inputs->m_LoadSets.GetAt(loadCaseIndex);
    // The load case index serves twice, for the load set in the inputs and for the force
    // calculations in the results; each is checked against its own count, so one can be found
    // without the other.
    m_forceCalcs = ElementOrNull(results, loadCaseIndex, results != nullptr ? results->GetForceCalcsCount() : 0,
                                 &CResultsCIP::GetForceCalcs);
    m_stabilityResults = ElementOrNull(results, stabilityIndex,
                                       results != nullptr ? results->GetStabilityResultsCount() : 0,
                                       &CResultsCIP::GetStabilityResults);
    // Clears the pointer into the previous results; a report selects its own record later.
    SetCurrentStabilityResults(-1);
    SetStrengthResults(strengthIndex);
    // Must follow both setters, which have just renewed m_selection. If a job began with strength
    // 2 and the context now selects 0, EndPrintJob goes back to 0, as the old index belonged to
    // the old context.
    if (m_printJobSelection)
        m_printJobSelection = m_selection;
    // Reads m_forceCalcs, so it has to come after the lookup above.
    BuildCalculationSources();
    UpdateConditions();
}

void CWallDrawer_::SetStrengthResults(int index)
{
    m_strengthResults = ElementOrNull(m_results, index, m_results != nullptr ? m_results->GetStrengthResultsCount() : 0,
                                      &CResultsCIP::GetStrengthResults);
    // Keeps the index only if it found a record, so that a print job never puts back a selection
    // that was already invalid.
    m_selection.strength = m_strengthResults != nullptr ? index : -1;
    UpdateConditions();
}

void CWallDrawer_::SetCurrentStabilityResults(int index)
{
    m_currentStabilityResults = ElementOrNull(m_results, index,
                                              m_results != nullptr ? m_results->GetStabilityResultsCount() : 0,
                                              &CResultsCIP::GetStabilityResults);
    m_selection.currentStability = m_currentStabilityResults != nullptr ? index : -1;
}

void CWallDrawer_::BeginPrintJob()
{
    // Calling this again before EndPrintJob replaces the remembered selection, so jobs do not
    // nest.
    m_printJobSelection = m_selection;
}

void CWallDrawer_::EndPrintJob()
{
    if (!m_printJobSelection)
        return;
    // Copied out because the reset below destroys the stored value. Indices are kept instead of
    // pointers, so the setters look the records up in the results of that moment.
    const TSelection selection = *m_printJobSelection;
    m_printJobSelection.reset();
    SetStrengthResults(selection.strength);
    SetCurrentStabilityResults(selection.currentStability);
}

void CWallDrawer_::UpdateConditions()
{
    // Made at the first update and not in the constructor, where a virtual call would not reach a
    // derived class's CreateConditions.
    if (!m_conditions)
        m_conditions = CreateConditions();
    m_conditions->SetInputs(m_inputs, m_loadSet);
}

void CWallDrawer_::BuildCalculationSources()
{
    // Dropped first, so that a context without force calculations leaves no lists of the previous
    // load case.
    m_sources.reset();
    if (m_forceCalcs == nullptr)
        return;
    auto sources = std::make_unique<TCalculationSources>();
    CForceCalcs& forces = *m_forceCalcs;
    using Backfill = CBackfillPressureEqnMgr;
    sources->backfillAll = forces.backfill.equations.BuildDisplayGroups();
    Gather(sources->backfill, forces.backfill.equations, displayEarthPressure,
           {{Backfill::HEEL_PLANE_DRY, nullptr}, {Backfill::STEM_DRY, " (stem only)"}});
    Gather(sources->backfillWaterLayer, forces.backfill.equations, displayEarthPressure,
           {{Backfill::HEEL_PLANE_SUBMERGED, " (water layer)"}, {Backfill::STEM_SUBMERGED, " (water layer, stem only)"}});
    Gather(sources->passive, forces.passive.equations, displayEarthPressure, {{CPassiveToePressureEqnMgr::ZONE_BOTTOM, nullptr}});
    Gather(sources->water, forces.water.equations, displayWater,
           {{CWaterPressureEqnMgr::HEEL_PLANE, nullptr}, {CWaterPressureEqnMgr::STEM, " (stem only)"}});
    Gather(sources->surcharge, forces.surcharge.equations, displaySurcharge, {{CSurchargePressureEqnMgr::SURCHARGE, nullptr}});
    Gather(sources->lineSurcharge, forces.areaSurcharge.lineEquations, displayLineSurcharge,
           {{CLineSurchargePressureEqnMgr::FIRST, nullptr}});
    Gather(sources->stripSurcharge, forces.areaSurcharge.stripEquations, displayStripSurcharge,
           {{CStripSurchargePressureEqnMgr::FIRST, nullptr}});
    Gather(sources->seismic, forces.seismic.equations, displaySeismic, {{CSeismicPressureEqnMgr::HEEL_PLANE, nullptr}});
    // The bearing list is filled from the friction manager's equations.
    Gather(sources->bearing, forces.friction.equations, displayFriction, {{CFrictionForceEqnMgr::FRICTION, nullptr}});
    m_sources = std::move(sources);
}

const CDisplayGroupedEquationCollection* CWallDrawer_::GetCalculationSource(int itemId) const
{
    // Without sources the load case's ids fall through to the switches below, which do not know
    // them, and end as null.
    if (m_sources) {
        switch (itemId) {
        case DRAWING_BACKFILL_ALL_CALCULATIONS: return m_sources->backfillAll;
        case DRAWING_BACKFILL_CALCULATIONS: return &m_sources->backfill;
        case DRAWING_BACKFILL_WATER_LAYER_CALCULATIONS: return &m_sources->backfillWaterLayer;
        case DRAWING_PASSIVE_CALCULATIONS: return &m_sources->passive;
        case DRAWING_WATER_CALCULATIONS: return &m_sources->water;
        case DRAWING_SURCHARGE_CALCULATIONS: return &m_sources->surcharge;
        case DRAWING_LINE_SURCHARGE_CALCULATIONS: return &m_sources->lineSurcharge;
        case DRAWING_STRIP_SURCHARGE_CALCULATIONS: return &m_sources->stripSurcharge;
        case DRAWING_SEISMIC_CALCULATIONS: return &m_sources->seismic;
        case DRAWING_BEARING_CALCULATIONS: return &m_sources->bearing;
        default: break;
        }
    }
    // Tested before the strength results because this list belongs to the results as a whole and
    // exists without a selected combination.
    if (itemId == DRAWING_STEM_DEVELOPMENT_CALCULATIONS)
        return m_results != nullptr ? &m_results->GetStemDevLengthCalcs().GetDisplayCollection() : nullptr;
    if (m_strengthResults == nullptr)
        return nullptr;
    const CStemResults& stem = m_strengthResults->stem;
    switch (itemId) {
    case DRAWING_TOE_CALCULATIONS:
    case DRAWING_TOE_CALCULATIONS_SHARED: return &m_strengthResults->toe.GetDisplayCollection();
    case DRAWING_HEEL_CALCULATIONS: return &m_strengthResults->heel.GetDisplayCollection();
    case DRAWING_STEM_MOMENT_CALCULATIONS: return &stem.GetMomentResults().GetDisplayCollection();
    case DRAWING_STEM_MOMENT_CHECK_POINT_CALCULATIONS:
        return &stem.GetMomentResults().GetCheckPoints().GetDisplayCollection();
    case DRAWING_STEM_MOMENT_CAPACITY_CALCULATIONS: return &stem.GetMomentResults().GetCapacity().GetDisplayCollection();
    case DRAWING_STEM_SHEAR_CALCULATIONS: return &stem.GetShearResults().GetDisplayCollection();
    case DRAWING_STEM_SHEAR_CHECK_POINT_CALCULATIONS:
        return &stem.GetShearResults().GetCheckPoints().GetDisplayCollection();
    case DRAWING_STEM_SHEAR_CAPACITY_CALCULATIONS: return &stem.GetShearResults().GetCapacity().GetDisplayCollection();
    case DRAWING_STEM_OTHER_CALCULATIONS: return &stem.GetDisplayCollection();
    default: return nullptr;
    }
}

void CWallDrawer_::SetPreferencesProviders(const CWallDrawerPreferencesProvider* screen,
                                           const CWallDrawerPreferencesProvider* printer)
{
    // Takes effect at the next UpdateStyles; until then a current provider chosen earlier stays in
    // use.
    m_screenProvider = screen;
    m_printerProvider = printer;
}

bool CWallDrawer_::MeasureItem(int itemId, double* width, double* height, INT_PTR)
{
    const CDisplayGroupedEquationCollection* source = GetCalculationSource(itemId);
    if (source == nullptr || width == nullptr || height == nullptr)
        return false;
    // Must precede the font setup below, which uses the provider chosen here. If no screen device
    // can be opened, the earlier choice stays.
    if (const std::unique_ptr<CDC> screen = OpenScreenDC())
        UpdateStyles(screen.get(), m_preparingPrint != 0);
    CCalcSetReportItem item(this, kNoDrawing, 0.01, 0.01, 0);
    if (const CWallDrawerPreferencesProvider* preferences = GetPreferencesProvider()) {
        item.SetFirstFont(preferences->GetEquationFont());
        item.SetSecondFont(preferences->GetEquationGroupHeaderFont());
    }
    item.SetCalculations(source);
    if (*width > 0.0)
        item.SetWidth(*width);
    const TSizeInches size = item.MeasureContent(0);
    *width = size.width;
    *height = size.height;
    return true;
}

const CWallDrawerPreferencesProvider* CWallDrawer_::GetPreferencesProvider() const
{
    return m_currentProvider != nullptr ? m_currentProvider : m_screenProvider;
}

void CWallDrawer_::UpdateStyles(CDC* dc, bool forPrinter)
{
    // The condition is the whole "or": either a printing device or the flag picks the printer's
    // preferences.
    m_currentProvider = dc->IsPrinting() || forPrinter ? m_printerProvider : m_screenProvider;
    if (m_currentProvider == nullptr)
        return;
    size_t color = 0;
    // Colours are stored by position, so kPreferenceColors must keep the order of EColor; the
    // fonts below depend on EFont in the same way.
    for (const TPreferenceColor accessor : kPreferenceColors)
        m_colors[color++] = (m_currentProvider->*accessor)();
    size_t font = 0;
    for (const TPreferenceFont accessor : kPreferenceFonts)
        (m_currentProvider->*accessor)().CreateFont(m_fonts[font++], dc);
    // Comes last because it takes two of the fonts just made.
    SetStyleSizes(dc, &m_fonts[fontDimension], &m_fonts[fontAnnotation]);
}
