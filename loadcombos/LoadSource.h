#pragma once
// The sources of load that a combination factors, and the text forms of their factors.

#include "framework/util/Set.h"
#include "platform/mfc/Array.h"
#include "platform/mfc/String.h"

enum ETLoadSource : int {
    LS_DEAD = 0,
    LS_FLUID = 1,
    LS_LIVE = 2,
    LS_SNOW = 3,
    LS_RAIN = 4,
    LS_ROOF_LIVE = 5,
    LS_SELF_STRAIN = 6,
    LS_LIVE_PUBLIC_ASSEMBLY = 7,
    LS_SNOW_NON_SHEDDING = 8,
    LS_FLOOD = 9,
    LS_OTHER = 10,
    LS_EARTH = 11,
    LS_EARTH_VERTICAL = 12,
    LS_EARTH_HORIZONTAL = 13,
    LS_EARTH_SURCHARGE = 14,
    LS_WIND = 15,
    LS_WIND_POS_X = 16,
    LS_WIND_NEG_X = 17,
    LS_WIND_POS_Y = 18,
    LS_WIND_NEG_Y = 19,
    LS_WIND_POS_Z = 20,
    LS_WIND_NEG_Z = 21,
    LS_SEISMIC = 22,
    LS_SEISMIC_POS_X = 23,
    LS_SEISMIC_NEG_X = 24,
    LS_SEISMIC_POS_Y = 25,
    LS_SEISMIC_NEG_Y = 26,
    LS_SEISMIC_POS_Z = 27,
    LS_SEISMIC_NEG_Z = 28,
    LS_COUNT = 29,
};

inline bool IsLoadSource(int source)
{
    return source >= 0 && source < LS_COUNT;
}

// In the Normal form the three earth components take the Earth factor; in the AASHTO form
// they carry factors of their own.
enum ETLoadCombinationForm : int { LCF_NORMAL = 0, LCF_AASHTO = 1 };

using CLoadSourceArray = CArray<ETLoadSource, ETLoadSource>;
using CLoadSourceSet = CSet<ETLoadSource>;

// Empty above 28.
CString GetLoadSourceAbbreviation(ETLoadSource source);
// The label under which a factor of the source is shown and stored; empty outside 0 to 28.
CString GetLoadSourceLabel(ETLoadSource source);
// The help text of a factor item of the source; empty outside 0 to 28.
CString GetLoadSourceHelp(ETLoadSource source);
// Exact and case-sensitive; FALSE, leaving source alone, for no abbreviation.
bool ParseLoadSourceAbbreviation(const CString& text, ETLoadSource& source);
// All but the twelve directional sources.
bool IsGenericLoadSource(int source);
bool IsSeismicLoadSource(int source);
// Earth (Vertical), Earth (Horizontal) and Earth (Surcharge).
bool IsEarthComponentSource(int source);
// Appends the source itself, or for Wind and Seismic themselves and their six directions;
// FALSE, appending nothing, for a directional source or a value outside 0 to 22.
bool ExpandLoadSource(ETLoadSource source, CLoadSourceArray& expansion);
// How many sources ExpandLoadSource gives: the source itself and those after it; 0 where it
// gives none.
int GetExpansionCount(ETLoadSource source);
// The abbreviations joined by ", ", only the generic ones when asked.
CString GetLoadSourceAbbreviationList(bool genericOnly);
// "%0.3lf" without trailing zeros, at least one digit after the point: 1 gives "1.0".
CString FormatLoadFactor(double factor);
