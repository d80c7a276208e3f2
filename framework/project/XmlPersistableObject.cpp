/*
 * Saves by having the object make its element and then fill it in, and loads by handing the file's
 * first top-level element to the object. Later top-level elements are ignored; a document without
 * one gives FALSE.
 */
#include "framework/project/XmlPersistableObject.h"

#include <tinyxml2.h>

BOOL CXmlPersistableObject::SaveToXmlFile(const CString& path)
{
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* element = CreateXmlElement(document);
    document.InsertEndChild(element);
    WriteXmlChildren(*element);
    return document.SaveFile(path.GetString()) == tinyxml2::XML_SUCCESS ? TRUE : FALSE;
}

BOOL CXmlPersistableObject::LoadFromXmlFile(const CString& path)
{
    tinyxml2::XMLDocument document;
    if (document.LoadFile(path.GetString()) != tinyxml2::XML_SUCCESS)
        return FALSE;
    const tinyxml2::XMLElement* element = document.FirstChildElement();
    return element != nullptr ? ReadXmlElement(*element) : FALSE;
}
