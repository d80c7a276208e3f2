/*
 * Translates between list positions and the values stored for them. The search runs from the
 * front, so with stored values 5, 7, 7 the value 7 gives position 1, and an unknown 9 gives 0,
 * just like 5.
 */
#include "framework/properties/DropListInfoProvider.h"

CString& CDropListInfoProvider::GetStringAt(CString& out, int index) const
{
    if (index >= 0 && index < GetCount())
        return GetString(out, index);
    out = "<Invalid Index>";
    return out;
}

int CDropListInfoProvider::FindItemData(int data) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (GetItemData(i) == data)
            return i;
    }
    return 0;
}

CString& CTextListDropListProvider::GetString(CString& out, int index) const
{
    out = (index >= 0 && index < m_count) ? m_texts[index] : "";
    return out;
}

int CTextListDropListProvider::GetItemData(int index) const
{
    if (index < 0 || index >= m_count)
        return 0;
    return m_data != nullptr ? m_data[index] : index;
}
