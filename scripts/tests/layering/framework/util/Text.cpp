#include "framework/util/Text.h"
#include "framework/units/Quantity.h"
#include <vector>
#include "fuzz/Harness.h"
