#include "equations/common/ACI19Mode.h"

namespace {

constexpr bool kModeInANewProcess = true;
bool g_aci19ModeForACI14 = kModeInANewProcess;

} // namespace

bool IsACI19ModeForACI14()
{
    return g_aci19ModeForACI14;
}

void SetACI19ModeForACI14(bool on)
{
    g_aci19ModeForACI14 = on;
}

void ResetACI19ModeForACI14()
{
    g_aci19ModeForACI14 = kModeInANewProcess;
}
