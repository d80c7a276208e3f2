/*
 * Builds in memory the bytes of one project as older files hold it. OlderProjectStream stores a
 * COlderProjectWriter in a memory file, then trades the class record at the front for one naming
 * CProject, so a reader meets that name before the unchanged fields.
 */
#include "model/tests/project/OlderProjectWriter.h"

#include "framework/project/ProjectInfo.h"
#include "model/criteria/Criteria.h"
#include "model/criteria/SizingCriteria.h"
#include "model/loads/LoadSetCollection.h"
#include "model/wall/RetWall.h"
#include "model/wall/RetWallCollection.h"

#include <cstring>

IMPLEMENT_SERIAL(COlderProjectWriter, CObject, 0)

void COlderProjectWriter::Serialize(CArchive& ar)
{
    CCriteria criteria;
    criteria.m_UseCommonCriteria = FALSE;
    criteria.m_BuildingCode = BUILDING_CODE_IBC_2009;
    CRetWall wall;
    wall.m_ToeLength = 42.0;
    CProjectInfo info;
    info.m_Title = "Older title";
    CSizingCriteria sizing;
    CLoadSetCollection loadSets;
    loadSets.Add(std::make_unique<CLoadSet>());
    loadSets.Add(std::make_unique<CLoadSet>());
    loadSets[1]->m_Name = "Older second";
    CRetWallCollection storedWalls;

    ar << m_version;
    criteria.Serialize(ar);
    wall.Serialize(ar);
    info.Serialize(ar);
    sizing.Serialize(ar);
    ar << 1.0 << 2.0 << 3.0 << LONG(4) << LONG(5) << LONG(6);
    loadSets.Serialize(ar);
    storedWalls.Serialize(ar);
}

Bytes OlderProjectStream(DWORD version)
{
    COlderProjectWriter writer;
    writer.m_version = version;
    CMemFile file;
    {
        // The inner scope ends the archive, which flushes its buffer into the file before GetData
        // reads it.
        CArchive ar(&file, CArchive::store);
        ar << &writer;
    }
    const Bytes written = file.GetData();
    Bytes bytes;
    AppendNewClass(bytes, "CProject");
    // An MFC archive introduces a new class with three 16-bit values (tag, schema, name length)
    // and the unterminated name: 6 + 19 = 25 bytes to skip here.
    const std::size_t writerRecord = 6 + std::strlen("COlderProjectWriter");
    bytes.insert(bytes.end(), written.begin() + static_cast<std::ptrdiff_t>(writerRecord), written.end());
    return bytes;
}
