#include "framework/model/ModelInputObject.h"

#include "framework/core/Hints.h"

void CModelInputObject::Update(int, CSubject*, int hint, DWORD_PTR first, DWORD_PTR)
{
    if (hint == HINT_PROPERTY_CHANGED)
        HandlePropertyChange(static_cast<int>(static_cast<INT_PTR>(first)));
}

void CModelInputObject::BuildPropertyPage(CQuantityManager* quantities)
{
    m_Properties = std::make_unique<CModelPropertyPage>(GetDescription(), FieldOwner(), quantities);
    m_Properties->Attach(this);
}
