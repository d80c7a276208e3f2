#pragma once
// The entries of a drop list: texts, and the value each entry stores in the model.

#include "platform/mfc/String.h"

class CIndexedStringProvider {
public:
    virtual CString& GetStringAt(CString& out, int index) const = 0;
    virtual int GetCount() const = 0;
    // The entry's text; implementers answer an empty text for an index they do not know.
    virtual CString& GetString(CString& out, int index) const = 0;

protected:
    ~CIndexedStringProvider() = default;
};

class CDropListInfoProvider : public CIndexedStringProvider {
public:
    // The entry's text, or "<Invalid Index>" outside 0 to count - 1.
    CString& GetStringAt(CString& out, int index) const override;
    // The value stored in the model for the entry.
    virtual int GetItemData(int index) const = 0;
    // The first entry that stores the value; 0 when none does.
    virtual int FindItemData(int data) const;

protected:
    ~CDropListInfoProvider() = default;
};

// A provider over a fixed table of texts, each storing its own position or the value given
// with it; a position outside the table stores 0.
class CTextListDropListProvider : public CDropListInfoProvider {
public:
    template <std::size_t N>
    constexpr explicit CTextListDropListProvider(const char* const (&texts)[N]) : m_texts(texts), m_count(N)
    {
    }
    template <std::size_t N>
    constexpr CTextListDropListProvider(const char* const (&texts)[N], const int (&data)[N])
        : m_texts(texts), m_data(data), m_count(N)
    {
    }

    int GetCount() const override { return m_count; }
    CString& GetString(CString& out, int index) const override;
    int GetItemData(int index) const override;

private:
    const char* const* m_texts;
    const int* m_data = nullptr;
    int m_count;
};

// The one instance of a provider class, shared by the pages, the reports and the drawings.
template <class Provider>
const Provider& GetDropListProvider()
{
    static const Provider provider;
    return provider;
}
