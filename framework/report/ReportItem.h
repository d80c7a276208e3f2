#pragma once
// What a report prints: a table, a block of text, a drawing, the page header or footer.
// CReportItem is the type by which reports hold items; CReportItemImpl is the base of every
// item class; a CIndivisibleItem is laid out whole, never split across pages.

#include "framework/core/Subject.h"

class CReportItem : public CSubject {
public:
    ~CReportItem() override = default;
};

class CReportItemImpl : public CReportItem {
};

class CIndivisibleItem : public CReportItemImpl {
};
