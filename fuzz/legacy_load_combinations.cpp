// The older load-combination formats of project files. The first byte picks the reader (a
// combination or a set, of the oldest or the AASHTO-enabled family); the rest is the stream.
// A read that fails leaves its target as it was; one that succeeds gives a set the AASHTO
// form exactly when one of its combinations keeps earth components of its own.

#include "fuzz/FuzzSupport.h"
#include "loadcombos/PersistedLoadCombinationSet.h"
#include "platform/mfc/File.h"

#include <memory>

namespace {

std::unique_ptr<CPersistedLoadCombinationSet> Target()
{
    auto set = std::make_unique<CPersistedLoadCombinationSet>();
    set->SetName("Target");
    auto combination = std::make_unique<CPersistedLoadCombination>();
    combination->SetName("Kept");
    combination->SetDead(1.4);
    set->GetCombinations().Add(combination.release());
    return set;
}

void Read(int reader, CArchive& ar, CPersistedLoadCombinationSet& set)
{
    CPersistedLoadCombination& combination = *set.GetCombination(0);
    switch (reader) {
    case 0: combination.LoadFromOldArchive(ar); break;
    case 1: combination.LoadFromAashtoEnabledArchive(ar); break;
    case 2: set.LoadFromOldArchive(ar); break;
    default: set.LoadFromAashtoEnabledArchive(ar); break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzInput input(data, size);
    const int reader = input.TakeByte() % 4;
    const std::string_view rest = input.Rest();
    CMemFile file(std::vector<BYTE>(rest.begin(), rest.end()));
    CArchive ar(&file, CArchive::load);
    const auto set = Target();
    const CPersistedLoadCombinationSet before(*set);
    try {
        Read(reader, ar, *set);
    } catch (const CException&) {
        FUZZ_CHECK(set->IsEqual(before));
        return 0;
    }
    bool apart = false;
    for (int i = 0; i < set->GetCombinationCount(); ++i) {
        const CPersistedLoadCombination& combination = *set->GetCombination(i);
        apart = apart || combination.EarthComponentsDiffer();
        FUZZ_CHECK(combination.IsAashto() == (combination.EarthComponentsDiffer() || set->GetForm() == LCF_AASHTO));
    }
    if (reader >= 2)
        FUZZ_CHECK(apart == (set->GetForm() == LCF_AASHTO));
    return 0;
}
