#pragma once
// The faces through which the project's design commands read a strength result's stem, heel
// and toe, and the fresh stem calculations they ask for after changing the bars.

#include "model/project/ProjectResults.h"

class CStemResults;
class CUserInputsCIP;

class CStemResultsFace : public CProjectStemResults {
public:
    explicit CStemResultsFace(CStemResults& stem) : m_stem(stem) {}

    CStemResults& GetResults() const { return m_stem; }

    double GetMaximumMoment() const override;
    double GetMomentNearest(double height) const override;
    double GetShearNearest(double height) const override;
    bool FindHeightForMoment(double moment, double* height) const override;
    double GetMomentCapacityAt(double height, bool positive) const override;
    double GetShearCapacityAt(double height, bool positive) const override;
    double GetRequiredBaseDevelopment() const override;
    int GetSpliceRequirementCount() const override;
    double GetRequiredSpliceLength(int splice) const override;

private:
    CStemResults& m_stem;
};

// The governing negative and positive moment points of the stem with the bars the inputs hold
// now, under the forces of the stem results.
TStemFlexureDemands CalculateFreshStemFlexure(const CUserInputsCIP& inputs, CStemResults& stem);
// The governing minimum-steel point with the bars the inputs hold now.
TDesignDemand CalculateFreshStemMinSteel(const CUserInputsCIP& inputs, CStemResults& stem);
