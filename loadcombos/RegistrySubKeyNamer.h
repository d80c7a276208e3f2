#pragma once
// Names the registry subkeys of the named elements of one key. The key name is the
// element's name fit for a key (no path separator, no control character, not empty, not
// overlong), made unique among its siblings, without regard to case, by " #2", " #3"...
// The element's own name is stored as a value in its key, so no user text steers the path.

#include "platform/mfc/String.h"
#include "platform/win32/RegistryNode.h"

#include <set>
#include <string>

class CRegistrySubKeyNamer {
public:
    CString Next(const CString& elementName);

private:
    struct CNameLess {
        bool operator()(const std::string& a, const std::string& b) const { return registryNameLess(a, b); }
    };
    std::set<std::string, CNameLess> m_used;
};
