/*
 * Keeps one optional pair of functions for each library in a fixed table indexed by the
 * enumeration; registration fills a slot, replacing what it held, and creation reads the slots.
 */
#include "equations/common/groups/EquationLibraries.h"

#include "framework/equations/Equation.h"

#include <array>
#include <memory>
#include <optional>

namespace {

// The process-wide table of the registered libraries.
std::array<std::optional<TEquationLibrary>, static_cast<std::size_t>(EEquationLibrary::COUNT)> g_equationLibraries;

} // namespace

void RegisterEquationLibrary(EEquationLibrary library, const TEquationLibrary& functions)
{
    g_equationLibraries[static_cast<std::size_t>(library)] = functions;
}

void ResetEquationLibraries()
{
    g_equationLibraries.fill(std::nullopt);
}

CEquation* CreateFromLibraries(std::initializer_list<EEquationLibrary> libraries, int equationId)
{
    std::unique_ptr<CEquation> kept;
    for (EEquationLibrary library : libraries) {
        const std::optional<TEquationLibrary>& functions = g_equationLibraries[static_cast<std::size_t>(library)];
        if (!functions || !functions->isEquationId(equationId))
            continue;
        // A null result leaves the equation made earlier in place; otherwise reset deletes that
        // one, so of two claiming libraries the second supplies the result.
        if (CEquation* made = functions->createEquation(equationId))
            kept.reset(made);
    }
    return kept.release();
}
