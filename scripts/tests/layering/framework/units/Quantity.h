#pragma once
#include "../util/Text.h"
#include "testsupport/Fixture.h"
