#include "model/wall/RetWall.h"
#include "framework/tests/util/ArrayTestSupport.h"
