#include "equations/aci318/ShearConcreteStrength.h"

double ShearConcreteStrength(double fc)
{
    constexpr double kLargest = 10000.0;
    return fc > kLargest ? kLargest : fc;
}
