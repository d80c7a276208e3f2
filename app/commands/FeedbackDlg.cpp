/*
 * Collects a user's feedback, saves it to a file and then tries to deliver it. OK builds the text,
 * saves it and remembers the contact details; without an upload address it offers an e-mail,
 * otherwise it starts an upload that a timer drives step by step. The file is written before any
 * delivery, so a failed or cancelled upload leaves it on disk, and only a successful one removes
 * it and its listing. Both ways out of an upload meet in OnUploadEnded, which closes the dialog
 * after a message or a short delay.
 */
#include "app/commands/FeedbackDlg.h"

#include "app/base/ZvtAppConfig.h"
#include "app/commands/FeedbackKinds.h"
#include "app/commands/FeedbackText.h"
#include "platform/gdi/DC.h"
#include "platform/mfc/Windows1252.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Button.h"
#include "platform/wnd/Edit.h"
#include "platform/wnd/PaintDC.h"
#include "platform/wnd/ProgressCtrl.h"

namespace {

constexpr UINT_PTR kProgressTimer = 1;
// Sets the pace of the upload as well as of the bar, since each tick calls m_upload.Step once.
constexpr UINT kProgressMilliseconds = 200;
constexpr UINT_PTR kCloseTimer = 2;
constexpr UINT kSuccessShownMilliseconds = 1000;
// The bar moves one unit per tick, so the first sweep from 2 to 50 takes 48 ticks, or 9.6 seconds;
// it shows activity, not the share of data sent.
constexpr int kProgressTop = 50;
constexpr int kProgressStart = 2;
constexpr COLORREF kPictureMask = RGB(0, 255, 0);
// Counted in characters before encoding; the finished link can be longer, as an encoded byte takes
// three characters.
constexpr int kMailBodyLength = 1800;
const char* const kSupportAddress = "support@vantorell.example";

const char* const kNothingTyped = "You haven't typed anything!  Please type some feedback, or press Cancel if you've decided not to.";
const char* const kSendingStatus = "Status:   Connection found.  Attempting to send data...";
const char* const kSentStatus = "Status:   Data sent successfully!";

// Keeps letters, digits and - . _ ~ and writes every other byte as % and two hex digits: a space
// becomes %20. The loop variable is unsigned so that bytes above 127 give table indexes from 0 to
// 15; 0xE9 splits into 14 and 9, giving %E9.
std::string PercentEncoded(const std::string& bytes)
{
    static const char* const hex = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char c : bytes) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += hex[c >> 4];
            encoded += hex[c & 15];
        }
    }
    return encoded;
}

} // namespace

BEGIN_MESSAGE_MAP(CFeedbackDlg, CDialog)
    ControlEntry(BN_CLICKED, IDC_FEEDBACK_CAN_CONTACT, &CFeedbackDlg::OnContactToggled),
END_MESSAGE_MAP()

CString FeedbackMailUrl(const CString& text, const std::filesystem::path& savedFile)
{
    // Shortened while still one byte per character; cutting after the UTF-8 conversion or the
    // encoding could split a character. The note names the saved file, which holds the full text.
    CString body = text;
    if (body.GetLength() > kMailBodyLength)
        body = body.Left(kMailBodyLength) + "\r\n...\r\n(The whole text is in the file " + savedFile.c_str() + ")";
    return CString("mailto:") + kSupportAddress + "?subject=" + PercentEncoded("Zentrova feedback").c_str() +
        "&body=" + PercentEncoded(Windows1252ToUtf8(body.GetString())).c_str();
}

CFeedbackDlg::CFeedbackDlg(int kind, const CString& keyText, const CString& version, const CString& internalVersion,
    const CString& productName, CWnd* parent)
    : CDialog(IDD_FEEDBACK, parent), m_kind(kind), m_keyText(keyText), m_version(version), m_internalVersion(internalVersion),
      m_productName(productName)
{
    // Comes before LoadBitmap, which looks up the picture by its resource id.
    RegisterFeedbackResources();
    if (const CZvtAppConfig* config = CZvtAppConfig::GetInstance())
        m_productKey = config->GetRegistryKey();
    // An id of 0 means the kind has no picture; then, or when loading fails, OnPaint draws only
    // the heading.
    const UINT picture = FeedbackKindInfo(kind).pictureId;
    if (picture != 0 && m_picture.LoadBitmap(picture)) {
        m_halfWidth = m_picture.GetSize().cx / 2;
        m_halfHeight = m_picture.GetSize().cy / 2;
    }
}

BOOL CFeedbackDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The picture and heading controls stay hidden for good: OnPaint uses their rectangles as
    // placeholders and draws there itself. The other three appear in StartSending.
    for (int hidden : {IDC_FEEDBACK_SENDING, IDC_FEEDBACK_PROGRESS, IDC_FEEDBACK_STATUS, IDC_FEEDBACK_PICTURE, IDC_FEEDBACK_HEADING})
        GetDlgItem(hidden)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_FEEDBACK_URGENT_NOTE)->ShowWindow(m_kind == kFeedbackComplaint ? SW_SHOW : SW_HIDE);
    SetDlgItemText(IDC_FEEDBACK_DESCRIPTION, FeedbackKindInfo(m_kind).description);

    const TFeedbackContact contact = CFeedbackStore(m_keyText, m_productName, m_productKey).LoadContact();
    SetDlgItemText(IDC_FEEDBACK_NAME, contact.name);
    SetDlgItemText(IDC_FEEDBACK_EMAIL, contact.email);
    CheckDlgButton(IDC_FEEDBACK_CAN_CONTACT, contact.canContact ? BST_CHECKED : BST_UNCHECKED);
    // Must follow CheckDlgButton, because it reads the box's state to enable or disable the
    // fields.
    EnableContactFields();

    auto* comment = static_cast<CEdit*>(GetDlgItem(IDC_FEEDBACK_COMMENT));
    comment->SetWindowText(kPrompt);
    // The whole prompt is selected, so the first key typed replaces it; OnOK treats an unchanged
    // prompt as no feedback.
    comment->SetSel(0, -1);
    comment->SetFocus();
    // FALSE tells the dialog manager that the focus was set here; TRUE would move it to the
    // default control.
    return FALSE;
}

void CFeedbackDlg::OnContactToggled()
{
    EnableContactFields();
}

void CFeedbackDlg::EnableContactFields()
{
    const BOOL enabled = IsDlgButtonChecked(IDC_FEEDBACK_CAN_CONTACT) == BST_CHECKED;
    for (int id : {IDC_FEEDBACK_NAME_LABEL, IDC_FEEDBACK_NAME, IDC_FEEDBACK_EMAIL_LABEL, IDC_FEEDBACK_EMAIL})
        GetDlgItem(id)->EnableWindow(enabled);
}

TFeedbackContact CFeedbackDlg::ContactFromControls() const
{
    // Name and e-mail are read even when the box is unchecked and their fields are disabled, so
    // they are remembered for the next time.
    TFeedbackContact contact;
    contact.canContact = IsDlgButtonChecked(IDC_FEEDBACK_CAN_CONTACT) == BST_CHECKED;
    GetDlgItemText(IDC_FEEDBACK_NAME, contact.name);
    GetDlgItemText(IDC_FEEDBACK_EMAIL, contact.email);
    return contact;
}

void CFeedbackDlg::OnPaint()
{
    CPaintDC dc(this);
    CRect picture;
    // GetWindowRect answers in screen coordinates, while drawing needs client coordinates, hence
    // the conversion.
    GetDlgItem(IDC_FEEDBACK_PICTURE)->GetWindowRect(&picture);
    ScreenToClient(&picture);
    if (!m_picture.IsEmpty()) {
        const CPoint centre = picture.CenterPoint();
        DrawTransparentBitmap(dc, &m_picture, centre.x - m_halfWidth, centre.y - m_halfHeight, kPictureMask);
    }

    CRect heading;
    GetDlgItem(IDC_FEEDBACK_HEADING)->GetWindowRect(&heading);
    ScreenToClient(&heading);
    CSavedDC saved(dc);
    LOGFONT face;
    InitLogFontDefaults(face);
    // Thirteen points in pixels: at 96 dpi, 96 * 13 / 72 gives 17. Multiplying first matters, as
    // 13 / 72 in integers is 0.
    face.lfHeight = dc->GetDeviceCaps(LOGPIXELSY) * 13 / 72;
    face.lfWeight = FW_BOLD;
    face.lfItalic = TRUE;
    face.SetFaceName("Tahoma");
    dc->SelectObject(CFont(face));
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(FeedbackKindInfo(m_kind).headingColor);
    dc->DrawText(FeedbackKindInfo(m_kind).heading, heading, 0);
}

void CFeedbackDlg::OnOK()
{
    // A second OK during an upload would save the same feedback again.
    if (m_upload.IsRunning())
        return;
    CString comment;
    GetDlgItemText(IDC_FEEDBACK_COMMENT, comment);
    if (comment.IsEmpty() || comment == kPrompt) {
        AfxMessageBox(kNothingTyped, MB_OK);
        return;
    }
    const TFeedbackContact contact = ContactFromControls();
    const TFeedbackEntry entry{m_kind, comment, contact.canContact, contact.name, contact.email, m_version, m_internalVersion};
    // Taken once, so the text and the saved file carry the same time.
    const std::tm now = FeedbackClockNow();
    const CString text = BuildFeedbackText(entry, now);
    CFeedbackStore store(m_keyText, m_productName, m_productKey);
    CString error;
    // On failure the dialog stays open, so the typed text is not lost and OK can be tried again.
    if (!store.Save(text, now, m_savedFile, error)) {
        CString message;
        message.Format("Failed to save to file.  Error:  '%s'", error.GetString());
        AfxMessageBox(message, MB_OK);
        return;
    }
    store.StoreContact(contact);
    const CString url = store.GetUploadUrl();
    // Without an upload address the dialog closes whatever the answer to the e-mail question, and
    // the file stays.
    if (url.IsEmpty()) {
        OfferMail(text);
        EndDialog(IDOK);
        return;
    }
    StartSending(url, text);
}

void CFeedbackDlg::OfferMail(const CString& text)
{
    CString question;
    question.Format("Your feedback has been saved to the file\n%s\n\nWould you like to prepare an e-mail to %s with it now?",
        m_savedFile.c_str(), kSupportAddress);
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES)
        GetUserInterface().OpenUrl(FeedbackMailUrl(text, m_savedFile));
}

void CFeedbackDlg::StartSending(const CString& url, const CString& text)
{
    for (int shown : {IDC_FEEDBACK_SENDING, IDC_FEEDBACK_PROGRESS, IDC_FEEDBACK_STATUS})
        GetDlgItem(shown)->ShowWindow(SW_SHOW);
    auto* progress = static_cast<CProgressCtrl*>(GetDlgItem(IDC_FEEDBACK_PROGRESS));
    progress->SetRange(0, kProgressTop);
    progress->SetStep(1);
    progress->SetPos(kProgressStart);
    SetDlgItemText(IDC_FEEDBACK_STATUS, kSendingStatus);
    // Only OK is disabled; Cancel still works and stops the upload.
    GetDlgItem(IDOK)->EnableWindow(FALSE);
    if (!m_upload.Start(url, std::string(text.GetString(), static_cast<std::size_t>(text.GetLength())),
            m_savedFile.filename().c_str())) {
        // A failed start takes the same path as an upload that fails later; no timer is running
        // yet, so the KillTimer there has nothing to stop.
        OnUploadEnded();
        return;
    }
    SetTimer(kProgressTimer, kProgressMilliseconds);
}

void CFeedbackDlg::OnTimer(UINT_PTR id)
{
    if (id == kCloseTimer) {
        KillTimer(kCloseTimer);
        EndDialog(IDOK);
        return;
    }
    if (id != kProgressTimer) {
        CDialog::OnTimer(id);
        return;
    }
    auto* progress = static_cast<CProgressCtrl*>(GetDlgItem(IDC_FEEDBACK_PROGRESS));
    progress->StepIt();
    // Wraps to the start, since an upload may last longer than one sweep.
    if (progress->GetPos() >= kProgressTop)
        progress->SetPos(0);
    // Step answers false once the upload is over, whether it succeeded or not; OnUploadEnded tells
    // the two apart.
    if (!m_upload.Step())
        OnUploadEnded();
}

void CFeedbackDlg::OnUploadEnded()
{
    // Stopped first, because the message box below runs its own message loop and another tick
    // could enter this method again.
    KillTimer(kProgressTimer);
    CFeedbackStore store(m_keyText, m_productName, m_productKey);
    if (m_upload.Succeeded()) {
        std::error_code ignored;
        // The error_code overload does not throw, so a file that cannot be deleted is still
        // unlisted and the success is still shown.
        std::filesystem::remove(m_savedFile, ignored);
        store.Unlist(m_savedFile);
        SetDlgItemText(IDC_FEEDBACK_STATUS, kSentStatus);
        static_cast<CProgressCtrl*>(GetDlgItem(IDC_FEEDBACK_PROGRESS))->SetPos(kProgressTop);
        // Leaves the success text visible for one second; OnTimer then closes the dialog.
        SetTimer(kCloseTimer, kSuccessShownMilliseconds);
        return;
    }
    CString message;
    message.Format("An Internet connection was detected, however the attempt to report your comments online has failed.  \n\n"
                   "Your feedback has been saved to the file %s and will be sent the next time the program runs with a connection.",
        m_savedFile.c_str());
    AfxMessageBox(message, MB_OK | MB_ICONINFORMATION);
    EndDialog(IDOK);
}

void CFeedbackDlg::OnCancel()
{
    // The upload is stopped before the dialog closes. A file that OnOK already saved is left
    // alone, along with its listing.
    m_upload.Cancel();
    KillTimer(kProgressTimer);
    // Cancel can also come during the second after a success, when the close timer is still
    // pending.
    KillTimer(kCloseTimer);
    CDialog::OnCancel();
}
