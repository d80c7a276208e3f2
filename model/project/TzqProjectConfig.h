#pragma once
// The product's project types: cantilever, restrained and gravity walls. Each makes a
// retaining-wall project whose inputs keep their defaults under the type's own key below
// the product key, and keeps the choice of inputs that Set Defaults stores for it.

#include "framework/project/ProjectConfig.h"

class CTzqProjectConfig : public CProjectConfig {
public:
    enum ETProjectType { CANTILEVER_WALL = 0, RESTRAINED_WALL = 1, GRAVITY_WALL = 2 };
    // The program's image strips of project types: ten of 32 x 32 and sixteen of 16 x 16 pixels.
    static constexpr UINT kLargeTypeImages = 108;
    static constexpr UINT kSmallTypeImages = 109;

    // The defaults of the types and of the common criteria live under the key.
    CTzqProjectConfig(HKEY root, const CString& productKey);

    void GetBitmapIds(UINT& large, UINT& small) const override;

protected:
    // A restrained wall gets lateral support, a two-foot heel and toe, a layout its top thickness
    // can take and at-rest pressure; a gravity wall a thick tapered unreinforced stem on a
    // two-foot footing; a cantilever wall no lateral support. Each change is notified as the
    // grid notifies it, while the project does not calculate. A project of another class, or
    // one without a load set, is left as it is.
    void ApplyProjectType(int typeId, CProject& project) override;
};

// Process-wide: set while a restrained wall's layout was moved off its single curtain by the
// last new restrained wall, so that the next one starts from the restrained single curtain.
extern BYTE g_bRestrainedLayoutSwitched;

// The process-wide project configuration, made on first use without a registry location.
CTzqProjectConfig& GetTzqProjectConfig();
// Drops it so that the next use makes a fresh one; for tests.
void ResetTzqProjectConfig();
