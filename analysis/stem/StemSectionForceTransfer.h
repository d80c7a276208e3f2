#pragma once
// The shear the stem passes down at its base and at each joint between its sections.

#include "platform/mfc/Array.h"
#include "platform/mfc/String.h"

#include <memory>

class CRetWall;
class CStemResults;

class CStemJointTransferredForce {
public:
    virtual ~CStemJointTransferredForce() = default;

    CString location;
    double shear = 0.0;
};

// Owns its entries and deletes them the last first.
class CStemSectionForceTransferResults : public CArray<CStemJointTransferredForce*, CStemJointTransferredForce*> {
public:
    CStemSectionForceTransferResults() = default;
    CStemSectionForceTransferResults(const CStemSectionForceTransferResults&) = delete;
    CStemSectionForceTransferResults& operator=(const CStemSectionForceTransferResults&) = delete;
    ~CStemSectionForceTransferResults();
};

class CStemSectionForceTransferCalculator {
public:
    // "@ stem base", then "@ joint <height> from stem base" for each joint of a stem of sections:
    // a masonry section on masonry (or at the base) takes the masonry combination's shear.
    std::unique_ptr<CStemSectionForceTransferResults> Calculate(const CRetWall& wall, const CStemResults& results) const;
};
