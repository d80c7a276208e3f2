// A retaining-wall project in a project file: its inputs with the title block, criteria,
// wall, load cases and stored walls; the first byte's lowest bit asks for the older layout.

#include "fuzz/WallChecks.h"
#include "framework/util/AutoRestoreValue.h"
#include "model/project/OlderProjectLayout.h"
#include "model/project/TzqProjectCIP.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzInput input(data, size);
    const BYTE older = input.TakeByte() & 1;
    const std::vector<BYTE> record(input.Rest().begin(), input.Rest().end());
    CTzqProjectCIP project;
    try {
        CAutoRestoreValue<BYTE> layout(g_bOlderProjectLayout, older);
        LoadStoredBytes(project, record);
    } catch (const CException&) {
        return 0;
    }
    CUserInputsCIP& inputs = project.GetInputs();
    CheckLoadedWall(inputs.m_Wall);
    AskDerivedWall(inputs.m_Wall);
    for (int i = 0; i < inputs.m_LoadSets.GetCount(); ++i) {
        FUZZ_CHECK(inputs.m_LoadSets[i]->m_Wall == &inputs.m_Wall);
        CTzqConditions* conditions = project.GetConditions();
        conditions->SetInputs(&inputs, inputs.m_LoadSets[i]);
        conditions->HasConcreteToConcreteJoint();
        TNamedPolygonArray polygons;
        inputs.m_LoadSets[i]->GetSoilPolygons(polygons, false);
    }
    CheckStoreReloadStore(project);
    return 0;
}
