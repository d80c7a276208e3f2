/*
 * Builds stored combinations and sets from short factor lists and reads names back as plain
 * strings, so that tests can compare whole lists at once. NewSet creates its members through
 * NewCombination, and the two name functions return copies in index order that outlive the object
 * they came from.
 */
#pragma once
// Small stored combinations and sets for the tests.

#include "loadcombos/PersistedLoadCombinationManager.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

inline const char kParent[] = "Software\\ZvTest";

using CFactorList = std::initializer_list<std::pair<ETLoadSource, double>>;

inline std::unique_ptr<CPersistedLoadCombination> NewCombination(CFactorList factors, const char* name = nullptr,
                                                                  int form = LCF_NORMAL)
{
    auto combination = std::make_unique<CPersistedLoadCombination>();
    combination->m_Form = form;
    for (const auto& [source, factor] : factors)
        combination->SetFactor(source, factor);
    // The automatic name is derived from the factors, so it has to be taken after they are set. A
    // null name asks for it, whereas an empty string is kept as the name.
    combination->m_Name = name != nullptr ? CString(name) : combination->GetAutoName();
    return combination;
}

// A set of the name holding one combination per factor list.
inline std::unique_ptr<CPersistedLoadCombinationSet> NewSet(const char* name,
                                                            std::initializer_list<CFactorList> combinations = {},
                                                            bool codeDefined = false)
{
    auto set = std::make_unique<CPersistedLoadCombinationSet>();
    set->m_Name = name;
    set->SetCodeDefined(codeDefined);
    // Members get the normal form and automatic names, so {LS_DEAD, 1.2} becomes "1.2D". Ownership
    // passes to the set with release().
    for (const CFactorList& factors : combinations)
        set->GetCombinations().Add(NewCombination(factors).release());
    return set;
}

inline std::vector<std::string> CombinationNames(const CPersistedLoadCombinationSet& set)
{
    std::vector<std::string> names;
    for (int i = 0; i < set.GetCombinationCount(); ++i)
        names.push_back(set.GetCombination(i)->GetName().str());
    return names;
}

inline std::vector<std::string> SetNames(const CPersistedLoadCombinationManager& manager)
{
    std::vector<std::string> names;
    for (int i = 0; i < manager.GetSetCount(); ++i)
        names.push_back(manager.GetSet(i)->GetName().str());
    return names;
}
