// The records of the reinforced member model: the first byte chooses the class, the rest is
// its record.

#include "framework/concrete/ConcMember.h"
#include "fuzz/RecordChecks.h"
#include "platform/ui/HeadlessUserInterface.h"

namespace {

template <class T>
void CheckRecord(const std::vector<BYTE>& bytes)
{
    T object;
    try {
        LoadStoredBytes(object, bytes);
    } catch (const CException&) {
        return;
    }
    CheckFiniteFields(object.GetDescription(), &object);
    CheckStoreReloadStore(object);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace NSConcrete;
    if (size == 0)
        return 0;
    CScopedHeadlessUserInterface ui; // answers the unknown-version warnings
    const std::vector<BYTE> record(data + 1, data + size);
    switch (data[0] % 7) {
    case 0: CheckRecord<CBarDevelopment>(record); break;
    case 1: CheckRecord<CConcMember>(record); break;
    case 2: CheckRecord<CConcMemberPiece>(record); break;
    case 3: CheckRecord<CConcBarSetBase>(record); break;
    case 4: CheckRecord<CConcMemberBarSet>(record); break;
    case 5: CheckRecord<CConcSection>(record); break;
    default: CheckRecord<CConcSectionBarSet>(record); break;
    }
    return 0;
}
