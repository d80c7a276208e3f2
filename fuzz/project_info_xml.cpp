// The XML form of a project's title block. What was read, written and read again, stays as
// it is when written and read once more.

#include "fuzz/FuzzSupport.h"
#include "framework/project/ProjectInfo.h"

#include <tinyxml2.h>

#include <string>

namespace {

std::string WriteXml(const CProjectInfo& info)
{
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* element = info.CreateXmlElement(document);
    document.InsertEndChild(element);
    info.WriteXmlChildren(*element);
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    return printer.CStr();
}

bool ReadXml(CProjectInfo& info, const char* text, std::size_t size)
{
    tinyxml2::XMLDocument document;
    if (document.Parse(text, size) != tinyxml2::XML_SUCCESS || document.FirstChildElement() == nullptr)
        return false;
    return info.ReadXmlElement(*document.FirstChildElement()) != FALSE;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CProjectInfo read;
    if (!ReadXml(read, reinterpret_cast<const char*>(data), size))
        return 0;
    const std::string first = WriteXml(read);
    CProjectInfo again;
    FUZZ_CHECK(ReadXml(again, first.data(), first.size()));
    const std::string second = WriteXml(again);
    CProjectInfo onceMore;
    FUZZ_CHECK(ReadXml(onceMore, second.data(), second.size()));
    FUZZ_CHECK(WriteXml(onceMore) == second);
    return 0;
}
