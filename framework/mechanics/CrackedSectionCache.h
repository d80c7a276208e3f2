#pragma once
// CCrackedSectionCache: a member's sections as another provider gives them, with each cracked
// section worked out once: the deflections of one member under several load sets ask for the
// cracked sections of the same stations again. Everything else is the provider's answer. It
// keeps the provider (not owned) and serves one calculation on one thread: a later change of
// the member is not seen.

#include "framework/mechanics/DeflectionCalculator.h"

#include <cstddef>
#include <vector>

class CCrackedSectionCache : public CDeflectionCalculator::CGeometryProvider {
public:
    explicit CCrackedSectionCache(const CGeometryProvider& sections) : m_sections(sections) {}

    double GetStiffness(double position) const override { return m_sections.GetStiffness(position); }
    void GetSectionChangePositions(CDoubleArray& positions) const override
    {
        m_sections.GetSectionChangePositions(positions);
    }
    double GetModulus(double position) const override { return m_sections.GetModulus(position); }
    double GetHalfThickness(double position) const override { return m_sections.GetHalfThickness(position); }
    void GetCrackedSectionInputs(double position, BOOL negativeMoment, double& As, double& As2, double& d,
                                 double& d2) const override
    {
        m_sections.GetCrackedSectionInputs(position, negativeMoment, As, As2, d, d2);
    }
    double GetGrossInertia(double position) const override { return m_sections.GetGrossInertia(position); }
    double GetWidth() const override { return m_sections.GetWidth(); }
    double GetConcreteStrength() const override { return m_sections.GetConcreteStrength(); }
    BOOL ConsiderCracking() const override { return m_sections.ConsiderCracking(); }
    TCrackedSection GetCrackedSection(double position, BOOL negativeMoment) const override;

private:
    // A station's sections under a positive and a negative moment, each once worked out.
    struct TStation {
        double position;
        TCrackedSection sections[2];
        bool known[2];
    };

    TStation& FindOrAddStation(double position) const;

    const CGeometryProvider& m_sections;
    // By position, ascending; a deflection asks for them in that order, so the station after the
    // last one asked for is looked at first.
    mutable std::vector<TStation> m_stations;
    mutable std::size_t m_next = 0;
};
