// Dialog files: any bytes read as a form or raise the reader's own error; what reads
// writes and reads back as the same form.

#include "fuzz/FuzzSupport.h"
#include "setup/wizard/FormStreamReader.h"
#include "setup/wizard/FormStreamWriter.h"

#include <cmath>

namespace {

bool HasNan(const FormValue& value)
{
    if (std::isnan(value.number))
        return true;
    for (const FormValue& item : value.items)
        if (HasNan(item))
            return true;
    for (const FormCollectionItem& item : value.collection)
        for (const FormProperty& property : item.properties)
            if (HasNan(property.value))
                return true;
    return false;
}

bool FormHasNan(const FormObject& form)
{
    for (const FormProperty& property : form.properties)
        if (HasNan(property.value))
            return true;
    for (const FormObject& child : form.children)
        if (FormHasNan(child))
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    FormObject form;
    try {
        form = FormStreamReader::readDialogFile(bytes);
    } catch (const FormStreamError&) {
        return 0;
    }
    std::string written;
    try {
        written = WriteDialogFile(form);
    } catch (const std::invalid_argument&) {
        return 0; // a name too long once converted back to its code page
    }
    if (!FormHasNan(form))
        FUZZ_CHECK(FormStreamReader::readDialogFile(written) == form);
    return 0;
}
