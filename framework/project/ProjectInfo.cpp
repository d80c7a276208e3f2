/*
 * Describes the title block's fields once and uses the property page built from that description
 * to read and write them as XML. XML children are tied to page items by position, so the order of
 * kChildNames, of the described items and of EItem must agree. Program strings are Windows-1252
 * and XML strings UTF-8, so each text is converted on its way in or out.
 */
#include "framework/project/ProjectInfo.h"

#include "platform/mfc/Windows1252.h"

#include <tinyxml2.h>

#include <algorithm>
#include <array>
#include <string_view>

IMPLEMENT_SERIAL(CProjectInfo, CObject, 0)

namespace {

constexpr const char* kElementName = "stdclass";
constexpr const char* kClassAttribute = "type";
constexpr const char* kClassName = "CProjectInfo";
// The children of the element, by item.
constexpr std::array<const char*, 3> kChildNames = {"Title", "JobNumber", "Description"};

} // namespace

CProjectInfo_::CProjectInfo_()
{
    // The page must exist before any XML call, since both directions fetch their items from it.
    BuildPropertyPage(nullptr);
}

const CModelDescription& CProjectInfo_::GetDescription() const
{
    using C = CProjectInfo_;
    // Built on the first call and shared by all instances, which works because it names members,
    // not addresses inside one object. The extra text has no item, so the title is item 0, the job
    // number 1 and the description 2.
    static const CModelDescription description = CDescriptionBuilder<C>()
        .Text<&C::m_ExtraText>("").NoItem().NoRegistry()
        .Text<&C::m_Title>("Project Title").Help("")
        .Text<&C::m_JobNumber>("Job Number").Help("")
        .Text<&C::m_Description>("Project Description").Item(ETItemKind::Paragraph).Help("")
        .Build();
    return description;
}

tinyxml2::XMLElement* CProjectInfo_::CreateXmlElement(tinyxml2::XMLDocument& document) const
{
    tinyxml2::XMLElement* element = document.NewElement(kElementName);
    element->SetAttribute(kClassAttribute, kClassName);
    return element;
}

BOOL CProjectInfo_::ReadXmlElement(const tinyxml2::XMLElement& element)
{
    const char* className = element.Attribute(kClassAttribute);
    // The null test comes before the last comparison because a string_view cannot be built from a
    // null pointer. On a mismatch no field has been changed.
    if (std::string_view(element.Name()) != kElementName || className == nullptr || std::string_view(className) != kClassName)
        return FALSE;
    ReadXmlChildren(element);
    return TRUE;
}

void CProjectInfo_::WriteXmlChildren(tinyxml2::XMLElement& element) const
{
    for (std::size_t i = 0; i < kChildNames.size(); ++i) {
        const CPropertyItem2* item = GetPropertyPage()->GetFieldItem(static_cast<int>(i));
        tinyxml2::XMLElement* child = element.InsertNewChildElement(kChildNames[i]);
        // The conversion can lengthen a text: an e with an acute accent is the single byte 0xE9
        // here and the two bytes 0xC3 0xA9 in the file.
        child->SetAttribute("value", Windows1252ToUtf8(item->GetValueString().GetString()).c_str());
        child->SetAttribute("display_value", Windows1252ToUtf8(item->GetValueText().GetString()).c_str());
    }
}

void CProjectInfo_::ReadXmlChildren(const tinyxml2::XMLElement& element)
{
    for (const tinyxml2::XMLElement* child = element.FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        const auto name = std::find_if(kChildNames.begin(), kChildNames.end(),
                                       [child](const char* n) { return std::string_view(child->Name()) == n; });
        if (name == kChildNames.end())
            continue;
        // The position in kChildNames is the item index: "JobNumber" is found at offset 1 and so
        // fills item 1.
        CPropertyItem2* item = GetPropertyPage()->GetFieldItem(static_cast<int>(name - kChildNames.begin()));
        const char* value = child->Attribute("value");
        // The stored text wins; the shown text is used only when "value" is absent or empty. With
        // neither, the item is given an empty text, whereas a child that is absent altogether
        // leaves its item alone.
        if (value != nullptr && *value != '\0') {
            item->SetValueString(Utf8ToWindows1252(value).c_str());
            continue;
        }
        const char* shown = child->Attribute("display_value");
        item->SetValueText(Utf8ToWindows1252(shown != nullptr ? shown : "").c_str());
    }
}

// The base classes' own assignment operators are not called, so whatever CopyFieldsFrom does not
// transfer stays as it was in this object.
CProjectInfo& CProjectInfo::operator=(const CProjectInfo& other)
{
    if (&other != this)
        CopyFieldsFrom(other);
    return *this;
}

void CProjectInfo::SetTitle(const CString& title)
{
    // Set before the notification, so that a handler reading the title gets the new one.
    m_Title = title;
    HandlePropertyChange(ITEM_TITLE);
}
