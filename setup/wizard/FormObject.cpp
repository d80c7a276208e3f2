/*
 * Compares collection items and looks up a component's property by name.
 */
#include "setup/wizard/FormObject.h"

#include "setup/base/TextCase.h"

// Defined here because the header only declares FormProperty at that point.
bool FormCollectionItem::operator==(const FormCollectionItem& other) const
{
    return order == other.order && properties == other.properties;
}

const FormProperty* FormObject::property(const std::string& propertyName) const
{
    // A linear search: when a name occurs twice, the first one written wins.
    for (const FormProperty& candidate : properties)
        if (SameText(candidate.name, propertyName))
            return &candidate;
    return nullptr;
}
