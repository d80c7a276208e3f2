#pragma once
// Applied load combinations; owns them.

#include "framework/model/NamedModelCollection.h"
#include "loadcombos/AppliedLoadCombination.h"

class CAppliedLoadCombinationCollection : public CNamedModelCollection<CAppliedLoadCombination> {};
