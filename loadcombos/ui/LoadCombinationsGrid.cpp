/*
 * Shows a set of load combinations as table cells and writes typed text back into its names and
 * factors. Rows are read from the set on each call, while the columns come from a list of load
 * sources kept since construction, so RebuildColumns has to follow a change of the set's form.
 * Headers, texts, colours and edits all map a column to its source the same way. With a reference
 * set, the constructor pairs combinations once, and cell colours come from comparing each with its
 * partner.
 */
#include "loadcombos/ui/LoadCombinationsGrid.h"

#include "loadcombos/PersistedLoadCombination.h"
#include "loadcombos/PersistedLoadCombinationSet.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

const char kNotAFactor[] = "Please type a number for this load factor.";

} // namespace

// Zero gets its own text because IsDimmedText matches exactly "0"; "0.0" would not be dimmed.
CString LoadFactorCellText(double factor)
{
    return factor == 0.0 ? CString("0") : FormatLoadFactor(factor);
}

// The factor is written only on success, so a refused text leaves the caller's value alone.
bool ParseLoadFactorText(const CString& text, double& factor)
{
    CString trimmed = text;
    trimmed.Trim();
    std::string digits(trimmed.GetString());
    if (digits.empty()) {
        factor = 0.0;
        return true;
    }
    // from_chars takes a minus but no plus; it reads no hexadecimal in the general format.
    if (digits.front() == '+' && digits.size() > 1 && digits[1] != '-')
        digits.erase(0, 1);
    // By now "+1.5" has become "1.5", while "+-1" and a lone "+" keep their plus and are refused
    // below.
    double value = 0.0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, std::chars_format::general);
    // The whole text must be used up: "1.2x" stops at the x. "1e999" reports a range error, but
    // "inf" and "nan" parse without one, hence the check for a finite value.
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return false;
    factor = value;
    return true;
}

// The AASHTO form has three earth columns where the other has one, giving 14 sources against 12. A
// source in neither list gets no cell, but its factor stays in the combination.
std::vector<ETLoadSource> CLoadCombinationsGrid::ColumnSources(int form)
{
    if (form == LCF_AASHTO) {
        return {LS_DEAD,
                LS_LIVE,
                LS_LIVE_PUBLIC_ASSEMBLY,
                LS_ROOF_LIVE,
                LS_RAIN,
                LS_SNOW,
                LS_EARTH_VERTICAL,
                LS_EARTH_HORIZONTAL,
                LS_EARTH_SURCHARGE,
                LS_FLUID,
                LS_FLOOD,
                LS_SELF_STRAIN,
                LS_WIND,
                LS_SEISMIC};
    }
    return {LS_DEAD, LS_LIVE, LS_LIVE_PUBLIC_ASSEMBLY, LS_ROOF_LIVE, LS_RAIN, LS_SNOW, LS_EARTH, LS_FLUID,
            LS_FLOOD, LS_SELF_STRAIN, LS_WIND, LS_SEISMIC};
}

CLoadCombinationsGrid::CLoadCombinationsGrid(CPersistedLoadCombinationSet* set, const CPersistedLoadCombinationSet* reference)
    : m_set(set), m_reference(reference), m_columns(ColumnSources(set->GetForm()))
{
    if (reference == nullptr)
        return;
    // Pairs are keyed by the combination itself, so removing a row does not shift the others'
    // partners. With three combinations against two, the third stays unpaired.
    const int paired = std::min(set->GetCombinationCount(), reference->GetCombinationCount());
    for (int i = 0; i < paired; ++i)
        m_pairs[set->GetCombination(i)] = reference->GetCombination(i);
}

int CLoadCombinationsGrid::GetRowCount()
{
    return m_set->GetCombinationCount();
}

int CLoadCombinationsGrid::GetColumnCount()
{
    return 1 + static_cast<int>(m_columns.size());
}

bool CLoadCombinationsGrid::GetFixedColumnWidth(int column, double& inches)
{
    if (column != 0)
        return false;
    inches = kNameColumnInches;
    return true;
}

// Column 1 is entry 0 of the list, as column 0 holds the name. On false the source is left
// unchanged.
bool CLoadCombinationsGrid::SourceOfColumn(int column, ETLoadSource& source) const
{
    if (column < 1 || column > static_cast<int>(m_columns.size()))
        return false;
    source = m_columns[static_cast<std::size_t>(column - 1)];
    return true;
}

CPersistedLoadCombination* CLoadCombinationsGrid::CombinationAt(int row) const
{
    return m_set->GetCombination(row);
}

void CLoadCombinationsGrid::GetColumnHeaderText(int column, CString& text)
{
    ETLoadSource source = LS_DEAD;
    if (column == 0)
        text = "Combination Name";
    else if (SourceOfColumn(column, source))
        text = GetLoadSourceAbbreviation(source);
    else
        text = "Error";
}

void CLoadCombinationsGrid::GetCellText(int row, int column, CString& text)
{
    text.Empty();
    const CPersistedLoadCombination* combination = CombinationAt(row);
    ETLoadSource source = LS_DEAD;
    if (combination == nullptr)
        return;
    if (column == 0)
        text = combination->GetName();
    else if (SourceOfColumn(column, source))
        text = LoadFactorCellText(combination->GetFactor(source));
}

bool CLoadCombinationsGrid::DiffersFromPair(const CPersistedLoadCombination& combination, int column, ETLoadSource source) const
{
    // A pair exists only if a reference was given, so m_reference can be used below without a null
    // check.
    const auto pair = m_pairs.find(&combination);
    if (pair == m_pairs.end())
        return true;
    const CPersistedLoadCombination& paired = *pair->second;
    if (column == 0)
        return combination.GetName() != paired.GetName();
    if (IsEarthComponentSource(source) && (m_set->GetForm() == LCF_AASHTO) != (m_reference->GetForm() == LCF_AASHTO))
        return true;
    return combination.GetFactor(source) != paired.GetFactor(source);
}

void CLoadCombinationsGrid::GetCellTextColor(int row, int column, COLORREF& color)
{
    const CPersistedLoadCombination* combination = CombinationAt(row);
    ETLoadSource source = LS_DEAD;
    if (m_reference == nullptr || combination == nullptr || (column != 0 && !SourceOfColumn(column, source)))
        return;
    if (DiffersFromPair(*combination, column, source))
        color = kDifferentColor;
}

bool CLoadCombinationsGrid::SetCellText(int row, int column, const CString& text, CString& message)
{
    CPersistedLoadCombination* combination = CombinationAt(row);
    if (combination == nullptr)
        return false;
    // The shown text may carry fewer digits than the stored factor. Storing it again would change
    // a value the user only passed through, and could turn the cell blue.
    CString shown;
    GetCellText(row, column, shown);
    if (text == shown)
        return true;
    ETLoadSource source = LS_DEAD;
    if (column == 0) {
        combination->SetName(text);
    } else if (SourceOfColumn(column, source)) {
        double factor = 0.0;
        if (!ParseLoadFactorText(text, factor)) {
            message = kNotAFactor;
            return false;
        }
        combination->SetFactor(source, factor);
    }
    // A column past the last one also gets here: nothing is stored, yet the edit counts as
    // accepted.
    Repaint();
    return true;
}

// The pairs are left as they were, so a combination added later has no partner and differs in
// every cell.
void CLoadCombinationsGrid::RebuildColumns()
{
    m_columns = ColumnSources(m_set->GetForm());
    Repaint();
}

void CLoadCombinationsGrid::Repaint()
{
    if (m_hWnd != nullptr)
        Invalidate(TRUE);
}

CPersistedLoadCombination* CLoadCombinationsGrid::GetSelectedCombination() const
{
    const int row = GetHighlightedRow();
    return row >= 0 ? CombinationAt(row) : nullptr;
}
