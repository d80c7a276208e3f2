/*
 * Checks registering strings, loading them by id and splitting a text into parts. One string is
 * registered by a static initialiser, as a library does it, and is in place before the tests run.
 * The table is shared by the whole program, so a test that replaces a text must put the old one
 * back.
 */
#include "platform/mfc/StringResources.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT kNewPrompt = 57600;
// Must stay unregistered, since the test uses it as the unknown id.
constexpr UINT kNobodysString = 61234;

const bool registered = RegisterStringResource(kNewPrompt, "Create a new document\nNew");

TEST(StringResources, LoadStringReadsTheTableAndEmptiesTheTextForAnUnknownId)
{
    ASSERT_TRUE(registered);
    CString text = "before";
    EXPECT_TRUE(text.LoadString(kNewPrompt));
    EXPECT_EQ(text, "Create a new document\nNew");
    EXPECT_FALSE(text.LoadString(kNobodysString));
    EXPECT_EQ(text, "");
}

TEST(StringResources, ALibrarysRegistrationTakesThePlaceOfThePlatformsString)
{
    CString text;
    EXPECT_TRUE(text.LoadString(AFX_IDS_IDLEMESSAGE));
    EXPECT_EQ(text, "Ready");
    RegisterStringResource(AFX_IDS_IDLEMESSAGE, "Waiting");
    EXPECT_TRUE(text.LoadString(AFX_IDS_IDLEMESSAGE));
    EXPECT_EQ(text, "Waiting");
    // Restores the usual text, now as a registration that hides the platform's own entry.
    RegisterStringResource(AFX_IDS_IDLEMESSAGE, "Ready");
}

TEST(StringResources, SubStringsAreCountedBetweenSeparators)
{
    struct TCase {
        const char* text;
        int part;
        BOOL found;
        const char* expected;
    };
    // An empty text still has one part, number 0, which is empty; a null text has none.
    const TCase cases[] = {
        {"Create a new document\nNew", 0, TRUE, "Create a new document"},
        {"Create a new document\nNew", 1, TRUE, "New"},
        {"Create a new document\nNew", 2, FALSE, ""},
        {"Ready", 0, TRUE, "Ready"},
        {"Ready", 1, FALSE, ""},
        {"Zentrova\n\nZentrova.Appl", 1, TRUE, ""},  // an empty part between two separators
        {"Zentrova\n\nZentrova.Appl", 2, TRUE, "Zentrova.Appl"},
        {"", 0, TRUE, ""},
        {nullptr, 0, FALSE, ""},
    };
    for (const TCase& test : cases) {
        // The old content shows that a failed call empties the result too.
        CString part = "before";
        EXPECT_EQ(AfxExtractSubString(part, test.text, test.part), test.found) << (test.text ? test.text : "NULL") << " " << test.part;
        EXPECT_EQ(part, test.expected) << (test.text ? test.text : "NULL") << " " << test.part;
    }
}

} // namespace
