#pragma once
// What the masonry stem tests share: the masonry editions' equations, MSJC 2002 to 2013, with the
// concrete editions that design the footing under each building code, and the value store of a
// stem manager's masonry group.

#include "analysis/stem/StemEqnMgr.h"
#include "equations/aci318/aci318_02/ACI02EquationFactory.h"
#include "equations/aci318/aci318_05/ACI05EquationFactory.h"
#include "equations/aci318/aci318_08/ACI08EquationFactory.h"
#include "equations/aci318/aci318_11/ACI11EquationFactory.h"
#include "equations/aci318/aci318_14/ACI14EquationFactory.h"
#include "equations/msjc/MSJC02EquationFactory.h"
#include "equations/msjc/MSJC05EquationFactory.h"
#include "equations/msjc/MSJC08EquationFactory.h"
#include "equations/msjc/MSJC11EquationFactory.h"
#include "equations/msjc/MSJC13EquationFactory.h"

inline void RegisterMasonryEditions()
{
    RegisterMSJC02Equations();
    RegisterMSJC05Equations();
    RegisterMSJC08Equations();
    RegisterMSJC11Equations();
    RegisterMSJC13Equations();
}

// The masonry editions and the concrete ones of IBC 2003 to 2021.
inline void RegisterMasonryWallEditions()
{
    RegisterMasonryEditions();
    RegisterACI02Equations();
    RegisterACI05Equations();
    RegisterACI08Equations();
    RegisterACI11Equations();
    RegisterACI14Equations();
}

// The values a calculation left in the masonry group of a stem manager.
inline CSimpleVariableValueCollection& MasonryValues(const CStemEqnMgr& manager)
{
    return const_cast<CStemEqnMgr&>(manager).GetMasonryGroup()->GetValues();
}
