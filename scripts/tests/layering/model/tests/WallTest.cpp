#include "framework/tests/units/FakeQuantity.h"
#  include <model/Wall.h>
#include "app/core/Shell.h"
#include "testsupport/Fixture.h"
