#include "framework/checks/CheckGroup.h"

#include <memory>

void CCheckGroup::AddCheckDescriptor(const CString& text, DWORD key, BOOL passed)
{
    auto descriptor = std::make_unique<CCheckDescriptor>();
    descriptor->key = key;
    descriptor->passed = passed;
    descriptor->text = text;
    INT_PTR at = descriptors.GetSize();
    while (at > 0 && static_cast<int>(descriptors.GetAt(at - 1)->key) > static_cast<int>(key))
        --at;
    descriptors.InsertAt(at, descriptor.release());
}

const CCheckDescriptor* CCheckGroup::GetCheckDescriptor(int index) const
{
    return index >= 0 && index < GetCheckDescriptorCount() ? descriptors.GetAt(index) : nullptr;
}
