/*
 * Writes load combinations as editable text and reads such text back. Writing nests: the manager's
 * text holds one block per set, and a block holds one line per combination. Reading runs the other
 * way: ImportText drops the comment lines, cuts the rest at the '*' headers and gives each block
 * to the set, which gives each line after its header to the combination. The text carries names
 * and factors but no form, so the form is dealt with after a set's lines have been read.
 */
#include "loadcombos/PersistedLoadCombinationManager.h"

#include "framework/util/StringArrayEx.h"

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

// The three places take, in order, the manager's name, the generic abbreviations and the text of
// the sets. The instructions start with '#', so ImportText drops them again.
const char kManagerHeader[] =
    "# %s Load Combinations\r\n"
    "# \r\n"
    "# Load sources must come from the following:  %s\r\n"
    "# Unrecognized load sources will be ignored.  Zero-factor sources may be omitted.\r\n"
    "# Each new combination set must begin with a line that starts with '*' then the name.\r\n"
    "# The name of individual combinations may be omitted; if so it will be auto-named from the factors.\r\n"
    "# Any line beginning with \"#\" is an optional comment and will be ignored.\r\n"
    "\r\n"
    "%s";

// The rule starts with '#' and is dropped on import; the '*' line is what marks the start of a
// set.
const char kSetBlock[] = "#--------------------------------------------------\r\n* %s \r\n\r\n%s\r\n";

// The leading number of the text, as the C library's atof reads it; 0 when there is none.
double LeadingNumber(const CString& text)
{
    return ParseDoubleInCLocale(text, nullptr);
}

// The value of a Name piece. A quoted name runs to its closing quote, commas included, so it
// takes in the pieces after its own until one holds that quote.
CString NameValue(const CString& value, const CStringArray& pieces, INT_PTR& piece)
{
    // For Name="A, B" the split at commas leaves the value "A without a closing quote, so the next
    // piece is joined on again with its comma. The piece index is the caller's own loop counter:
    // advancing it keeps the joined pieces from being read as factors.
    CString name = value;
    if (!name.IsEmpty() && name[0] == '"') {
        int closing = name.Find('"', 1);
        while (closing < 0 && piece + 1 < pieces.GetSize()) {
            // The search resumes just past the comma that was put back, so it looks at the new
            // piece alone.
            const int joined = name.GetLength() + 1;
            name += "," + pieces[++piece];
            closing = name.Find('"', joined);
        }
        // Text after the closing quote is cut off together with it. A name that is not closed
        // keeps everything up to the end of the line.
        if (closing > 0)
            name = name.Left(closing);
    }
    return name.Trim().Trim('"');
}

} // namespace

CString CPersistedLoadCombination::GetTextLine() const
{
    CString factors;
    for (int source = 0; source < LS_COUNT; ++source) {
        const double factor = GetFactor(source);
        // Directional sources, and the earth components in the Normal form, are left out, as are
        // zero factors and values that are not finite numbers.
        if (!IsNamedSource(source) || factor == 0.0 || !std::isfinite(factor))
            continue;
        factors.AppendFormat("%s=%s, ", GetLoadSourceAbbreviation(static_cast<ETLoadSource>(source)).GetString(),
                             FormatLoadFactor(factor).GetString());
    }
    CString line;
    // Each factor ends in a comma, the last one included, so the name becomes a piece of its own
    // when the line is split: D=1.2, L=1.6, Name="...".
    line.Format("%s     Name=\"%s\"\r\n", factors.GetString(), m_Name.GetString());
    return line;
}

// Does not return null: pieces without '=' and unknown keys are passed over, and the combination
// is built from what remains.
std::unique_ptr<CPersistedLoadCombination> CPersistedLoadCombination::FromTextLine(const CString& line)
{
    auto combination = std::make_unique<CPersistedLoadCombination>();
    CStringArray pieces;
    CStringEx(line).Split(",", pieces);
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
        CString key;
        CString value;
        if (!CStringEx(pieces[i]).SplitAtFirst('=', key, value, true))
            continue;
        // Name matches in any case, abbreviations only exactly. Factors apply from left to right,
        // and in the Normal form H also overwrites Hv, Hh and Hs, so a component's factor must
        // stand after H to last; GetTextLine writes them in that order.
        ETLoadSource source = LS_COUNT;
        if (key.CompareNoCase("Name") == 0)
            combination->SetName(NameValue(value, pieces, i));
        else if (ParseLoadSourceAbbreviation(key, source))
            combination->SetFactor(source, LeadingNumber(value));
    }
    // Done after the loop because the automatic name needs all the factors, wherever the name
    // stood in the line. An empty quoted name ends up here too.
    if (combination->GetName().IsEmpty())
        combination->SetName(combination->GetAutoName());
    return combination;
}

CString CPersistedLoadCombinationSet::GetText() const
{
    CString lines;
    for (int i = 0; i < GetCombinationCount(); ++i) {
        if (const CPersistedLoadCombination* combination = GetCombination(i))
            lines += combination->GetTextLine();
    }
    CString text;
    text.Format(kSetBlock, m_Name.GetString(), lines.GetString());
    return text;
}

// The first line is the header and gives the name without its leading asterisks; each further line
// becomes one combination. Null for no lines at all.
std::unique_ptr<CPersistedLoadCombinationSet> CPersistedLoadCombinationSet::FromTextLines(const CStringArray& lines)
{
    if (lines.GetSize() == 0)
        return nullptr;
    auto set = std::make_unique<CPersistedLoadCombinationSet>();
    CString name = lines[0];
    set->SetName(name.TrimLeft('*').Trim());
    for (INT_PTR i = 1; i < lines.GetSize(); ++i)
        set->m_Combinations.Add(CPersistedLoadCombination::FromTextLine(lines[i]).release());
    // Runs once all the combinations are in the set, since no line states a form.
    set->TakeAashtoFormWhereNeeded();
    return set;
}

CString CPersistedLoadCombinationManager::GetText() const
{
    CString sets;
    for (int i = 0; i < GetSetCount(); ++i)
        sets += GetSet(i)->GetText();
    CString text;
    text.Format(kManagerHeader, m_Name.GetString(), GetLoadSourceAbbreviationList(true).GetString(),
                sets.GetString());
    return text;
}

// Replaces the user-defined sets by those of the text. The result is true when the text holds a
// code-defined set with other contents; that set keeps its own contents and the import goes on.
bool CPersistedLoadCombinationManager::ImportText(const CString& text)
{
    RemoveUserDefinedSets();
    bool triedToChangeCodeDefinedSet = false;
    CStringArrayEx lines;
    CStringEx(text).SplitLines(lines, true);
    // Comments must go before the headers are looked up, because the header positions index the
    // remaining lines.
    lines.RemovePrefixed("#");
    CIntArray headers;
    lines.FindPrefixed("*", headers);
    for (INT_PTR h = 0; h < headers.GetSize(); ++h) {
        // A block ends just before the next header, or at the last line. With headers at 0 and 5
        // in nine lines the blocks are 0 to 4 and 5 to 8. Lines ahead of the first header belong
        // to no block.
        const int last = h + 1 < headers.GetSize() ? headers[h + 1] - 1 : static_cast<int>(lines.GetUpperBound());
        CStringArray block;
        lines.CopyRange(headers[h], last, block);
        // The block holds at least its header line, so the set is not null here.
        std::unique_ptr<CPersistedLoadCombinationSet> set = CPersistedLoadCombinationSet::FromTextLines(block);
        // A name that is new or belongs to a user-defined set is added, so two sets of one name in
        // the text both go in. A set equal to the code-defined one is dropped silently.
        const CPersistedLoadCombinationSet* existing = FindSetByName(set->GetName());
        if (existing == nullptr || !existing->IsCodeDefined())
            m_Sets.Add(set.release());
        else if (!existing->IsEqual(*set))
            triedToChangeCodeDefinedSet = true;
    }
    return triedToChangeCodeDefinedSet;
}
