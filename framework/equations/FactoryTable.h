#pragma once
// Factories as tables from identifier to class: one row per class, in ascending identifier
// order (rows are found by bisection), with its title where the class has one,
//     const TFactoryRow<CEquation> kRows[] = {
//         {13000, NewOf<CEquation, COverburdenPressureEqn_RW>, "Overburden Pressure"}, ...};
//     CEquation* CreateRetainingWallEquation(int id) { return CreateFromTable(kRows, id); }

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <iterator>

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

// The first row with that identifier; NULL when no row has it.
template <class TBase, std::size_t N>
const TFactoryRow<TBase>* FindFactoryRow(const TFactoryRow<TBase> (&rows)[N], int id)
{
    assert(std::is_sorted(std::begin(rows), std::end(rows),
                          [](const TFactoryRow<TBase>& a, const TFactoryRow<TBase>& b) { return a.id < b.id; }) &&
           "factory rows are kept in ascending identifier order");
    const TFactoryRow<TBase>* row = std::lower_bound(
        std::begin(rows), std::end(rows), id, [](const TFactoryRow<TBase>& listed, int wanted) { return listed.id < wanted; });
    return row != std::end(rows) && row->id == id ? row : nullptr;
}

// A new object of the first row with that identifier; NULL when no row has it.
template <class TBase, std::size_t N>
TBase* CreateFromTable(const TFactoryRow<TBase> (&rows)[N], int id)
{
    const TFactoryRow<TBase>* row = FindFactoryRow(rows, id);
    return row != nullptr ? row->create() : nullptr;
}

// The title of the first row with that identifier; NULL when no row has it or it has none.
template <class TBase, std::size_t N>
const char* TitleFromTable(const TFactoryRow<TBase> (&rows)[N], int id)
{
    const TFactoryRow<TBase>* row = FindFactoryRow(rows, id);
    return row != nullptr ? row->title : nullptr;
}
