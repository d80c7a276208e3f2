#pragma once
// Registers the masonry editions' equations, MSJC 2002 to 2013, for the stem tests that run them.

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
