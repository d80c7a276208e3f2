/*
 * Redirects the storage of the feedback code for the length of one test and puts the environment
 * back afterwards. SetUp isolates the registry before it changes the variable, and TearDown undoes
 * the two in reverse order. The list is read from the Feedback key of the current user, where the
 * default DWORD is the count and the entries are values named "1", "2" and so on; the upload
 * address lies under the product key of the local machine.
 */
#pragma once
// What the feedback tests share: a registry and a data folder of the test's own (XDG_DATA_HOME
// points into a temporary folder), and readers of the saved-feedback list.

#include "app/commands/FeedbackStore.h"
#include "framework/core/RegistryKey.h"
#include "testsupport/IsolatedRegistryTest.h"
#include "testsupport/TemporaryFolder.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

class FeedbackFixture : public IsolatedRegistryTest {
protected:
    static constexpr const char* kProductKey = "SOFTWARE\\ZvTest\\Feedback";

    void SetUp() override
    {
        IsolatedRegistryTest::SetUp();
        const char* previous = std::getenv("XDG_DATA_HOME");
        // Copied at once, because setenv may invalidate the text that getenv returned. The flag
        // below tells an unset variable from an empty one, so that TearDown can unset it again.
        m_previousDataHome = previous != nullptr ? previous : "";
        m_hadDataHome = previous != nullptr;
        setenv("XDG_DATA_HOME", m_dataHome.path().c_str(), 1);
    }
    void TearDown() override
    {
        if (m_hadDataHome)
            setenv("XDG_DATA_HOME", m_previousDataHome.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        IsolatedRegistryTest::TearDown();
    }

public:
    // Saturday, 5 December 2026, 21:05:00, the clock of the feedback tests.
    static std::tm FeedbackTestTime()
    {
        std::tm time{};
        // A std::tm counts years from 1900 and months from 0, so the fields hold 126 and 11.
        time.tm_year = 2026 - 1900;
        time.tm_mon = 11;
        time.tm_mday = 5;
        time.tm_wday = 6;
        time.tm_hour = 21;
        time.tm_min = 5;
        return time;
    }

protected:
    std::filesystem::path DataHome() const { return m_dataHome.path(); }
    static CFeedbackStore Store() { return CFeedbackStore("\\Feedback", "Zentrova", kProductKey); }
    static void SetUploadUrl(const std::string& url)
    {
        CRegistryKey key;
        key.Create(CString(kProductKey) + "\\Feedback", HKEY_LOCAL_MACHINE);
        key.SetString("Upload URL", url.c_str());
    }

    // Tells a missing count from a count of 0, which ListCount reports alike.
    static bool ListHasCount()
    {
        CRegistryKey key;
        DWORD count = 0;
        return key.Open("Feedback", HKEY_CURRENT_USER) == 0 && key.QueryDefaultDWORD(count) == 0;
    }
    static DWORD ListCount()
    {
        CRegistryKey key;
        DWORD count = 0;
        if (key.Open("Feedback", HKEY_CURRENT_USER) == 0)
            key.QueryDefaultDWORD(count);
        return count;
    }
    static CString ListEntry(const char* name)
    {
        CRegistryKey key;
        CString value;
        if (key.Open("Feedback", HKEY_CURRENT_USER) == 0)
            key.QueryString(name, value);
        return value;
    }
    static std::string ReadText(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    TemporaryFolder m_dataHome;
    std::string m_previousDataHome;
    bool m_hadDataHome = false;
};
