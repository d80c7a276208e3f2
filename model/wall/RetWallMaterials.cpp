// The wall's materials as text lines for its drawings.

#include "model/wall/RetWall.h"

#include "platform/mfc/StringArray.h"

namespace {

struct TMaterialLine {
    const char* name;
    int item;
};

const TMaterialLine kFootingLines[] = {{"Footing f'c", 3}, {"Footing Fy", 2}, {"Footing Unit Wt.", 4}};
const TMaterialLine kStemLines[] = {{"Stem f'c", 38}, {"Stem Fy", 37}, {"Stem Unit Wt.", 39}};
// The items of one material for stem and footing, named by their own labels.
const int kSharedItems[] = {3, 2, 4};

constexpr int kSectionFmItem = 3;
constexpr int kSectionFsItem = 5;

CString GetItemText(const CModelInputObject& object, int item)
{
    return object.GetPropertyPage()->GetFieldItem(item)->GetValueText();
}

void AddLine(CStringArray& lines, const CString& name, const CString& value)
{
    lines.Add(name + " = " + value);
}

} // namespace

void CRetWall::GetMaterialsDescription(CStringArray& lines) const
{
    if (m_BarsDevelopedAtTop)
        lines.Add("Stem bars assumed developed at top");
    if (m_StemMaterialDifferent) {
        for (const TMaterialLine& line : kFootingLines)
            AddLine(lines, line.name, GetItemText(*this, line.item));
        if (!AllStemSectionsMasonry()) {
            for (const TMaterialLine& line : kStemLines)
                AddLine(lines, line.name, GetItemText(*this, line.item));
        }
    } else {
        for (int item : kSharedItems)
            AddLine(lines, GetItem(item)->GetLabel(), GetItemText(*this, item));
    }
    if (!IsMultiSection())
        return;
    for (int i = GetStemSectionCount() - 1; i >= 0; --i) {
        const CStemPiece* section = GetStemPiece(i);
        if (section == nullptr || section->m_Type != STEM_MASONRY)
            continue;
        CString line;
        line.Format("Section %d  f'm = %s, Fs = %s", i + 1, GetItemText(*section, kSectionFmItem).GetString(),
                    GetItemText(*section, kSectionFsItem).GetString());
        lines.Add(line);
    }
}
