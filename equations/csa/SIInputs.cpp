/*
 * Derives an SI input from its imperial counterpart, multiplying the held value by the factor of
 * the first rule listed for the wanted id.
 */
#include "equations/csa/SIInputs.h"

#include "framework/equations/VariableValueProvider.h"

#include <algorithm>

bool DeriveSIInput(std::span<const TSIInputRule> rules, int id, double* value, const CVariableValueProvider* inputs)
{
    const auto rule = std::find_if(rules.begin(), rules.end(), [id](const TSIInputRule& listed) { return listed.siId == id; });
    if (rule == rules.end() || inputs == nullptr)
        return false;
    // Every failing path leaves the caller's value untouched.
    double imperial = 0.0;
    if (inputs->FindValue(rule->imperialId, &imperial) != CVariableValueProvider::EHeld::VALUE)
        return false;
    *value = imperial * rule->factor;
    return true;
}
