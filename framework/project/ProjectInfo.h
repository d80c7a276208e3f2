#pragma once
// The title block of a project: title, job number and description, shown on a page, printed
// in the report header, stored in the project file, kept as registry defaults and written to
// a small XML file; and the project's notes, which only the report reads.

#include "framework/model/ModelInputObject.h"
#include "framework/project/XmlPersistableObject.h"
#include "framework/util/StringProvider.h"

class CProjectInfo_ : public CModelInputObject, public CXmlPersistableObject {
public:
    CProjectInfo_();
    const CModelDescription& GetDescription() const override;

    tinyxml2::XMLElement* CreateXmlElement(tinyxml2::XMLDocument& document) const override;
    BOOL ReadXmlElement(const tinyxml2::XMLElement& element) override;
    // One child per item, named "Title", "JobNumber" and "Description", with the item's
    // stored and shown texts as the attributes "value" and "display_value".
    void WriteXmlChildren(tinyxml2::XMLElement& element) const override;
    // Children of other names are passed over; a repeated child is applied again.
    void ReadXmlChildren(const tinyxml2::XMLElement& element) override;

    CString m_ExtraText;
    CString m_Title;
    CString m_JobNumber;
    CString m_Description;

protected:
    void* FieldOwner() override { return this; }
};

class CProjectInfo : public CProjectInfo_, public CStringProvider {
    DECLARE_SERIAL(CProjectInfo)
public:
    enum EItem { ITEM_TITLE = 0, ITEM_JOB_NUMBER = 1, ITEM_DESCRIPTION = 2 };

    CProjectInfo() = default;
    CProjectInfo& operator=(const CProjectInfo& other);

    // An edit of the title, with the notification of one.
    void SetTitle(const CString& title);
    // The project's notes.
    CString GetString() const override { return m_ExtraText; }
};
