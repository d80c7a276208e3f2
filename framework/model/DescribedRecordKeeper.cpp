/*
 * Turns an object into bytes and back through its own archive code, so a snapshot covers just what
 * the record holds. MakeSnapshot and Restore have to work on the same object.
 */
#include "framework/model/DescribedRecordKeeper.h"

#include "framework/core/Hints.h"
#include "framework/core/Subject.h"
#include "framework/model/DescribedObject.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/File.h"

namespace {

constexpr INT_PTR kWholeObjectIndex = -1;

class CRecordSnapshot : public CPropertySnapshot {
public:
    explicit CRecordSnapshot(std::vector<BYTE> bytes) : m_bytes(std::move(bytes)) {}
    const std::vector<BYTE>& Bytes() const { return m_bytes; }

private:
    std::vector<BYTE> m_bytes;
};

} // namespace

std::unique_ptr<CPropertySnapshot> CDescribedRecordKeeper::MakeSnapshot()
{
    CMemFile file;
    {
        // The inner block ends the archive's life before GetData is called, so that its buffered
        // bytes have reached the file.
        CArchive ar(&file, CArchive::store);
        m_object.SerializeRecord(ar);
    }
    return std::make_unique<CRecordSnapshot>(file.GetData());
}

void CDescribedRecordKeeper::Restore(const CPropertySnapshot& snapshot)
{
    // A snapshot of another kind casts to null and is ignored: no field changes and no hint is
    // sent.
    const auto* record = dynamic_cast<const CRecordSnapshot*>(&snapshot);
    if (record == nullptr)
        return;
    CMemFile file(record->Bytes());
    CArchive ar(&file, CArchive::load);
    // The record was written by this very object: it reads back whole.
    m_object.SerializeWholeRecord(ar);
    // Sent after the load, so observers read the restored values; a load that throws sends
    // nothing.
    m_page.Notify(HINT_PROPERTY_CHANGED, static_cast<DWORD_PTR>(kWholeObjectIndex), 0);
}
