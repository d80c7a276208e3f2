/*
 * Defines the loading flag, initially off; CEngineeringProject::Recalculate returns early while it
 * is set.
 */
#include "framework/project/LoadingProjects.h"

BYTE g_bLoadingProjects = 0;
