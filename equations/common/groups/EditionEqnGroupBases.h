#pragma once
// The edition bases of the equation groups: each creates the equations of its family through
// the family's dispatcher, after the group's remapping (CLogicalEquationGroup::CreateEquationThrough).
// A group of ACI 318-11 derives from an ACI 318-08 group, and those of MSJC 2008 and 2013 from
// the previous edition's; the ACI 318-19 groups are declared as tables (NewEquationGroupBase).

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
class CZentrovaCSA94EqnGroupBase : public CEditionEqnGroupBase<CreateGroupEquationCSA94> {};
class CZentrovaCSA04EqnGroupBase : public CEditionEqnGroupBase<CreateGroupEquationCSA04> {};
class CZentrovaMasonryMSJC02_ASDEqnGroupBase : public CEditionEqnGroupBase<CreateGroupEquationMSJC02> {};
class CZentrovaMasonryMSJC05_ASDEqnGroupBase : public CEditionEqnGroupBase<CreateGroupEquationMSJC05> {};
class CZentrovaMasonryMSJC11_ASDEqnGroupBase : public CEditionEqnGroupBase<CreateGroupEquationMSJC11> {};

class CZentrovaACI19EqnGroupBase : public NewEquationGroupBase {
public:
    CEquation* CreateEquation(int equationId) override
    {
        return CreateEquationThrough(equationId, CreateGroupEquationACI19);
    }
};
