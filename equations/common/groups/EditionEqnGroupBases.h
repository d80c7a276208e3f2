#pragma once
// The edition bases of the equation groups: each creates the equations of its family through
// the family's dispatcher, after the group's remapping (CLogicalEquationGroup::CreateEquationThrough).
// A group of ACI 318-11 derives from an ACI 318-08 group; the ACI 318-19 groups are declared as
// tables (NewEquationGroupBase).

#include "equations/common/groups/EquationDispatchers.h"
#include "framework/equations/LogicalEquationGroup.h"
#include "framework/equations/NewEquationGroupBase.h"

template <CLogicalEquationGroup::TEquationDispatcher Dispatcher>
class CEditionEqnGroupBase : public CLogicalEquationGroup {
public:
    CEquation* CreateEquation(int equationId) { return CreateEquationThrough(equationId, Dispatcher); }
};

class CRetainingWallEqnGroupBase : public CEditionEqnGroupBase<CreateGroupEquationRW> {};
class CZentrovaACI02EqnGroupBase : public CEditionEqnGroupBase<CreateGroupEquationACI02> {};
class CZentrovaACI05EqnGroupBase : public CEditionEqnGroupBase<CreateGroupEquationACI05> {};
class CZentrovaACI08EqnGroupBase : public CEditionEqnGroupBase<CreateGroupEquationACI08> {};
class CZentrovaACI14EqnGroupBase : public CEditionEqnGroupBase<CreateGroupEquationACI14> {};

class CZentrovaACI19EqnGroupBase : public NewEquationGroupBase {
public:
    CEquation* CreateEquation(int equationId) override
    {
        return CreateEquationThrough(equationId, CreateGroupEquationACI19);
    }
};
