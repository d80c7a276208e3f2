#pragma once
// The sets of a manager, in display order; owns them.

#include "framework/model/NamedModelCollection.h"
#include "loadcombos/PersistedLoadCombinationSet.h"

class CPersistedLoadCombinationSetCollection : public CNamedModelCollection<CPersistedLoadCombinationSet> {};
