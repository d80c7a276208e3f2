#pragma once
// The equation managers of the toe and the heel: the controlling-moment managers (the
// retaining-wall group that limits the footing's moment by the stem base moment) and the
// toe and heel managers (the concrete code's toe and heel checks group). Their inputs belong
// to the same toe or heel results and are not owned.

#include "framework/equations/EquationManager.h"

#include <initializer_list>
#include <memory>

class CFootingForces;
class CHeelForces;
class CHeelToeMiscCalcs;
class CRetWall;
class CToeForces;

// What both kinds of footing manager share: one group and a display collection of its own,
// which owns the display groups it is filled with.
class CFootingEqnMgrBase : public CEquationManager {
public:
    void CreateEquationGroups() override;
    // NULL while the manager has no group.
    CEquationGroupData* GetGroup() const { return m_group; }
    // Refills the display collection with these display groups of the group, in this order.
    CDisplayGroupedEquationCollection& BuildDisplay(std::initializer_list<int> displayGroups);
    CDisplayGroupedEquationCollection& GetDisplayCollection() const { return *m_display; }

protected:
    explicit CFootingEqnMgrBase(int groupId);
    ~CFootingEqnMgrBase() override;

private:
    int m_groupId;
    CEquationGroupData* m_group = nullptr;
    std::unique_ptr<CDisplayGroupedEquationCollection> m_display;
};

// Retaining-wall group 10 (toe) or 9 (heel), code 0; the design moment is variable 47 (toe)
// or 45 (heel).
class CFootingControllingMomentEqnMgr : public CFootingEqnMgrBase {
public:
    CLogicalEquationGroup* CreateEquationGroup(int codeId, int groupId, const CString& kind) override;
    void SetGroupInputs() override;

    // False, leaving the moment alone, without a group.
    bool GetDesignMoment(double& moment) const;
    int GetDisplayGroupId() const { return m_displayGroupId; }

protected:
    CFootingControllingMomentEqnMgr(int groupId, int displayGroupId, int momentVariable);

    const CRetWall* m_wall = nullptr;
    const CHeelForces* m_heelForces = nullptr;
    const CHeelToeMiscCalcs* m_miscCalcs = nullptr;

private:
    int m_displayGroupId;
    int m_momentVariable;
};

class CToeControllingMomentEqnMgr : public CFootingControllingMomentEqnMgr {
public:
    CToeControllingMomentEqnMgr();

    void SetInputs(const CRetWall* wall, const CToeForces* toeForces, const CHeelForces* heelForces,
                   const CHeelToeMiscCalcs* miscCalcs);
    bool CanCalculate() override;
    void SetGroupInputs() override;

private:
    const CToeForces* m_toeForces = nullptr;
};

class CHeelControllingMomentEqnMgr : public CFootingControllingMomentEqnMgr {
public:
    CHeelControllingMomentEqnMgr();

    void SetInputs(const CRetWall* wall, const CHeelForces* heelForces, const CHeelToeMiscCalcs* miscCalcs);
    bool CanCalculate() override;
};

// The concrete toe and heel checks group (group 0) of the manager's code index.
class CFootingEqnMgr : public CFootingEqnMgrBase {
public:
    // The wall's values that differ between toe and heel, and the forces' value for 166.
    struct TPart {
        int depth;
        int steelPerLength;
        int barDiameter;
        int cover;
        int clearSpacing;
        int spacing;
        int barArea;
        int epoxy;
        int available;
        int hooked;
        int availableAtEnd;
        int extensionCover;
        int unreinforced;
        int castBelow;
        int length;
        int forcesFor166;
    };

    void SetInputs(const CRetWall* wall, const CFootingForces* forces, const CHeelToeMiscCalcs* miscCalcs,
                   const CFootingControllingMomentEqnMgr* controllingMoment);
    CLogicalEquationGroup* CreateEquationGroup(int codeId, int groupId, const CString& kind) override;
    bool CanCalculate() override;
    void SetGroupInputs() override;

protected:
    explicit CFootingEqnMgr(const TPart& part);

private:
    const TPart& m_part;
    const CRetWall* m_wall = nullptr;
    const CFootingForces* m_forces = nullptr;
    const CHeelToeMiscCalcs* m_miscCalcs = nullptr;
    const CFootingControllingMomentEqnMgr* m_controllingMoment = nullptr;
};

class CToeEqnMgr : public CFootingEqnMgr {
public:
    CToeEqnMgr();
};

class CHeelEqnMgr : public CFootingEqnMgr {
public:
    CHeelEqnMgr();
};
