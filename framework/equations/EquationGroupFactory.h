#pragma once
// CEquationGroupFactory: how the equation managers get the groups of a design-code edition.
// The equation libraries implement it; every group returned is new and owned by the caller,
// and NULL means that the code or the group identifier has no group.

class CLogicalEquationGroup;

class CEquationGroupFactory {
public:
    virtual ~CEquationGroupFactory() = default;

    // Earth-pressure groups: code 0, group identifiers 0 to 10.
    virtual CLogicalEquationGroup* CreateRetainingWallEquationGroup(int code, int groupId) = 0;
    // Concrete groups by edition index: 0 ACI 318-02, 1 ACI 318-05, 2 ACI 318-08,
    // 3 ACI 318-11, 4 ACI 318-14, 5 ACI 318-19, 6 CSA A23.3-94, 7 CSA A23.3-04.
    virtual CLogicalEquationGroup* CreateConcreteEquationGroup(int edition, int groupId) = 0;
    // Masonry groups: 1000 MSJC 2002 to 1004 MSJC 2013, 1005 TMS 402-16; -1 has none.
    virtual CLogicalEquationGroup* CreateMasonryEquationGroup(int masonryCode, int groupId) = 0;
};
