#pragma once
// Factories as tables from identifier to class: one row per class,
//     const TEquationFactoryRow kRows[] = {{13000, NewOf<CEquation, COverburdenPressureEqn_RW>}, ...};
//     CEquation* CreateRetainingWallEquation(int id) { return CreateFromTable(kRows, id); }

#include <cstddef>

template <class TBase>
struct TFactoryRow {
    int id;
    TBase* (*create)();
};

template <class TBase, class T>
TBase* NewOf()
{
    return new T;
}

// A new object of the first row with that identifier; NULL when no row has it.
template <class TBase, std::size_t N>
TBase* CreateFromTable(const TFactoryRow<TBase> (&rows)[N], int id)
{
    for (const TFactoryRow<TBase>& row : rows) {
        if (row.id == id)
            return row.create();
    }
    return nullptr;
}
