#include "equations/msjc/MSJC05EquationFactory.h"

#include "equations/common/groups/EquationLibraries.h"
#include "equations/msjc/MSJC05CheckEqns.h"
#include "equations/msjc/MSJC05EquationsBase.h"
#include "equations/msjc/MSJC05ValueEqns.h"
#include "framework/equations/FactoryTable.h"

namespace {

constexpr int kFirstMSJC05Id = 8000;
constexpr int kLastMSJC05Id = 8021;

// One row per class, by identifier; a title only where the class has its own.
const TFactoryRow<CEquation> kMSJC05Equations[] = {
    {8000, New<C2_1_10_3ldEqn_MSJC05>, "2_1_10_3 ld"},
    {8001, New<C2_1_10_6_1_2StirrupEffEmbStdHookEqn_MSJC05>, "2_1_10_6_1_2 Stirrup Eff Emb Std Hook"},
    {8002, New<C2_1_10_6_1_2StirrupEffEmb135HookEqn_MSJC05>, "2_1_10_6_1_2 Stirrup Eff Emb 135 Hook"},
    {8003, New<C3_3_3_5_1_aMinStrainEqn_MSJC05>, "3_3_3_5_1_a Min Strain"},
    {8004, New<C3_3_3_5_2MinStrainEqn_MSJC05>, "3_3_3_5_2 Min Strain"},
    {8005, New<C3_3_3_5_3MinStrainEqn_MSJC05>, "3_3_3_5_3 Min Strain"},
    {8006, New<C3_3_4_1_2_1VmEqn_MSJC05>, "3_3_4_1_2_1 Vm"},
    {8007, New<CdvEqn_MSJC05>},
    {8008, New<CPufromPEqn_MSJC05>},
    {8009, New<CMufromMEqn_MSJC05>},
    {8010, New<CVufromVEqn_MSJC05>},
    {8011, New<C2_1_10_3KEqn_MSJC05>},
    {8012, New<C2_1_10_3gammaEqn_MSJC05>},
    {8013, New<C2_1_10_3DevelopmentLengthEqn_MSJC05>},
    {8014, New<C2_1_10_7_1_1LapSpliceLengthCheckEqn_MSJC05>},
    {8015, New<C2_1_10_7_1_1TensionLapSpliceLengthCheckEqn_MSJC05>},
    {8016, New<CfrEchoEqn_MSJC05>},
    {8017, New<C3_2_2CombinedTensionCheckEqn_MSJC05>},
    {8018, New<C3_2_4ShearCheckEqn_MSJC05>},
    {8019, New<C3_3_3_5MinStrainCheckEqn_MSJC05>},
    {8020, New<C3_3_4_1_2and3_1_3ShearCheckEqn_MSJC05>},
    {8021, New<C3_3_5_4WallAxialStressLimitEqn_MSJC05>},
};

} // namespace

bool IsMSJC05EquationId(int equationId)
{
    return equationId >= kFirstMSJC05Id && equationId <= kLastMSJC05Id;
}

CEquation* CreateMSJC05Equation(int equationId)
{
    return CreateFromTable(kMSJC05Equations, equationId);
}

void RegisterMSJC05Equations()
{
    RegisterEquationLibrary(EEquationLibrary::MSJC05, {IsMSJC05EquationId, CreateMSJC05Equation});
}

CString TMSJC05Edition::TitleOf(int equationId)
{
    const char* title = TitleFromTable(kMSJC05Equations, equationId);
    return title != nullptr ? title : kEqnNamePlaceholder;
}
