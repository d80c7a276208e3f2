#include "setup/wizard/FormObject.h"

#include "setup/base/TextCase.h"

bool FormCollectionItem::operator==(const FormCollectionItem&) const = default;

const FormProperty* FormObject::property(const std::string& propertyName) const
{
    for (const FormProperty& candidate : properties)
        if (SameText(candidate.name, propertyName))
            return &candidate;
    return nullptr;
}
