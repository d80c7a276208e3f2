#pragma once
// The load cases of a project, in display order; owns them. As a drop list it offers them by
// name. Load cases read or copied into it are linked to nothing until the project's inputs
// bind them.

#include "framework/model/NamedModelCollection.h"
#include "model/loads/LoadSet.h"

using CLoadSetCollection = CNamedModelCollection<CLoadSet>;
