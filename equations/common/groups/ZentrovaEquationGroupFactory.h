#pragma once
// The group factory the equation managers are given: the retaining-wall, concrete and masonry
// groups of this program's libraries.

#include "framework/equations/EquationGroupFactory.h"

class CZentrovaEquationGroupFactory final : public CEquationGroupFactory {
public:
    CLogicalEquationGroup* CreateRetainingWallEquationGroup(int code, int groupId) override;
    CLogicalEquationGroup* CreateConcreteEquationGroup(int edition, int groupId) override;
    CLogicalEquationGroup* CreateMasonryEquationGroup(int masonryCode, int groupId) override;
};
