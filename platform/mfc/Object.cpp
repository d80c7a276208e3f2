/*
 * Keeps a table of class descriptions by name and answers questions about an object's class.
 * IMPLEMENT_SERIAL fills the table through static registration objects; FromName looks a class up
 * there, and the static CreateObject makes an instance of what it finds. Kinship and
 * serializability are read from the description that an object's virtual GetRuntimeClass returns.
 */
#include "platform/mfc/Object.h"

#include <cstring>
#include <map>
#include <string>

namespace {

// Built on the first call, since registrations run during static initialization, whose order
// across source files is not fixed.
std::map<std::string, const CRuntimeClass*>& RegisteredClasses()
{
    static std::map<std::string, const CRuntimeClass*> classes;
    return classes;
}

} // namespace

const CRuntimeClass CObject::classCObject = {"CObject", 0xFFFF, nullptr, nullptr};

CRuntimeClassRegistration::CRuntimeClassRegistration(const CRuntimeClass* runtimeClass)
{
    RegisteredClasses()[runtimeClass->m_lpszClassName] = runtimeClass;
}

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject != nullptr ? m_pfnCreateObject() : nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    // Starts at the class itself, so a class counts as derived from itself; the walk ends at
    // CObject's null base.
    for (const CRuntimeClass* cls = this; cls != nullptr; cls = cls->m_pBaseClass) {
        if (cls == base)
            return TRUE;
    }
    return FALSE;
}

const CRuntimeClass* CRuntimeClass::FromName(LPCSTR className)
{
    if (className == nullptr)
        return nullptr;
    const auto& classes = RegisteredClasses();
    const auto found = classes.find(className);
    return found != classes.end() ? found->second : nullptr;
}

CObject* CRuntimeClass::CreateObject(LPCSTR className)
{
    const CRuntimeClass* cls = FromName(className);
    return cls != nullptr ? cls->CreateObject() : nullptr;
}

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

const CRuntimeClass* CObject::GetThisClass()
{
    return &classCObject;
}

void CObject::Serialize(CArchive&) {}

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

BOOL CObject::IsSerializable() const
{
    return GetRuntimeClass()->m_wSchema != 0xFFFF;
}
