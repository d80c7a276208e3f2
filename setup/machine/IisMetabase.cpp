/*
 * Keeps the IIS metabase of the machine as rows of three fields in a text file and turns them into
 * objects and back. A row with an empty second field opens an object and holds its class; the rows
 * after it hold that object's properties. While the file has no rows, reading and updating both
 * start from a default web site.
 */
#include "setup/machine/IisMetabase.h"

#include "setup/base/TextCase.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/MetaFile.h"

#include <algorithm>

namespace {

MetaFile metabaseFile()
{
    // objectsOf reads up to row[2] and relies on this test for three fields.
    return MetaFile(TheMachine().root() / "meta" / "iis.txt", [](const MetaFile::Row& row) { return row.size() == 3; });
}

IisObjects freshIis()
{
    IisObject service{"w3svc", "IIsWebService", {{"AnonymousUserName", "IUSR_" + TheMachine().profile().machineName}}};
    IisObject site{"w3svc/1", "IIsWebServer", {{"ServerComment", "Default Web Site"}, {"ServerBindings", ":80:"}, {"Status", "2"}}};
    IisObject root{"w3svc/1/Root", "IIsWebVirtualDir", {{"Path", "C:\\inetpub\\wwwroot"}, {"AccessRead", "TRUE"}}};
    return {service, site, root};
}

// {"w3svc/1", "", "IIsWebServer"} followed by {"w3svc/1", "Status", "2"} gives one object with one
// property. A property row whose path is not that of the last object is dropped, so rowsOf keeps
// an object's rows together. A property must not have an empty name, as its row would open a new
// object.
IisObjects objectsOf(const MetaFile::Rows& rows)
{
    IisObjects objects;
    for (const MetaFile::Row& row : rows) {
        if (row[1].empty())
            objects.push_back({row[0], row[2], {}});
        else if (!objects.empty() && objects.back().path == row[0])
            objects.back().properties.emplace_back(row[1], row[2]);
    }
    return objects;
}

MetaFile::Rows rowsOf(const IisObjects& objects)
{
    MetaFile::Rows rows;
    for (const IisObject& object : objects) {
        rows.push_back({object.path, "", object.objectClass});
        for (const auto& [name, value] : object.properties)
            rows.push_back({object.path, name, value});
    }
    return rows;
}

}

const std::string* IisObject::find(std::string_view name) const
{
    const auto found = std::find_if(properties.begin(), properties.end(), [&](const auto& property) { return SameText(property.first, name); });
    return found == properties.end() ? nullptr : &found->second;
}

// A replaced property moves to the end and takes the new spelling of its name. Pointers from find
// must not be kept across this call.
void IisObject::put(std::string_view name, std::string_view value)
{
    std::erase_if(properties, [&](const auto& property) { return SameText(property.first, name); });
    properties.emplace_back(std::string(name), std::string(value));
}

bool IisInstalled()
{
    return !TheMachine().profile().iisVersion.empty();
}

IisObjects ReadIisMetabase()
{
    if (!IisInstalled())
        return {};
    const MetaFile::Rows rows = metabaseFile().read();
    return rows.empty() ? freshIis() : objectsOf(rows);
}

void UpdateIisMetabase(const std::function<bool(IisObjects&)>& change)
{
    if (!IisInstalled())
        return;
    metabaseFile().update([&](MetaFile::Rows& rows) {
        // `change` works on a separate list, and the rows are replaced only when it answers true.
        IisObjects objects = rows.empty() ? freshIis() : objectsOf(rows);
        if (!change(objects))
            return false;
        rows = rowsOf(objects);
        return true;
    });
}
