#pragma once
// The stored combinations of a set, in order; owns them.

#include "framework/model/NamedModelCollection.h"
#include "loadcombos/PersistedLoadCombination.h"

class CPersistedLoadCombinationCollection : public CNamedModelCollection<CPersistedLoadCombination> {};
