/*
 * Finds the substitute of an equation identifier for a later masonry edition by a linear search of
 * that edition's small table.
 */
#include "equations/common/groups/MSJCEqnGroups.h"

#include <span>

namespace {

struct TSubstitute {
    int equationId;
    int substitute;
};

const TSubstitute kMSJC05Substitutes[] = {{7005, 8013}};
// The tables chain across editions: 7005 becomes 8013 in the first and 10014 here, while 7111
// becomes 10028 here and 11009 in the last.
const TSubstitute kMSJC11Substitutes[] = {{7109, 10019}, {7111, 10028}, {8013, 10014}};
const TSubstitute kMSJC13Substitutes[] = {{10028, 11009}};

bool Substitute(std::span<const TSubstitute> substitutes, int equationId, int& target)
{
    for (const TSubstitute& row : substitutes) {
        if (row.equationId == equationId) {
            target = row.substitute;
            return true;
        }
    }
    return false;
}

} // namespace

bool RemapEquationIdMSJC05(int equationId, int& target)
{
    return Substitute(kMSJC05Substitutes, equationId, target);
}

bool RemapEquationIdMSJC11(int equationId, int& target)
{
    return Substitute(kMSJC11Substitutes, equationId, target);
}

bool RemapEquationIdMSJC13(int equationId, int& target)
{
    return Substitute(kMSJC13Substitutes, equationId, target);
}
