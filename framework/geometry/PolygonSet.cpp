/*
 * Looks polygons up by checked index and empties the set in the way its ownership flag demands.
 */
#include "framework/geometry/PolygonSet.h"

CPolygon2D* CPolygonSet::GetPolygon(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return polygons[index];
}

void CPolygonSet::RemoveAll()
{
    // A set that does not own its polygons only forgets the pointers; deleting them here would
    // destroy objects still held elsewhere.
    if (ownsPolygons)
        polygons.DeleteAll();
    else
        polygons.RemoveAll();
}
