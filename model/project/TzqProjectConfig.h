#pragma once
// The product's project types: cantilever, restrained and gravity walls. Each makes a
// retaining-wall project whose inputs keep their defaults under the type's own key below
// the product key, and keeps the choice of inputs that Set Defaults stores for it.

#include "framework/project/ProjectConfig.h"

class CTzqProjectConfig : public CProjectConfig {
public:
    enum ETProjectType { CANTILEVER_WALL = 0, RESTRAINED_WALL = 1, GRAVITY_WALL = 2 };

    // The defaults of the types and of the common criteria live under the key.
    CTzqProjectConfig(HKEY root, const CString& productKey);
};
