/*
 * Holds the wording, colours and picture ids that tell one kind of feedback from another, and
 * describes the feedback dialog as data. The strip's tips and the saved text look a kind up by its
 * number through FeedbackKindInfo, which answers with a reference to a constant row, so the caller
 * has nothing to free. RegisterFeedbackResources hands the dialog template and the embedded
 * pictures to the platform under their ids; it has to run before anything is loaded by those ids.
 */
#include "app/commands/FeedbackKinds.h"

#include "embedded/FeedbackComplaint.h"
#include "embedded/FeedbackIdea.h"
#include "embedded/FeedbackPositive.h"
#include "embedded/FeedbackStrip.h"
#include "platform/gdi/BitmapResources.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/DialogTemplate.h"

namespace {

// Indexed directly by EFeedbackKind, so the rows must stay in the order of its values. A new kind
// needs a row here, an enum value at the matching position and a wider range check in
// FeedbackKindInfo. typeText goes into the saved and sent text, so a change to it reaches whoever
// reads the feedback.
constexpr TFeedbackKindInfo kFeedbackKinds[] = {
    {"IDEA", "Have An Idea?  Help Us Make It Happen!",
        "Many of the best features in software are ideas from the engineers using it.  Help us provide a better tool for you by "
        "entering your suggestions here.",
        RGB(0, 0, 192), IDB_FEEDBACK_IDEA, "Submit an idea"},
    {"POSITIVE", "See Something You Like?  Let Us Know!",
        "If you like this product, help keep us on the right track by pointing out the things that we've done well.  This will "
        "give us a better feel for what to do to improve the product even more.",
        RGB(0, 100, 0), IDB_FEEDBACK_POSITIVE, "Comment on something you like"},
    {"COMPLAINT", "Have A Complaint?  Tell Us - We'll Get It Right!",
        "If you see something that is annoying, confusing, or incorrect, please let us know.  Your feedback is critical for "
        "removing these problems and having the software run as smoothly as possible.",
        RGB(192, 0, 0), IDB_FEEDBACK_COMPLAINT, "Complain about something you don't like"},
};
// The strings are placeholders rather than null, so callers can format them without a check.
constexpr TFeedbackKindInfo kUnknownFeedbackKind = {"???", "???", "???", RGB(0, 0, 0), 0, ""};

constexpr DWORD kShown = WS_VISIBLE;
// For the one-line name and e-mail boxes: ES_AUTOHSCROLL lets an entry run on past the width of
// the box.
constexpr DWORD kEditBox = WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;

} // namespace

const TFeedbackKindInfo& FeedbackKindInfo(int kind)
{
    if (kind < kFeedbackIdea || kind > kFeedbackComplaint)
        return kUnknownFeedbackKind;
    return kFeedbackKinds[kind];
}

void RegisterFeedbackResources()
{
    // Initialising a function-local static happens once, even with several threads calling. The &&
    // chain stops at the first registration that returns false, and later calls do not try again.
    // The four numbers after each control id are x, y, width and height in dialog units: OK starts
    // at 257 and is 50 wide, so it ends at 307, 10 short of Cancel at 317, which ends at 367 and
    // leaves a margin of 7 in the width of 374.
    static const bool registered =
        RegisterDialogResource(IDD_FEEDBACK,
            {"Provide Feedback",
                DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT,
                "MS Sans Serif",
                8,
                374,
                279,
                {{"Static", "Heading", IDC_FEEDBACK_HEADING, 100, 7, 267, 14, kShown},
                    {"Static", "Bitmap", IDC_FEEDBACK_PICTURE, 7, 10, 84, 69, kShown},
                    {"Static", "", IDC_FEEDBACK_DESCRIPTION, 101, 21, 266, 25, kShown},
                    {"Static", "This dialog is not the way to reach urgent technical support: for that, use the Help menu.",
                        IDC_FEEDBACK_URGENT_NOTE, 101, 51, 266, 34, kShown},
                    {"Edit", "", IDC_FEEDBACK_COMMENT, 7, 89, 360, 44,
                        WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN},
                    {"Static",
                        "This will send only what you have entered in this dialog.  No other personal information of any kind will be sent.",
                        IDC_STATIC, 7, 139, 360, 12, kShown},
                    {"Button", "Follow-up Contact Information", IDC_STATIC, 7, 161, 360, 44, kShown | BS_GROUPBOX},
                    {"Button", "I am willing to answer questions or provide further clarification concerning this issue",
                        IDC_FEEDBACK_CAN_CONTACT, 17, 175, 275, 10, kShown | WS_TABSTOP | BS_AUTOCHECKBOX},
                    {"Static", "Name:", IDC_FEEDBACK_NAME_LABEL, 27, 189, 22, 8, kShown},
                    {"Edit", "", IDC_FEEDBACK_NAME, 52, 187, 154, 12, kEditBox},
                    {"Static", "Email:", IDC_FEEDBACK_EMAIL_LABEL, 227, 189, 20, 8, kShown},
                    {"Edit", "", IDC_FEEDBACK_EMAIL, 251, 187, 94, 12, kEditBox},
                    {"Static", "The software is attempting to report your feedback via the Internet.", IDC_FEEDBACK_SENDING, 7, 218, 360,
                        8, kShown},
                    {"msctls_progress32", "", IDC_FEEDBACK_PROGRESS, 7, 231, 360, 8, kShown | WS_BORDER},
                    {"Static", "Status:   Checking for connection...", IDC_FEEDBACK_STATUS, 7, 244, 360, 8, kShown},
                    {"Button", "OK", IDOK, 257, 258, 50, 14, kShown | WS_TABSTOP | BS_DEFPUSHBUTTON},
                    {"Button", "Cancel", IDCANCEL, 317, 258, 50, 14, kShown | WS_TABSTOP}}}) &&
        RegisterBitmapResource(IDB_FEEDBACK_COMPLAINT, kFeedbackComplaintPng) &&
        RegisterBitmapResource(IDB_FEEDBACK_POSITIVE, kFeedbackPositivePng) && RegisterBitmapResource(IDB_FEEDBACK_IDEA, kFeedbackIdeaPng) &&
        RegisterBitmapResource(IDB_FEEDBACK_STRIP, kFeedbackStripPng);
    (void)registered;
}
