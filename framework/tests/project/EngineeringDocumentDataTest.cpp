/*
 * Sends hints along the chain from project to document data to document, and checks what the
 * document's log receives.
 */
#include "framework/core/Hints.h"
#include "framework/project/EngineeringDocumentData.h"

#include "../properties/PropertyTestSupport.h"

#include <gtest/gtest.h>

namespace {

class CTestDocumentData : public CEngineeringDocumentData {
public:
    void Serialize(CArchive&) override {}
    CProjectManager* GetProjectManager() override { return nullptr; }
};

} // namespace

TEST(EngineeringDocumentData, InputAndTitleChangesBecomeOneInputModifiedHint)
{
    CTestDocumentData data;
    CNotificationLog document;
    data.Attach(&document);
    CSubject project;
    project.Attach(&data);
    // Of the four hints only the first two get through, both as HINT_INPUT_MODIFIED with the data
    // as sender and the argument 5 kept.
    for (int hint : {HINT_INPUT_MODIFIED, HINT_TITLE_BLOCK_CHANGED, HINT_RESULTS_RECALCULATED, HINT_PROPERTY_CHANGED})
        project.Notify(hint, 5, 0);
    EXPECT_EQ(document.Notifications(),
              (std::vector<TNotification>{{&data, HINT_INPUT_MODIFIED, 5}, {&data, HINT_INPUT_MODIFIED, 5}}));
}
