/*
 * Recalculates a project handed to UpdateProject if the cast shows it can calculate.
 */
#include "framework/project/EngineeringProjectManager.h"

#include "framework/project/EngineeringProject.h"

void CEngineeringProjectManager::UpdateProject(CProject* project)
{
    if (auto* engineeringProject = dynamic_cast<CEngineeringProject*>(project))
        engineeringProject->Recalculate();
}
