#include "analysis/results/AnalysisStartup.h"

#include "analysis/results/ResultsCIP.h"
#include "equations/aci318/aci318_02/ACI02EquationFactory.h"
#include "equations/aci318/aci318_05/ACI05EquationFactory.h"
#include "equations/aci318/aci318_08/ACI08EquationFactory.h"
#include "equations/aci318/aci318_11/ACI11EquationFactory.h"
#include "equations/aci318/aci318_14/ACI14EquationFactory.h"
#include "equations/aci318/aci318_19/ACI19EquationFactory.h"
#include "equations/common/retwall/RetainingWallEquationFactory.h"
#include "equations/csa/CSA04EquationFactory.h"
#include "equations/csa/CSA94EquationFactory.h"
#include "equations/msjc/MSJC02EquationFactory.h"
#include "equations/msjc/MSJC05EquationFactory.h"
#include "equations/msjc/MSJC08EquationFactory.h"
#include "equations/msjc/MSJC11EquationFactory.h"
#include "equations/msjc/MSJC13EquationFactory.h"

void InstallAnalysis()
{
    RegisterRetainingWallEquations();
    RegisterACI02Equations();
    RegisterACI05Equations();
    RegisterACI08Equations();
    RegisterACI11Equations();
    RegisterACI14Equations();
    RegisterACI19Equations();
    RegisterCSA94Equations();
    RegisterCSA04Equations();
    RegisterMSJC02Equations();
    RegisterMSJC05Equations();
    RegisterMSJC08Equations();
    RegisterMSJC11Equations();
    RegisterMSJC13Equations();
    InstallAnalysisResultsFactory();
}
