/*
 * Looks up an entry by walking from the class's own map to its bases, so the first fit wins.
 */
#include "platform/wnd/MessageMap.h"

const TMessageMapEntry* CMessageMap::Find(EMapKind kind, UINT code, UINT id) const
{
    for (const CMessageMap* map = this; map != nullptr; map = map->m_base) {
        for (const TMessageMapEntry& entry : map->m_entries) {
            // NM_CLICK, 0xFFFFFFFE, fits a code carried as 0xFFFE. The id range includes both
            // ends.
            if (entry.kind == kind && LOWORD(entry.code) == LOWORD(code) && id >= entry.firstId && id <= entry.lastId)
                return &entry;
        }
    }
    return nullptr;
}

const TMessageMapEntry* CMessageMap::FindMessage(UINT message) const
{
    for (const CMessageMap* map = this; map != nullptr; map = map->m_base) {
        for (const TMessageMapEntry& entry : map->m_entries) {
            // A registered entry's code stays 0, so the variable's value is taken instead.
            if (entry.kind == EMapKind::Message && (entry.message != nullptr ? *entry.message : entry.code) == message)
                return &entry;
        }
    }
    return nullptr;
}
