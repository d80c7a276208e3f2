/*
 * Keeps the texts of the load sources in one table and answers questions about a source from its
 * number. The text lookups use the enumerator as the row index, while the tests for direction and
 * the expansion rely on the six directional sources standing directly after Wind and after
 * Seismic. The order of ETLoadSource, the order of the rows and kDirections therefore have to
 * change together.
 */
#include "loadcombos/LoadSource.h"

#include "framework/util/Numbers.h"

#include <array>

namespace {

struct CLoadSourceRow {
    const char* abbreviation;
    const char* label;
    const char* help;
};

// A row carries no key: it must stand at the position of its enumerator, such as W at 15 and E at
// 22. A surplus row does not compile, but a missing one does, and leaves null pointers in the last
// row.
constexpr std::array<CLoadSourceRow, LS_COUNT> kSources{{
    {"D", "Dead", "The factor applied to dead loads."},
    {"F", "Fluid", "The factor applied to fluid loads."},
    {"L", "Live", "The factor applied to live loads."},
    {"S", "Snow", "The factor applied to snow loads."},
    {"R", "Rain", "The factor applied to rain loads."},
    {"Lr", "Roof Live", "The factor applied to roof live loads."},
    {"T", "Self-Strain", "The factor applied to self-strain loads (e.g. due to temperature)."},
    {"Lpa", "Live (Public Assembly)",
     "The factor applied to live loads in areas occupied as places of public assembly."},
    {"Sns", "Snow (Non-shedding)",
     "The factor applied to snow loads for roof configurations that do not shed snow."},
    {"Fl", "Flood", "The factor applied to flood loads."},
    {"Oth", "Other", "The factor applied to any other loads."},
    {"H", "Earth", "The factor applied to earth loads."},
    {"Hv", "Earth (Vertical)", "The factor applied to vertically-applied earth loads."},
    {"Hh", "Earth (Horizontal)", "The factor applied to horizontally-applied earth loads."},
    {"Hs", "Earth (Surcharge)", "The factor applied to earth loads from surcharge."},
    {"W", "Wind", "The factor applied to wind loads."},
    {"Wpx", "Wind (+X)", "The factor applied to wind loads in the positive X direction."},
    {"Wnx", "Wind (-X)", "The factor applied to wind loads in the negative X direction."},
    {"Wpy", "Wind (+Y)", "The factor applied to wind loads in the positive Y direction."},
    {"Wny", "Wind (-Y)", "The factor applied to wind loads in the negative Y direction."},
    {"Wpz", "Wind (+Z)", "The factor applied to wind loads in the positive Z direction."},
    {"Wnz", "Wind (-Z)", "The factor applied to wind loads in the negative Z direction."},
    {"E", "Seismic", "The factor applied to seismic (earthquake) loads."},
    {"Epx", "Seismic (+X)", "The factor applied to seismic (earthquake) loads in the positive X direction."},
    {"Enx", "Seismic (-X)", "The factor applied to seismic (earthquake) loads in the negative X direction."},
    {"Epy", "Seismic (+Y)", "The factor applied to seismic (earthquake) loads in the positive Y direction."},
    {"Eny", "Seismic (-Y)", "The factor applied to seismic (earthquake) loads in the negative Y direction."},
    {"Epz", "Seismic (+Z)", "The factor applied to seismic (earthquake) loads in the positive Z direction."},
    {"Enz", "Seismic (-Z)", "The factor applied to seismic (earthquake) loads in the negative Z direction."},
}};

// The six directional cases follow Wind and Seismic.
constexpr int kDirections = 6;

} // namespace

// The range is tested before the cast, which would turn a negative value into a huge index.
CString GetLoadSourceAbbreviation(ETLoadSource source)
{
    return IsLoadSource(source) ? kSources[static_cast<std::size_t>(source)].abbreviation : "";
}

CString GetLoadSourceLabel(ETLoadSource source)
{
    return IsLoadSource(source) ? kSources[static_cast<std::size_t>(source)].label : "";
}

CString GetLoadSourceHelp(ETLoadSource source)
{
    return IsLoadSource(source) ? kSources[static_cast<std::size_t>(source)].help : "";
}

// Compares whole strings, which keeps F apart from Fl and L from Lr and Lpa.
bool ParseLoadSourceAbbreviation(const CString& text, ETLoadSource& source)
{
    for (int i = 0; i < LS_COUNT; ++i) {
        if (text == kSources[static_cast<std::size_t>(i)].abbreviation) {
            source = static_cast<ETLoadSource>(i);
            return true;
        }
    }
    return false;
}

// The directions are 16 to 21 after Wind (15) and 23 to 28 after Seismic (22). The range of the
// number is not tested, so a value that is no load source counts as generic too; callers check
// that themselves.
bool IsGenericLoadSource(int source)
{
    const bool windDirection = source > LS_WIND && source <= LS_WIND + kDirections;
    const bool seismicDirection = source > LS_SEISMIC && source <= LS_SEISMIC + kDirections;
    return !windDirection && !seismicDirection;
}

// True for Seismic itself as well as its directions, 22 to 28.
bool IsSeismicLoadSource(int source)
{
    return source >= LS_SEISMIC && source <= LS_SEISMIC + kDirections;
}

bool IsEarthComponentSource(int source)
{
    return source == LS_EARTH_VERTICAL || source == LS_EARTH_HORIZONTAL || source == LS_EARTH_SURCHARGE;
}

// Wind and Seismic give 7, Dead gives 1 and Wind (+X) gives 0. The upper limit is needed beside
// the generic test, which would let 29 and above through.
int GetExpansionCount(ETLoadSource source)
{
    if (source < 0 || source > LS_SEISMIC || !IsGenericLoadSource(source))
        return 0;
    return source == LS_WIND || source == LS_SEISMIC ? 1 + kDirections : 1;
}

// Adds to what the array already holds. The sources are counted up from the given one, so Wind
// adds 15 to 21.
bool ExpandLoadSource(ETLoadSource source, CLoadSourceArray& expansion)
{
    const int count = GetExpansionCount(source);
    for (int i = 0; i < count; ++i)
        expansion.Add(static_cast<ETLoadSource>(source + i));
    return count > 0;
}

CString GetLoadSourceAbbreviationList(bool genericOnly)
{
    CString list;
    for (int i = 0; i < LS_COUNT; ++i) {
        if (!genericOnly || IsGenericLoadSource(i))
            list.AppendFormat("%s, ", kSources[static_cast<std::size_t>(i)].abbreviation);
    }
    // Takes off the separator after the last entry. It trims any commas and spaces at the end,
    // which no abbreviation contains.
    list.TrimRight(", ");
    return list;
}

// Three decimals are kept at most, so 0.0004 becomes "0.0".
CString FormatLoadFactor(double factor)
{
    CString text = FormatFixed(factor, 3);
    // The decimal point stops the trimming, which protects the zeros of the whole part: "10.000"
    // becomes "10." and then "10.0", while "1.250" becomes "1.25".
    text.TrimRight('0');
    if (!text.IsEmpty() && text[text.GetLength() - 1] == '.')
        text += '0';
    return text;
}
