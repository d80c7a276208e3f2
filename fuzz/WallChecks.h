#pragma once
// What the wall harnesses check of a wall that loaded: every stored number of it and its
// sections is finite, the record it writes reads back to the same record, and every value,
// drawing entity, polygon and member derived from it can be asked for.

#include "framework/concrete/ConcMember.h"
#include "framework/drawing/GraphicsEntityProvider.h"
#include "fuzz/RecordChecks.h"
#include "model/wall/RetWall.h"
#include "platform/mfc/StringArray.h"

inline void CheckLoadedWall(CRetWall& wall)
{
    CheckFiniteFields(wall.GetDescription(), static_cast<CRetWall_*>(&wall));
    for (int i = 0; i < wall.m_StemSections.GetCount(); ++i)
        CheckFiniteFields(wall.m_StemSections[i]->GetDescription(), static_cast<CStemPiece_*>(wall.m_StemSections[i]));
}

// Asks the wall for everything derived from its fields; huge stored numbers meet conversions
// to integers and loops over bars here.
inline void AskDerivedWall(const CRetWall& wall)
{
    for (int id = CRetWall::VALUE_BURIAL_DEPTH; id <= CRetWall::VALUE_FOOTING_TRANSVERSE_GROSS_AREA; ++id)
        wall.GetValue(id);
    for (int i = 0; i < wall.GetStemSectionCount(); ++i) {
        if (const CStemPiece* piece = wall.GetStemPiece(i)) {
            for (int id = CStemPiece::VALUE_TYPE; id <= CStemPiece::VALUE_ELEVATION_WIDTH; ++id)
                piece->GetValue(id);
        }
    }
    std::vector<int> entities;
    for (int id = CRetWall::POINT_TOE_BOTTOM; id <= CRetWall::DIMENSION_ELEVATION_LAP_LENGTH; ++id)
        entities.push_back(id);
    for (int id = CRetWall::ANCHOR_TOE_BARS; id <= CRetWall::ENTITY_TRANSVERSE_BAR_DOTS; ++id)
        entities.push_back(id);
    for (int id : entities) {
        wall.GetEntityKind(id);
        wall.GetPoint(id);
        TArrayRealPoints points;
        int perOutline = 0;
        wall.GetOutline(id, points);
        wall.GetOutlines(id, points, perOutline);
        int from = 0;
        int to = 0;
        int placement = 0;
        int tier = 0;
        double length = 0.0;
        CString text;
        wall.GetLengthDimension(id, from, length, text, placement, tier);
        wall.GetPointToPointDimension(id, from, to, text, placement, tier);
        double width = 0.0;
        wall.GetLineSet(id, points, width);
        CGraphicsLineSetArray sets;
        wall.GetLineSets(id, sets);
        wall.GetPointSet(id, points, width);
    }
    TNamedPolygonArray polygons;
    wall.GetConcretePolygons(polygons);
    CStringArray lines;
    wall.GetMaterialsDescription(lines);
    if (const std::unique_ptr<NSConcrete::CConcMember> member = wall.CreateStemConcreteMember())
        member->GetLength();
    const double height = wall.GetStemHeight();
    for (double h : {0.0, height * 0.25, height * 0.5, height}) {
        wall.GetStemThicknessAtHeight(h);
        wall.GetStemBarLayersAtHeight(h, true);
        wall.GetStemBarLayersAtHeight(h, false);
        wall.GetStiffness(h);
        wall.GetCrackedSection(h, FALSE);
        wall.GetCrackedSection(h, TRUE);
    }
}
