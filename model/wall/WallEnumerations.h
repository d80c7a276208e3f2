/*
 * Int-backed enums with explicit numbers name the choices that model fields hold as plain ints, so
 * renumbering a value would change what stored data means.
 */
#pragma once
// The wall's enumerated choices, as stored.

enum ETHeelBarEmbedment : int { HEEL_BARS_FOOTING_WIDTH = 0, HEEL_BARS_SPECIFIED_LD = 1, HEEL_BARS_HOOK_DOWN = 2 };
enum ETToeBarEmbedment : int { TOE_BARS_FOOTING_WIDTH = 0, TOE_BARS_SPECIFIED_LD = 1, TOE_BARS_HOOK_INTO_STEM = 2 };
enum ETShearKeyPosition : int { KEY_HEEL_END = 0, KEY_TOE_END = 1, KEY_UNDER_STEM = 2, KEY_ENCASE_BARS = 3, KEY_SPECIFIED = 4 };
enum ETStemType : int { STEM_SINGLE = 0, STEM_MULTI_SECTION = 1 };
enum ETStemHeightMeasurementType : int { HEIGHT_FROM_BACKFILL = 0, HEIGHT_FROM_FOOTING_BOTTOM = 1, HEIGHT_FROM_FOOTING_TOP = 2 };
enum ETStemReinforcementLayout : int {
    LAYOUT_SINGLE_CURTAIN = 0,
    LAYOUT_CENTERED_CURTAIN = 1,
    LAYOUT_TWO_CURTAINS = 2,
    LAYOUT_UNREINFORCED = 3,
    LAYOUT_RESTRAINED_SINGLE_CURTAIN = 4, // at the toe-side face of a wall with lateral support
};
// A stem section's GetBarEnd honours the two hook values just for the bottom section; for other
// sections, or other values, the bars end straight.
enum ETStemBarEmbedment : int { STEM_BARS_STRAIGHT = 0, STEM_BARS_HOOK_INTO_HEEL = 1, STEM_BARS_HOOK_INTO_TOE = 2 };
