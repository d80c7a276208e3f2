#pragma once
// CFeedbackDlg: "Provide Feedback" for one kind of comment. OK saves the comment in the user's
// feedback folder first; with an upload address set it then sends it, the window answering
// meanwhile, and without one offers to prepare an e-mail with it. Pressing OK is the consent to
// send that one comment: nothing else is read or sent.

#include "app/commands/FeedbackStore.h"
#include "app/commands/FeedbackUpload.h"
#include "platform/gdi/Bitmap.h"
#include "platform/wnd/Dialog.h"

#include <filesystem>

class CFeedbackDlg : public CDialog {
public:
    static constexpr const char* kPrompt = "Type feedback here";

    CFeedbackDlg(int kind, const CString& keyText, const CString& version, const CString& internalVersion,
        const CString& productName, CWnd* parent = nullptr);

    // The product's registry key, where an administrator may set the upload address; the
    // configuration's unless a caller sets it.
    CString m_productKey;

    const std::filesystem::path& GetSavedFile() const { return m_savedFile; }
    bool IsSending() const { return m_upload.IsRunning(); }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnPaint() override;
    void OnTimer(UINT_PTR id) override;
    void OnContactToggled();

    DECLARE_MESSAGE_MAP()

private:
    void EnableContactFields();
    TFeedbackContact ContactFromControls() const;
    void StartSending(const CString& url, const CString& text);
    void OnUploadEnded();
    void OfferMail(const CString& text);

    int m_kind;
    CString m_keyText;
    CString m_version;
    CString m_internalVersion;
    CString m_productName;
    CBitmap m_picture;
    int m_halfWidth = 0;
    int m_halfHeight = 0;
    CFeedbackUpload m_upload;
    std::filesystem::path m_savedFile;
};

// The mailto: address of a message to support with the text as its body (percent-encoded, cut
// at 1800 characters with a line that points to the saved file).
CString FeedbackMailUrl(const CString& text, const std::filesystem::path& savedFile);
