#pragma once
// The document's data in this product: the project manager with every project of the file,
// over the process-wide project configuration, with the common criteria from their defaults.
// Changes of any project's inputs reach the document as one "input modified" hint. It reads
// files of the older header ("VANTORELL DATA FILE") through the older reader and refuses those
// of the oldest product generation ("VXL DATA FILE") with a message.

#include "framework/project/EngineeringDocumentData.h"
#include "model/project/TzqProjectManager.h"

class CTzqDocumentData : public CEngineeringDocumentData {
public:
    enum ELegacyHeader { HEADER_OLDEST = 1, HEADER_OLDER = 2 };

    CTzqDocumentData();
    ~CTzqDocumentData() override;

    // Version 1, then the project manager; another version raises badSchema.
    void Serialize(CArchive& ar) override;
    void GetLegacyHeaders(std::map<int, CString>& headers) const override;
    // The oldest header: the refusal message, then CUserException (the user was told), so the
    // open fails. The older one: ReadOldProjectFile.
    void ReadLegacyFile(CArchive& ar, int headerId) override;
    CProjectManager* GetProjectManager() override { return &m_projectManager; }

    // Version 1 or 2 and the marker 1 (else badIndex), the projects of the cantilever,
    // restrained and gravity arrays in the older layout, and for version 2 two unused bytes.
    void ReadOldProjectFile(CArchive& ar);

private:
    CTzqProjectManager m_projectManager;
};
