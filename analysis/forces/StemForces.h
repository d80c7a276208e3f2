#pragma once
// CStemForces: the stem's factored loads under one load combination, its supports and
// reactions, and its moment and shear along the height. A height is measured up from the
// footing top; the diagrams run over elevations (heights plus the footing thickness).

#include "framework/forces/Force2DCollection.h"
#include "framework/forces/Moment2D.h"
#include "framework/forces/PointForce2D.h"
#include "framework/mechanics/DeflectionCalculator.h"
#include "framework/mechanics/LineElementInternalForceCalculator.h"

class CAppliedLoadCombination;
class CForceCalcs;
class CCriteria;
class CRetWall;

class CStemForces {
public:
    // The cantilever's moment under a unit force toward +x at the support height.
    class CUnitPointLoadMomentCalculator : public CDeflectionCalculator::CMomentProvider {
    public:
        explicit CUnitPointLoadMomentCalculator(double supportHeight) : m_supportHeight(supportHeight) {}
        double GetMomentAt(double height) const override;

    private:
        double m_supportHeight;
    };

    CStemForces();
    CStemForces(const CStemForces&) = delete;
    CStemForces& operator=(const CStemForces&) = delete;

    // False when a restrained stem's support reaction cannot be found (the support at or
    // below the stem base, or no deflection under a unit load there); the reactions, the
    // diagram and the extremes then keep what they had, and IsCalculated() says so.
    bool Calculate(const CRetWall& wall, const CCriteria& criteria, const CForceCalcs& forces,
                   const CAppliedLoadCombination& combination);
    bool IsCalculated() const { return m_calculated; }
    // Calculate with the inputs that other has just been calculated with. An unrestrained stem
    // that other calculated takes a copy of its loads, reactions and diagrams, the same to the
    // last bit; any other stem is calculated.
    bool CalculateAs(const CStemForces& other, const CRetWall& wall, const CCriteria& criteria,
                     const CForceCalcs& forces, const CAppliedLoadCombination& combination);

    // The nearest station's values; 0 without a diagram. At the prop, where the shear jumps by
    // its reaction, the shear is that of the side where it is larger in magnitude.
    double GetMomentAt(double height) const;
    double GetShearAt(double height) const;
    // Linear between the two stations around the height: a station's own value on it, the end
    // station's beyond an end; 0 without a diagram. The shear at the prop as GetShearAt's.
    double GetMomentBetweenStations(double height) const;
    double GetShearBetweenStations(double height) const;
    // The largest positive value, or the magnitude of the most negative one, between two
    // heights and where it occurs. A range narrower than the station spacing takes the station
    // nearest its middle. The shear answers false when that height lies outside the range.
    bool GetExtremeMomentInRange(bool positive, double fromHeight, double toHeight, double* moment,
                                 double* height) const;
    bool GetExtremeShearInRange(bool positive, double fromHeight, double toHeight, double* shear,
                                double* height) const;
    // The height of the station just below the top when the loads acting at the top bend the
    // stem (an eccentric axial load's couple): the stem carries them there. False otherwise.
    bool GetHeightBelowTopCouple(double* height) const;
    // Where the moment first reaches the value, interpolated between stations.
    bool FindHeightForMoment(double moment, double* height) const;
    // The moment at a height: of the cantilever when the stem is restrained, else of the stem.
    double GetMoment(double height) const;
    // GetMoment at each height, in order.
    void GetMoments(const std::vector<double>& heights, std::vector<double>& moments) const;
    // GetMoment as the deflection calculator asks for it.
    const CDeflectionCalculator::CMomentProvider& GetMomentProvider() const { return m_momentProvider; }

    // Owned. The factored loads, and their copies followed by the support and base reactions.
    CForce2DCollection appliedStemLoads;
    CForce2DCollection stemForces;
    CLineElementInternalForceCalculator stemDiagram;
    CLineElementInternalForceCalculator cantileverDiagram;
    CPointForce2D lateralSupportReaction;
    CPointForce2D baseShearReaction;
    CMoment2D baseMomentReaction;
    double maxMoment = 0.0;
    double minMoment = 0.0;
    double maxShear = 0.0;
    double minShear = 0.0;
    // Toward +x.
    double supportReaction = 0.0;
    // What the support takes of the loads less the earthquake's lateral ones (the seismic force
    // and a manual lateral pressure of source Earthquake): supportReaction when there are none.
    double supportReactionWithoutSeismic = 0.0;
    double stemBaseElevation = 0.0;
    bool hasLateralSupport = false;

private:
    class CMomentFace : public CDeflectionCalculator::CMomentProvider {
    public:
        explicit CMomentFace(const CStemForces& owner) : m_owner(owner) {}
        double GetMomentAt(double height) const override { return m_owner.GetMoment(height); }
        void GetMomentsAt(const std::vector<double>& heights, std::vector<double>& moments) const override
        {
            m_owner.GetMoments(heights, moments);
        }

    private:
        const CStemForces& m_owner;
    };

    // staticLoads: the applied loads without the earthquake's lateral ones.
    bool FindSupportReaction(const CRetWall& wall, const CPoint2D& base, const CForce2DCollection& staticLoads);
    // The support's reaction to the loads alone; for a fixed base the cantilever's diagram
    // under them is left in cantilever. False where FindSupportReaction fails.
    bool FindPropReaction(const CRetWall& wall, const CPoint2D& base, const CForce2DCollection& loads,
                          CLineElementInternalForceCalculator& cantilever, double& reaction) const;
    // The cantilever's when the stem is restrained, else the stem's.
    const CLineElementInternalForceCalculator& GetMomentDiagram() const;
    bool GetExtremeInRange(int component, bool positive, double fromHeight, double toHeight, double* value,
                           double* height) const;
    TResultPt GetResultBetweenStations(double height) const;
    // The shear on the larger side of the prop's jump when the height stands on the prop.
    bool GetShearOnProp(double height, double& shear) const;

    CMomentFace m_momentProvider{*this};
    bool m_calculated = false;
};
