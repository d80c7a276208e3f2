#pragma once
// Owned sub-objects write their own record in place, without the class record of operator<<.

#include "platform/mfc/Archive.h"
#include "platform/mfc/Object.h"

inline void SerializeObject(CArchive& ar, CObject& object)
{
    object.Serialize(ar);
}
