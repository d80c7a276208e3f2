#pragma once
// A provider of drawing entities that serves whatever a test puts into its tables.

#include "framework/drawing/GraphicsEntityProvider.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

class CFakeEntityProvider : public CGraphicsEntityProvider {
public:
    struct TOutlines {
        TArrayRealPoints vertices;
        int verticesPerOutline = 0;
    };
    struct TDimension {
        enum EForm { byLength, betweenPlacedPoints, betweenPoints } form = betweenPoints;
        int firstPointId = 0;
        int secondPointId = 0;
        double length = 0.0;
        CString text;
        int placement = placeAlong;
        int tier = 1;
    };

    static TArrayRealPoints Points(std::initializer_list<CRealPoint> list)
    {
        TArrayRealPoints points;
        for (const CRealPoint& point : list)
            points.Add(point);
        return points;
    }
    static TArrayRealPoints Rectangle(double left, double bottom, double right, double top)
    {
        return Points({{left, bottom}, {right, bottom}, {right, top}, {left, top}});
    }

    CRealPoint GetPoint(int id) const override
    {
        const auto found = points.find(id);
        return found == points.end() ? CRealPoint() : found->second;
    }
    BOOL GetOutline(int id, TArrayRealPoints& vertices) const override
    {
        return Serve(outlines, id, vertices);
    }
    BOOL GetOutlines(int id, TArrayRealPoints& vertices, int& verticesPerOutline) const override
    {
        const auto found = outlineSets.find(id);
        if (found == outlineSets.end())
            return FALSE;
        vertices = found->second.vertices;
        verticesPerOutline = found->second.verticesPerOutline;
        return TRUE;
    }
    BOOL GetLineSet(int id, TArrayRealPoints& endpoints, double& lineWidth) const override
    {
        if (!Serve(lineSet, id, endpoints))
            return FALSE;
        lineWidth = endpoints.lineWidth;
        return TRUE;
    }
    BOOL GetLineSets(int id, CGraphicsLineSetArray& sets) const override
    {
        const auto found = lineSets.find(id);
        if (found == lineSets.end())
            return FALSE;
        for (const TArrayRealPoints& set : found->second)
            sets.Add(std::make_unique<TArrayRealPoints>(set));
        return TRUE;
    }
    BOOL GetPointSet(int id, TArrayRealPoints& dots, double& dotDiameter) const override
    {
        if (!Serve(pointSets, id, dots))
            return FALSE;
        dotDiameter = dotDiameters.at(id);
        return TRUE;
    }
    BOOL GetLengthDimension(int id, int& startPointId, double& length, CString& text, int& placement,
                            int& tier) const override
    {
        const TDimension* dimension = Dimension(id, TDimension::byLength);
        if (dimension == nullptr)
            return FALSE;
        startPointId = dimension->firstPointId;
        length = dimension->length;
        text = dimension->text;
        placement = dimension->placement;
        tier = dimension->tier;
        return TRUE;
    }
    BOOL GetPointToPointDimension(int id, int& fromPointId, int& toPointId, CString& text, int& placement,
                                  int& tier) const override
    {
        const TDimension* dimension = Dimension(id, TDimension::betweenPlacedPoints);
        if (dimension == nullptr)
            return FALSE;
        fromPointId = dimension->firstPointId;
        toPointId = dimension->secondPointId;
        text = dimension->text;
        placement = dimension->placement;
        tier = dimension->tier;
        return TRUE;
    }
    BOOL GetSimpleDimension(int id, int& fromPointId, int& toPointId, CString& text) const override
    {
        const TDimension* dimension = Dimension(id, TDimension::betweenPoints);
        if (dimension == nullptr)
            return FALSE;
        fromPointId = dimension->firstPointId;
        toPointId = dimension->secondPointId;
        text = dimension->text;
        return TRUE;
    }
    BOOL GetEntityLabels(int id, CStringArray& labels) const override
    {
        const auto found = entityLabels.find(id);
        if (found == entityLabels.end())
            return FALSE;
        for (const CString& label : found->second)
            labels.Add(label);
        return TRUE;
    }
    BOOL GetUnitSize(int id, double& width, double& height) const override
    {
        const auto found = unitSizes.find(id);
        if (found == unitSizes.end())
            return FALSE;
        width = found->second.cx;
        height = found->second.cy;
        return TRUE;
    }

    std::map<int, CRealPoint> points;
    std::map<int, TArrayRealPoints> outlines;
    std::map<int, TOutlines> outlineSets;
    std::map<int, TArrayRealPoints> lineSet;
    std::map<int, std::vector<TArrayRealPoints>> lineSets;
    std::map<int, TArrayRealPoints> pointSets;
    std::map<int, double> dotDiameters;
    std::map<int, TDimension> dimensions;
    std::map<int, std::vector<CString>> entityLabels;
    std::map<int, CSize> unitSizes;

private:
    static BOOL Serve(const std::map<int, TArrayRealPoints>& table, int id, TArrayRealPoints& out)
    {
        const auto found = table.find(id);
        if (found == table.end())
            return FALSE;
        out = found->second;
        return TRUE;
    }
    const TDimension* Dimension(int id, TDimension::EForm form) const
    {
        const auto found = dimensions.find(id);
        return found == dimensions.end() || found->second.form != form ? nullptr : &found->second;
    }
};
