#pragma once
// Where feedback lives between the dialog and its upload: the files saved in the user's
// feedback folder, the list of those not yet sent, the user's contact data and the upload
// address an administrator may set. The list names only feedback files of the folder: any other
// entry is dropped from it unread, so nothing outside the folder is ever read or deleted.

#include "platform/mfc/String.h"

#include <ctime>
#include <filesystem>
#include <vector>

struct TFeedbackContact {
    bool canContact = false;
    CString name;
    CString email;
};

class CFeedbackStore {
public:
    // keyText the list's key under the current user ("\Feedback"), productName the files'
    // prefix, productKey the product's key, under which "Feedback" holds the upload address.
    CFeedbackStore(CString keyText, CString productName, CString productKey);

    // ${XDG_DATA_HOME:-~/.local/share}/zentrova/feedback
    static std::filesystem::path Folder();

    // Writes the text under a name of its own ("Zentrova_120526_210500.txt", then "_2", "_3" when
    // taken) and lists it; false with the system's reason, nothing listed, when it cannot.
    bool Save(const CString& text, const std::tm& now, std::filesystem::path& saved, CString& error);
    void Unlist(const std::filesystem::path& file);
    // The listed feedback files, in list order; the list is rewritten to hold just those.
    std::vector<std::filesystem::path> ListedFiles();
    // Whether the path names a feedback file directly in the folder.
    bool IsFeedbackFile(const std::filesystem::path& file) const;

    // Empty when none is set.
    CString GetUploadUrl() const;

    TFeedbackContact LoadContact() const;
    // "Can Contact" always; the name and e-mail only with leave to contact, removed without it.
    void StoreContact(const TFeedbackContact& contact) const;

private:
    CString ListKey() const;
    CString ContactKey() const;
    std::vector<CString> ReadList() const;
    void WriteList(const std::vector<CString>& paths) const;

    CString m_keyText;
    CString m_productName;
    CString m_productKey;
};
