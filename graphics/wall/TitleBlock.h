#pragma once
// The title block of a full-page drawing: the drawing's heading centred at the top, then
// "PROJECT TITLE", "BUILDING CODE" and, when there is one, "ORIGINAL CREATOR", each caption
// with its value below it, texts too long cut with an ellipsis.

#include "platform/mfc/PointSizeRect.h"
#include "platform/mfc/String.h"

class CDC;

void DrawTitleBlock(CDC* dc, const CRect& rect, const CString& heading, const CString& projectTitle,
                    const CString& buildingCode, const CString& creator);
