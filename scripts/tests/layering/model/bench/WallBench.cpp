#include "model/wall/RetWall.h"
#include "testsupport/Fixture.h"
