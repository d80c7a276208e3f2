#include "framework/core/Hints.h"
#include "framework/core/RegistryKey.h"
#include "framework/model/ModelInputObject.h"
#include "framework/properties/DropListInfoProvider.h"

#include "testsupport/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace described_test {

const char* const kShapes[] = {"Square", "Round", "Hex"};
const CTextListDropListProvider kShapeChoices(kShapes);

// Version 2 of a small record; version 1 had no "Coated" flag.
class CBolt_ : public CModelInputObject {
public:
    double m_Diameter = 0.75;
    CString m_Name = "New Bolt";
    BYTE m_Galvanized = TRUE;
    BYTE m_Coated = FALSE;
    int m_Shape = 1;
    int m_Grade = 5;
    double m_Length = 4.0;

    const CModelDescription& GetDescription() const override
    {
        using C = CBolt_;
        static const CModelDescription description = CDescriptionBuilder<C>()
            .Double<&C::m_Diameter>("Diameter").ValueId(1)
            .Text<&C::m_Name>("Name")
            .Group("Finish")
            .Bool<&C::m_Galvanized>("Galvanized").ValueId(2)
            .Bool<&C::m_Coated>("Coated").Since(2).ValueId(3)
            .Enum<&C::m_Shape>("Head", kShapeChoices).ValueId(4)
            .Int<&C::m_Grade>("Grade").ValueId(5)
            .Double<&C::m_Length>("Length").ValueId(6).RegistryName("Bolt Length", "Diameter")
            .Build();
        return description;
    }
    int GetVersion() const override { return 2; }

protected:
    void* FieldOwner() override { return this; }
};

class CBolt : public CBolt_ {
    DECLARE_SERIAL(CBolt)
public:
    std::vector<int> m_afterLoads;
    std::vector<int> m_changes;
    void AfterLoad(int version) override { m_afterLoads.push_back(version); }
    void OnPropertyChanged(int index) override { m_changes.push_back(index); }
};
IMPLEMENT_SERIAL(CBolt, CObject, 0)

} // namespace described_test

using namespace described_test;

namespace {

Bytes Record(DWORD version, bool withCoated, WORD galvanized, WORD shape)
{
    Bytes bytes;
    AppendBytes(bytes, version);
    AppendBytes(bytes, 0.5);
    bytes.insert(bytes.end(), {4, 'B', 'o', 'l', 't'});
    AppendBytes(bytes, galvanized);
    if (withCoated)
        AppendBytes(bytes, WORD(1));
    AppendBytes(bytes, shape);
    AppendBytes(bytes, LONG(8));
    AppendBytes(bytes, 6.0);
    return bytes;
}

const CString kKey("Software\\ZvTest\\Described");

} // namespace

TEST(DescribedObject, ArchiveRecordHasTheDescribedWidths)
{
    CBolt bolt;
    bolt.m_Diameter = 0.5;
    bolt.m_Name = "Bolt";
    bolt.m_Coated = TRUE;
    bolt.m_Shape = 0;
    bolt.m_Grade = 8;
    bolt.m_Length = 6.0;
    EXPECT_EQ(StoreBytes(bolt), Record(2, true, 1, 0));
}

TEST(DescribedObject, ReadsBothVersions)
{
    CBolt current;
    LoadBytes(current, Record(2, true, 7, 0xFFFF));
    EXPECT_EQ(current.m_Coated, TRUE);
    EXPECT_EQ(current.m_Galvanized, TRUE);
    EXPECT_EQ(current.m_Shape, -1);
    EXPECT_EQ(current.m_Grade, 8);
    EXPECT_EQ(current.m_Length, 6.0);

    CBolt old;
    LoadBytes(old, Record(1, false, 0, 2));
    EXPECT_EQ(old.m_Coated, FALSE);
    EXPECT_EQ(old.m_Galvanized, FALSE);
    EXPECT_EQ(old.m_Shape, 2);
    EXPECT_EQ(old.m_Name, "Bolt");
    EXPECT_EQ(old.m_Length, 6.0);
    EXPECT_EQ(old.m_afterLoads, std::vector<int>{1});

    // Written again, the old record becomes a version 2 record with the bool as 1 or 0.
    Bytes expected = Record(2, true, 0, 2);
    expected[4 + 8 + 5 + 2] = 0; // "Coated" keeps its default, FALSE
    EXPECT_EQ(StoreBytes(old), expected);
}

TEST(DescribedObject, UnknownVersionsAreBadSchema)
{
    for (DWORD version : {0u, 3u, 0xFFFFFFFFu}) {
        CBolt bolt;
        try {
            LoadBytes(bolt, Record(version, true, 1, 0));
            FAIL() << "version " << version;
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::badSchema) << version;
        }
        EXPECT_TRUE(bolt.m_afterLoads.empty());
    }
}

TEST(DescribedObject, ShortRecordIsEndOfFile)
{
    Bytes bytes = Record(2, true, 1, 0);
    bytes.resize(bytes.size() - 3);
    CBolt bolt;
    EXPECT_THROW(LoadBytes(bolt, bytes), CArchiveException);
}

TEST(DescribedObject, RegistryDefaultsRoundTripByLabel)
{
    CBolt saved;
    saved.m_Diameter = 1.25;
    saved.m_Name = "Anchor";
    saved.m_Galvanized = FALSE;
    saved.m_Shape = 2;
    saved.m_Grade = 9;
    saved.m_Length = 12.0;
    saved.SaveDefaultsTo(HKEY_CURRENT_USER, kKey);

    CRegistryKey key;
    ASSERT_EQ(key.Open(kKey, HKEY_CURRENT_USER), ERROR_SUCCESS);
    double diameter = 0;
    EXPECT_EQ(key.QueryDouble("Diameter", diameter), ERROR_SUCCESS);
    EXPECT_EQ(diameter, 1.25);
    DWORD galvanized = 7;
    EXPECT_EQ(key.QueryDWORD("Galvanized", galvanized), ERROR_SUCCESS);
    EXPECT_EQ(galvanized, 0u);
    key.Close();

    CBolt loaded;
    loaded.LoadDefaultsFrom(HKEY_CURRENT_USER, kKey);
    EXPECT_EQ(loaded.m_Diameter, 1.25);
    EXPECT_EQ(loaded.m_Name, "Anchor");
    EXPECT_EQ(loaded.m_Galvanized, FALSE);
    EXPECT_EQ(loaded.m_Shape, 2);
    EXPECT_EQ(loaded.m_Grade, 9);
    EXPECT_EQ(loaded.m_Length, 12.0);

    CRegistryKey cleanup;
    cleanup.Open(kKey, HKEY_CURRENT_USER);
    cleanup.DeleteTree();
}

TEST(DescribedObject, UnusableRegistryValuesLeaveFieldsAlone)
{
    CRegistryKey key;
    key.Create(kKey, HKEY_CURRENT_USER);
    key.SetInt("Head", 7);          // no such head
    key.SetString("Diameter", "2"); // wrong type
    key.SetInt("Grade", 3);
    key.SetDouble("Diameter", 9.0); // replaces the string: the fallback of "Bolt Length"
    key.Close();

    CBolt bolt;
    bolt.LoadDefaultsFrom(HKEY_CURRENT_USER, kKey);
    EXPECT_EQ(bolt.m_Shape, 1);
    EXPECT_EQ(bolt.m_Grade, 3);
    EXPECT_EQ(bolt.m_Diameter, 9.0);
    EXPECT_EQ(bolt.m_Length, 9.0) << "read from the old shared name";
    EXPECT_EQ(bolt.m_Name, "New Bolt");

    CBolt untouched;
    untouched.LoadDefaultsFrom(HKEY_CURRENT_USER, "Software\\ZvTest\\Nowhere");
    EXPECT_EQ(untouched.m_Diameter, 0.75);

    key.Open(kKey, HKEY_CURRENT_USER);
    key.DeleteTree();
}

TEST(DescribedObject, ValuesByIdentifier)
{
    CBolt bolt;
    bolt.m_Coated = TRUE;
    EXPECT_EQ(bolt.GetValue(1), 0.75);
    EXPECT_EQ(bolt.GetValue(2), 1.0);
    EXPECT_EQ(bolt.GetValue(3), 1.0);
    EXPECT_EQ(bolt.GetValue(4), 1.0);
    EXPECT_EQ(bolt.GetValue(5), 5.0);
    EXPECT_EQ(bolt.GetValue(6), 4.0);
    EXPECT_EQ(bolt.GetValue(0), 0.0);
    EXPECT_EQ(bolt.GetValue(99), 0.0);
}

TEST(DescribedObject, PageHintBecomesAPropertyChange)
{
    CBolt bolt;
    CSubject page;
    page.Attach(&bolt);
    page.Notify(HINT_PROPERTY_CHANGED, 3, 0);
    page.Notify(HINT_ITEM_VALUE_CHANGED, 5, 0);
    EXPECT_EQ(bolt.m_changes, std::vector<int>{3});
}

TEST(DescribedObject, ItemIndicesCountOnlyFieldsWithItems)
{
    CBolt bolt;
    const CModelDescription& description = bolt.GetDescription();
    EXPECT_EQ(description.ItemCount(), 7);
    EXPECT_EQ(description.ItemIndexOf(2), 2);
    EXPECT_EQ(description.Fields()[2].group, 0);
    EXPECT_EQ(description.Fields()[1].group, -1);
}
