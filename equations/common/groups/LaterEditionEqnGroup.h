#pragma once
// CLaterEditionEqnGroup: a group of a later code edition that reuses an earlier edition's group
// for an unchanged check. It keeps the parent's members; its edition may substitute identifiers
// of its own library (one link of a chain of remapping rules, each edition's rule applied to what
// the earlier links made of the identifier, the equation created by the latest edition's
// dispatcher), and it rewrites the edition label in the display titles. The rules:
//     struct TACI05Edition : TNoRemappingRule {
//         static constexpr CLogicalEquationGroup::TEquationDispatcher kDispatcher = CreateGroupEquationACI05;
//         static constexpr TTitleReplacement kTitles[] = {{"ACI 318-02", "ACI 318-05"}};
//     };
//     class CZentrovaACI05_EGS_X_EqnGroup : public CLaterEditionEqnGroup<CZentrovaACI02_EGS_X_EqnGroup, TACI05Edition> {};

#include "framework/equations/EquationDisplayGroup.h"
#include "framework/equations/LogicalEquationGroup.h"

// The rules of an edition that substitutes no equation of its own: every identifier is kept.
struct TNoRemappingRule {
    static bool Remap(int, int&) { return false; }
};

template <class TParent, class TEdition>
class CLaterEditionEqnGroup : public TParent {
public:
    bool FillDisplayGroup(int displayGroupId, CEquationDisplayGroup* group) override
    {
        const bool filled = TParent::FillDisplayGroup(displayGroupId, group);
        RewriteTitle(group, TEdition::kTitles);
        return filled;
    }

    bool RemapEquationId(int id, int& mapped, CEquation** created) override
    {
        const auto link = [this](int asked, int& working, CEquation**) {
            bool remapped = this->TParent::RemapEquationId(asked, working, nullptr);
            const int earlier = working;
            if (TEdition::Remap(earlier, working))
                remapped = true;
            return remapped;
        };
        return CLogicalEquationGroup::EvaluateConditionFunctions(id, mapped, created, link, TEdition::kDispatcher);
    }
};
