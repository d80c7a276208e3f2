#pragma once
// The laps between vertical bar sets of the stem: the lap length against the required splice
// length and, in concrete, the transverse distance between the lapped bars against its limit.
// A lap whose middle lies in masonry is checked by the masonry code's group.

#include "analysis/stem/StemEqnMgr.h"
#include "analysis/stem/StemPointChecks.h"

class CUserInputsCIP;
namespace NSConcrete {
class CConcMember;
}

class CStemBarLapSpliceChecksEqnMgr : public CStemEqnMgr {
public:
    CStemBarLapSpliceChecksEqnMgr();

    // Not owned; the lap's inputs are set only for a lap of the member with a piece at its middle.
    const NSConcrete::CConcMember* member = nullptr;
    int lapIndex = -1;

protected:
    void SetConcreteInputs(CSimpleVariableValueCollection& values) override;
    void SetMasonryInputs(CSimpleVariableValueCollection& values) override;

private:
    bool HasLap() const;
};

class CStemLapSpliceCheck {
public:
    void Calculate(const NSConcrete::CConcMember& member, int lapIndex, int concreteCodeId, int masonryCodeId);

    CStemBarLapSpliceChecksEqnMgr& GetManager() { return m_manager; }
    const CStemBarLapSpliceChecksEqnMgr& GetManager() const { return m_manager; }
    CString GetTitleText() const;

    double requiredLength = 0.0;
    double providedLength = 0.0;
    double maximumSpacing = 0.0;
    double transverseDistance = 0.0;
    CString firstBarName;
    CString secondBarName;
    double lapStart = 0.0;
    double lapEnd = 0.0;
    bool isMasonry = false;
    // Calculated without a group of its code.
    bool notCalculable = false;

private:
    CStemBarLapSpliceChecksEqnMgr m_manager;
};

using CStemLapSpliceCheckCollection = CStemCheckPointCollection<CStemLapSpliceCheck>;

class CStemLapSpliceChecks : public CStemPointChecks<CStemLapSpliceCheck> {
public:
    enum EValue {
        // The demands (0, 3) are the largest double when a lap could not be calculated.
        VALUE_REQUIRED_LENGTH = 0,
        VALUE_PROVIDED_LENGTH = 1,
        VALUE_MAXIMUM_SPACING = 2,
        VALUE_TRANSVERSE_DISTANCE = 3,
        VALUE_COUNT = 4,
    };

    CStemLapSpliceChecks() : CStemPointChecks(VALUE_COUNT) {}

    // The member is the wall's stem as a concrete member, NULL when it has none.
    void Calculate(const CUserInputsCIP& inputs, const NSConcrete::CConcMember* member);
    // The governing length pair and spacing pair, each of its own over the laps: the largest
    // ratio of demand to capacity, a lap with a demand and no capacity governing with an
    // infinite ratio. A masonry lap has no spacing pair.
    void GetGoverningValues(double* requiredLength, double* providedLength, double* maximumSpacing,
                            double* transverseDistance) const;
};
