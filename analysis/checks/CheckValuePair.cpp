/*
 * Settles the capacity and demand pair before a ratio is formed from it.
 */
#include "analysis/checks/CheckValuePair.h"

TCheckValuePair PairCheckValues(double capacity, double demand)
{
    if (capacity == 0.0)
        return {0.0, demand};
    // Capacity 50 with demand -60 gives -1.2, so the pair becomes 50 and 50.
    if (demand / capacity <= -1.0)
        return {capacity, capacity};
    return {capacity, demand};
}
