#pragma once
// Minimum flexural steel of the stem: a check point at the base and at the top of every
// vertical bar set in concrete, each with the edition's minimum-reinforcement group; the
// governing required and provided areas per inch of wall.

#include "analysis/stem/StemEqnMgr.h"
#include "analysis/stem/StemPointChecks.h"

class CStemForces;
class CUserInputsCIP;
class CWallCapacityProvider;
namespace NSConcrete {
class CConcMember;
class CConcSection;
}

class CStemMinSteelCheckEqnMgr : public CStemEqnMgr {
public:
    CStemMinSteelCheckEqnMgr();

    double fc = 0.0;
    double fy = 0.0;
    double d = 0.0;
    double thickness = 0.0;
    double As = 0.0;
    double Mu = 0.0;
    double phiMn = 0.0;

protected:
    void SetConcreteInputs(CSimpleVariableValueCollection& values) override;
};

class CStemMinSteelCheckPoint {
public:
    void Calculate(const NSConcrete::CConcSection& section, bool positive, int codeId, double momentMagnitude,
                   double momentCapacity, double height);

    CStemMinSteelCheckEqnMgr& GetManager() { return m_manager; }
    const CStemMinSteelCheckEqnMgr& GetManager() const { return m_manager; }
    CString GetTitleText() const;

    double providedArea = 0.0;
    // -1.0 when the edition has no group for it.
    double requiredArea = 0.0;
    double height = 0.0;
    bool positiveFlexure = false;

private:
    CStemMinSteelCheckEqnMgr m_manager;
};

using CStemMinSteelCheckPointCollection = CStemCheckPointCollection<CStemMinSteelCheckPoint>;

class CStemMinSteelChecks : public CStemPointChecks<CStemMinSteelCheckPoint> {
public:
    enum EValue {
        // The largest double when a point could not be calculated.
        VALUE_REQUIRED_AREA = 0,
        VALUE_PROVIDED_AREA = 1,
        VALUE_COUNT = 2,
    };

    CStemMinSteelChecks() : CStemPointChecks(VALUE_COUNT) {}

    // The member is the wall's stem as a concrete member, NULL when it has none.
    void Calculate(const CUserInputsCIP& inputs, const NSConcrete::CConcMember* member, const CStemForces& forces,
                   const CWallCapacityProvider& capacity);
    // The governing areas over the points: the largest ratio of required to provided, a point
    // that needs steel and has none governing with an infinite ratio.
    void GetGoverningPoint(double* provided, double* required) const;
};
