#pragma once
// A record of the reinforced-member model: described fields after a version of 1; an unknown
// version is shown to the user before the load fails. Nothing here has a page or registry
// defaults.

#include "framework/model/DescribedObject.h"
#include "platform/mfc/Object.h"

namespace NSConcrete {

class CConcRecord : public CObject, public CDescribedObject {
public:
    void Serialize(CArchive& ar) override { SerializeRecord(ar); }

protected:
    BOOL WarnsOfUnknownVersions() const override { return TRUE; }
};

} // namespace NSConcrete
