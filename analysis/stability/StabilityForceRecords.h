#pragma once
// The forces that the stability of one combination lists for its tables and report: a moment
// of the overturning check (COverturningMoment) and a horizontal force of the sliding check
// (CSlidingForce), each with its page, stored form and registry form, and their owning lists.

#include "framework/model/ModelCollection.h"
#include "framework/model/ModelResultObject.h"

class COverturningMoment : public CModelResultObject {
    DECLARE_SERIAL(COverturningMoment)
public:
    COverturningMoment();

    const CModelDescription& GetDescription() const override;
    // Version 1: name, force, distance, moment, seismic.
    void Serialize(CArchive& ar) override { SerializeWholeRecord(ar); }

    CString name;
    double force = 0.0;
    double distance = 0.0;
    double moment = 0.0;
    // From seismic loads.
    BYTE seismic = FALSE;

protected:
    void* FieldOwner() override { return this; }
};

class CSlidingForce : public CModelResultObject {
    DECLARE_SERIAL(CSlidingForce)
public:
    CSlidingForce();

    const CModelDescription& GetDescription() const override;
    // Version 1: name, force, seismic.
    void Serialize(CArchive& ar) override { SerializeWholeRecord(ar); }

    CString name;
    double force = 0.0;
    BYTE seismic = FALSE;

protected:
    void* FieldOwner() override { return this; }
};

using COverturningMomentCollection = CModelCollection<COverturningMoment>;
using CSlidingForceCollection = CModelCollection<CSlidingForce>;
