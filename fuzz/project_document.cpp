// The project list of a project file with the common criteria after it: every project read
// follows the one set of common criteria, and what was read is written again unchanged.

#include "fuzz/RecordChecks.h"
#include "framework/util/IntArray.h"
#include "model/criteria/CommonCriteria.h"
#include "model/project/TzqProjectCIP.h"
#include "model/project/TzqProjectConfig.h"
#include "model/project/TzqProjectManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<BYTE> document(data, data + size);
    CTzqProjectConfig config(HKEY_CURRENT_USER, "");
    CTzqProjectManager manager(config);
    try {
        LoadStoredBytes(manager, document);
    } catch (const CException&) {
        return 0;
    }
    CIntArray types;
    config.GetProjectTypeIds(types);
    for (INT_PTR t = 0; t < types.GetSize(); ++t) {
        for (int i = 0; i < manager.GetProjectCount(types[t]); ++i) {
            auto* project = dynamic_cast<CTzqProjectCIP*>(manager.GetProject(types[t], i));
            FUZZ_CHECK(project == nullptr ||
                       project->GetInputs().m_Criteria.GetCommonCriteria() == &manager.GetCommonCriteriaObject());
        }
    }
    const std::vector<BYTE> stored = StoredBytes(manager);
    CTzqProjectManager reloaded(config);
    LoadStoredBytes(reloaded, stored);
    FUZZ_CHECK(StoredBytes(reloaded) == stored);
    return 0;
}
