/*
 * Gives the zero dowel force, with its reason, for when concrete bearing alone carries the
 * compression.
 */
#include "equations/aci318/aci318_02/FootingInterfaceEqns.h"

C15_8_1_2RequiredDowelCapacityCompressionLimitedEqn_ACI02::C15_8_1_2RequiredDowelCapacityCompressionLimitedEqn_ACI02()
    : CFixedValueEqn({VAR_PU_DOWEL, 0.0, "P\xBBu\xBBs = %s", "(concrete bearing is sufficient:  \xA7" "fP\xBBn\xBB" "c \xA7\xB3 P\xBBu\xBB" "b)"})
{
}
