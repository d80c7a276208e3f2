#pragma once
// CRange1D: an interval that may run either way; ascending means second >= first.

#include "platform/win32/WinTypes.h"

class CRange1D {
public:
    CRange1D() = default;
    CRange1D(double a, double b) : first(a), second(b) {}

    BOOL IsAscending() const { return second >= first; }
    void Reverse();
    void Normalize();
    double GetLength() const { return second - first; }

    // Between the ends whichever way the interval runs; ends count only when inclusive.
    BOOL Contains(double value, BOOL inclusive) const;
    // Either contains an end of the other, or both ends are equal.
    BOOL Overlaps(const CRange1D& other, BOOL inclusive) const;
    // Ascending; (0, 0) when the two do not meet.
    CRange1D GetIntersection(const CRange1D& other) const;
    // The other's ends as fractions of this interval; untouched for an interval of length 0.
    void GetRelativePosition(const CRange1D& other, double& t1, double& t2) const;

    double first = 0.0;
    double second = 0.0;
};
