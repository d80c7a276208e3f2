/*
 * Hashes text keys, multiplying by 33 and adding each signed character; "ab" gives 97 * 33 + 98 =
 * 3299.
 */
#include "platform/mfc/Map.h"

UINT HashKey(const char* key)
{
    UINT hash = 0;
    for (; key != nullptr && *key != '\0'; ++key)
        hash = (hash << 5) + hash + static_cast<UINT>(static_cast<int>(static_cast<signed char>(*key)));
    return hash;
}
