#pragma once
// The stem's horizontal (shrinkage and temperature) steel, checked at the top of the stem or,
// in a stem of sections, at the top of each section of concrete with its own thicknesses: its
// ratio against the edition's minimum, its area per inch of wall against a minimum area, and its
// spacing against the largest allowed. A stem of masonry only has no point.

#include "analysis/stem/StemEqnMgr.h"
#include "analysis/stem/StemPointChecks.h"

class CRetWall;
class CUserInputsCIP;
namespace NSConcrete {
class CConcMember;
}

class CStemShrinkTempSteelCheckEqnMgr : public CStemEqnMgr {
public:
    CStemShrinkTempSteelCheckEqnMgr();

    double barArea = 0.0;
    double wallBarArea = 0.0; // one bar, doubled for two curtains
    double areaPerLength = 0.0;
    double spacing = 0.0;
    double baseThickness = 0.0;
    double topThickness = 0.0;
    double barDiameter = 0.0;
    double thickness = 0.0;
    double fy = 0.0;

protected:
    void SetConcreteInputs(CSimpleVariableValueCollection& values) override;
};

class CStemShrinkTempSteelCheckPoint {
public:
    void Calculate(const CRetWall& wall, int codeId, int buildingCode, double height);

    CStemShrinkTempSteelCheckEqnMgr& GetManager() { return m_manager; }
    const CStemShrinkTempSteelCheckEqnMgr& GetManager() const { return m_manager; }
    // Its group's own title stands, followed by the section's top when named.
    CString GetTitleText() const;

    double minimumRatio = 0.0;
    double providedRatio = 0.0;
    // The most negative double when the group gives none.
    double maximumSpacing = 0.0;
    double spacing = 0.0;
    double minimumArea = 0.0;
    double providedArea = 0.0;
    double height = 0.0;
    bool named = false; // one of several sections
    // Otherwise all three are the stem's thickness at the height.
    bool useGivenThicknesses = false;
    double baseThickness = 0.0;
    double topThickness = 0.0;
    double thickness = 0.0; // at the height

private:
    CStemShrinkTempSteelCheckEqnMgr m_manager;
};

using CStemShrinkTempSteelCheckPointCollection = CStemCheckPointCollection<CStemShrinkTempSteelCheckPoint>;

class CStemShrinkTempSteelChecks : public CStemPointChecks<CStemShrinkTempSteelCheckPoint> {
public:
    // The demands (0, 3, 5) are the largest double when the point could not be calculated.
    enum EValue {
        VALUE_MINIMUM_RATIO = 0,
        VALUE_PROVIDED_RATIO = 1,
        VALUE_PROVIDED_AREA = 2,
        VALUE_MINIMUM_AREA = 3,
        VALUE_MAXIMUM_SPACING = 4,
        VALUE_SPACING = 5,
        VALUE_COUNT = 6,
    };

    CStemShrinkTempSteelChecks() : CStemPointChecks(VALUE_COUNT) {}

    // The member is the wall's stem as a concrete member, NULL when it has none.
    void Calculate(const CUserInputsCIP& inputs, const NSConcrete::CConcMember* member);
    // Each pair the governing of its own over the points.
    void GetGoverningValues(double* minimumRatio, double* providedRatio, double* providedArea, double* minimumArea,
                            double* maximumSpacing, double* spacing) const;
};
