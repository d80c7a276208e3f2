/*
 * Checks an object whose fields are listed once in a description, which then drives its archive
 * record, its registry defaults, its values by identifier and its item indices. Expected records
 * are built byte by byte and compared with what the object stores, or loaded after one part has
 * been damaged. Field order in the description is the order in the file, while registry values are
 * found by label. Loads that throw are also checked for leaving m_afterLoads empty, the sign that
 * no load was completed.
 */
#include "framework/core/Hints.h"
#include "framework/core/RegistryKey.h"

#include "framework/tests/model/TestBolt.h"
#include "testsupport/ArchiveBytes.h"
#include "testsupport/IsolatedRegistryTest.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

using namespace test_bolt;

namespace {

// The bolt's record: weight 0.5, name "Bolt", length 6, the plate flag, the plate width
// (version 2 only), the finish, grade 8 and the hidden field 1.5.
Bytes Record(DWORD version, WORD hasPlate, WORD finish, std::optional<double> plateWidth)
{
    // The types passed here fix the widths, and the tests below compute offsets from them. A
    // version 2 record is 4 + 8 + 5 + 8 + 2 + 8 + 2 + 4 + 8 = 49 bytes.
    Bytes bytes;
    AppendBytes(bytes, version);
    AppendBytes(bytes, 0.5);
    // The name is a one-byte length and its characters, without a terminator, so it takes 5 bytes.
    bytes.insert(bytes.end(), {4, 'B', 'o', 'l', 't'});
    AppendBytes(bytes, 6.0);
    AppendBytes(bytes, hasPlate);
    // Without a plate width nothing is written in its place: the finish follows the flag directly
    // and the record shrinks to 41 bytes.
    if (plateWidth)
        AppendBytes(bytes, *plateWidth);
    AppendBytes(bytes, finish);
    AppendBytes(bytes, LONG(8));
    AppendBytes(bytes, 1.5);
    return bytes;
}

const CString kKey("Software\\ZvTest\\Described");

// GoogleTest wants one fixture class per suite, so the tests that touch the registry need a suite
// name other than DescribedObject.
class DescribedObjectRegistryTest : public IsolatedRegistryTest {};

} // namespace

TEST(DescribedObject, ArchiveRecordHasTheDescribedWidths)
{
    CBolt bolt;
    bolt.m_Weight = 0.5;
    bolt.m_Name = "Bolt";
    bolt.m_Length = 6.0;
    // The flag is a BOOL in memory but takes only a WORD in the record, as does the finish.
    bolt.m_HasPlate = TRUE;
    bolt.m_PlateWidth = 3.0;
    bolt.m_Finish = 0;
    bolt.m_Grade = 8;
    bolt.m_Secret = 1.5;
    // Comparing whole byte vectors catches a wrong width, a wrong order and a stray byte alike.
    EXPECT_EQ(StoreBytes(bolt), Record(2, 1, 0, 3.0));
}

TEST(DescribedObject, ReadsBothVersions)
{
    CBolt current;
    // The flag 7 must come back as exactly TRUE, so a nonzero word is normalised. The finish
    // 0xFFFF must come back as -1, so its 16 bits are read as signed.
    LoadBytes(current, Record(2, 7, 0xFFFF, 3.0));
    EXPECT_EQ(current.m_PlateWidth, 3.0);
    EXPECT_EQ(current.m_HasPlate, TRUE);
    EXPECT_EQ(current.m_Finish, -1);
    EXPECT_EQ(current.m_Grade, 8);
    EXPECT_EQ(current.m_Length, 6.0);
    EXPECT_EQ(current.m_Secret, 1.5);

    CBolt old;
    // A version 1 record has no plate width. The field keeps the 6.0 it was constructed with, and
    // the finish after it must still be read from the right place.
    LoadBytes(old, Record(1, 0, 2, std::nullopt));
    EXPECT_EQ(old.m_PlateWidth, 6.0);
    EXPECT_EQ(old.m_HasPlate, FALSE);
    EXPECT_EQ(old.m_Finish, 2);
    EXPECT_EQ(old.m_Name, "Bolt");
    EXPECT_EQ(old.m_Length, 6.0);
    EXPECT_EQ(old.m_afterLoads, std::vector<int>{1});

    // Written again, the old record becomes a version 2 record; "Plate Width" keeps its default.
    EXPECT_EQ(StoreBytes(old), Record(2, 0, 2, 6.0));
}

TEST(DescribedObject, UnknownVersionsAreBadSchema)
{
    // Zero lies below the known versions 1 and 2, 3 just above them, and the last is the largest
    // DWORD. The rest of the record is a valid version 2 body, so only the version can be the
    // reason for refusal.
    for (DWORD version : {0u, 3u, 0xFFFFFFFFu}) {
        CBolt bolt;
        try {
            LoadBytes(bolt, Record(version, 1, 0, 3.0));
            // FAIL leaves the test at once, so the versions after an accepted one are not tried.
            FAIL() << "version " << version;
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::badSchema) << version;
        }
        EXPECT_TRUE(bolt.m_afterLoads.empty());
    }
}

TEST(DescribedObject, ShortRecordIsEndOfFile)
{
    Bytes bytes = Record(2, 1, 0, 3.0);
    // Cuts into the last double, leaving 5 of its 8 bytes, so every earlier field is still
    // complete.
    bytes.resize(bytes.size() - 3);
    CBolt bolt;
    EXPECT_THROW(LoadBytes(bolt, bytes), CArchiveException);
}

TEST(DescribedObject, ANumberThatIsNotFiniteIsDamage)
{
    constexpr std::size_t kWeightAt = 4;
    // The hidden field is the last 8 bytes, which puts it at 49 - 8 = 41. Counting from the end
    // keeps this right if a field is inserted before it.
    const std::size_t secretAt = Record(2, 1, 0, 3.0).size() - 8;
    const struct {
        std::size_t at;
        const char* label;
    } fields[] = {{kWeightAt, "\"Weight\""}, {secretAt, "\"Secret\""}};
    // Covers the first number and the last, the latter belonging to a field the user never sees,
    // so the check cannot depend on an item being visible.
    for (const auto& field : fields) {
        for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
            Bytes bytes = Record(2, 1, 0, 3.0);
            // The offsets are not multiples of 8, so the double is copied bytewise instead of
            // being written through a cast pointer.
            std::memcpy(&bytes[field.at], &bad, sizeof bad);
            CBolt bolt;
            try {
                LoadBytes(bolt, bytes);
                // Unlike FAIL, ADD_FAILURE lets the loop go on, so each bad value is reported for
                // itself.
                ADD_FAILURE() << field.label << " holding " << bad << " was read";
            } catch (const CArchiveValueException& e) {
                EXPECT_THAT(e.what(), testing::HasSubstr(field.label));
            }
            EXPECT_TRUE(bolt.m_afterLoads.empty());
        }
    }
}

// What the items refuse when typed is damage in a file too: Length must be above zero, Plate
// Width not below it.
TEST(DescribedObject, ANumberItsItemRefusesIsDamage)
{
    // Version, weight and name come before the length, at 17. The plate width follows the length
    // and the two-byte flag, at 17 + 8 + 2 = 27.
    constexpr std::size_t kLengthAt = 4 + 8 + 5;
    constexpr std::size_t kPlateWidthAt = kLengthAt + 8 + 2;
    const struct {
        std::size_t at;
        double value;
        const char* refusal; // nullptr: read
    } cases[] = {
        {kLengthAt, 0.0, "\"Length\" is zero."},
        {kLengthAt, -1e-9, "\"Length\" is less than zero."},
        {kLengthAt, 1e-300, nullptr},
        {kPlateWidthAt, -3.8e59, "\"Plate Width\" is less than zero."},
        {kPlateWidthAt, -0.0, nullptr},
        {kPlateWidthAt, 0.0, nullptr},
        {kPlateWidthAt, 3.8e59, nullptr},
    };
    // The pairs lie on both sides of each limit. 1e-300 must be read as a length, so there is no
    // tolerance around zero, and -0.0 passes as a width because it compares equal to zero.
    for (const auto& c : cases) {
        Bytes bytes = Record(2, 1, 0, 3.0);
        std::memcpy(&bytes[c.at], &c.value, sizeof c.value);
        CBolt bolt;
        try {
            LoadBytes(bolt, bytes);
            // Reaching this line means the load did not throw, which is right only for cases
            // without a refusal text.
            EXPECT_EQ(c.refusal, nullptr) << c.value << " was read";
            EXPECT_EQ(c.at == kLengthAt ? bolt.m_Length : bolt.m_PlateWidth, c.value);
        } catch (const CArchiveValueException& e) {
            // Must be an ASSERT: it leaves the test before the null refusal would be passed to
            // EndsWith.
            ASSERT_NE(c.refusal, nullptr) << c.value << " was refused";
            EXPECT_THAT(e.what(), testing::EndsWith(c.refusal));
            EXPECT_TRUE(bolt.m_afterLoads.empty());
        }
    }
}

TEST_F(DescribedObjectRegistryTest, DefaultsRoundTripByLabel)
{
    CBolt saved;
    saved.m_Weight = 1.25;
    saved.m_Name = "Anchor";
    saved.m_HasPlate = TRUE;
    saved.m_Finish = 2;
    saved.m_Grade = 9;
    saved.m_Length = 12.0;
    // Plate width and the hidden field are left at their defaults, and the loaded copy is not
    // checked for them.
    saved.SaveDefaultsTo(HKEY_CURRENT_USER, kKey);

    CRegistryKey key;
    ASSERT_EQ(key.Open(kKey, HKEY_CURRENT_USER), ERROR_SUCCESS);
    double weight = 0;
    EXPECT_EQ(key.QueryDouble("Weight", weight), ERROR_SUCCESS);
    EXPECT_EQ(weight, 1.25);
    // Starts at a value that is neither 0 nor 1, so a query that leaves it alone cannot pass.
    DWORD hasPlate = 7;
    EXPECT_EQ(key.QueryDWORD("Has Plate", hasPlate), ERROR_SUCCESS);
    EXPECT_EQ(hasPlate, 1u);
    key.Close();

    CBolt loaded;
    loaded.LoadDefaultsFrom(HKEY_CURRENT_USER, kKey);
    EXPECT_EQ(loaded.m_Weight, 1.25);
    EXPECT_EQ(loaded.m_Name, "Anchor");
    EXPECT_EQ(loaded.m_HasPlate, TRUE);
    EXPECT_EQ(loaded.m_Finish, 2);
    EXPECT_EQ(loaded.m_Grade, 9);
    EXPECT_EQ(loaded.m_Length, 12.0);
}

TEST_F(DescribedObjectRegistryTest, UnusableValuesLeaveFieldsAlone)
{
    CRegistryKey key;
    key.Create(kKey, HKEY_CURRENT_USER);
    key.SetInt("Finish", 7);      // no such finish
    key.SetString("Weight", "2"); // wrong type
    key.SetInt("Grade", 3);
    key.SetDouble("Weight", 9.0); // replaces the string: the fallback of "Bolt Length"
    key.Close();

    CBolt bolt;
    bolt.LoadDefaultsFrom(HKEY_CURRENT_USER, kKey);
    // 1 is the finish a new bolt starts with; the stored 7 is passed over without stopping the
    // fields after it from loading.
    EXPECT_EQ(bolt.m_Finish, 1);
    EXPECT_EQ(bolt.m_Grade, 3);
    EXPECT_EQ(bolt.m_Weight, 9.0);
    EXPECT_EQ(bolt.m_Length, 9.0) << "read from the old shared name";
    EXPECT_EQ(bolt.m_Name, "New Bolt");

    CBolt untouched;
    // A key that does not exist leaves the constructed values in place.
    untouched.LoadDefaultsFrom(HKEY_CURRENT_USER, "Software\\ZvTest\\Nowhere");
    EXPECT_EQ(untouched.m_Weight, 2.0);

    key.Open(kKey, HKEY_CURRENT_USER);
    key.SetDouble("Weight", std::nan(""));
    // "Bolt Length" now exists but is infinite, and the "Weight" it falls back to is NaN, so the
    // length must end at its default 4.0.
    key.SetDouble("Bolt Length", HUGE_VAL);
    key.Close();
    CBolt notFinite;
    notFinite.LoadDefaultsFrom(HKEY_CURRENT_USER, kKey);
    EXPECT_EQ(notFinite.m_Weight, 2.0);
    EXPECT_EQ(notFinite.m_Length, 4.0) << "neither the value nor its fallback is finite";
}

TEST(DescribedObject, ValuesByIdentifier)
{
    CBolt bolt;
    bolt.m_HasPlate = TRUE;
    EXPECT_EQ(bolt.GetValue(1), 2.0);
    EXPECT_EQ(bolt.GetValue(2), 1.0);
    EXPECT_EQ(bolt.GetValue(3), 6.0);
    EXPECT_EQ(bolt.GetValue(4), 1.0);
    EXPECT_EQ(bolt.GetValue(5), 5.0);
    EXPECT_EQ(bolt.GetValue(6), 4.0);
    // Identifiers that no field carries give 0.0 instead of failing.
    EXPECT_EQ(bolt.GetValue(0), 0.0);
    EXPECT_EQ(bolt.GetValue(99), 0.0);
}

TEST(DescribedObject, PageHintBecomesAPropertyChange)
{
    CBolt bolt;
    CSubject page;
    page.Attach(&bolt);
    page.Notify(HINT_PROPERTY_CHANGED, 3, 0);
    // Only the first hint may be recorded: the bolt must ignore this one although it comes from
    // the same page.
    page.Notify(HINT_ITEM_VALUE_CHANGED, 5, 0);
    EXPECT_EQ(bolt.m_changes, std::vector<int>{3});
}

TEST(DescribedObject, ItemIndicesCountOnlyFieldsWithItems)
{
    CBolt bolt;
    const CModelDescription& description = bolt.GetDescription();
    EXPECT_EQ(description.ItemCount(), 7);
    // Field 0, the weight, has no item, so later item indices lag the field indices by one: the
    // length is field 2 but item 1.
    EXPECT_EQ(description.ItemIndexOf(0), -1);
    EXPECT_EQ(description.ItemIndexOf(2), 1);
    EXPECT_EQ(description.Fields()[2].group, 0);
    // -1 marks a field outside any group, here the name.
    EXPECT_EQ(description.Fields()[1].group, -1);
}

namespace {

// Loads kept in an array, each element a field of its own, in another order than stored.
class CLoadTriple : public CModelInputObject {
public:
    std::array<double, 3> m_Loads{1.0, 2.0, 3.0};

    // Called from this class's own constructor because a virtual call made while a base is being
    // constructed would not reach the GetDescription below.
    CLoadTriple() { BuildPropertyPage(nullptr); }
    const CModelDescription& GetDescription() const override
    {
        using C = CLoadTriple;
        // Built on the first call and shared by all instances, so it holds member pointers and no
        // object's address. m_Loads[1] is not described.
        static const CModelDescription description = CDescriptionBuilder<C>()
            .DoubleAt<&C::m_Loads>(2, "Third").ValueId(1)
            .DoubleAt<&C::m_Loads>(0, "First").ValueId(2)
            .Build();
        return description;
    }

protected:
    // The object is passed on as void*, so it must be the address of the class the description's
    // member pointers belong to.
    void* FieldOwner() override { return this; }
};

} // namespace

TEST_F(DescribedObjectRegistryTest, ArrayElementsAreFieldsOfTheirOwn)
{
    CLoadTriple loads;
    Bytes expected;
    // With no version given in the description the record starts with 1. Element 2 comes before
    // element 0, and element 1 is absent.
    AppendBytes(expected, DWORD(1));
    AppendBytes(expected, 3.0);
    AppendBytes(expected, 1.0);
    EXPECT_EQ(StoreBytes(loads), expected);
    EXPECT_EQ(loads.GetValue(1), 3.0);
    EXPECT_EQ(loads.GetValue(2), 1.0);

    CModelPropertyPage& page = *loads.GetPropertyPage();
    ASSERT_EQ(page.GetFieldItemCount(), 2);
    EXPECT_EQ(page.GetFieldItem(0)->GetLabel(), "Third");
    // Written straight to the array, without telling the page: the item reads its element when
    // asked for its text.
    loads.m_Loads[2] = 7.5;
    EXPECT_EQ(page.GetFieldItem(0)->GetValueText(), "7.50");

    const CString key("Software\\ZvTest\\LoadTriple");
    loads.SaveDefaultsTo(HKEY_CURRENT_USER, key);
    CLoadTriple read;
    read.LoadDefaultsFrom(HKEY_CURRENT_USER, key);
    // Element 1 was never saved, so its 2.0 is the constructed value.
    EXPECT_EQ(read.m_Loads, (std::array<double, 3>{1.0, 2.0, 7.5}));
    LoadBytes(read, expected);
    EXPECT_EQ(read.m_Loads, (std::array<double, 3>{1.0, 2.0, 3.0}));
}
