#pragma once
// CGraphicsEntityProvider: how a model object serves numbered drawing entities to the drawings,
// the weight calculations and the DXF export. Every query answers FALSE and leaves its
// out-arguments untouched unless the implementing object serves that entity.

#include "framework/geometry/RealPoint.h"
#include "platform/mfc/OwningPtrArray.h"
#include "platform/mfc/String.h"
#include "platform/mfc/StringArray.h"

// Line sets handed out by a provider; the array owns them.
class CGraphicsLineSetArray : public COwningPtrArray<TArrayRealPoints> {};

class CGraphicsEntityProvider {
public:
    enum EEntityKind { kindOutline = 0, kindPoint = 3, kindDimension = 4, kindNone = 9 };
    // Where a dimension stands: along the line between its points, vertical and set off to the
    // right or left of them, horizontal and set off above or below them.
    enum EPlacement { placeAlong = 0, placeRight = 1, placeLeft = 2, placeAbove = 3, placeBelow = 4 };

    virtual ~CGraphicsEntityProvider() = default;

    virtual int GetEntityKind(int id) const { return kindNone; }
    // (0, 0, 0) for a point the object does not serve.
    virtual CRealPoint GetPoint(int id) const { return CRealPoint(); }
    // Segment ends taken two by two.
    virtual BOOL GetLineSet(int id, TArrayRealPoints& endpoints, double& lineWidth) const { return FALSE; }
    virtual BOOL GetLineSets(int id, CGraphicsLineSetArray& sets) const { return FALSE; }
    virtual BOOL GetOutline(int id, TArrayRealPoints& vertices) const { return FALSE; }
    virtual BOOL GetPointSet(int id, TArrayRealPoints& points, double& dotDiameter) const { return FALSE; }
    // placement is an EPlacement.
    virtual BOOL GetLengthDimension(int id, int& startPointId, double& length, CString& text, int& placement,
                                    int& tier) const
    {
        return FALSE;
    }
    virtual BOOL GetPointToPointDimension(int id, int& fromPointId, int& toPointId, CString& text, int& placement,
                                          int& tier) const
    {
        return FALSE;
    }
    virtual BOOL GetSimpleDimension(int id, int& fromPointId, int& toPointId, CString& text) const { return FALSE; }
    // Several outlines end to end, each of verticesPerOutline vertices (0: one outline of all).
    virtual BOOL GetOutlines(int id, TArrayRealPoints& vertices, int& verticesPerOutline) const { return FALSE; }
    // One label per outline or per segment.
    virtual BOOL GetEntityLabels(int id, CStringArray& labels) const { return FALSE; }
    // One masonry unit's size for the masonry fill.
    virtual BOOL GetUnitSize(int id, double& width, double& height) const { return FALSE; }

    // 0 when the two points coincide.
    double GetPointDistance(int i, int j) const;
};
