#pragma once
// Maximum flexural steel of the stem, at the heights of the minimum steel: the edition's group
// compares the net tensile strain of the extreme tension steel with the least it allows. The
// CSA editions have no such check.

#include "analysis/stem/StemEqnMgr.h"
#include "analysis/stem/StemPointChecks.h"

class CStemForces;
class CUserInputsCIP;
namespace NSConcrete {
class CConcMember;
class CConcSection;
}

class CStemMaxSteelCheckEqnMgr : public CStemEqnMgr {
public:
    CStemMaxSteelCheckEqnMgr();

    double fc = 0.0;
    double fy = 0.0;
    double d = 0.0;
    double As = 0.0;

protected:
    void SetConcreteInputs(CSimpleVariableValueCollection& values) override;
};

class CStemMaxSteelCheckPoint {
public:
    void Calculate(const NSConcrete::CConcSection& section, bool positive, int codeId, double height);

    CStemMaxSteelCheckEqnMgr& GetManager() { return m_manager; }
    const CStemMaxSteelCheckEqnMgr& GetManager() const { return m_manager; }
    CString GetTitleText() const;

    double netTensileStrain = 0.0;
    double minimumStrain = 0.0;
    double height = 0.0;
    bool positiveFlexure = false;
    // Calculated without a group of the edition.
    bool notCalculable = false;

private:
    CStemMaxSteelCheckEqnMgr m_manager;
};

using CStemMaxSteelCheckPointCollection = CStemCheckPointCollection<CStemMaxSteelCheckPoint>;

class CStemMaxSteelChecks : public CStemPointChecks<CStemMaxSteelCheckPoint> {
public:
    enum EValue {
        // The largest double when a point could not be calculated.
        VALUE_MINIMUM_STRAIN = 0,
        VALUE_NET_TENSILE_STRAIN = 1,
        VALUE_COUNT = 2,
    };

    CStemMaxSteelChecks() : CStemPointChecks(VALUE_COUNT) {}

    // The member is the wall's stem as a concrete member, NULL when it has none.
    void Calculate(const CUserInputsCIP& inputs, const NSConcrete::CConcMember* member, const CStemForces& forces);
    // The governing strains over the points: the largest ratio of the minimum strain to the
    // net tensile strain, a point with a minimum and no strain governing with an infinite ratio.
    void GetGoverningValues(double* minimumStrain, double* netTensileStrain) const;
};
