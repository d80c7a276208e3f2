// The design criteria's record in a project file, of any version, with the sets it carries;
// the first byte chooses between the project's criteria and the file's common criteria.

#include "fuzz/WallChecks.h"
#include "model/criteria/CommonCriteria.h"
#include "model/criteria/Criteria.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzInput input(data, size);
    const bool common = input.TakeByte() % 2 == 1;
    const std::vector<BYTE> record(input.Rest().begin(), input.Rest().end());
    try {
        if (common) {
            CCommonCriteria criteria;
            LoadStoredBytes(criteria, record);
            CheckFiniteFields(criteria.GetDescription(), static_cast<CCommonCriteria_*>(&criteria));
            CheckStoreReloadStore(criteria);
        } else {
            CCriteria criteria;
            LoadStoredBytes(criteria, record);
            CheckFiniteFields(criteria.GetDescription(), static_cast<CCriteria_*>(&criteria));
            for (int id = -1; id <= 33; ++id)
                criteria.GetValue(id);
            CheckStoreReloadStore(criteria);
        }
    } catch (const CException&) {
    }
    return 0;
}
