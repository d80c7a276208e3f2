#pragma once
// Factories as tables from identifier to class: one row per class, with its title where the
// class has one,
//     const TFactoryRow<CEquation> kRows[] = {
//         {13000, NewOf<CEquation, COverburdenPressureEqn_RW>, "Overburden Pressure"}, ...};
//     CEquation* CreateRetainingWallEquation(int id) { return CreateFromTable(kRows, id); }

#include <cstddef>

template <class TBase>
struct TFactoryRow {
    int id;
    TBase* (*create)();
    const char* title = nullptr;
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

// The title of the first row with that identifier; NULL when no row has it or it has none.
template <class TBase, std::size_t N>
const char* TitleFromTable(const TFactoryRow<TBase> (&rows)[N], int id)
{
    for (const TFactoryRow<TBase>& row : rows) {
        if (row.id == id)
            return row.title;
    }
    return nullptr;
}
