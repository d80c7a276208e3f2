#pragma once
// Equation groups that publish fixed values, for the analysis tests: a stub factory answers
// the retaining-wall group ids it was given with such groups and every other id with none.
// Installed for a scope, in place of the libraries.

#include "analysis/forces/AnalysisEquationGroupFactory.h"
#include "framework/equations/LogicalEquationGroup.h"

#include <map>
#include <utility>
#include <vector>

using TPublishedValues = std::vector<std::pair<int, double>>;

// Keeps its inputs, then publishes its values over them.
class CStubEquationGroup : public CLogicalEquationGroup {
public:
    explicit CStubEquationGroup(TPublishedValues published) : m_published(std::move(published)) {}

    void Calculate(CVariableValueProvider* inputs) override;
    bool FillDisplayGroup(int displayGroupId, CEquationDisplayGroup* group) override;
    void FillDisplayCollection(CDisplayGroupedEquationCollection* collection) override {}

private:
    TPublishedValues m_published;
};

class CStubEquationGroupFactory : public CEquationGroupFactory {
public:
    // The retaining-wall groups by id and what each publishes, and the concrete groups of every
    // edition and the masonry groups of every masonry code likewise.
    explicit CStubEquationGroupFactory(std::map<int, TPublishedValues> retainingWallGroups,
                                       std::map<int, TPublishedValues> concreteGroups = {},
                                       std::map<int, TPublishedValues> masonryGroups = {})
        : m_retainingWallGroups(std::move(retainingWallGroups)), m_concreteGroups(std::move(concreteGroups)),
          m_masonryGroups(std::move(masonryGroups)), m_inPlace(*this)
    {
    }

    CLogicalEquationGroup* CreateRetainingWallEquationGroup(int code, int groupId) override;
    CLogicalEquationGroup* CreateConcreteEquationGroup(int edition, int groupId) override;
    CLogicalEquationGroup* CreateMasonryEquationGroup(int masonryCode, int groupId) override;

private:
    std::map<int, TPublishedValues> m_retainingWallGroups;
    std::map<int, TPublishedValues> m_concreteGroups;
    std::map<int, TPublishedValues> m_masonryGroups;
    CScopedEquationGroupFactory m_inPlace;
};
