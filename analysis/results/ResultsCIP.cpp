#include "analysis/results/ResultsCIP.h"

#include "analysis/checks/CheckIds.h"
#include "analysis/results/AppliedLoadCombinationSet.h"
#include "analysis/results/ConcMasonryLoadCombPairMgr.h"
#include "analysis/results/LoadSetRun.h"
#include "analysis/stem/StemMomentCapacityShare.h"
#include "equations/common/ConcreteVariables.h"
#include "framework/core/Hints.h"
#include "framework/mechanics/CrackedSectionCache.h"
#include "framework/util/ParallelTasks.h"
#include "model/project/TzqConditions.h"
#include "model/project/UserInputsCIP.h"
#include "model/units/TzqQuantityManager.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <optional>

namespace {

constexpr int kThreeDecimals = -3;
constexpr int kFourDecimals = -4;
// The combination index of checks calculated apart from the run's results.
constexpr int kNotOfTheRun = -1;

bool HasLength(const CLineForce2D& line)
{
    return !(line.start == line.end);
}

double LargestIntensity(std::initializer_list<const CLineForce2D*> diagrams)
{
    double largest = 0.0;
    for (const CLineForce2D* diagram : diagrams)
        largest = std::max({largest, std::fabs(diagram->startIntensity), std::fabs(diagram->endIntensity)});
    return largest;
}

// The intensity at the lowest (or highest) end of the diagrams that have a length.
double IntensityAtEnd(std::initializer_list<const CLineForce2D*> diagrams, bool bottom)
{
    double intensity = 0.0;
    bool found = false;
    double level = 0.0;
    for (const CLineForce2D* diagram : diagrams) {
        if (!HasLength(*diagram))
            continue;
        for (const auto& [point, value] : {std::pair{diagram->start, diagram->startIntensity},
                                           std::pair{diagram->end, diagram->endIntensity}}) {
            if (!found || (bottom ? point.y < level : point.y > level)) {
                found = true;
                level = point.y;
                intensity = std::fabs(value);
            }
        }
    }
    return intensity;
}

double Magnitude(const CPointForce2D& force)
{
    return force.GetMagnitude();
}

// The registry's columns, and one row per result.
template <class T>
void FillCombinationTable(const CResultsRegistry<T>& registry, const CNamedResultsCollection<T>& results,
                          std::vector<std::unique_ptr<CGenericLoadCaseResultsAccessor<T>>>& rows,
                          CGenericResultsContainer& table)
{
    registry.Publish(table, true);
    for (int i = 0; i < results.GetCount(); ++i) {
        rows.push_back(std::make_unique<CGenericLoadCaseResultsAccessor<T>>(registry, *results.GetAt(i)));
        table.AddRow(rows.back().get());
    }
}

// Deletes the task's share of the objects, a run of them in their order.
template <class T>
void DeleteShare(std::vector<std::unique_ptr<T>>& objects, int task, int tasks)
{
    const std::size_t first = objects.size() * static_cast<std::size_t>(task) / static_cast<std::size_t>(tasks);
    const std::size_t last = objects.size() * static_cast<std::size_t>(task + 1) / static_cast<std::size_t>(tasks);
    for (std::size_t i = first; i < last; ++i)
        objects[i].reset();
}

const CForceCalcs& FirstForces(const CResultsCIP& results)
{
    return *results.GetForceCalcs(0);
}


} // namespace

void CMissingResultsChecks::AddMissingStability(const CString& loadSetName, double allowableBearing)
{
    CDesignCheckGroup* group = AddGroup(std::make_unique<CDesignCheckGroup>());
    group->groupId = CHECK_GROUP_STABILITY;
    const TCheckIdInfo& info = *FindCheckIdInfo(CHECK_BEARING_PRESSURE);
    AddCheck(group, info.id, info.name, allowableBearing, DBL_MAX, info.display, -1, loadSetName, info.swap, CString());
}

void CMissingResultsChecks::AddMissingStrength(const CString& loadSetName)
{
    CDesignCheckGroup* group = AddGroup(std::make_unique<CDesignCheckGroup>());
    group->groupId = CHECK_GROUP_STEM;
    const TCheckIdInfo& info = *FindCheckIdInfo(CHECK_STEM_MOMENT);
    AddCheck(group, info.id, info.name, 0.0, DBL_MAX, info.display, -1, loadSetName, info.swap, CString());
}

IMPLEMENT_SERIAL(CResultsCIP, CObject, 0)

CResultsCIP::CResultsCIP() : CModelResultObject(0)
{
    BuildPropertyPage();
    m_governingChecks.groupNames = {{CHECK_GROUP_STABILITY, "Stability Checks"},
                                    {CHECK_GROUP_TOE, "Toe Checks"},
                                    {CHECK_GROUP_HEEL, "Heel Checks"},
                                    {CHECK_GROUP_STEM, "Stem Checks"}};
    m_missingResults.quantityManager = GetTzqQuantityManager();
}

const CModelDescription& CResultsCIP::GetDescription() const
{
    using C = CResultsCIP;
    static const CModelDescription description = CDescriptionBuilder<C>()
        .Double<&C::m_stemExtreme>("Stem Extreme").MayBeInfinite().NoItem().NoRegistry()
        .Double<&C::m_heelExtreme>("Heel Extreme").MayBeInfinite().NoItem().NoRegistry()
        .Double<&C::m_toeExtreme>("Toe Extreme").MayBeInfinite().NoItem().NoRegistry()
        .Build();
    return description;
}

CForceCalcs* CResultsCIP::GetForceCalcs(int loadSetIndex) const
{
    return loadSetIndex >= 0 && loadSetIndex < m_forceCalcs.GetCount() ? m_forceCalcs.GetAt(loadSetIndex) : nullptr;
}

CResultsCIP::~CResultsCIP()
{
    DeleteResults();
}

void CResultsCIP::DeleteResults()
{
    m_summaryTable.reset();
    m_strengthTable.reset();
    m_stabilityTable.reset();
    m_stabilityRows.clear();
    m_strengthRows.clear();
    std::vector<std::unique_ptr<CForceCalcs>> forces = m_forceCalcs.TakeAll();
    std::vector<std::unique_ptr<CStabilityResults>> stability = m_stabilityResults.TakeAll();
    std::vector<std::unique_ptr<CStrengthResults>> strength = m_strengthResults.TakeAll();
    const int tasks = ParallelTasks::WorkerCount(static_cast<int>(forces.size()));
    ParallelTasks::Run(tasks, [&](int task, int) {
        DeleteShare(forces, task, tasks);
        DeleteShare(stability, task, tasks);
        DeleteShare(strength, task, tasks);
    });
}

void CResultsCIP::Calculate(CUserInputsCIP& inputs)
{
    DeleteResults();
    m_strengthTexts.RemoveAll();
    m_stabilityTexts.RemoveAll();
    m_missingResults.DeleteAllGroups();

    const CCriteria& criteria = inputs.m_Criteria;
    m_stemExtreme = m_heelExtreme = m_toeExtreme = 0.0;
    m_stemDevLengths.Calculate(inputs.m_Wall, criteria);
    int loadSetCount = 0;
    for (int i = 0; i < inputs.m_LoadSets.GetCount(); ++i)
        loadSetCount += inputs.m_LoadSets.GetAt(i) != nullptr ? 1 : 0;
    std::vector<TLoadSetRun> runs(static_cast<std::size_t>(loadSetCount));
    for (int i = 0, k = 0; i < inputs.m_LoadSets.GetCount(); ++i) {
        if (const CLoadSet* loadSet = inputs.m_LoadSets.GetAt(i)) {
            runs[static_cast<std::size_t>(k)].loadSet = loadSet;
            runs[static_cast<std::size_t>(k++)].loadSetIndex = i;
        }
    }
    const int workers = ParallelTasks::WorkerCount(loadSetCount);
    if (workers > 1) {
        inputs.m_Wall.FillCachedValues();
        for (const TLoadSetRun& run : runs)
            run.loadSet->FillCachedValues();
    }
    ParallelTasks::Run(loadSetCount, [&](int i, int) { PrepareLoadSet(inputs, runs[static_cast<std::size_t>(i)]); });
    int stabilityCount = 0;
    int strengthCount = 0;
    for (TLoadSetRun& run : runs) {
        run.firstStability = stabilityCount;
        run.firstStrength = strengthCount;
        stabilityCount += static_cast<int>(run.stabilityToRun.size());
        strengthCount += static_cast<int>(run.strengthToRun.size());
    }
    // The load sets one worker runs share the cracked stem sections of their wall-top
    // displacements (with one load set, keeping them costs more than it saves) and the stem
    // capacities of equal axial forces.
    std::vector<std::optional<CCrackedSectionCache>> stemSections(static_cast<std::size_t>(workers));
    std::vector<CStemMomentCapacityShare> stemCapacities(static_cast<std::size_t>(workers));
    const bool sectionsKept = inputs.m_LoadSets.GetCount() > 1;
    ParallelTasks::Run(loadSetCount, [&](int i, int worker) {
        TLoadSetRun& run = runs[static_cast<std::size_t>(i)];
        std::optional<CCrackedSectionCache>& sections = stemSections[static_cast<std::size_t>(worker)];
        if (sectionsKept && !sections)
            sections.emplace(inputs.m_Wall);
        CalculateStability(inputs, run, sections ? &*sections : nullptr);
        CalculateStrength(inputs, run, stemCapacities[static_cast<std::size_t>(worker)]);
    });
    CDesignCheckCollection checks;
    for (TLoadSetRun& run : runs)
        TakeLoadSetRun(inputs, run, checks);
    FindGoverningChecks(checks);
    BuildResultsTables(inputs);
    Notify(HINT_RESULTS_RECALCULATED, 0, 0);
    m_calculated = true;
}

CString CResultsCIP::Label(const CUserInputsCIP& inputs, const CLoadSet& loadSet, const CString& text) const
{
    return inputs.m_LoadSets.GetCount() > 1 ? loadSet.GetName() + ":  " + text : text;
}

void CResultsCIP::PrepareLoadSet(const CUserInputsCIP& inputs, TLoadSetRun& run) const
{
    const CCriteria& criteria = inputs.m_Criteria;
    const CLoadSet& loadSet = *run.loadSet;
    run.forces = std::make_unique<CForceCalcs>();
    run.forces->Calculate(criteria, inputs.m_Wall, loadSet, criteria.m_ConcreteLoadCombinations.GetForm(),
                          criteria.m_StabilityLoadCombinations.GetForm());
    run.stabilityCombinations = std::make_unique<CAppliedLoadCombinationSet>(criteria.m_StabilityLoadCombinations,
                                                                             false, -1.0, loadSet, criteria);
    const bool applySds = criteria.m_ApplySdsForEv != FALSE;
    run.concreteCombinations = std::make_unique<CAppliedLoadCombinationSet>(
        criteria.m_ConcreteLoadCombinations, applySds, criteria.m_Sds, loadSet, criteria);
    run.masonryCombinations = std::make_unique<CAppliedLoadCombinationSet>(criteria.m_MasonryLoadCombinations,
                                                                           applySds, criteria.m_Sds, loadSet, criteria);
    run.pairs.BuildPairs(*run.concreteCombinations, *run.masonryCombinations, !inputs.m_Wall.HasMasonryStemSection());
    run.ChooseCombinations();
}

void CResultsCIP::CalculateStability(const CUserInputsCIP& inputs, TLoadSetRun& run,
                                     const CDeflectionCalculator::CGeometryProvider* stemSections) const
{
    for (const CAppliedLoadCombination* combination : run.stabilityToRun) {
        const CString text = combination->GetText();
        run.stabilityTexts.Add(text);
        auto results = std::make_unique<CStabilityResults>();
        results->name = Label(inputs, *run.loadSet, text);
        const int index = run.firstStability + static_cast<int>(run.stability.size());
        results->CalculateStabilityForLoadCombination(inputs, *run.forces, *combination, index, stemSections);
        run.stability.push_back(std::move(results));
    }
}

void CResultsCIP::CalculateStrength(const CUserInputsCIP& inputs, TLoadSetRun& run,
                                    CStemMomentCapacityShare& stemCapacities) const
{
    const bool hasMasonry = inputs.m_Wall.HasMasonryStemSection();
    for (const TConcMasonryLoadCombPair& pair : run.strengthToRun) {
        const CString text = pair.concrete->GetText();
        run.strengthTexts.Add(text);
        auto results = std::make_unique<CStrengthResults>();
        CString label = text;
        if (hasMasonry)
            label.Format("%s (concrete)    %s (masonry)", text.GetString(), pair.masonry->GetText().GetString());
        results->name = Label(inputs, *run.loadSet, label);
        results->loadSetIndex = run.loadSetIndex;
        results->concreteCombination = *pair.concrete;
        results->masonryCombination = *pair.masonry;
        const int index = run.firstStrength + static_cast<int>(run.strength.size());
        const CAppliedLoadCombination& combination = results->concreteCombination;
        results->heel.name = results->toe.name = Label(inputs, *run.loadSet, text);
        CStemResults& stem = results->stem;
        stem.Calculate(index, inputs, *run.forces, combination, results->masonryCombination, results->name,
                       m_stemDevLengths, &stemCapacities);
        results->heel.Calculate(index, inputs, *run.forces, combination, stem.GetConcreteForces());
        results->toe.Calculate(index, inputs, *run.forces, combination, stem.GetConcreteForces(),
                               results->heel.GetForces());
        run.strength.push_back(std::move(results));
    }
}

void CResultsCIP::TakeLoadSetRun(const CUserInputsCIP& inputs, TLoadSetRun& run, CDesignCheckCollection& checks)
{
    m_forceCalcs.Add(std::move(run.forces));
    m_stabilityTexts.RemoveAll();
    for (INT_PTR i = 0; i < run.stabilityTexts.GetSize(); ++i)
        m_stabilityTexts.Add(run.stabilityTexts[i]);
    for (std::unique_ptr<CStabilityResults>& results : run.stability) {
        results->checks.AppendChecksTo(checks);
        m_stabilityResults.Add(std::move(results));
    }
    // A load set whose earth pressure has no value shows as not calculated.
    if (run.stability.empty()) {
        const int first = m_missingResults.GetGroupCount();
        m_missingResults.AddMissingStability(run.loadSet->GetName(), inputs.m_Criteria.m_AllowableBearingPressure);
        AppendMissingChecks(first, checks);
    }
    for (INT_PTR i = 0; i < run.strengthTexts.GetSize(); ++i)
        m_strengthTexts.Add(run.strengthTexts[i]);
    for (std::unique_ptr<CStrengthResults>& results : run.strength) {
        results->toe.GetChecks().AppendChecksTo(checks);
        results->heel.GetChecks().AppendChecksTo(checks);
        const CStemResults& stem = results->stem;
        stem.GetStemChecks().AppendChecksTo(checks);
        m_stemExtreme =
            std::max({m_stemExtreme, stem.GetConcreteForces().minMoment, stem.GetMasonryForces().minMoment});
        m_heelExtreme = std::max(m_heelExtreme, results->heel.GetForces().GetValue(CFootingForces::VALUE_MOMENT));
        m_toeExtreme = std::max(m_toeExtreme, results->toe.GetForces().GetValue(CFootingForces::VALUE_MOMENT));
        m_strengthResults.Add(std::move(results));
    }
    if (run.strength.empty()) {
        const int first = m_missingResults.GetGroupCount();
        m_missingResults.AddMissingStrength(run.loadSet->GetName());
        AppendMissingChecks(first, checks);
    }
}

void CResultsCIP::AppendMissingChecks(int first, CDesignCheckCollection& checks) const
{
    // Each of its groups holds one check.
    CDesignCheckCollection all;
    m_missingResults.AppendChecksTo(all);
    for (INT_PTR i = first; i < all.GetSize(); ++i)
        checks.Add(all[i]);
}

void CResultsCIP::GetStrengthCombinationNames(CStringArray& out) const
{
    out.RemoveAll();
    for (INT_PTR i = 0; i < m_strengthTexts.GetSize(); ++i)
        out.Add(m_strengthTexts[i]);
}

CStrengthResults* CResultsCIP::FindGoverningStrengthResults(int checkId) const
{
    CStrengthResults* governing = nullptr;
    double largest = 0.0;
    for (int i = 0; i < m_strengthResults.GetCount(); ++i) {
        CStrengthResults* results = m_strengthResults.GetAt(i);
        const double ratio = results->stem.GetStemChecks().GetCheckRatio(checkId);
        if (ratio > largest) {
            largest = ratio;
            governing = results;
        }
    }
    return governing;
}

const CStemResultsFace* CResultsCIP::FindGoverningMomentResults() const
{
    const CStrengthResults* governing = FindGoverningStrengthResults(CHECK_STEM_MOMENT);
    return governing != nullptr ? &governing->GetStemResults() : nullptr;
}

const CStemResultsFace* CResultsCIP::FindGoverningMinSteelResults() const
{
    const CStrengthResults* governing = FindGoverningStrengthResults(CHECK_STEM_MIN_STEEL);
    return governing != nullptr ? &governing->GetStemResults() : FindGoverningMomentResults();
}

std::unique_ptr<CProjectFootingResults> CResultsCIP::CalculateHeel(const CUserInputsCIP& inputs,
                                                                   const CProjectStrengthResults& of) const
{
    const auto* strength = dynamic_cast<const CStrengthResults*>(&of);
    const CForceCalcs* forces = strength != nullptr ? GetForceCalcs(strength->loadSetIndex) : nullptr;
    if (forces == nullptr)
        return nullptr;
    auto heel = std::make_unique<CHeelResults>();
    heel->Calculate(kNotOfTheRun, inputs, *forces, strength->concreteCombination, strength->stem.GetConcreteForces());
    return heel;
}

std::unique_ptr<CProjectFootingResults> CResultsCIP::CalculateToe(const CUserInputsCIP& inputs,
                                                                  const CProjectStrengthResults& of) const
{
    const auto* strength = dynamic_cast<const CStrengthResults*>(&of);
    const CForceCalcs* forces = strength != nullptr ? GetForceCalcs(strength->loadSetIndex) : nullptr;
    if (forces == nullptr)
        return nullptr;
    auto toe = std::make_unique<CToeResults>();
    toe->Calculate(kNotOfTheRun, inputs, *forces, strength->concreteCombination, strength->stem.GetConcreteForces(),
                   strength->heel.GetForces());
    return toe;
}

TStemFlexureDemands CResultsCIP::CalculateStemFlexure(const CUserInputsCIP& inputs, const CProjectStemResults& of) const
{
    const auto* stem = dynamic_cast<const CStemResultsFace*>(&of);
    return stem != nullptr ? CalculateFreshStemFlexure(inputs, stem->GetResults()) : TStemFlexureDemands{};
}

TDesignDemand CResultsCIP::CalculateStemMinSteel(const CUserInputsCIP& inputs, const CProjectStemResults& of) const
{
    const auto* stem = dynamic_cast<const CStemResultsFace*>(&of);
    return stem != nullptr ? CalculateFreshStemMinSteel(inputs, stem->GetResults()) : TDesignDemand{};
}

void CResultsCIP::FindGoverningChecks(const CDesignCheckCollection& checks)
{
    m_governingChecks.Rebuild(checks);
    for (int id = CHECK_OVERTURNING; id <= CHECK_BEARING_ECCENTRICITY; ++id)
        m_governingChecks.SetCheckMode(id, CExtremeCheck::MODE_STABILITY);
    for (const auto& [first, last] : {std::pair{CHECK_STEM_MOMENT, CHECK_STEM_HORZ_BAR_SPACING},
                                      std::pair{CHECK_HEEL_SHEAR, CHECK_HEEL_ST_MIN_STEEL},
                                      std::pair{CHECK_TOE_SHEAR, CHECK_TOE_ST_MIN_STEEL}}) {
        for (int id = first; id <= last; ++id)
            m_governingChecks.SetCheckMode(id, CExtremeCheck::MODE_STRENGTH);
    }
}

void CResultsCIP::BuildResultsTables(const CUserInputsCIP& inputs)
{
    m_stabilityRows.clear();
    m_strengthRows.clear();
    m_summaryTable = std::make_unique<CGenericResultsContainer>(nullptr);
    m_strengthTable = std::make_unique<CGenericResultsContainer>(nullptr);
    m_stabilityTable = std::make_unique<CGenericResultsContainer>(nullptr);
    CTzqConditions conditions;
    conditions.SetInputs(&inputs, inputs.GetFirstLoadSet());
    if (inputs.GetFirstLoadSet() != nullptr && m_forceCalcs.GetCount() > 0) {
        DefineSummaryResultColumns(*inputs.GetFirstLoadSet());
        m_summaryRegistry.Publish(*m_summaryTable, false);
    }
    DefineStrengthResultColumns(conditions);
    FillCombinationTable(m_strengthRegistry, m_strengthResults, m_strengthRows, *m_strengthTable);
    DefineStabilityResultColumns(conditions);
    FillCombinationTable(m_stabilityRegistry, m_stabilityResults, m_stabilityRows, *m_stabilityTable);
}

void CResultsCIP::DefineSummaryResultColumns(const CLoadSet& firstLoadSet)
{
    using F = const CResultsCIP&;
    CResultsRegistry<CResultsCIP>& r = m_summaryRegistry;
    r.Clear();
    r.Register("Backfill Pressure-Max", TQ_APPLIED_LATERAL_PRESSURE, [](F s) {
        const CBackfillPressure& b = FirstForces(s).backfill;
        return LargestIntensity({&b.heelPlane.dry, &b.heelPlane.submerged});
    });
    r.Register("Backfill Pressure-Stem Base", TQ_APPLIED_LATERAL_PRESSURE, [](F s) {
        const CBackfillPressure& b = FirstForces(s).backfill;
        return IntensityAtEnd({&b.stem.dry, &b.stem.submerged}, true);
    });
    r.Register("Backfill Resultant", TQ_APPLIED_LATERAL_PRESSURE_RESULTANT,
               [](F s) { return Magnitude(FirstForces(s).backfill.heelPlane.resultant); });
    r.Register("Backfill Resultant-Stem", TQ_APPLIED_LATERAL_PRESSURE_RESULTANT,
               [](F s) { return Magnitude(FirstForces(s).backfill.stem.resultant); });
    r.Register("Passive Pressure-Max", TQ_APPLIED_LATERAL_PRESSURE,
               [](F s) { return LargestIntensity({&FirstForces(s).passive.toe.diagram}); });
    r.Register("Passive Resultant", TQ_APPLIED_LATERAL_PRESSURE_RESULTANT,
               [](F s) { return Magnitude(FirstForces(s).passive.toe.resultant); });
    r.Register("Friction", TQ_APPLIED_LATERAL_PRESSURE_RESULTANT,
               [](F s) { return Magnitude(FirstForces(s).friction.force); });
    r.Register("Bearing Pressure-Max", TQ_SOIL_PRESSURE, [](F s) {
        const CBearingPressure& b = FirstForces(s).bearing;
        return std::max(b.toeSidePressure, b.heelSidePressure);
    });
    r.Register("Bearing Resultant", TQ_SOIL_PRESSURE_RESULTANT,
               [](F s) { return Magnitude(FirstForces(s).bearing.bearingResultant); });
    if (firstLoadSet.m_HasWater) {
        r.Register("Water Pressure-Max", TQ_WATER_PRESSURE,
                   [](F s) { return LargestIntensity({&FirstForces(s).water.heelPlane.diagram}); });
        r.Register("Water Pressure-Stem Base", TQ_WATER_PRESSURE,
                   [](F s) { return IntensityAtEnd({&FirstForces(s).water.stem.diagram}, true); });
        r.Register("Water Resultant", TQ_WATER_PRESSURE_RESULTANT,
                   [](F s) { return Magnitude(FirstForces(s).water.heelPlane.resultant); });
        r.Register("Water Resultant-Stem", TQ_WATER_PRESSURE_RESULTANT,
                   [](F s) { return Magnitude(FirstForces(s).water.stem.resultant); });
    }
    if (firstLoadSet.m_SurchargeType != SURCHARGE_NONE) {
        r.Register("Surcharge Pressure", TQ_APPLIED_LATERAL_PRESSURE,
                   [](F s) { return LargestIntensity({&FirstForces(s).surcharge.heelPlane.diagram}); });
        r.Register("Surcharge Resultant", TQ_APPLIED_LATERAL_PRESSURE_RESULTANT,
                   [](F s) { return Magnitude(FirstForces(s).surcharge.heelPlane.resultant); });
        r.Register("Surcharge Resultant-Stem", TQ_APPLIED_LATERAL_PRESSURE_RESULTANT,
                   [](F s) { return Magnitude(FirstForces(s).surcharge.stem.resultant); });
    }
    if (firstLoadSet.m_HasLateralPressure)
        r.Register("Lateral Pressure Resultant", TQ_APPLIED_LATERAL_PRESSURE_RESULTANT,
                   [](F s) { return Magnitude(FirstForces(s).lateral.stem.resultant); });
    if (firstLoadSet.m_HasSeismic) {
        r.Register("Seismic Bottom Pressure", TQ_APPLIED_LATERAL_PRESSURE,
                   [](F s) { return IntensityAtEnd({&FirstForces(s).seismic.heelPlane.diagram}, true); });
        r.Register("Seismic Top Pressure", TQ_APPLIED_LATERAL_PRESSURE,
                   [](F s) { return IntensityAtEnd({&FirstForces(s).seismic.heelPlane.diagram}, false); });
        r.Register("Seismic Resultant", TQ_APPLIED_LATERAL_PRESSURE_RESULTANT,
                   [](F s) { return Magnitude(FirstForces(s).seismic.heelPlane.resultant); });
        r.Register("Seis Horz Resultant", TQ_APPLIED_LATERAL_PRESSURE_RESULTANT,
                   [](F s) { return FirstForces(s).seismic.heelPlane.components.horizontal.forceX; });
        r.Register("Seis Horz Resultant-Stem", TQ_APPLIED_LATERAL_PRESSURE_RESULTANT,
                   [](F s) { return FirstForces(s).seismic.stem.components.horizontal.forceX; });
    }
    if (firstLoadSet.m_LineStripType != LINE_STRIP_NONE) {
        r.Register("Line/Strip Pressure-Bottom", TQ_APPLIED_LATERAL_PRESSURE, [](F s) {
            const CArbitraryForce2D& d = FirstForces(s).areaSurcharge.fullHeight.diagram;
            return std::fabs(d.point1.y <= d.point2.y ? d.startIntensity : d.endIntensity);
        });
        r.Register("Line/Strip Pressure-Max", TQ_APPLIED_LATERAL_PRESSURE,
                   [](F s) { return std::fabs(FirstForces(s).areaSurcharge.fullHeight.diagram.maxIntensity); });
        r.Register("Line/Strip Resultant", TQ_APPLIED_LATERAL_PRESSURE_RESULTANT,
                   [](F s) { return Magnitude(FirstForces(s).areaSurcharge.fullHeight.resultant); });
        r.Register("Line/Strip Resultant-Stem", TQ_APPLIED_LATERAL_PRESSURE_RESULTANT,
                   [](F s) { return Magnitude(FirstForces(s).areaSurcharge.stem.resultant); });
    }
}

void CResultsCIP::DefineStrengthResultColumns(const CTzqConditions& conditions)
{
    using S = const CStrengthResults&;
    CResultsRegistry<CStrengthResults>& r = m_strengthRegistry;
    r.Clear();
    r.Register("Stem\nM-applied", TQ_CONCRETE_MASONRY_MOMENT,
               [](S s) { return s.stem.GetMomentResults().GetValue(CStemMomentResults::VALUE_GOVERNING_DEMAND); });
    r.Register("Stem\nM-allow", TQ_CONCRETE_MASONRY_MOMENT,
               [](S s) { return s.stem.GetMomentResults().GetValue(CStemMomentResults::VALUE_GOVERNING_CAPACITY); });
    r.Register("Stem\nV-applied", TQ_CONCRETE_MASONRY_SHEAR_FORCE,
               [](S s) { return s.stem.GetShearResults().GetValue(CStemShearResults::VALUE_GOVERNING_DEMAND); });
    r.Register("Stem\nV-allow", TQ_CONCRETE_MASONRY_SHEAR_FORCE,
               [](S s) { return s.stem.GetShearResults().GetValue(CStemShearResults::VALUE_GOVERNING_CAPACITY); });
    if (conditions.IsStemReinforced()) {
        r.Register("Stem\nMin. ld", TQ_BAR_LENGTH, [](S s) {
            return s.stem.GetBaseDevelopmentCheck().GetValue(CStemBaseDevelopmentCheck::VALUE_REQUIRED_LENGTH);
        });
        r.Register("Stem\nActual ld", TQ_BAR_LENGTH, [](S s) {
            return s.stem.GetBaseDevelopmentCheck().GetValue(CStemBaseDevelopmentCheck::VALUE_AVAILABLE_LENGTH);
        });
        if (conditions.IsCantilever()) {
            r.Register("Stem\nMin. strain", kFourDecimals,
                       [](S s) { return s.stem.GetMaxSteelChecks().GetValue(CStemMaxSteelChecks::VALUE_MINIMUM_STRAIN); });
            r.Register("Stem\nActual strain", kFourDecimals, [](S s) {
                return s.stem.GetMaxSteelChecks().GetValue(CStemMaxSteelChecks::VALUE_NET_TENSILE_STRAIN);
            });
            r.Register("Stem\nMin. steel", TQ_BAR_AREA_PER_LENGTH,
                       [](S s) { return s.stem.GetMinSteelChecks().GetValue(CStemMinSteelChecks::VALUE_REQUIRED_AREA); });
            r.Register("Stem\nActual steel", TQ_BAR_AREA_PER_LENGTH,
                       [](S s) { return s.stem.GetMinSteelChecks().GetValue(CStemMinSteelChecks::VALUE_PROVIDED_AREA); });
        }
    }
    r.Register("Heel\nM-applied", TQ_CONCRETE_MASONRY_MOMENT,
               [](S s) { return s.heel.GetForces().GetValue(CHeelForces::VALUE_SIGNED_MOMENT); });
    r.Register("Heel\nM-allow", TQ_CONCRETE_MASONRY_MOMENT, [](S s) { return s.heel.GetDesignValue(VAR_PHI_MN_PER_LENGTH); });
    r.Register("Heel\nV-applied", TQ_CONCRETE_MASONRY_SHEAR_FORCE,
               [](S s) { return s.heel.GetForces().GetValue(CFootingForces::VALUE_SHEAR); });
    r.Register("Heel\nV-allow", TQ_CONCRETE_MASONRY_SHEAR_FORCE,
               [](S s) { return s.heel.GetDesignValue(VAR_PHI_VN_PER_LENGTH); });
    r.Register("Toe\nM-applied", TQ_CONCRETE_MASONRY_MOMENT,
               [](S s) { return s.toe.GetForces().GetValue(CFootingForces::VALUE_MOMENT); });
    r.Register("Toe\nM-allow", TQ_CONCRETE_MASONRY_MOMENT, [](S s) { return s.toe.GetDesignValue(VAR_PHI_MN_PER_LENGTH); });
    r.Register("Toe\nV-applied", TQ_CONCRETE_MASONRY_SHEAR_FORCE,
               [](S s) { return s.toe.GetForces().GetValue(CFootingForces::VALUE_SHEAR); });
    r.Register("Toe\nV-allow", TQ_CONCRETE_MASONRY_SHEAR_FORCE, [](S s) { return s.toe.GetDesignValue(VAR_PHI_VN_PER_LENGTH); });
}

void CResultsCIP::DefineStabilityResultColumns(const CTzqConditions& conditions)
{
    using S = const CStabilityResults&;
    CResultsRegistry<CStabilityResults>& r = m_stabilityRegistry;
    r.Clear();
    const bool cantilever = conditions.IsCantilever();
    if (cantilever) {
        r.Register("Overturning\nMoment", TQ_CONCRETE_MASONRY_MOMENT, [](S s) { return s.OTM; });
        r.Register("Resisting\nMoment", TQ_CONCRETE_MASONRY_MOMENT, [](S s) { return s.ResM; });
        r.Register("Overturning\nF.S.", kThreeDecimals, [](S s) { return s.OFS; });
        r.Register("Overturning\nF.S. Req'd", kThreeDecimals, [](S s) { return s.requiredOFS; });
        r.Register("Overturning\nF.S. Req'd Seismic", kThreeDecimals, [](S s) { return s.requiredOFSSeismic; });
    }
    r.Register("Sliding\nForce", TQ_SOIL_PRESSURE_RESULTANT, [](S s) { return s.SF; });
    r.Register("Resisting\nForce", TQ_SOIL_PRESSURE_RESULTANT, [](S s) { return s.RF; });
    r.Register("Sliding\nF.S.", kThreeDecimals, [](S s) { return s.AFS; });
    r.Register("Sliding\nF.S. Req'd", kThreeDecimals, [](S s) { return s.requiredAFS; });
    r.Register("Sliding\nF.S. Req'd Seismic", kThreeDecimals, [](S s) { return s.requiredAFSSeismic; });
    r.Register("Bearing Pressure\nActual", TQ_SOIL_PRESSURE, [](S s) { return s.maxBearingPressure; });
    r.Register("Bearing Pressure\nAllowable", TQ_SOIL_PRESSURE, [](S s) { return s.allowableBearingPressure; });
    r.Register("Bearing Eccentricity\nActual", TQ_FORCE_ECCENTRICITY,
               [](S s) { return s.bearingResultantEccentricity; });
    r.Register("Bearing Eccentricity\nAllowable", TQ_FORCE_ECCENTRICITY,
               [](S s) { return s.maxBearingResultantEccentricity; });
    if (cantilever) {
        const auto displacement = [](S s) {
            return s.wallTopDisplacement != nullptr ? s.wallTopDisplacement->flexural + s.wallTopDisplacement->rotation
                                                    : 0.0;
        };
        // Four decimals: a displacement of a few mm must not read 0 in metres.
        r.Register("Wall Top Actual\nDeflection", TQ_WALL_DEFLECTION, displacement, 4);
    }
}

void InstallAnalysisResultsFactory()
{
    SetProjectResultsFactory([] { return std::make_unique<CResultsCIP>(); });
}
