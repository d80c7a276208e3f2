#pragma once
// A form as its stream holds it: a tree of components, each with its class, name and
// properties in the order they were written. Texts are UTF-8 whatever the stream stored.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class FormValueKind {
    Null,
    List,
    Integer,
    Extended,
    Single,
    Currency,
    Date,
    Double,
    String,
    Identifier,
    Boolean,
    Set,
    Binary,
    Nil,
    Collection,
};

struct FormProperty;

struct FormCollectionItem {
    std::optional<std::int64_t> order;
    std::vector<FormProperty> properties;

    bool operator==(const FormCollectionItem&) const;
};

struct FormValue {
    FormValueKind kind = FormValueKind::Null;
    std::int64_t integer = 0;             // Integer; Boolean 0 or 1; Currency in ten-thousandths
    double number = 0.0;                  // Extended, Single, Currency, Date, Double
    std::string text;                     // String, Identifier; Binary: the bytes
    std::vector<std::string> names;       // Set
    std::vector<FormValue> items;         // List
    std::vector<FormCollectionItem> collection;

    bool operator==(const FormValue&) const = default;
};

struct FormProperty {
    std::string name; // dotted for sub-properties ("Font.Style")
    FormValue value;

    bool operator==(const FormProperty&) const = default;
};

// The flags prefix of a component.
inline constexpr int FormFlagInherited = 1;
inline constexpr int FormFlagChildPos = 2;
inline constexpr int FormFlagInline = 4;

struct FormObject {
    int flags = 0;
    std::optional<std::int64_t> childPos;
    std::string className;
    std::string name;
    std::vector<FormProperty> properties;
    std::vector<FormObject> children;

    bool operator==(const FormObject&) const = default;
    const FormProperty* property(const std::string& propertyName) const;
};
