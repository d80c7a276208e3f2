#include "model/project/DesignCommands.h"

#include "framework/concrete/ConcMember.h"
#include "framework/concrete/ConcSection.h"
#include "model/preferences/WallDesignPreferences.h"
#include "model/project/TzqProjectCIP.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Variables of the heel and toe design equations.
constexpr int kFootingMomentStrength = 35;
constexpr int kFootingFactoredMoment = 36;
constexpr int kFootingProvidedSteel = 81;
constexpr int kFootingRequiredMinSteel = 82;
constexpr int kFootingRequiredDevelopment = 112;

constexpr int kToeMomentCheck = 101;
constexpr int kHeelMomentCheck = 201;

// The spacing bars are reset to before they are sized.
constexpr double kResetBarSpacing = 18.0;
// Asked on top of the current area, so that the next larger bars are chosen.
constexpr double kAreaStep = 1e-5;
// Above this top thickness the stem gets two curtains.
constexpr double kTwoCurtainThickness = 10.0;

const char* const kFootingFlexureNote =
    "Note:  The heel and/or toe could not be reinforced enough to satisfy flexure. \n"
    "This usually means that the footing thickness needs to be increased.";
const char* const kMultiSectionQuestion =
    "The wall currently has a multi-piece stem.  The auto-design feature will only \n"
    "size bars for a normal stem and will switch to that type before continuing.  Are \n"
    "you sure you want to proceed?";
const char* const kStemFlexureNote = "Note:  The stem could not be reinforced enough to satisfy flexure. \n"
                                     "This usually means that the stem thickness needs to be increased.";
const char* const kStemMinSteelNote = "Note:  The stem could not be reinforced enough to satisfy minimum steel. \n"
                                      "This may mean that the stem thickness needs to be decreased.";
const char* const kHeelHookNote =
    "Note:  Heel bar development is insufficient even with hook.  You must \n"
    "manually try to achieve development, for example by increasing toe length \n"
    "or stem base thickness, or by decreasing bar size.";
const char* const kSpliceRefusedNote = "At least one splice was not lengthened because the required\n"
                                       "lap distance was so long that the bars would extend out of\n"
                                       "the wall.  You may need to go to a smaller bar size, since\n"
                                       "splice length is a function of bar diameter.";

double StemBarAreaPerLength(int barSize, double spacing)
{
    return spacing > 0.0 ? GetRebarSize(barSize).GetArea() / spacing : 0.0;
}

// The permitted bars of the next larger area per length than the current, stored through the
// wall's change path; FALSE when there are none.
bool IncreaseBars(CRetWall& wall, int& size, int sizeItem, double& spacing, int spacingItem, double currentArea)
{
    ETRebarSize chosenSize = 0;
    double chosenSpacing = 0.0;
    if (!GetWallDesignPreferences().m_RebarPreferences.SelectBarSizeAndSpacing(currentArea + kAreaStep, chosenSize,
                                                                               chosenSpacing))
        return false;
    size = chosenSize;
    wall.HandlePropertyChange(sizeItem);
    spacing = chosenSpacing;
    wall.HandlePropertyChange(spacingItem);
    return true;
}

void ResetBars(CRetWall& wall, int& size, int sizeItem, double& spacing, int spacingItem)
{
    size = 0;
    wall.HandlePropertyChange(sizeItem);
    spacing = kResetBarSpacing;
    wall.HandlePropertyChange(spacingItem);
}

// The first strength result of the largest ratio of the check above 0; NULL without one.
const CProjectStrengthResults* FindGoverningFooting(const CProjectResults& results, bool heel)
{
    const CProjectStrengthResults* governing = nullptr;
    double largest = 0.0;
    for (int i = 0; i < results.GetStrengthResultsCount(); ++i) {
        const CProjectStrengthResults* strength = results.GetStrengthResults(i);
        if (strength == nullptr)
            continue;
        const double ratio = heel ? strength->GetHeelResults().GetCheckRatio(kHeelMomentCheck)
                                  : strength->GetToeResults().GetCheckRatio(kToeMomentCheck);
        if (ratio > largest) {
            largest = ratio;
            governing = strength;
        }
    }
    return governing;
}

bool FootingFails(const CProjectFootingResults& footing)
{
    return footing.GetDesignValue(kFootingFactoredMoment) > footing.GetDesignValue(kFootingMomentStrength) ||
           footing.GetDesignValue(kFootingRequiredMinSteel) > footing.GetDesignValue(kFootingProvidedSteel);
}

// Raises the heel or toe bars until the footing passes; TRUE when it could not be made to.
// Toe bars that are the stem bars hooked into the toe do not change the toe's steel: one
// pass, then the toe counts as failed.
bool SizeFootingBars(CRetWall& wall, const CUserInputsCIP& inputs, const CProjectResults* results, bool heel)
{
    if (results == nullptr)
        return false;
    const CProjectStrengthResults* governing = FindGoverningFooting(*results, heel);
    if (governing == nullptr)
        return false;
    for (;;) {
        const std::unique_ptr<CProjectFootingResults> footing =
            heel ? results->CalculateHeel(inputs, *governing) : results->CalculateToe(inputs, *governing);
        if (footing == nullptr)
            return true;
        if (!FootingFails(*footing))
            return false;
        const bool toeIsStemBars = !heel && wall.m_ToeBarEmbedment == TOE_BARS_HOOK_INTO_STEM;
        const bool increased =
            heel ? IncreaseBars(wall, wall.m_HeelBarSize, CRetWall::ITEM_HEEL_BAR_SIZE, wall.m_HeelBarSpacing,
                                CRetWall::ITEM_HEEL_BAR_SPACING, wall.GetValue(CRetWall::VALUE_HEEL_STEEL_AREA))
                 : IncreaseBars(wall, wall.m_ToeBarSize, CRetWall::ITEM_TOE_BAR_SIZE, wall.m_ToeBarSpacing,
                                CRetWall::ITEM_TOE_BAR_SPACING, wall.GetValue(CRetWall::VALUE_TOE_STEEL_AREA));
        if (!increased || toeIsStemBars)
            return true;
    }
}

bool HasReverseBending(const CProjectResults& results)
{
    for (int i = 0; i < results.GetStrengthResultsCount(); ++i) {
        const CProjectStrengthResults* strength = results.GetStrengthResults(i);
        if (strength != nullptr && strength->GetStemResults().GetMaximumMoment() > 0.0)
            return true;
    }
    return false;
}

// The second layer carries the positive bending of two curtains; the vertical bars all else.
bool IncreaseStemBars(CRetWall& wall, bool secondary)
{
    if (secondary && wall.m_ReinforcementLayout == LAYOUT_TWO_CURTAINS)
        return IncreaseBars(wall, wall.m_SecondLayerBarSize, CRetWall::ITEM_SECOND_LAYER_BAR_SIZE,
                            wall.m_SecondLayerBarSpacing, CRetWall::ITEM_SECOND_LAYER_BAR_SPACING,
                            StemBarAreaPerLength(wall.m_SecondLayerBarSize, wall.m_SecondLayerBarSpacing));
    return IncreaseBars(wall, wall.m_VerticalBarSize, CRetWall::ITEM_VERTICAL_BAR_SIZE, wall.m_VerticalBarSpacing,
                        CRetWall::ITEM_VERTICAL_BAR_SPACING,
                        StemBarAreaPerLength(wall.m_VerticalBarSize, wall.m_VerticalBarSpacing));
}

enum class EStemFailure { none, flexure, minimumSteel };

EStemFailure SizeStemBars(CRetWall& wall, const CUserInputsCIP& inputs, const CProjectResults& results,
                          const CProjectStemResults& momentGoverning, const CProjectStemResults* minSteelGoverning,
                          bool reverseBending)
{
    for (;;) {
        const TStemFlexureDemands flexure = results.CalculateStemFlexure(inputs, momentGoverning);
        bool increased = false;
        if (flexure.negative.IsExceeded()) {
            if (!IncreaseStemBars(wall, false))
                return EStemFailure::flexure;
            increased = true;
        }
        if (reverseBending && flexure.positive.IsExceeded()) {
            if (!IncreaseStemBars(wall, true))
                return EStemFailure::flexure;
            increased = true;
        }
        if (minSteelGoverning != nullptr && results.CalculateStemMinSteel(inputs, *minSteelGoverning).IsExceeded()) {
            if (!IncreaseStemBars(wall, false))
                return EStemFailure::minimumSteel;
            increased = true;
        }
        if (!increased)
            return EStemFailure::none;
    }
}

void ShowNote(const char* text, UINT type = MB_OK)
{
    AfxMessageBox(text, type);
}

// NULL without results or strength results.
const CProjectStrengthResults* FirstStrengthResults(const CProjectResults* results)
{
    if (results == nullptr || results->GetStrengthResultsCount() == 0)
        return nullptr;
    return results->GetStrengthResults(0);
}

// Whether the alternate bars cut off at the height must reach higher under these results.
bool CutoffNeedsExtension(const CProjectStemResults& stem, const NSConcrete::CConcMember& member, double height,
                          double barDiameter)
{
    const double demand = -stem.GetMomentNearest(height);
    const double capacity = stem.GetMomentCapacityAt(height, false);
    if (demand > capacity)
        return true;
    // The cut bars reach past the height where the remaining bars suffice.
    double sufficient = 0.0;
    if (stem.FindHeightForMoment(-capacity, &sufficient)) {
        const std::unique_ptr<NSConcrete::CConcSection> section =
            member.CreateSectionAt(height, TRUE, NSConcrete::JOINT_LOWER_PIECE, nullptr, nullptr);
        const double depth = section != nullptr ? section->GetEffectiveDepth(FALSE) : 0.0;
        const double reach = height - sufficient;
        if (reach < 12.0 * barDiameter || reach < depth)
            return true;
    }
    const double shear = stem.GetShearNearest(height);
    return std::fabs(shear) > 2.0 / 3.0 * stem.GetShearCapacityAt(height, shear >= 0.0);
}

} // namespace

bool ChooseFootingReinforcement(CRetWall& wall, CTzqProjectCIP& project)
{
    CSuppressedCalculation suppressed(project);
    ResetBars(wall, wall.m_HeelBarSize, CRetWall::ITEM_HEEL_BAR_SIZE, wall.m_HeelBarSpacing,
              CRetWall::ITEM_HEEL_BAR_SPACING);
    ResetBars(wall, wall.m_ToeBarSize, CRetWall::ITEM_TOE_BAR_SIZE, wall.m_ToeBarSpacing,
              CRetWall::ITEM_TOE_BAR_SPACING);
    const CUserInputsCIP& inputs = project.GetInputs();
    const bool heelFailed = SizeFootingBars(wall, inputs, project.GetResults(), true);
    const bool toeFailed = SizeFootingBars(wall, inputs, project.GetResults(), false);
    if (heelFailed || toeFailed)
        ShowNote(kFootingFlexureNote);
    return true;
}

ETStemDesignAnswer ChooseStemReinforcement(CRetWall& wall, CTzqProjectCIP& project)
{
    if (wall.IsMultiSection()) {
        if (AfxMessageBox(kMultiSectionQuestion, MB_YESNO) != IDYES)
            return STEM_DESIGN_DECLINED;
        wall.m_StemType = STEM_SINGLE;
        wall.HandlePropertyChange(CRetWall::ITEM_STEM_TYPE);
    }
    const CProjectResults* results = project.GetResults();
    if (results == nullptr)
        return STEM_DESIGN_DONE;
    CSuppressedCalculation suppressed(project);
    const bool reverseBending = HasReverseBending(*results);
    if (wall.GetEffectiveStemTopThickness() > kTwoCurtainThickness)
        wall.m_ReinforcementLayout = LAYOUT_TWO_CURTAINS;
    else
        wall.m_ReinforcementLayout = reverseBending ? LAYOUT_CENTERED_CURTAIN : LAYOUT_SINGLE_CURTAIN;
    wall.HandlePropertyChange(CRetWall::ITEM_REINFORCEMENT_LAYOUT);
    ResetBars(wall, wall.m_VerticalBarSize, CRetWall::ITEM_VERTICAL_BAR_SIZE, wall.m_VerticalBarSpacing,
              CRetWall::ITEM_VERTICAL_BAR_SPACING);
    if (wall.m_ReinforcementLayout == LAYOUT_TWO_CURTAINS)
        ResetBars(wall, wall.m_SecondLayerBarSize, CRetWall::ITEM_SECOND_LAYER_BAR_SIZE, wall.m_SecondLayerBarSpacing,
                  CRetWall::ITEM_SECOND_LAYER_BAR_SPACING);

    EStemFailure failure = EStemFailure::none;
    if (const CProjectStemResults* momentGoverning = results->FindGoverningMomentResults()) {
        failure = SizeStemBars(wall, project.GetInputs(), *results, *momentGoverning,
                               results->FindGoverningMinSteelResults(), reverseBending);
        if (wall.m_LapWithDowels) {
            wall.m_DowelBarSize = wall.m_VerticalBarSize;
            wall.HandlePropertyChange(CRetWall::ITEM_DOWEL_BAR_SIZE);
        }
    }
    if (failure == EStemFailure::flexure)
        ShowNote(kStemFlexureNote);
    else if (failure == EStemFailure::minimumSteel)
        ShowNote(kStemMinSteelNote);
    return STEM_DESIGN_DONE;
}

bool SetAllEmbedmentLengths(CTzqProjectCIP& project)
{
    const CProjectStrengthResults* first = FirstStrengthResults(project.GetResults());
    if (first == nullptr)
        return false;
    CSuppressedCalculation suppressed(project);
    CRetWall& wall = project.GetInputs().m_Wall;
    bool changed = false;

    const double stemRequired = first->GetStemResults().GetRequiredBaseDevelopment();
    const bool straight = wall.GetEffectiveVerticalBarEmbedment() == STEM_BARS_STRAIGHT;
    // Straight bars of a stem of sections run into the footing by the bottom section's own length.
    CStemPiece* bottomSection = wall.IsMultiSection() ? wall.GetStemPiece(0) : nullptr;
    double& straightLength = bottomSection != nullptr ? bottomSection->m_EmbedmentBelow : wall.m_VerticalBarLd;
    const double stemAvailable = straight ? straightLength : wall.m_FootingThickness - wall.m_ToeBarCover;
    if (stemRequired > stemAvailable) {
        if (straight) {
            straightLength = std::ceil(stemRequired);
            if (bottomSection != nullptr)
                bottomSection->HandlePropertyChange(CStemPiece::ITEM_EMBEDMENT_BELOW);
            else
                wall.HandlePropertyChange(CRetWall::ITEM_VERTICAL_BAR_LD);
        } else {
            wall.m_FootingThickness = std::ceil(wall.m_FootingThickness + stemRequired - stemAvailable);
            wall.HandlePropertyChange(CRetWall::ITEM_FOOTING_THICKNESS);
        }
        changed = true;
    }

    const double heelRequired = first->GetHeelResults().GetDesignValue(kFootingRequiredDevelopment);
    if (heelRequired > wall.GetValue(CRetWall::VALUE_HEEL_AVAILABLE_DEVELOPMENT)) {
        if (wall.m_HeelBarEmbedment == HEEL_BARS_SPECIFIED_LD) {
            wall.m_HeelBarLd = std::ceil(heelRequired);
            wall.HandlePropertyChange(CRetWall::ITEM_HEEL_BAR_LD);
        } else if (wall.m_HeelBarEmbedment == HEEL_BARS_FOOTING_WIDTH) {
            wall.m_HeelBarEmbedment = HEEL_BARS_HOOK_DOWN;
            wall.HandlePropertyChange(CRetWall::ITEM_HEEL_BAR_EMBEDMENT);
        } else {
            ShowNote(kHeelHookNote);
        }
        changed = true;
    }

    const double toeRequired = first->GetToeResults().GetDesignValue(kFootingRequiredDevelopment);
    if (toeRequired > wall.GetValue(CRetWall::VALUE_TOE_AVAILABLE_DEVELOPMENT)) {
        if (wall.m_ToeBarEmbedment == TOE_BARS_SPECIFIED_LD) {
            wall.m_ToeBarLd = std::ceil(toeRequired);
            wall.HandlePropertyChange(CRetWall::ITEM_TOE_BAR_LD);
        } else {
            wall.m_ToeBarEmbedment =
                wall.m_ToeBarEmbedment == TOE_BARS_FOOTING_WIDTH ? TOE_BARS_HOOK_INTO_STEM : TOE_BARS_FOOTING_WIDTH;
            wall.HandlePropertyChange(CRetWall::ITEM_TOE_BAR_EMBEDMENT);
        }
        changed = true;
    }
    return changed;
}

bool SetAllLapSpliceLengths(CTzqProjectCIP& project)
{
    const CProjectStrengthResults* first = FirstStrengthResults(project.GetResults());
    if (first == nullptr)
        return false;
    CSuppressedCalculation suppressed(project);
    CRetWall& wall = project.GetInputs().m_Wall;
    const bool single = !wall.IsMultiSection();
    bool changed = false;
    if (single && !wall.m_LapWithDowels) {
        wall.m_LapWithDowels = TRUE;
        wall.HandlePropertyChange(CRetWall::ITEM_LAP_WITH_DOWELS);
        wall.m_LapLength = 1.0;
        wall.HandlePropertyChange(CRetWall::ITEM_LAP_LENGTH);
        changed = true;
    }

    const CProjectStemResults& stem = first->GetStemResults();
    const int splices = single ? 1 : wall.GetStemSectionCount() - 1;
    bool refused = false;
    for (int i = 0; i < splices; ++i) {
        double current = wall.m_LapLength;
        if (!single) {
            const CStemPiece* lower = wall.GetStemPiece(i);
            const CStemPiece* upper = wall.GetStemPiece(i + 1);
            current = lower != nullptr && upper != nullptr ? lower->m_EmbedmentAbove + upper->m_EmbedmentBelow : 0.0;
        }
        const double required = i < stem.GetSpliceRequirementCount() ? stem.GetRequiredSpliceLength(i) : -1.0;
        if (required > 0.0 && required > current) {
            changed = true;
            if (!wall.SetSpliceLength(i, required))
                refused = true;
        }
    }
    if (refused)
        ShowNote(kSpliceRefusedNote, MB_OK | MB_ICONINFORMATION);
    return changed;
}

bool SetBarCutoffLengths(CRetWall& wall, CTzqProjectCIP& project)
{
    const CProjectResults* results = project.GetResults();
    if (results == nullptr)
        return false;
    CSuppressedCalculation suppressed(project);
    bool changed = false;
    if (!wall.m_CutOffAlternateBars) {
        if (wall.IsMultiSection())
            return false;
        wall.m_CutOffAlternateBars = TRUE;
        wall.HandlePropertyChange(CRetWall::ITEM_CUT_OFF_ALTERNATE_BARS);
        wall.m_CutoffLength = 1.0;
        wall.HandlePropertyChange(CRetWall::ITEM_CUTOFF_LENGTH);
        changed = true;
    }
    const std::unique_ptr<NSConcrete::CConcMember> member = wall.CreateStemConcreteMember();
    if (member == nullptr)
        return false;
    const double barDiameter = GetRebarSize(wall.m_VerticalBarSize).GetDiameter();
    const double stemHeight = wall.GetStemHeight();
    for (int i = 0; i < results->GetStrengthResultsCount(); ++i) {
        const CProjectStrengthResults* strength = results->GetStrengthResults(i);
        if (strength == nullptr)
            continue;
        while (CutoffNeedsExtension(strength->GetStemResults(), *member, wall.m_CutoffLength, barDiameter)) {
            changed = true;
            const double raised = std::ceil(wall.m_CutoffLength + 1.0);
            wall.m_CutoffLength = std::min(raised, stemHeight);
            wall.HandlePropertyChange(CRetWall::ITEM_CUTOFF_LENGTH);
            if (raised > stemHeight)
                break;
        }
    }
    return changed;
}
