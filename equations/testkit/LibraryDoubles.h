#pragma once
// Stand-ins for the equation libraries whose classes do not exist yet. A double claims its
// edition's block of identifiers and makes, for each, an equation that publishes a known value
// under its identifier as variable and logs its calculation; the groups reach it through the
// library table as they reach the real library.

#include "equations/common/groups/EquationLibraries.h"

#include <initializer_list>
#include <vector>

struct TCalculatedDouble {
    int equationId;
    EEquationLibrary library;
};

// Registers a double in place of each library (the retaining-wall library has none).
void RegisterLibraryDoubles(std::initializer_list<EEquationLibrary> libraries);
// From now on no double claims these identifiers, as a library that lacks those classes.
void WithholdFromDoubles(std::initializer_list<int> equationIds);
void ClearCalculatedDoubles();
// Empties the log and claims every identifier again; EquationLibrariesTest does it.
void ResetLibraryDoubles();

// The doubles calculated so far, in order.
const std::vector<TCalculatedDouble>& GetCalculatedDoubles();
// What the double of that identifier publishes.
double DoubleValueOf(int equationId);
