#pragma once
// The equation libraries the groups create their equations from. The groups live below the
// edition libraries, so each library makes itself known here through its registration function
// (RegisterRetainingWallEquations, RegisterACI14Equations, ...), which the program calls once
// at start-up; tests register the libraries they need, or doubles, and reset the table.

#include "framework/equations/FactoryTable.h"

#include <initializer_list>

class CEquation;

// The maker of equation class T in a library's factory table.
template <class T>
constexpr auto New = NewOf<CEquation, T>;

enum class EEquationLibrary {
    RETAINING_WALL,
    ACI02,
    ACI05,
    ACI08,
    ACI11,
    ACI14,
    ACI19,
    CSA94,
    CSA04,
    MSJC02,
    MSJC05,
    MSJC08,
    MSJC11,
    MSJC13,
    COUNT,
};

struct TEquationLibrary {
    bool (*isEquationId)(int equationId);
    CEquation* (*createEquation)(int equationId);
};

void RegisterEquationLibrary(EEquationLibrary library, const TEquationLibrary& functions);
// Forgets every library; for tests.
void ResetEquationLibraries();

// Asks the libraries in order: each registered one whose identifier test claims the identifier
// makes its equation; the last made is kept and the others deleted. NULL when none claims it.
CEquation* CreateFromLibraries(std::initializer_list<EEquationLibrary> libraries, int equationId);
