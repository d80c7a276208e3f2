#include "loadcombos/RegistrySubKeyNamer.h"

namespace {

// Leaves room below the registry's 255-character key names for the " #n" suffix.
constexpr int kMaxBaseLength = 240;

CString KeyNameBase(const CString& elementName)
{
    CString base = elementName.Left(kMaxBaseLength);
    for (int i = 0; i < base.GetLength(); ++i) {
        const auto ch = static_cast<unsigned char>(base[i]);
        if (ch == '\\' || ch < 0x20 || ch == 0x7F)
            base.SetAt(i, '_');
    }
    return base.IsEmpty() ? CString("Unnamed") : base;
}

} // namespace

CString CRegistrySubKeyNamer::Next(const CString& elementName)
{
    const CString base = KeyNameBase(elementName);
    CString name = base;
    for (int n = 2; m_used.count(name.str()) > 0; ++n)
        name.Format("%s #%d", base.GetString(), n);
    m_used.insert(name.str());
    return name;
}
