#pragma once
// The forces that the stability of one combination lists for its tables and report: a moment
// of the overturning check (COverturningMoment) and a horizontal force of the sliding check
// (CSlidingForce), each with its owning list.

#include "platform/mfc/OwningPtrArray.h"
#include "platform/mfc/String.h"

#include <memory>

class COverturningMoment {
public:
    CString name;
    double force = 0.0;
    double distance = 0.0;
    double moment = 0.0;
    // From seismic loads.
    bool seismic = false;
};

class CSlidingForce {
public:
    CString name;
    double force = 0.0;
    bool seismic = false;
};

// Owns its records.
template <class TRecord>
class CStabilityRecordCollection {
public:
    TRecord* Add(std::unique_ptr<TRecord> record)
    {
        TRecord* added = record.get();
        m_records.Add(std::move(record));
        return added;
    }
    int GetCount() const { return static_cast<int>(m_records.GetSize()); }
    // NULL outside the list.
    const TRecord* GetAt(int index) const { return index >= 0 && index < GetCount() ? m_records.GetAt(index) : nullptr; }
    void DeleteAll() { m_records.DeleteAll(); }

private:
    COwningPtrArray<TRecord> m_records;
};

using COverturningMomentCollection = CStabilityRecordCollection<COverturningMoment>;
using CSlidingForceCollection = CStabilityRecordCollection<CSlidingForce>;
