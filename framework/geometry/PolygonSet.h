#pragma once
// CPolygonSet: a list of polygons, owning them only when ownsPolygons is set.

#include "framework/geometry/Polygon2D.h"
#include "platform/mfc/OwningPtrArray.h"

class CPolygonSet {
public:
    CPolygonSet() = default;
    ~CPolygonSet() { RemoveAll(); }
    CPolygonSet(const CPolygonSet&) = delete;
    CPolygonSet& operator=(const CPolygonSet&) = delete;

    // NULL for an index out of range.
    CPolygon2D* GetPolygon(int index) const;
    int GetCount() const { return static_cast<int>(polygons.GetSize()); }
    void Add(CPolygon2D* polygon) { polygons.Add(polygon); }
    // Deletes the polygons first when the set owns them.
    void RemoveAll();

    COwningPtrArray<CPolygon2D> polygons;
    // The owner that sets it fills the set with polygons made by new.
    BOOL ownsPolygons = FALSE;
};
