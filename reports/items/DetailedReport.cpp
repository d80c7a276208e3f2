/*
 * Builds the pages of the detailed report from the borrowed data in m_data. BuildContent runs the
 * sections the options ask for. Each section registers its items with the report, which owns them,
 * nests them in containers as borrowed items and then places the outermost one. Drawings made with
 * a combination index are caught in OnItemAdded, which swaps the index for a record and sets a
 * callback that selects the combination before drawing. The stem check pointers in m_data are
 * shared state: they follow the strength combination last titled or drawn.
 */
#include "reports/items/DetailedReport.h"

#include "analysis/checks/CheckSummaryReportItem.h"
#include "analysis/checks/ExtremeCheckManager.h"
#include "analysis/results/GenericLoadCaseResultsReportItem.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/results/StrengthResults.h"
#include "analysis/stability/StabilityResults.h"
#include "framework/drawing/CombinationSelector.h"
#include "framework/drawing/ZvtDrawingManager.h"
#include "framework/equations/DisplayGroupedEquationCollection.h"
#include "framework/report/PropertyReportItem.h"
#include "framework/report/ReportItemContainer.h"
#include "framework/report/SimpleTextReportItem.h"
#include "framework/report/WidthSharingRow.h"
#include "framework/util/IntArray.h"
#include "model/project/TzqConditions.h"
#include "reports/items/CalcSetReportItem.h"
#include "reports/items/DetailedReportContent.h"
#include "reports/items/DrawingItemIds.h"

namespace {

using EOption = CDetailedReportContent::EOption;
using TCondition = bool (CTzqConditions::*)() const;

constexpr double kNoteWidth = 7.0;
// Tiny but not zero: CCalcSetReportItem leaves its drawing out only when both sizes are 0, so this
// keeps the item while taking almost no room.
constexpr double kCalculationDrawingSize = 0.001;

bool Option(EOption option)
{
    return GetDetailedReportContent().Get(option);
}

// One row of the force calculations. The width is the same for all rows and is given where they
// are built; a null condition means the drawing is printed for every project.
struct TForceDrawing {
    int id;
    double height;
    const char* title;
    TCondition condition;
};

// The order here is the order on the page. Without water, for instance, both the water layer
// backfill drawing and the water pressure drawing are skipped, while backfill, weights and bearing
// always remain.
constexpr TForceDrawing kForceDrawings[] = {
    {DRAWING_REPORT_BACKFILL, 5.0, "Backfill Pressure", nullptr},
    {DRAWING_REPORT_BACKFILL_WATER_LAYER, 5.0, "Backfill Pressure (Water Layer)", &CTzqConditions::HasWater},
    {DRAWING_REPORT_PASSIVE, 3.75, "Passive Pressure", &CTzqConditions::HasPassivePressure},
    {DRAWING_REPORT_WATER, 2.75, "Water Pressure", &CTzqConditions::HasWater},
    {DRAWING_REPORT_SURCHARGE, 3.0, "Uniform Surcharge Pressure", &CTzqConditions::HasSurcharge},
    {DRAWING_REPORT_SEISMIC, 7.0, "Seismic Pressure", &CTzqConditions::HasSeismic},
    {DRAWING_REPORT_LINE_STRIP, 3.5, "Line/Strip Pressure", &CTzqConditions::HasLineOrStripSurcharge},
    {DRAWING_REPORT_LATERAL, 2.0, "Manually Specified Lateral Stem Pressure", &CTzqConditions::HasLateralPressure},
    {DRAWING_REPORT_WEIGHTS, 2.5, "Wall/Soil Weights", nullptr},
    {DRAWING_REPORT_BEARING, 4.5, "Bearing Pressure", nullptr},
};

// The combination's "  [name]".
CString Suffix(const CString& name)
{
    CString suffix;
    suffix.Format("  [%s]", name.GetString());
    return suffix;
}

} // namespace

CDetailedReport::CDetailedReport() = default;

CDetailedReport::~CDetailedReport() = default;

// The build dereferences several of these without a further test, such as governingChecks,
// conditions and the two result tables. The stem capacity and stem check collections are not
// tested here, because AddCalculations takes a null source as one without groups.
bool CDetailedReport::IsReady() const
{
    const TData& d = m_data;
    return d.criteria != nullptr && d.notes != nullptr && d.results != nullptr && d.governingChecks != nullptr &&
           d.stemDevelopment != nullptr && d.summaryTable != nullptr && d.strengthTable != nullptr &&
           d.stabilityTable != nullptr && d.conditions != nullptr;
}

// Gives indices into the stability results. The list is emptied first, so missing results or
// missing governing checks yield an empty list and not the caller's old content.
void CDetailedReport::GetStabilityCombinationsToReport(CIntArray& combinations) const
{
    combinations.RemoveAll();
    if (m_data.results == nullptr)
        return;
    if (Option(CDetailedReportContent::GOVERNING_STABILITY_ONLY)) {
        if (m_data.governingChecks != nullptr)
            m_data.governingChecks->GetGoverningStabilityCombinations(combinations);
        combinations.Sort();
    } else if (m_data.results->GetStabilityResultsCount() > 0) {
        // The upper bound is included, so 4 results give 0, 1, 2, 3. The count test above keeps an
        // empty result set from asking for the range 0 to -1.
        combinations.FillRange(0, m_data.results->GetStabilityResultsCount() - 1);
    }
}

// Works as its stability counterpart does, but with its own option and the strength results.
// BuildContent feeds each index to GetStrengthSectionTitle before it builds that combination's
// sections.
void CDetailedReport::GetStrengthCombinationsToReport(CIntArray& combinations) const
{
    combinations.RemoveAll();
    if (m_data.results == nullptr)
        return;
    if (Option(CDetailedReportContent::GOVERNING_STRENGTH_ONLY)) {
        if (m_data.governingChecks != nullptr)
            m_data.governingChecks->GetGoverningStrengthCombinations(combinations);
        combinations.Sort();
    } else if (m_data.results->GetStrengthResultsCount() > 0) {
        combinations.FillRange(0, m_data.results->GetStrengthResultsCount() - 1);
    }
}

// Both strings are written only after the index and the result have been checked. A result named
// "Service" gives the suffix "  [Service]" and the title "Stability Checks  [Service]".
bool CDetailedReport::GetStabilitySectionTitle(int index, CString& title, CString& suffix) const
{
    if (m_data.results == nullptr || index < 0 || index >= m_data.results->GetStabilityResultsCount())
        return false;
    const CStabilityResults* results = m_data.results->GetStabilityResults(index);
    if (results == nullptr)
        return false;
    suffix = Suffix(results->name);
    title = "Stability Checks" + suffix;
    return true;
}

bool CDetailedReport::GetStrengthSectionTitle(int index, CString& title, CString& suffix)
{
    if (m_data.results == nullptr || index < 0 || index >= m_data.results->GetStrengthResultsCount())
        return false;
    const CStrengthResults* results = m_data.results->GetStrengthResults(index);
    if (results == nullptr)
        return false;
    suffix = Suffix(results->name);
    title = "Strength Checks" + suffix;
    // This side effect is why the method is not const: BuildStrengthSections takes its equations
    // from the pointers set here and has no other way to learn which result they belong to.
    PointAtStemChecks(*results);
    return true;
}

// Stores addresses of collections held by the result, so they are good only as long as that result
// lives. Called while building, through the section title, and again before each bound strength
// drawing is drawn.
void CDetailedReport::PointAtStemChecks(const CStrengthResults& results)
{
    m_data.stemMomentChecks = &results.stem.GetMomentResults().GetDisplayCollection();
    m_data.stemShearChecks = &results.stem.GetShearResults().GetDisplayCollection();
    m_data.stemMiscellaneousChecks = &results.stem.GetDisplayCollection();
}

// Hands the item to the report and returns a plain pointer for further setup. The pointer is taken
// before the move, since the moved unique_ptr is empty afterwards. Containers get these items
// through AddBorrowedItem, so that nothing is owned twice.
template <class T>
T* CDetailedReport::Register(std::unique_ptr<T> item)
{
    T* registered = item.get();
    AddItem(std::move(item));
    return registered;
}

// Pass a combination index as param to bind the drawing to that combination, or kNoParam for one
// that does not depend on it. OnItemAdded replaces a valid index with the address of a record, so
// the param must not be read back as an index later.
CRemoteDrawReportItem* CDetailedReport::Drawing(int id, double width, double height, INT_PTR param, bool fill)
{
    CRemoteDrawReportItem* drawing =
        Register(std::make_unique<CRemoteDrawReportItem>(GetDrawingTarget(), id, width, height, param));
    drawing->m_fill = fill ? TRUE : FALSE;
    return drawing;
}

// Only registers the container; the caller still has to fill it and either Place it or add it to
// another container.
CReportItemContainer* CDetailedReport::Container(bool sideBySide)
{
    CReportItemContainer* container = Register(std::make_unique<CReportItemContainer>());
    container->sideBySide = sideBySide;
    return container;
}

void CDetailedReport::Place(CReportItem* item)
{
    PlaceItem(item);
}

// Makes a separate calculation item for each group of the source, so every group stands in the
// section on its own. Null groups are skipped, and a null source ends the loop before it starts.
void CDetailedReport::AddCalculations(CReportItemContainer& section, const CDisplayGroupedEquationCollection* source)
{
    CReportCommonFormat& format = *GetCommonFormat();
    int added = 0;
    for (int g = 0; source != nullptr && g < source->GetGroupCount(); ++g) {
        if (source->GetGroup(g) == nullptr)
            continue;
        auto group = std::make_unique<CDisplayGroupedEquationCollection>();
        // The group still belongs to the source collection. Without this the one-group wrapper
        // would delete it when m_calculationGroups is cleared at the next build.
        group->SetOwnsGroups(false);
        group->AddGroup(source->GetGroup(g));
        CCalcSetReportItem* item = Register(std::make_unique<CCalcSetReportItem>(
            GetDrawingTarget(), CZvtDrawingManager::kNoDrawing, kCalculationDrawingSize, kCalculationDrawingSize, 0));
        // Fonts, colours and wrapping come before SetCalculations, which creates the lines and
        // group items from them; setting them afterwards would leave the existing lines as they
        // were.
        item->SetFirstFont(format.GetFont(CReportCommonFormat::fontEquation));
        item->SetSecondFont(format.GetFont(CReportCommonFormat::fontEquationGroupHeader));
        item->GetManager().m_equationColor = static_cast<COLORREF>(format.GetValue1());
        item->GetManager().m_groupTitleColor = static_cast<COLORREF>(format.GetValue2());
        item->m_wrap = true;
        item->SetCalculations(group.get());
        m_calculationGroups.push_back(std::move(group));
        section.AddBorrowedItem(*item);
        ++added;
    }
    // Reached with a null source, or one with no usable group: a drawing of size 0 x 0 takes the
    // place of the calculations.
    if (added == 0)
        section.AddBorrowedItem(*Drawing(CZvtDrawingManager::kNoDrawing, 0.0, 0.0, 0, false));
}

void CDetailedReport::BuildContent()
{
    // Bound drawings carry raw addresses of these records as their param, so a drawing from the
    // previous build must not be drawn once this has run.
    m_records.clear();
    m_calculationGroups.clear();
    if (!IsReady())
        return;
    if (Option(CDetailedReportContent::SUMMARY_PAGE))
        BuildSummaryPage();
    if (Option(CDetailedReportContent::CONCISE_RESULTS))
        BuildConciseResults();
    if (Option(CDetailedReportContent::FORCE_CALCULATIONS))
        BuildForceCalculations();
    if (Option(CDetailedReportContent::STABILITY_CHECKS))
        BuildStabilitySections();
    if (Option(CDetailedReportContent::INDEPENDENT_STRENGTH_CHECKS))
        BuildIndependentStrengthSections();
    // The title call comes first for each combination because it also points the stem check
    // equations at that result. The title itself is not used here, since each section puts its own
    // heading before the suffix.
    if (Option(CDetailedReportContent::STRENGTH_CHECKS)) {
        CIntArray combinations;
        GetStrengthCombinationsToReport(combinations);
        for (INT_PTR i = 0; i < combinations.GetSize(); ++i) {
            CString title;
            CString suffix;
            // A combination without a result is left out with its sections.
            if (GetStrengthSectionTitle(combinations[i], title, suffix))
                BuildStrengthSections(combinations[i], suffix);
        }
    }
}

// Places the design detail, then the check summary with the criteria, then the loads with the load
// combinations, and last the project notes if there are any. Relies on IsReady having passed, as
// the governing checks and conditions are used without a test.
void CDetailedReport::BuildSummaryPage()
{
    CReportCommonFormat& format = *GetCommonFormat();
    CRemoteDrawReportItem* design =
        Drawing(DRAWING_REPORT_DESIGN_DETAIL, 7.5, 3.0, CRemoteDrawReportItem::kNoParam, false);
    SetItemTitle(design, "Design Detail", CReportItemImpl::TITLE_UNDERLINED);
    Place(design);

    CReportItemContainer* checks = Container(true);
    CCheckSummaryReportItem* summary = Register(std::make_unique<CCheckSummaryReportItem>());
    SetItemTitle(summary, "Check Summary", CReportItemImpl::TITLE_GROUP_BOX);
    summary->SetFont1(format.GetFont(CReportCommonFormat::fontTableText));
    summary->SetFont2(format.GetFont(CReportCommonFormat::fontTableHeader));
    summary->SetFont3(format.GetFont(CReportCommonFormat::fontTableGroupTitle));
    summary->SetChecks(*m_data.governingChecks);
    checks->AddBorrowedItem(*summary);
    CPropertyReportItem* criteria = Register(std::make_unique<CPropertyReportItem>());
    SetItemTitle(criteria, "Criteria", CReportItemImpl::TITLE_GROUP_BOX);
    criteria->SetTextFont(&format.GetFont(CReportCommonFormat::fontTableText));
    criteria->SetHeaderFont(&format.GetFont(CReportCommonFormat::fontTableHeader));
    criteria->SetPropertyProvider(m_data.criteria);
    // The criteria take what the page leaves beside the summary, so that the row is not narrowed.
    const double row = CReport::kContentWidth - 2.0 * checks->GetHorizontalGap() - checks->GetTitleAndPaddingSize().width -
                       3.0 * checks->GetSpacing();
    // The summary must have its fonts and checks by now, because its measured width is subtracted.
    // Two items in a row need three spacings: before, between and after them. Each item's own
    // horizontal gap counts twice, once for each side.
    criteria->SetWidth(row - summary->GetSize(0).width - 2.0 * summary->GetHorizontalGap() - 2.0 * criteria->GetHorizontalGap());
    // A row is never split: criteria too long to stand beside the summary on a page follow it
    // across the page instead, and go on on the next page as tables do.
    const double rowHeight = checks->GetTitleAndPaddingSize().height + 2.0 * checks->GetSpacing() +
                             2.0 * checks->GetVerticalGap() + criteria->GetSize(0).height;
    // The criteria height was measured after SetWidth, so it is the height at the width they would
    // have beside the summary. One row needs two spacings down the page, above and below it.
    const bool beside = rowHeight <= GetContentHeight();
    if (beside)
        checks->AddBorrowedItem(*criteria);
    Place(checks);
    if (!beside)
        Place(criteria);

    CReportItemContainer* loads = Container(true);
    CRemoteDrawReportItem* loadDrawing =
        Drawing(DRAWING_REPORT_LOADS, 5.0, 2.0, CRemoteDrawReportItem::kNoParam, false);
    SetItemTitle(loadDrawing, "Loads", CReportItemImpl::TITLE_GROUP_BOX);
    loads->AddBorrowedItem(*loadDrawing);
    CRemoteDrawReportItem* combinations =
        Drawing(DRAWING_LOAD_COMBINATIONS, 1.75, 1.5, CRemoteDrawReportItem::kNoParam, false);
    SetItemTitle(combinations, "Load Combinations", CReportItemImpl::TITLE_GROUP_BOX);
    loads->AddBorrowedItem(*combinations);
    Place(loads);

    if (m_data.conditions->HasProjectNote()) {
        CSimpleTextReportItem* notes = Register(std::make_unique<CSimpleTextReportItem>(false));
        SetItemTitle(notes, "Notes", CReportItemImpl::TITLE_GROUP_BOX);
        notes->SetTextFrom(m_data.notes);
        notes->SetContentWidth(kNoteWidth);
        Place(notes);
    }
}

// One item for each table, strength before stability. Both tables are dereferenced below, which
// IsReady allows by requiring them.
void CDetailedReport::BuildConciseResults()
{
    CReportCommonFormat& format = *GetCommonFormat();
    const std::pair<const char*, const CGenericResultsContainer*> tables[] = {
        {"Strength Check Results Summary", m_data.strengthTable},
        {"Stability Check Results Summary", m_data.stabilityTable},
    };
    for (const auto& [title, table] : tables) {
        CGenericLoadCaseResultsReportItem* item = Register(std::make_unique<CGenericLoadCaseResultsReportItem>());
        SetItemTitle(item, title, CReportItemImpl::TITLE_UNDERLINED);
        item->SetHeaderFont(format.GetFont(CReportCommonFormat::fontTableText));
        item->SetTextFont(format.GetFont(CReportCommonFormat::fontTableHeader));
        item->SetResults(*table);
        Place(item);
    }
}

void CDetailedReport::BuildForceCalculations()
{
    for (const TForceDrawing& force : kForceDrawings) {
        // The null test must come first: calling through a null member pointer is undefined
        // behaviour.
        if (force.condition != nullptr && !(m_data.conditions->*force.condition)())
            continue;
        CRemoteDrawReportItem* drawing = Drawing(force.id, 7.5, force.height, CRemoteDrawReportItem::kNoParam, true);
        SetItemTitle(drawing, force.title, CReportItemImpl::TITLE_GROUP_BOX);
        Place(drawing);
    }
}

// Gives each reported combination a titled section with one drawing. An index without a result is
// passed over, so the governing checks may name one without stopping the rest.
void CDetailedReport::BuildStabilitySections()
{
    CIntArray combinations;
    GetStabilityCombinationsToReport(combinations);
    for (INT_PTR i = 0; i < combinations.GetSize(); ++i) {
        CString title;
        CString suffix;
        if (!GetStabilitySectionTitle(combinations[i], title, suffix))
            continue;
        CReportItemContainer* section = Container(false);
        SetItemTitle(section, title, CReportItemImpl::TITLE_UNDERLINED);
        // The index travels as the param. Together with this drawing id it makes OnItemAdded bind
        // the drawing to a stability result and not to a strength result.
        CRemoteDrawReportItem* drawing = Drawing(DRAWING_STABILITY_CHECKS, 7.5, 7.5, combinations[i], false);
        SetItemTitle(drawing, "", CReportItemImpl::TITLE_UNDERLINED);
        section->AddBorrowedItem(*drawing);
        Place(section);
    }
}

// Capacities that are the same for every load combination, so the drawings carry kNoParam and
// select nothing before they draw. Each section asks for a page break, and the development lengths
// appear only for a reinforced stem.
void CDetailedReport::BuildIndependentStrengthSections()
{
    const auto section = [this](const char* title) {
        CReportItemContainer* container = Container(false);
        SetItemTitle(container, title, CReportItemImpl::TITLE_UNDERLINED);
        container->SetPageBreak(TRUE);
        return container;
    };
    CReportItemContainer* flexure = section("Stem Flexural Capacity");
    flexure->AddBorrowedItem(
        *Drawing(DRAWING_STEM_FLEXURAL_CAPACITY, 6.5, 2.5, CRemoteDrawReportItem::kNoParam, false));
    AddCalculations(*flexure, m_data.stemFlexuralCapacity);
    Place(flexure);
    CReportItemContainer* shear = section("Stem Shear Capacity");
    shear->AddBorrowedItem(*Drawing(DRAWING_STEM_SHEAR_CAPACITY, 6.5, 2.5, CRemoteDrawReportItem::kNoParam, false));
    AddCalculations(*shear, m_data.stemShearCapacity);
    Place(shear);
    if (m_data.conditions->IsStemReinforced()) {
        CReportItemContainer* development = section("Stem Development/Lap Length Calculations");
        AddCalculations(*development, m_data.stemDevelopment);
        Place(development);
    }
}

// Call only after GetStrengthSectionTitle has succeeded for the same combination: the stem
// equations are read from m_data, and would otherwise be those of another combination under this
// suffix.
void CDetailedReport::BuildStrengthSections(int combination, const CString& suffix)
{
    const auto section = [this, &suffix](const char* title) {
        CReportItemContainer* container = Container(false);
        SetItemTitle(container, title + suffix, CReportItemImpl::TITLE_UNDERLINED);
        container->SetPageBreak(TRUE);
        return container;
    };
    const auto framed = [this](CRemoteDrawReportItem* drawing, const char* title) {
        SetItemTitle(drawing, title, CReportItemImpl::TITLE_GROUP_BOX);
        return drawing;
    };
    // Lays out a toe or heel section: the main drawing, 3.75 wide, beside a column of the
    // unfactored and factored load drawings, 3.25 wide. Together that is 7.0 before gaps and
    // spacing. All three are bound to the combination.
    const auto footing = [&](const char* title, int main, int unfactored, const char* unfactoredTitle, int factored,
                             const char* factoredTitle) {
        CReportItemContainer* container = section(title);
        // The load drawings keep their size; the calculations take the width they leave.
        CReportItemContainer* row = Register(std::make_unique<CWidthSharingRow>());
        row->AddBorrowedItem(*Drawing(main, 3.75, 8.0, combination, true));
        CReportItemContainer* loads = Container(false);
        loads->AddBorrowedItem(*framed(Drawing(unfactored, 3.25, 1.5, combination, true), unfactoredTitle));
        loads->AddBorrowedItem(*framed(Drawing(factored, 3.25, 1.5, combination, true), factoredTitle));
        row->AddBorrowedItem(*loads);
        container->AddBorrowedItem(*row);
        Place(container);
    };
    footing("Toe Checks", DRAWING_TOE_CALCULATIONS, DRAWING_TOE_UNFACTORED_LOADS, "Toe Unfactored Loads",
            DRAWING_TOE_FACTORED_LOADS, "Toe Factored Loads");
    footing("Heel Checks", DRAWING_HEEL_CALCULATIONS, DRAWING_HEEL_UNFACTORED_LOADS, "Heel Unfactored Loads",
            DRAWING_HEEL_FACTORED_LOADS, "Heel Factored Loads");

    CReportItemContainer* forces = section("Stem Forces");
    CReportItemContainer* diagrams = Container(true);
    // Three drawings of 2.5 stand side by side, 7.5 in all before gaps, and each is bound to the
    // combination on its own, so each selects it before drawing.
    for (const int id : {DRAWING_STEM_FORCES_VIEW, DRAWING_STEM_MOMENT_DIAGRAM, DRAWING_STEM_SHEAR_DIAGRAM})
        diagrams->AddBorrowedItem(*framed(Drawing(id, 2.5, 2.5, combination, true), "Stem Internal Forces"));
    forces->AddBorrowedItem(*diagrams);
    forces->AddBorrowedItem(
        *framed(Drawing(DRAWING_STEM_FORCE_TRANSFER_TABLE, 6.5, 1.0, combination, true), "Stem Joint Force Transfer"));
    forces->AddBorrowedItem(
        *framed(Drawing(DRAWING_CONTRIBUTING_FORCES, 2.5, 3.5, combination, true), "Stem Internal Forces"));
    Place(forces);

    // The bars view and the capacity plot carry kNoParam and so do not select a combination; only
    // the equations below them belong to this one.
    const auto checks = [&](const char* title, int second, const CDisplayGroupedEquationCollection* source) {
        CReportItemContainer* container = section(title);
        CReportItemContainer* row = Container(true);
        row->AddBorrowedItem(*Drawing(DRAWING_STEM_BARS_VIEW, 2.5, 2.5, CRemoteDrawReportItem::kNoParam, false));
        row->AddBorrowedItem(*Drawing(second, 2.5, 2.5, CRemoteDrawReportItem::kNoParam, false));
        container->AddBorrowedItem(*row);
        AddCalculations(*container, source);
        Place(container);
    };
    // The pointer is read now and its equations are copied into items at once, so moving on to the
    // next combination does not change the sections already built.
    checks("Stem Moment Checks", DRAWING_STEM_MOMENT_CAPACITY_PLOT, m_data.stemMomentChecks);
    checks("Stem Shear Checks", DRAWING_STEM_SHEAR_CAPACITY_PLOT, m_data.stemShearChecks);
    CReportItemContainer* miscellaneous = section("Stem Miscellaneous Checks");
    AddCalculations(*miscellaneous, m_data.stemMiscellaneousChecks);
    Place(miscellaneous);
}

// Turns the index in a new drawing's param into a record and a callback. Drawings with kNoParam
// and items that are not drawings are left alone. It must handle a drawing only once, because
// afterwards the param is an address and no longer an index.
void CDetailedReport::OnItemAdded(CReportItem* item)
{
    auto* drawing = dynamic_cast<CRemoteDrawReportItem*>(item);
    if (drawing == nullptr || drawing->GetParam() == CRemoteDrawReportItem::kNoParam || m_data.results == nullptr)
        return;
    const int index = static_cast<int>(drawing->GetParam());
    auto record = std::make_unique<TCustomRemoteDrawItemData>();
    record->report = this;
    // This id alone is read as a stability index; every other bound drawing counts as a strength
    // drawing. A new drawing for a stability combination has to be added to this test.
    if (drawing->GetItemId() == DRAWING_STABILITY_CHECKS) {
        if (index < 0 || index >= m_data.results->GetStabilityResultsCount() ||
            m_data.results->GetStabilityResults(index) == nullptr)
            return;
        record->stabilityIndex = index;
        record->stabilityResults = m_data.results->GetStabilityResults(index);
        // The callback captures nothing and finds the report and the index through the record in
        // its param. Without a selector it does nothing.
        drawing->m_beforeDraw = [](INT_PTR param) {
            const auto* data = reinterpret_cast<const TCustomRemoteDrawItemData*>(param);
            if (CCombinationSelector* selector = data->report->GetCombinationSelector())
                selector->SetCurrentStabilityResults(data->stabilityIndex);
        };
    } else {
        // With an index out of range or without a result, the new record is dropped and the
        // drawing keeps its plain param and gets no callback.
        if (index < 0 || index >= m_data.results->GetStrengthResultsCount() ||
            m_data.results->GetStrengthResults(index) == nullptr)
            return;
        record->strengthIndex = index;
        record->strengthResults = m_data.results->GetStrengthResults(index);
        drawing->m_beforeDraw = [](INT_PTR param) {
            const auto* data = reinterpret_cast<const TCustomRemoteDrawItemData*>(param);
            if (CCombinationSelector* selector = data->report->GetCombinationSelector())
                selector->SetStrengthResults(data->strengthIndex);
            // After the build the stem pointers stay at the last combination titled, so they are
            // moved back to this drawing's result before it draws. This happens even when there is
            // no selector.
            data->report->PointAtStemChecks(*data->strengthResults);
        };
    }
    // The address stays good when m_records grows, since the vector moves only the unique_ptrs and
    // not the records they own.
    drawing->SetParam(reinterpret_cast<INT_PTR>(record.get()));
    m_records.push_back(std::move(record));
}
