#pragma once
// The yes-or-no content options of a report, all on at first, with the page of check boxes
// that edits them, their archive form (version 1, then a 16-bit 0 or 1 an option) and their
// registry form (a boolean value an option, named by its label).

#include "framework/properties/CheckboxPropertyItem2.h"
#include "framework/properties/PropertyCollection.h"
#include "platform/win32/WinTypes.h"

#include <memory>
#include <span>
#include <vector>

class CArchive;

class CReportContentOptions {
public:
    static constexpr DWORD kVersion = 1;

    struct TOption {
        const char* label;
        // Shown under the option before it.
        bool indented = false;
        // The registry name where it is not the label; read with the label as a fallback.
        const char* registryName = nullptr;
    };

    explicit CReportContentOptions(std::span<const TOption> options);
    virtual ~CReportContentOptions() = default;
    CReportContentOptions(const CReportContentOptions&) = delete;
    CReportContentOptions& operator=(const CReportContentOptions&) = delete;

    int GetCount() const { return static_cast<int>(m_values.size()); }
    // Numbered from 0; false outside.
    bool Get(int option) const;
    void Set(int option, bool on);
    CPropertyCollection& GetProperties() { return m_properties; }

    // A version other than 1 raises the archive's bad-schema exception.
    void Serialize(CArchive& ar);
    void SaveToRegistry(HKEY root, const CString& subKey) const;
    // Nothing changes when the key does not open; a value not there leaves its option.
    void LoadFromRegistry(HKEY root, const CString& subKey);

private:
    std::vector<TOption> m_options;
    std::vector<BYTE> m_values;
    std::vector<std::unique_ptr<CCheckboxPropertyItem2>> m_items;
    CPropertyCollection m_properties;
};
