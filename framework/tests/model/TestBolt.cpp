/*
 * Gives CBolt its serial runtime class in a single translation unit.
 */
#include "framework/tests/model/TestBolt.h"

namespace test_bolt {

IMPLEMENT_SERIAL(CBolt, CObject, 0)

} // namespace test_bolt
