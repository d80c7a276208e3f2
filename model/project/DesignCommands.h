#pragma once
// The Design menu's automatic design aids: they change the project's wall from the results of
// its last calculation, through the wall's change path, with the project's calculation
// suppressed while they read those results. The shell recalculates around them.

#include "platform/win32/WinTypes.h"

class CRetWall;
class CTzqProjectCIP;

enum ETDesignCommandId : UINT {
    ID_DESIGN_CHOOSE_FOOTING_REINFORCEMENT = 319,
    ID_DESIGN_CHOOSE_STEM_REINFORCEMENT = 320,
    ID_DESIGN_POSITION_KEY_TO_EMBED_STEM_BARS = 321,
    ID_DESIGN_SET_ALL_EMBEDMENT_LENGTHS = 322,
    ID_DESIGN_SET_ALL_LAP_SPLICE_LENGTHS = 323,
    ID_DESIGN_SET_BAR_CUTOFF_LENGTHS = 324,
};

struct TDesignCommand {
    UINT id;
    const char* menuText;
    // The status-line text, a line break, then the tooltip.
    const char* prompt;
};

inline constexpr TDesignCommand kDesignCommands[] = {
    {ID_DESIGN_CHOOSE_FOOTING_REINFORCEMENT, "Choose &Footing Reinforcement",
     "Choose Footing Reinforcement\nChoose Footing Reinforcement"},
    {ID_DESIGN_CHOOSE_STEM_REINFORCEMENT, "Choose S&tem Reinforcement",
     "Choose Stem Reinforcement\nChoose Stem Reinforcement"},
    {ID_DESIGN_POSITION_KEY_TO_EMBED_STEM_BARS, "Position &Key to Embed Stem Bars",
     "Position Key to Embed Stem Bars\nPosition Key to Embed Stem Bars"},
    {ID_DESIGN_SET_ALL_EMBEDMENT_LENGTHS, "&Set All Embedment Lengths",
     "Set All Embedment Lengths\nSet All Embedment Lengths"},
    {ID_DESIGN_SET_ALL_LAP_SPLICE_LENGTHS, "Set All &Lap Splice Lengths",
     "Set All Lap Splice Lengths\nSet All Lap Splice Lengths"},
    {ID_DESIGN_SET_BAR_CUTOFF_LENGTHS, "Set Bar &Cutoff Lengths", "Set Bar Cutoff Lengths\nSet Bar Cutoff Lengths"},
};

// Resets the heel and toe bars to the smallest permitted ones at 18 in, then raises each until
// the footing's flexure and minimum steel pass under its governing combination. Always TRUE.
bool ChooseFootingReinforcement(CRetWall& wall, CTzqProjectCIP& project);

enum ETStemDesignAnswer { STEM_DESIGN_DONE = 0, STEM_DESIGN_DECLINED = 1 };
// Chooses the stem's layout and raises its bars until flexure and minimum steel pass; a
// multi-section stem is first made single, when the user agrees.
ETStemDesignAnswer ChooseStemReinforcement(CRetWall& wall, CTzqProjectCIP& project);

// Lengthens the stem, heel and toe bar embedments that lack development under the first
// strength result. TRUE when something changed.
bool SetAllEmbedmentLengths(CTzqProjectCIP& project);

// Lengthens every stem splice shorter than the first strength result requires, turning dowels
// on for a single stem. TRUE when something changed.
bool SetAllLapSpliceLengths(CTzqProjectCIP& project);

// Raises the cutoff of alternate stem bars (turning it on for a single stem) until no strength
// result needs it higher. TRUE when something changed.
bool SetBarCutoffLengths(CRetWall& wall, CTzqProjectCIP& project);
