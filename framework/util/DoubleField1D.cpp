/*
 * Stores value and position pairs with running limits of both, and interpolates between the two
 * pairs around a position. Sorting can be put off while adding; the next lookup inside the limits
 * then sorts, which can change the pair that an index gives.
 */
#include "framework/util/DoubleField1D.h"

#include <algorithm>

void CDoubleField1D::AddValue(double position, double value, bool sortNow)
{
    m_values.Add({value, position});
    m_sorted = false;
    if (sortNow)
        Sort();
    m_minPosition = std::min(m_minPosition, position);
    m_maxPosition = std::max(m_maxPosition, position);
    m_minValue = std::min(m_minValue, value);
    m_maxValue = std::max(m_maxValue, value);
}

void CDoubleField1D::Sort()
{
    // Stable, so pairs at equal positions keep the order they were added in.
    std::stable_sort(m_values.begin(), m_values.end(),
                     [](const TValue& a, const TValue& b) { return a.position < b.position; });
    m_sorted = true;
}

// In an empty table the minimum lies above the maximum, so the range test fails before the first
// element is read.
bool CDoubleField1D::GetValueAt(double position, double& value)
{
    // Written so that a NaN position is outside too.
    if (!(position >= m_minPosition && position <= m_maxPosition))
        return false;
    if (!m_sorted)
        Sort();
    // Of pairs at equal positions, the lower bound keeps the first and the upper bound the last.
    const TValue* lower = &m_values[0];
    for (const TValue& pair : m_values) {
        if (pair.position <= position && pair.position > lower->position)
            lower = &pair;
    }
    const TValue* upper = &m_values[m_values.GetUpperBound()];
    for (INT_PTR i = m_values.GetUpperBound(); i >= 0; --i) {
        const TValue& pair = m_values[i];
        if (pair.position >= position && pair.position < upper->position)
            upper = &pair;
    }
    // An exact hit on a stored position ends here, before a division by zero.
    if (upper->position == lower->position) {
        value = lower->value;
        return true;
    }
    // With 10 at position 0 and 30 at 4, position 1 gives fraction 0.25 and value 15.
    const double fraction = (position - lower->position) / (upper->position - lower->position);
    value = lower->value + fraction * (upper->value - lower->value);
    return true;
}

void CDoubleField1D::GetAt(INT_PTR index, double& value, double& position) const
{
    if (index < 0 || index >= m_values.GetSize())
        return;
    value = m_values[index].value;
    position = m_values[index].position;
}
