#pragma once
// IIS's configuration on the machine, in metabase form: objects named by their path below the
// web service ("w3svc", "w3svc/1", "w3svc/1/Root/app", "w3svc/AppPools/Shop"), each with its
// class and its properties in order (a property may repeat: "MimeMap" entries). Rows of
// meta/iis.txt: object path, property name ("" for the object's own row, its class as value),
// value. A machine whose profile names an IIS version starts with the web service (its
// AnonymousUserName "IUSR_<machine name>"), the site 1 "Default Web Site" (started, port 80)
// and its "Root" folder; the file is written at the first change. Without IIS there is none.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct IisObject {
    std::string path;
    std::string objectClass;
    std::vector<std::pair<std::string, std::string>> properties;

    // The first value of the property, when there is one.
    const std::string* find(std::string_view name) const;
    // Replaces every value of the property by this one (added when missing).
    void put(std::string_view name, std::string_view value);
};

using IisObjects = std::vector<IisObject>;

bool IisInstalled();
IisObjects ReadIisMetabase();
// Runs `change` on the objects and writes them when it answers true. Nothing without IIS.
void UpdateIisMetabase(const std::function<bool(IisObjects&)>& change);
