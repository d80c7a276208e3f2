#pragma once
// One stored field of a model class, described once: where it lives, how the archive and
// the registry hold it, which value identifier serves it and how its page item looks.

#include "platform/mfc/String.h"

#include <cstddef>
#include <vector>

class CArchive;
class CDropListInfoProvider;

// The type of the member in memory.
// Color is a COLORREF, Font a CLogFont.
enum class ETFieldType { Double, Bool, Int, Text, Object, Color, Font };

// How the archive holds the field.
enum class ETArchiveForm {
    Double,      // 8 bytes
    Bool16,      // 16-bit 0 or 1; any non-zero value reads as TRUE
    BoolIsOne16, // 16-bit 0 or 1; TRUE only when the stored value is 1
    Bool8,       // one byte 0 or 1; any non-zero value reads as TRUE
    Enum16,      // low 16 bits; read back as a signed 16-bit number
    Int32,       // 4 bytes
    Color32,     // a colour in 4 bytes
    Text,        // the archive's string form
    Object,      // the member's own Serialize
    None,        // not archived
};

// The kind of page item that edits the field.
enum class ETItemKind { None, Text, Quantity, Double, Int, Checkbox, DropList, Paragraph, FilePath, Color, Font };

// Limit of a quantity or double item: values above zero, or not below zero.
enum class ETItemLimit { None, AboveZero, NotBelowZero };

// The field (by index) must hold one of the values for an item to be shown.
struct CShownWhen {
    int masterField;
    std::vector<int> values;
};

struct CModelField {
    ETFieldType type = ETFieldType::Double;
    void* (*address)(void* owner) = nullptr;   // the member inside the owning object
    std::size_t elementOffset = 0;             // bytes from the member to the field (an array's element)
    void (*serializeObject)(void* owner, CArchive& ar) = nullptr;
    CString label;
    ETArchiveForm archive = ETArchiveForm::None;
    int sinceVersion = 1;                      // the first archive version that holds it
    bool inRegistry = true;
    CString registryName;                      // the label unless told otherwise
    CString registryFallbackName;              // read when registryName is missing
    int valueId = -1;                          // -1: GetValue does not serve it
    ETItemKind item = ETItemKind::None;
    int group = -1;                            // index of the page group, -1 at top level
    UINT quantityId = 0;
    ETItemLimit limit = ETItemLimit::None;
    const CDropListInfoProvider* choices = nullptr; // entries of a drop list, and the valid values
    bool byListPosition = false;               // a drop list storing the chosen entry's position
    CString help;
    bool indented = false;
    bool hidden = false;                       // never shown, whatever its masters hold
    bool mayBeInfinite = false;                // a result that may be infinite: read back as it is
    bool storesZero = false;                   // 0 is read back although the item refuses it (a default left so)
    std::vector<CShownWhen> shownWhen;

    void* Locate(void* owner) const { return static_cast<char*>(address(owner)) + elementOffset; }
    template <class T>
    T& Member(void* owner) const { return *static_cast<T*>(Locate(owner)); }
};

struct CModelGroup {
    CString title;
    int iconIndex = -1;
    double childSplitRatio = -1.0;             // > 0: the children's value column starts at that share
    std::vector<CShownWhen> shownWhen;
};
