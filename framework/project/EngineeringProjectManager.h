#pragma once
// The project manager of an engineering application: a project that becomes current is
// recalculated.

#include "framework/project/ProjectManagerMultiType.h"

class CEngineeringProjectManager : public CProjectManagerMultiType {
public:
    using CProjectManagerMultiType::CProjectManagerMultiType;

    // Recalculates an engineering project; any other project (or NULL) is left alone.
    void UpdateProject(CProject* project) override;
};
