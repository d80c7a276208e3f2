#pragma once
// A project as files of the older header hold it, written field by field from that layout:
// version, criteria, wall, title block ("Older title"), sizing criteria, six values no longer
// used, two load cases ("Older second" the second) and no stored walls.

#include "platform/mfc/Object.h"
#include "testsupport/ArchiveBytes.h"

class COlderProjectWriter : public CObject {
    DECLARE_SERIAL(COlderProjectWriter)
public:
    void Serialize(CArchive& ar) override;

    DWORD m_version = 1;
};

// The project as an object of the class "CProject", the first class of its archive.
Bytes OlderProjectStream(DWORD version);
