#include "analysis/results/ProjectResultsFaces.h"

#include "analysis/stem/StemDevLengthCalcs.h"
#include "analysis/stem/StemResults.h"
#include "framework/concrete/ConcMember.h"
#include "model/project/UserInputsCIP.h"

#include <algorithm>

namespace {

// The moment capacity of freshly calculated moment results, the shear capacity of the stem
// results they were calculated for.
class CFreshCapacity : public CWallCapacityProvider {
public:
    CFreshCapacity(const CStemMomentResults& moment, const CStemResults& stem) : m_moment(moment), m_stem(stem) {}
    double GetMomentCapacityAt(double height, bool positive) const override
    {
        return m_moment.GetCapacity().GetMomentCapacityAt(positive, height);
    }
    double GetShearCapacityAt(double height, bool positive) const override
    {
        return m_stem.GetShearCapacityAt(height, positive);
    }

private:
    const CStemMomentResults& m_moment;
    const CStemResults& m_stem;
};

// Moment results with the development lengths of the bars the inputs hold now.
class CFreshStemMoment {
public:
    CFreshStemMoment(const CUserInputsCIP& inputs, CStemResults& stem)
    {
        m_developments.Calculate(inputs.m_Wall, inputs.m_Criteria);
        moment.Calculate(inputs.m_Wall, inputs.m_Criteria, m_developments, &stem.GetConcreteForces(),
                         &stem.GetMasonryForces());
    }

    CStemMomentResults moment;

private:
    CStemDevLengthCalcs m_developments;
};

TDesignDemand ToDemand(const TDemandCapacity& point)
{
    return TDesignDemand{point.demand, point.capacity};
}

} // namespace

double CStemResultsFace::GetMaximumMoment() const
{
    return std::max(m_stem.GetConcreteForces().maxMoment, m_stem.GetMasonryForces().maxMoment);
}

double CStemResultsFace::GetMomentNearest(double height) const
{
    return m_stem.GetConcreteForces().GetMomentAt(height);
}

double CStemResultsFace::GetShearNearest(double height) const
{
    return m_stem.GetConcreteForces().GetShearAt(height);
}

bool CStemResultsFace::FindHeightForMoment(double moment, double* height) const
{
    return m_stem.GetConcreteForces().FindHeightForMoment(moment, height);
}

double CStemResultsFace::GetMomentCapacityAt(double height, bool positive) const
{
    return m_stem.GetMomentCapacityAt(height, positive);
}

double CStemResultsFace::GetShearCapacityAt(double height, bool positive) const
{
    return m_stem.GetShearCapacityAt(height, positive);
}

double CStemResultsFace::GetRequiredBaseDevelopment() const
{
    return m_stem.GetBaseDevelopmentCheck().GetValue(CStemBaseDevelopmentCheck::VALUE_REQUIRED_LENGTH);
}

int CStemResultsFace::GetSpliceRequirementCount() const
{
    return m_stem.GetLapSpliceChecks().GetPointCount();
}

double CStemResultsFace::GetRequiredSpliceLength(int splice) const
{
    if (splice < 0 || splice >= GetSpliceRequirementCount())
        return -1.0;
    const CStemLapSpliceCheck& lap = m_stem.GetLapSpliceChecks().GetPoint(splice);
    return lap.notCalculable ? -1.0 : lap.requiredLength;
}

TStemFlexureDemands CalculateFreshStemFlexure(const CUserInputsCIP& inputs, CStemResults& stem)
{
    const CFreshStemMoment fresh(inputs, stem);
    const CStemMomentCheckPointMgr& points = fresh.moment.GetCheckPoints();
    return TStemFlexureDemands{ToDemand(points.GetGoverningPoint(false)), ToDemand(points.GetGoverningPoint(true))};
}

TDesignDemand CalculateFreshStemMinSteel(const CUserInputsCIP& inputs, CStemResults& stem)
{
    const CFreshStemMoment fresh(inputs, stem);
    CFreshCapacity capacity(fresh.moment, stem);
    CStemMinSteelChecks minSteel;
    minSteel.Calculate(inputs, inputs.m_Wall.CreateStemConcreteMember().get(), stem.GetConcreteForces(), capacity);
    TDesignDemand demand;
    minSteel.GetGoverningPoint(&demand.capacity, &demand.demand);
    return demand;
}
