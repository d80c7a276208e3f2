#pragma once
// The three kinds of feedback (an idea, a compliment, a complaint) with their texts, colours
// and pictures, and the resources of the feedback strip and dialog.

#include "platform/win32/WinTypes.h"

enum EFeedbackKind : int {
    kFeedbackIdea = 0,
    kFeedbackPositive = 1,
    kFeedbackComplaint = 2,
};

inline constexpr UINT IDD_FEEDBACK = 103;
inline constexpr UINT IDB_FEEDBACK_COMPLAINT = 105;
inline constexpr UINT IDB_FEEDBACK_POSITIVE = 106;
inline constexpr UINT IDB_FEEDBACK_IDEA = 107;
// The strip of the three icons, 63 pixels wide, blue for transparent.
inline constexpr UINT IDB_FEEDBACK_STRIP = 1036;

inline constexpr int IDC_FEEDBACK_COMMENT = 1002;
inline constexpr int IDC_FEEDBACK_PROGRESS = 1003;
inline constexpr int IDC_FEEDBACK_SENDING = 1004;
inline constexpr int IDC_FEEDBACK_STATUS = 1005;
inline constexpr int IDC_FEEDBACK_PICTURE = 1006;
inline constexpr int IDC_FEEDBACK_CAN_CONTACT = 1007;
inline constexpr int IDC_FEEDBACK_NAME = 1008;
inline constexpr int IDC_FEEDBACK_EMAIL_LABEL = 1009;
inline constexpr int IDC_FEEDBACK_EMAIL = 1010;
inline constexpr int IDC_FEEDBACK_NAME_LABEL = 1011;
inline constexpr int IDC_FEEDBACK_DESCRIPTION = 1012;
inline constexpr int IDC_FEEDBACK_HEADING = 1013;
inline constexpr int IDC_FEEDBACK_URGENT_NOTE = 1014;

struct TFeedbackKindInfo {
    const char* typeText;
    const char* heading;
    const char* description;
    COLORREF headingColor;
    // 0: none.
    UINT pictureId;
    // The strip's tip over the kind's icon.
    const char* tip;
};

// The "???" row, black and without a picture, for a kind outside the three.
const TFeedbackKindInfo& FeedbackKindInfo(int kind);

// Registers the dialog's template and the pictures; once.
void RegisterFeedbackResources();
