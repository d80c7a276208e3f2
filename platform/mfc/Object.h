/*
 * Describes classes at run time, so that an object can be asked for its kind and created from a
 * class name. Each description links to that of its base, in a chain that ends at CObject. A class
 * puts a DECLARE macro in its body and the matching IMPLEMENT macro in one source file; the three
 * levels give kinship tests, then creation, then registration by name.
 */
#pragma once
// CObject and its run-time class: class names, schemas and creation by name for archives.

#include "platform/win32/WinTypes.h"

class CArchive;
class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    // 0xFFFF marks a class as not serializable; IsSerializable tests for just this value.
    UINT m_wSchema;
    // Null for a class without a creation function; CreateObject() then returns null.
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;

    // The registered serializable class of that name, or NULL.
    static const CRuntimeClass* FromName(LPCSTR className);
    static CObject* CreateObject(LPCSTR className);
};

// Enters a class into the table of classes that archives can create by name.
struct CRuntimeClassRegistration {
    explicit CRuntimeClassRegistration(const CRuntimeClass* runtimeClass);
};

class CObject {
public:
    // Virtual, so that an object created by name can be deleted through a CObject pointer.
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual void Serialize(CArchive& ar);

    static const CRuntimeClass* GetThisClass();
    BOOL IsKindOf(const CRuntimeClass* runtimeClass) const;
    BOOL IsSerializable() const;

    static const CRuntimeClass classCObject;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

// Leaves the access level at public for whatever follows it in the class body.
#define DECLARE_DYNAMIC(class_name)                                   \
public:                                                               \
    static const CRuntimeClass class##class_name;                     \
    static const CRuntimeClass* GetThisClass();                       \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name)       \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

// The base's description is found by pasting its name, as in classCObject, so the direct base
// needs a member of that form. Just its address is stored, so the order in which the two are
// initialized does not matter.
#define ZV_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, create)                               \
    const CRuntimeClass class_name::class##class_name = {#class_name, schema, create,                         \
                                                         &base_class_name::class##base_class_name};           \
    const CRuntimeClass* class_name::GetThisClass() { return &class_name::class##class_name; }               \
    const CRuntimeClass* class_name::GetRuntimeClass() const { return &class_name::class##class_name; }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    ZV_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

// The creation function needs a default constructor in the class.
#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                               \
    CObject* class_name::CreateObject() { return new class_name; }                     \
    ZV_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

// The registration object enters the class when the statics of its source file are initialized.
#define IMPLEMENT_SERIAL(class_name, base_class_name, schema)                                   \
    CObject* class_name::CreateObject() { return new class_name; }                              \
    ZV_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, class_name::CreateObject)    \
    static const CRuntimeClassRegistration zvRegistration##class_name(&class_name::class##class_name);
