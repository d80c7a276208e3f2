/*
 * Supplies the runtime class definitions that DECLARE_SERIAL in CCountingProject only declares.
 */
#include "ProjectFixtures.h"

namespace project_test {
IMPLEMENT_SERIAL(CCountingProject, CEngineeringProject, 0)
}
