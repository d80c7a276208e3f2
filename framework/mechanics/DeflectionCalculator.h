#pragma once
// CDeflectionCalculator: the lateral deflection of a cantilever fixed at position 0, by the
// moment-area integral of M / EI along it.

#include "framework/util/DoubleArray.h"
#include "platform/win32/WinTypes.h"

#include <vector>

class CDeflectionCalculator {
public:
    class CMomentProvider {
    public:
        virtual ~CMomentProvider() = default;
        // Inch-pounds at a position measured from the fixed end.
        virtual double GetMomentAt(double position) const = 0;
        // GetMomentAt at each position, in order; deflections ask for ascending positions.
        virtual void GetMomentsAt(const std::vector<double>& positions, std::vector<double>& moments) const;
    };

    // The member's sections, per unit width.
    class CGeometryProvider {
    public:
        virtual ~CGeometryProvider() = default;
        // EI of the uncracked section.
        virtual double GetStiffness(double position) const = 0;
        // Appends the positions, ascending, where the section changes.
        virtual void GetSectionChangePositions(CDoubleArray& positions) const = 0;
        // E, psi: also what the modular ratio of the cracked section is formed from.
        virtual double GetModulus(double position) const = 0;
        // From the gross section's neutral axis to the tension face.
        virtual double GetHalfThickness(double position) const = 0;
        // Tension steel area and depth, compression steel area and depth.
        virtual void GetCrackedSectionInputs(double position, BOOL negativeMoment, double& As, double& As2,
                                             double& d, double& d2) const = 0;
        virtual double GetGrossInertia(double position) const = 0;
        virtual double GetWidth() const = 0;
        // f'c, psi, for the modulus of rupture.
        virtual double GetConcreteStrength() const = 0;
        virtual BOOL ConsiderCracking() const = 0;

        // What a cracked section's stiffness is worked out from, at once.
        struct TCrackedSection {
            double modulus = 0.0;
            double As = 0.0;
            double As2 = 0.0;
            double d = 0.0;
            double d2 = 0.0;
            double grossInertia = 0.0;
            double halfThickness = 0.0;
        };
        // GetModulus, GetCrackedSectionInputs, GetGrossInertia and GetHalfThickness at the
        // position; a provider whose answers share work may override it.
        virtual TCrackedSection GetCrackedSection(double position, BOOL negativeMoment) const;
    };

    CDeflectionCalculator() = default;
    explicit CDeflectionCalculator(double memberLength) : length(memberLength) {}
    virtual ~CDeflectionCalculator() = default;

    // Inches at x, positive in the direction of positive curvature; beyond the length the whole
    // member counts, each slice with its lever arm to x. A length that is not a finite number
    // raises std::invalid_argument.
    double CalculateDeflection(double x, const CMomentProvider& moments, const CGeometryProvider& geometry,
                               BOOL useCracking) const;
    // E Ie with Ie from the cracked section (n = Es / E) when cracking applies, else the uncracked
    // stiffness, which also serves a section without a cracked neutral axis.
    double GetEffectiveStiffness(double position, const CMomentProvider& moments, const CGeometryProvider& geometry,
                                 BOOL useCracking) const;

    double length = 0.0;
    int stepCount = 1000;

private:
    // E Ie where cracking applies, the moment at the position given.
    double GetCrackedStiffness(double position, double moment, const CGeometryProvider& geometry) const;
    // 0, then each piece between section changes in equal steps, at least its share of stepCount.
    void GetStations(const CGeometryProvider& geometry, CDoubleArray& stations) const;
};
