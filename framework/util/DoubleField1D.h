#pragma once
// CDoubleField1D: values at positions along one axis, read back by linear interpolation.

#include "platform/mfc/Array.h"

#include <cfloat>

class CDoubleField1D {
public:
    struct TValue {
        double value = 0.0;
        double position = 0.0;
    };

    void AddValue(double position, double value, bool sortNow);
    void Sort();
    // False, leaving value alone, for a position outside the stored positions.
    bool GetValueAt(double position, double& value);
    // No effect for an index outside the table.
    void GetAt(INT_PTR index, double& value, double& position) const;

    INT_PTR GetSize() const { return m_values.GetSize(); }
    double GetMinPosition() const { return m_minPosition; }
    double GetMaxPosition() const { return m_maxPosition; }
    double GetMinValue() const { return m_minValue; }
    double GetMaxValue() const { return m_maxValue; }

private:
    CArray<TValue> m_values;
    bool m_sorted = true;
    double m_minPosition = DBL_MAX;
    double m_maxPosition = -DBL_MAX;
    double m_maxValue = -DBL_MAX;
    double m_minValue = DBL_MAX;
};
