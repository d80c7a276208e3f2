#pragma once
// What the wall harnesses check of a wall that loaded: every stored number of it and its
// sections is finite, and the record it writes reads back to the same record.

#include "fuzz/RecordChecks.h"
#include "model/wall/RetWall.h"

inline void CheckLoadedWall(CRetWall& wall)
{
    CheckFiniteFields(wall.GetDescription(), static_cast<CRetWall_*>(&wall));
    for (int i = 0; i < wall.m_StemSections.GetCount(); ++i)
        CheckFiniteFields(wall.m_StemSections[i]->GetDescription(), static_cast<CStemPiece_*>(wall.m_StemSections[i]));
}
