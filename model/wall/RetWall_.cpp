#include "model/wall/RetWall_.h"

#include "framework/materials/RebarDropListProvider.h"
#include "model/droplists/InputDropListProviders.h"
#include "model/units/TzqQuantityManager.h"

#include <initializer_list>

namespace {

const char* const kSectionCounts[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
const CTextListDropListProvider kStemSectionCounts(kSectionCounts);

// The layouts with vertical bars, and the toe embedments with toe bars of their own (not the
// stem bars hooked into the toe).
constexpr std::initializer_list<int> kReinforcedLayouts = {LAYOUT_SINGLE_CURTAIN, LAYOUT_CENTERED_CURTAIN,
                                                           LAYOUT_TWO_CURTAINS, LAYOUT_RESTRAINED_SINGLE_CURTAIN};
constexpr std::initializer_list<int> kToeBarsOfTheirOwn = {TOE_BARS_FOOTING_WIDTH, TOE_BARS_SPECIFIED_LD};

} // namespace

CRetWall_::CRetWall_()
{
    BuildPropertyPage(GetTzqQuantityManager());
}

// The two fields of each pair that share a label ("Rebar Fy", "Concrete f'c", "Unit Weight",
// "Embedment Type") keep their registry values apart: the second under a name of its own,
// falling back to the shared name that older stores hold for both.
const CModelDescription& CRetWall_::GetDescription() const
{
    using C = CRetWall_;
    constexpr auto above = ETItemLimit::AboveZero;
    constexpr auto notBelow = ETItemLimit::NotBelowZero;
    static const CModelDescription description =
        CDescriptionBuilder<C>()
            .Double<&C::m_MaxBackfillHeight>("").NoItem().NoRegistry()
            .Text<&C::m_Name>("Name")
                .Help("The name of this wall.  It is useful to give walls meaningful names to distinguish them from other "
                      "stored walls.")
            .Group("General")
            .Double<&C::m_BurialDepth>("Burial Depth").Quantity(TQ_SOIL_DEPTH, above).ValueId(VALUE_BURIAL_DEPTH)
                .Help("The distance from the lower grade surface to the bottom of the footing.")
            .Group("Material")
            .Double<&C::m_FootingFy>("Rebar Fy").Quantity(TQ_MATERIAL_STRESS, above).ValueId(VALUE_FOOTING_FY)
                .Help("The specified yield stress of the reinforcing bars.  This value will also be used for the stem "
                      "unless the option 'Material Properties Different Than Footing' is chosen for the stem.")
            .Double<&C::m_FootingFc>("Concrete f'c").Quantity(TQ_MATERIAL_STRESS, above).ValueId(VALUE_FOOTING_FC)
                .Help("The specified compressive strength of the concrete.  This value will also be used for the stem "
                      "unless the option 'Material Properties Different Than Footing' is chosen for the stem.")
            .Double<&C::m_FootingUnitWeight>("Unit Weight").Quantity(TQ_CONCRETE_UNIT_WEIGHT, above)
                .ValueId(VALUE_FOOTING_UNIT_WEIGHT)
                .Help("The density, or unit weight, of the material (concrete) used to construct the footing.  This value "
                      "will also be used for the stem unless the option 'Material Properties Different Than Footing' is "
                      "chosen for the stem.")
            .Group("Footing Geometry")
            .Double<&C::m_FootingThickness>("Footing Thickness").Quantity(TQ_WALL_FOOTING_THICKNESS, above)
                .ValueId(VALUE_FOOTING_THICKNESS)
                .Help("The thickness of the footing (heel and toe).")
            .Double<&C::m_HeelLength>("Heel Length").Quantity(TQ_FOOTING_WIDTH, notBelow).ValueId(VALUE_HEEL_LENGTH)
                .Help("The length of the heel as measured from the base of the stem.")
            .Double<&C::m_ToeLength>("Toe Length").Quantity(TQ_FOOTING_WIDTH, notBelow).ValueId(VALUE_TOE_LENGTH)
                .Help("The length of the toe as measured from the base of the stem.")
            .Bool<&C::m_LinkFootingBarSpacingToStem>("Link footing bar spacing to stem")
                .ValueId(VALUE_LINK_FOOTING_BAR_SPACING_TO_STEM).Since(2)
                .Help("Choosing this option causes the bar spacing in the footing (for both toe and heel) to be linked to "
                      "that at the base of the stem.  This ensures that the wall does not have mismatched spacings in its "
                      "various components.  With this option selected, the user will no longer be able to edit heel or toe "
                      "bar spacings.  They will change automatically as the bar spacing at the base of the stem changes.")
            .Group("Heel Reinforcement")
            .Bool<&C::m_HasHeelReinforcement>("Has Heel Reinforcement").ValueId(VALUE_HAS_HEEL_REINFORCEMENT)
                .Help("You can uncheck this box to specify that there is no reinforcement for the heel, for example when "
                      "the heel is extremely short.")
            .Enum<&C::m_HeelBarEmbedment>("Embedment Type", GetDropListProvider<CHeelBarEmbedmentDropListProvider>())
                .ValueId(VALUE_HEEL_BAR_EMBEDMENT).ShownWhen<&C::m_HasHeelReinforcement>({TRUE})
                // The product cuts its help texts at 400 characters, mid-word if need be.
                .Help("The manner in which the heel reinforcement is embedded in the rest of the wall.  The bars with "
                      "either extend straight the full width of the footing, extend straight a specified distance past the "
                      "junction with the stem, or will hook downward.  The hook option can be necessary when the toe is "
                      "too short for the heel bars to be developed by extending straight into the toe.  Note that in "
                      "practice, it m")
            .Int<&C::m_HeelBarSize>("Heel Bar Size", &GetRebarDropListProvider())
                .ShownWhen<&C::m_HasHeelReinforcement>({TRUE})
                .Help("The size of the heel reinforcing bars.")
            .Double<&C::m_HeelBarSpacing>("Heel Bar Spacing").Quantity(TQ_BAR_SPACING, above)
                .ValueId(VALUE_HEEL_BAR_SPACING).ShownWhen<&C::m_HasHeelReinforcement>({TRUE})
                .Help("The center to center spacing of the heel reinforcing bars.")
            .Double<&C::m_HeelBarLd>("Heel Bar Ld").Quantity(TQ_BAR_LENGTH, above).ValueId(VALUE_HEEL_BAR_LD)
                .ShownWhen<&C::m_HasHeelReinforcement>({TRUE})
                .ShownWhen<&C::m_HeelBarEmbedment>({HEEL_BARS_SPECIFIED_LD})
                .Help("The distance that the heel bars extend into the footing past the base of the stem (the critical "
                      "section for flexure).")
            .Double<&C::m_HeelBarCover>("Heel Bar Cover").Quantity(TQ_BAR_COVER, above).ValueId(VALUE_HEEL_BAR_COVER)
                .ShownWhen<&C::m_HasHeelReinforcement>({TRUE})
                .Help("The clear cover between the heel bars and the top of the heel.")
            .Group("Toe Reinforcement")
            .Bool<&C::m_HasToeReinforcement>("Has Toe Reinforcement").ValueId(VALUE_HAS_TOE_REINFORCEMENT)
                .Help("You can uncheck this box to specify that there is no reinforcement for the toe, for example when "
                      "the toe is extremely short.")
            .Enum<&C::m_ToeBarEmbedment>("Embedment Type", GetDropListProvider<CToeBarEmbedmentDropListProvider>())
                .ValueId(VALUE_TOE_BAR_EMBEDMENT).ShownWhen<&C::m_HasToeReinforcement>({TRUE})
                .RegistryName("Toe Embedment Type", "Embedment Type")
                // The product cuts its help texts at 400 characters, mid-word if need be.
                .Help("The manner in which the toe reinforcement is embedded in the rest of the wall.  The bars with "
                      "either extend straight the full width of the footing, extend straight a specified distance past the "
                      "junction with the stem, or will hook up to become stem reinforcement.  If the hook option is "
                      "chosen, there will be no separate inputs for specifying the toe bars; they will be consistent with "
                      "the bars at th")
            .Int<&C::m_ToeBarSize>("Toe Bar Size", &GetRebarDropListProvider())
                .ShownWhen<&C::m_HasToeReinforcement>({TRUE}).ShownWhen<&C::m_ToeBarEmbedment>(kToeBarsOfTheirOwn)
                .Help("The size of the toe reinforcing bars.")
            .Double<&C::m_ToeBarSpacing>("Toe Bar Spacing").Quantity(TQ_BAR_SPACING, above)
                .ValueId(VALUE_TOE_BAR_SPACING).ShownWhen<&C::m_HasToeReinforcement>({TRUE})
                .ShownWhen<&C::m_ToeBarEmbedment>(kToeBarsOfTheirOwn)
                .Help("The center to center spacing of the toe reinforcing bars.")
            .Double<&C::m_ToeBarLd>("Toe Bar Ld").Quantity(TQ_BAR_LENGTH, above).ValueId(VALUE_TOE_BAR_LD)
                .ShownWhen<&C::m_HasToeReinforcement>({TRUE}).ShownWhen<&C::m_ToeBarEmbedment>({TOE_BARS_SPECIFIED_LD})
                .Help("The distance that the toe bars extend into the footing past the base of the stem (the critical "
                      "section for flexure).")
            .Double<&C::m_ToeBarCover>("Toe Bar Cover").Quantity(TQ_BAR_COVER, above).ValueId(VALUE_TOE_BAR_COVER)
                .ShownWhen<&C::m_HasToeReinforcement>({TRUE})
                .Help("The clear cover between the toe bars and the bottom of the toe.")
            .Group("Transverse Reinf. (S&T)")
            .Bool<&C::m_HasTransverseBars>("Footing Has Transverse (S&T) Bars").ValueId(VALUE_HAS_TRANSVERSE_BARS)
                .Help("Whether or not the footing has transverse (shrinkage & temperature) reinforcement, top and bottom.")
            .Int<&C::m_TransverseBarSize>("Transverse Bar Size", &GetRebarDropListProvider())
                .ShownWhen<&C::m_HasTransverseBars>({TRUE})
                .Help("The size of the footing transverse (shrinkage & temperature) reinforcing bars.")
            .Double<&C::m_TransverseBarSpacing>("Transverse Bar Spacing").Quantity(TQ_BAR_SPACING, above)
                .ValueId(VALUE_TRANSVERSE_BAR_SPACING).ShownWhen<&C::m_HasTransverseBars>({TRUE})
                .Help("The maximum center to center spacing of the footing transverse (shrinkage & temperature) "
                      "reinforcing bars.  The actual detailed bar spacing may be slightly less, as the program will evenly "
                      "distribute the bars over the footing width.")
            .Group("Key")
            .Bool<&C::m_HasKey>("Has Key").ValueId(VALUE_HAS_KEY)
                .Help("Use this option to indicate that the wall has a shear key in order to help with sliding resistance.")
            .Double<&C::m_KeyDepth>("Key Depth").Quantity(TQ_KEY_DEPTH, above).ValueId(VALUE_KEY_DEPTH)
                .ShownWhen<&C::m_HasKey>({TRUE}).Indented()
                .Help("The depth of the shear key, measured from the bottom of the footing to the bottom of the key.")
            .Double<&C::m_KeyWidth>("Key Width").Quantity(TQ_WALL_FOOTING_THICKNESS, above)
                .ValueId(VALUE_KEY_WIDTH).ShownWhen<&C::m_HasKey>({TRUE}).Indented()
                .Help("The width of the shear key.")
            .Enum<&C::m_KeyPosition>("Key Position", GetDropListProvider<CShearKeyPositionDropListProvider>())
                .ValueId(VALUE_KEY_POSITION).ShownWhen<&C::m_HasKey>({TRUE}).Indented()
                .Help("The position of the shear key beneath the footing.  If 'Encase Bars' is chosen, the key is "
                      "positioned horizontally such that the stem bars will extend down into it, and such that they will "
                      "also tend to reinforce the key.")
            .Double<&C::m_KeyLocation>("Key Location").Quantity(TQ_FOOTING_WIDTH, notBelow)
                .ValueId(VALUE_KEY_LOCATION).ShownWhen<&C::m_HasKey>({TRUE})
                .ShownWhen<&C::m_KeyPosition>({KEY_SPECIFIED}).Indented()
                .Help("The manually specified location of the shear key, measured from the left edge (toe) of the footing "
                      "to the left edge of the key.  This entry is only available if 'Key Position' is set to 'Specified'.")
            .Group("General")
            .Enum<&C::m_StemType>("Stem Type", GetDropListProvider<CStemTypeDropListProvider>())
                .ValueId(VALUE_STEM_TYPE)
                .Help("Whether the stem will be composed of multiple pieces of differing thicknesses.")
            .Double<&C::m_Height>("Height").Quantity(TQ_WALL_HEIGHT, notBelow).ValueId(VALUE_HEIGHT)
                .ShownWhen<&C::m_StemType>({STEM_SINGLE})
                .Help("This governs the height of the stem, measured from either the footing bottom, footing top, the "
                      "backfill surface, depending on the setting of the 'Measured From' field.")
            .Enum<&C::m_HeightMeasuredFrom>("Measured From", GetDropListProvider<CStemHeightMeasurementTypeDropListProvider>())
                .ValueId(VALUE_HEIGHT_MEASURED_FROM).ShownWhen<&C::m_StemType>({STEM_SINGLE}).Indented()
                .Help("Specifies how the stem height will be specified.  The 'Backfill Surface' option will cause the same "
                      "behavior used in Zentrova 1.5, where the stem height is always set relative to the backfill depth.")
            .Bool<&C::m_BarsDevelopedAtTop>("Bars Developed @ Top").ValueId(VALUE_BARS_DEVELOPED_AT_TOP)
                // The product cuts its help texts at 400 characters, mid-word if need be.
                .Help("By checking this option you indicate that the bars that extend to the top of the stem are developed "
                      "by some external means that is not directly specified in the program.  This is necessary when there "
                      "is an eccentric axial load applied to the top of the stem, since there will in that case be a "
                      "moment at the top of the stem.  Without development of the bars at the top, there would be no "
                      "moment capac")
            .Bool<&C::m_HasLateralSupport>("Has Lateral Support (Restrained Wall)").ValueId(VALUE_HAS_LATERAL_SUPPORT)
                .Help("This option allows you to specify a lateral support on the stem.  This is frequently used to model "
                      "the 'basement wall' or 'restrained wall' condition.  Choosing this option changes the available "
                      "inputs for reinforcement, since the different applied moment caused by the support will require "
                      "reinforcement at different locations.")
            .Double<&C::m_SupportTopOffset>("Support Top Offset").Quantity(TQ_WALL_HEIGHT, notBelow)
                .ValueId(VALUE_SUPPORT_TOP_OFFSET).ShownWhen<&C::m_HasLateralSupport>({TRUE}).Indented()
                .Help("Specifies the position of the lateral support, as measured from the top of the wall.  Leave this "
                      "value at zero to have the support at the top.")
            .Bool<&C::m_StemBaseIsPinned>("Stem Base Is Pinned").ValueId(VALUE_STEM_BASE_IS_PINNED)
                .ShownWhen<&C::m_HasLateralSupport>({TRUE})
                .Indented()
                .Help("When there is a lateral support, you have the option of treating the stem-footing connection as "
                      "pinned.")
            .Bool<&C::m_StemMaterialDifferent>("Material Properties Different Than Footing")
                .ValueId(VALUE_STEM_MATERIAL_DIFFERENT)
                .Help("Check this box to enter different concrete material properties for the stem than for the footing.  "
                      "If this box is not checked, the properties entered for the footing will also be used for the stem.")
            .Double<&C::m_StemFy>("Rebar Fy").Quantity(TQ_MATERIAL_STRESS, above).ValueId(VALUE_STEM_FY)
                .ShownWhen<&C::m_StemMaterialDifferent>({TRUE}).Indented().RegistryName("Stem Rebar Fy", "Rebar Fy")
                .Help("The specified yield stress of the reinforcing bars in the stem.")
            .Double<&C::m_StemFc>("Concrete f'c").Quantity(TQ_MATERIAL_STRESS, above).ValueId(VALUE_STEM_FC)
                .ShownWhen<&C::m_StemMaterialDifferent>({TRUE}).Indented()
                .RegistryName("Stem Concrete f'c", "Concrete f'c")
                .Help("The specified compressive strength of the concrete in the stem.")
            .Double<&C::m_StemUnitWeight>("Unit Weight").Quantity(TQ_CONCRETE_UNIT_WEIGHT, above)
                .ValueId(VALUE_STEM_UNIT_WEIGHT).ShownWhen<&C::m_StemMaterialDifferent>({TRUE}).Indented()
                .RegistryName("Stem Unit Weight", "Unit Weight")
                .Help("The density, or unit weight, of the material (reinforced concrete/masonry) used to construct the "
                      "stem.")
            .Group("Geometry").ShownWhen<&C::m_StemType>({STEM_SINGLE})
            .Double<&C::m_StemTopThickness>("Stem Top Thickness").Quantity(TQ_WALL_FOOTING_THICKNESS, above)
                .ValueId(VALUE_STEM_TOP_THICKNESS)
                .Help("The thickness of the stem at its top.  If the wall is not tapered, this will be the constant "
                      "thickness from top to bottom.")
            .Bool<&C::m_Tapered>("Tapered").ValueId(VALUE_TAPERED)
                .Help("Check this box to taper the stem.")
            .Double<&C::m_ExtraThicknessAtToe>("Extra Thickness @ Toe").Quantity(TQ_WALL_FOOTING_THICKNESS, notBelow)
                .ValueId(VALUE_EXTRA_THICKNESS_AT_TOE).ShownWhen<&C::m_Tapered>({TRUE}).Indented()
                .Help("The amount by which the bottom of the stem is thicker than the top on the toe side.  This will be "
                      "zero if the stem is not tapered on the toe side.")
            .Double<&C::m_ExtraThicknessAtHeel>("Extra Thickness @ Heel").Quantity(TQ_WALL_FOOTING_THICKNESS, notBelow)
                .ValueId(VALUE_EXTRA_THICKNESS_AT_HEEL).ShownWhen<&C::m_Tapered>({TRUE}).Indented()
                .Help("The amount by which the bottom of the stem is thicker than the top on the heel side.  This will be "
                      "zero if the stem is not tapered on the heel side.")
            .Group("Reinforcement (Flexural)").ShownWhen<&C::m_StemType>({STEM_SINGLE})
            .Enum<&C::m_ReinforcementLayout>("Reinforcement Layout", GetDropListProvider<CStemReinforcementLayoutDropListProvider>())
                .ValueId(VALUE_REINFORCEMENT_LAYOUT)
                .Help("This setting determines whether there will be one or two curtains of reinforcement in the stem, and "
                      "the position for cases where there is just one curtain.")
            .Int<&C::m_VerticalBarSize>("Vertical Bar Size", &GetRebarDropListProvider())
                .ShownWhen<&C::m_ReinforcementLayout>(kReinforcedLayouts)
                .Help("The size of the main vertical reinforcing bars.")
            .Double<&C::m_VerticalBarSpacing>("Vertical Bar Spacing").Quantity(TQ_BAR_SPACING, above)
                .ValueId(VALUE_VERTICAL_BAR_SPACING).ShownWhen<&C::m_ReinforcementLayout>(kReinforcedLayouts)
                .Help("The center to center spacing of the vertical reinforcing bars.")
            .Enum<&C::m_VerticalBarEmbedment>("Vertical Bar Embedment", GetDropListProvider<CStemBarEmbedmentDropListProvider>())
                .ValueId(VALUE_VERTICAL_BAR_EMBEDMENT).ShownWhen<&C::m_ReinforcementLayout>(kReinforcedLayouts)
                .Help("The manner in which the stem reinforcement is embedded in the footing.  The bars can either extend "
                      "straight down into the footing (and possibly into the shear key, if there is one), or hook into the "
                      "heel, or hook into the toe, in which case they also serve as toe reinforcement.")
            .Double<&C::m_VerticalBarLd>("Vertical Bar Ld").Quantity(TQ_BAR_LENGTH, notBelow)
                .ValueId(VALUE_VERTICAL_BAR_LD).ShownWhen<&C::m_VerticalBarEmbedment>({STEM_BARS_STRAIGHT})
                .ShownWhen<&C::m_ReinforcementLayout>(kReinforcedLayouts).Indented()
                .Help("The distance the main vertical bars in the stem extend into the footing (when they aren't hooked).")
            .Bool<&C::m_CutOffAlternateBars>("Cut Off Alternate Bars").ValueId(VALUE_CUT_OFF_ALTERNATE_BARS)
                .ShownWhen<&C::m_ReinforcementLayout>(kReinforcedLayouts)
                .Help("Choose this option to specify that every other bar is cut off and hence does not extend all the way "
                      "to the top of the stem.  If the lapped bar option is also chosen, this means that the (alternate) "
                      "cutoff bars will not be lapped but will consist of the dowels extending up to the cutoff point.")
            .Double<&C::m_CutoffLength>("Cutoff Length").Quantity(TQ_BAR_LENGTH, notBelow)
                .ValueId(VALUE_CUTOFF_LENGTH).ShownWhen<&C::m_CutOffAlternateBars>({TRUE})
                .ShownWhen<&C::m_ReinforcementLayout>(kReinforcedLayouts).Indented()
                .Help("The distance from the base of the stem to the cutoff point for the cutoff bars.")
            .Bool<&C::m_LapWithDowels>("Lap With Dowels").ValueId(VALUE_LAP_WITH_DOWELS)
                .ShownWhen<&C::m_ReinforcementLayout>(kReinforcedLayouts)
                .Help("Use this option to have the stem dowels lapped with other bars at the base of the stem.  This might "
                      "be every bar or every other bar depending on whether the 'cut off alternate bars' option is chosen.")
            .Double<&C::m_LapLength>("Lap Length").Quantity(TQ_BAR_LENGTH, above).ValueId(VALUE_LAP_LENGTH)
                .ShownWhen<&C::m_LapWithDowels>({TRUE}).ShownWhen<&C::m_ReinforcementLayout>(kReinforcedLayouts)
                .Indented()
                .Help("The distance over which the bars are lapped.  This is measured starting at the base of the stem.")
            .Int<&C::m_DowelBarSize>("Dowel Bar Size", &GetRebarDropListProvider())
                .ShownWhen<&C::m_LapWithDowels>({TRUE}).ShownWhen<&C::m_ReinforcementLayout>(kReinforcedLayouts)
                .Indented()
                .Help("The size of the dowels that lap with the main vertical reinforcing bars.")
            .Double<&C::m_CoverBackfillSide>("Cover (backfill side)").Quantity(TQ_BAR_COVER, above)
                .ValueId(VALUE_COVER_BACKFILL_SIDE)
                .ShownWhen<&C::m_ReinforcementLayout>({LAYOUT_SINGLE_CURTAIN, LAYOUT_TWO_CURTAINS})
                .Help("The clear cover between the stem bars and the outer surface of the stem on the backfill side.")
            .Double<&C::m_CoverToeSide>("Cover (toe side)").Quantity(TQ_BAR_COVER, above).ValueId(VALUE_COVER_TOE_SIDE)
                .ShownWhen<&C::m_ReinforcementLayout>({LAYOUT_TWO_CURTAINS, LAYOUT_RESTRAINED_SINGLE_CURTAIN})
                .Help("The clear cover between the stem bars and the outer surface of the stem on the toe side (side "
                      "opposite the backfill).")
            .Int<&C::m_SecondLayerBarSize>("2nd Layer Bar Size", &GetRebarDropListProvider())
                .ShownWhen<&C::m_ReinforcementLayout>({LAYOUT_TWO_CURTAINS})
                .Help("The size of the vertical reinforcing bars in the second layer.  The second layer is the one near "
                      "the face of the wall furthest from the backfill (on the 'toe side').")
            .Double<&C::m_SecondLayerBarSpacing>("2nd Layer Bar Spacing").Quantity(TQ_BAR_SPACING, above)
                .ValueId(VALUE_SECOND_LAYER_BAR_SPACING).ShownWhen<&C::m_ReinforcementLayout>({LAYOUT_TWO_CURTAINS})
                .Help("The center to center spacing of the vertical reinforcing bars in the second layer.")
            .Enum<&C::m_SecondLayerBarEmbedment>("2nd Layer Bar Embedment", GetDropListProvider<CStemBarEmbedmentDropListProvider>())
                .ValueId(VALUE_SECOND_LAYER_BAR_EMBEDMENT).ShownWhen<&C::m_ReinforcementLayout>({LAYOUT_TWO_CURTAINS})
                .Help("The manner in which the 2nd layer stem reinforcement is embedded in the footing.  The bars can "
                      "either extend straight down into the footing (and possibly into the shear key, if there is one), or "
                      "hook into the heel, or hook into the toe.")
            .Double<&C::m_SecondLayerBarLd>("2nd Layer Bar Ld").Quantity(TQ_BAR_LENGTH, above).StoresZero()
                .ValueId(VALUE_SECOND_LAYER_BAR_LD).ShownWhen<&C::m_ReinforcementLayout>({LAYOUT_TWO_CURTAINS})
                .ShownWhen<&C::m_SecondLayerBarEmbedment>({STEM_BARS_STRAIGHT})
                .Indented()
                .Help("The distance the 2nd layer vertical bars in the stem extend into the footing (when they aren't "
                      "hooked).  It is conceivable that this value will often be left at zero, since most loading "
                      "configurations will not require positive moment capacity at the stem base.")
            .Group("Reinforcement (S&T)").ShownWhen<&C::m_ReinforcementLayout>(kReinforcedLayouts)
            .Bool<&C::m_HasHorizontalBars>("Has Horizontal (S&T) Bars").ValueId(VALUE_HAS_HORIZONTAL_BARS)
                .Help("Whether or not the stem has horizontal (shrinkage & temperature) reinforcement.")
            .Int<&C::m_HorizontalBarSize>("Horizontal Bar Size", &GetRebarDropListProvider())
                .ShownWhen<&C::m_HasHorizontalBars>({TRUE})
                .Help("The size of the stem horizontal (shrinkage & temperature) reinforcing bars.")
            .Double<&C::m_HorizontalBarSpacing>("Horizontal Bar Spacing").Quantity(TQ_BAR_SPACING, above)
                .ValueId(VALUE_HORIZONTAL_BAR_SPACING).ShownWhen<&C::m_HasHorizontalBars>({TRUE})
                .Help("The center to center spacing of the stem horizontal (shrinkage & temperature) reinforcing bars.")
            .Bool<&C::m_SameForBothLayers>("Same For Both Layers").ValueId(VALUE_SAME_FOR_BOTH_LAYERS)
                .ShownWhen<&C::m_HasHorizontalBars>({TRUE})
                .ShownWhen<&C::m_ReinforcementLayout>({LAYOUT_TWO_CURTAINS})
                .Help("Whether or not the size and spacing of the horizontal reinforcement in the stem is the same for "
                      "both layers of bars.  De-select this option to specify separate bar size & spacing for the 2nd "
                      "layer.")
            .Int<&C::m_SecondLayerHorzBarSize>("2nd Layer Horz Bar Size", &GetRebarDropListProvider())
                .ShownWhen<&C::m_HasHorizontalBars>({TRUE}).ShownWhen<&C::m_ReinforcementLayout>({LAYOUT_TWO_CURTAINS})
                .ShownWhen<&C::m_SameForBothLayers>({FALSE})
                .Help("The size of the stem horizontal (shrinkage & temperature) reinforcing bars in the second layer.")
            .Double<&C::m_SecondLayerHorzBarSpacing>("2nd Layer Horz Bar Spacing").Quantity(TQ_BAR_SPACING, above)
                .ValueId(VALUE_SECOND_LAYER_HORZ_BAR_SPACING).ShownWhen<&C::m_HasHorizontalBars>({TRUE})
                .ShownWhen<&C::m_ReinforcementLayout>({LAYOUT_TWO_CURTAINS})
                .ShownWhen<&C::m_SameForBothLayers>({FALSE})
                .Help("The center to center spacing of the stem horizontal (shrinkage & temperature) reinforcing bars in "
                      "the second layer.")
            .Group("Sections").ShownWhen<&C::m_StemType>({STEM_MULTI_SECTION})
            .Int<&C::m_NumberOfStemSections>("Number of Stem Sections", &kStemSectionCounts)
                .Help("Specify the number of sections that make up the stem.  Each section may have its own thickness and "
                      "reinforcement.")
            .Object<&C::m_StemSections>()
            .Build();
    return description;
}
