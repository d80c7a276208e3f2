#pragma once
// CFootingValues: the three values a toe or heel result object serves by identifier 0-2.

#include "framework/equations/ValueProvider.h"

#include <array>

class CFootingValues : public CEquationInputProvider {
public:
    // 0.0 before a calculation and for any other identifier.
    double GetValue(int id) const override
    {
        return id >= 0 && id < static_cast<int>(m_values.size()) ? m_values[static_cast<std::size_t>(id)] : 0.0;
    }

protected:
    std::array<double, 3> m_values{};
};
