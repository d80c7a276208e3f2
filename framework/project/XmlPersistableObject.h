#pragma once
// An object that writes itself to a small XML file as one element with children, and reads
// itself back from one.

#include "platform/mfc/String.h"
#include "platform/win32/WinTypes.h"

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

class CXmlPersistableObject {
public:
    virtual ~CXmlPersistableObject() = default;

    // A document of the object's element; FALSE when the file could not be written.
    BOOL SaveToXmlFile(const CString& path);
    // FALSE, changing nothing, when the file cannot be read, is no XML or holds an element the
    // object does not read.
    BOOL LoadFromXmlFile(const CString& path);

    // The object's element, made in the document, without children.
    virtual tinyxml2::XMLElement* CreateXmlElement(tinyxml2::XMLDocument& document) const = 0;
    // FALSE, changing nothing, for an element that is not the object's.
    virtual BOOL ReadXmlElement(const tinyxml2::XMLElement& element) = 0;
    virtual void WriteXmlChildren(tinyxml2::XMLElement& element) const = 0;
    virtual void ReadXmlChildren(const tinyxml2::XMLElement& element) = 0;
};
