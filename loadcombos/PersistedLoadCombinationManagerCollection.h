#pragma once
// Managers of load-combination sets, as the load-combinations dialog keeps its working
// copies; owns them.

#include "framework/model/NamedModelCollection.h"
#include "loadcombos/PersistedLoadCombinationManager.h"

class CPersistedLoadCombinationManagerCollection : public CNamedModelCollection<CPersistedLoadCombinationManager> {};
