#pragma once
#include "../units/Quantity.h"
