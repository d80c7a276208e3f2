#include "model/Wall.h"
