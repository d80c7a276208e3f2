#pragma once
// Where the equation managers of the analysis get their equation groups: one process-wide
// place that holds the equation libraries' factory, unless a test has put another in its
// place (fixed published values, a missing group).

#include "framework/equations/EquationGroupFactory.h"

// Forwards to the libraries' factory functions.
class CLibraryEquationGroupFactory final : public CEquationGroupFactory {
public:
    CLogicalEquationGroup* CreateRetainingWallEquationGroup(int code, int groupId) override;
    CLogicalEquationGroup* CreateConcreteEquationGroup(int edition, int groupId) override;
    CLogicalEquationGroup* CreateMasonryEquationGroup(int masonryCode, int groupId) override;
};

// The libraries' factory, or the one a CScopedEquationGroupFactory put in place.
CEquationGroupFactory& GetAnalysisEquationGroupFactory();

// Puts a factory (not owned) in place for its lifetime and the previous one back after.
class CScopedEquationGroupFactory {
public:
    explicit CScopedEquationGroupFactory(CEquationGroupFactory& factory);
    ~CScopedEquationGroupFactory();
    CScopedEquationGroupFactory(const CScopedEquationGroupFactory&) = delete;
    CScopedEquationGroupFactory& operator=(const CScopedEquationGroupFactory&) = delete;

private:
    CEquationGroupFactory* m_previous;
};
