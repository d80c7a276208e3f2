#pragma once
// The design drawing of the wall on one page: the drawer's full-page drawing, 7.5 x 8.0 in at
// its own size, titled "Design Detail"; built only while the project's conditions are given
// and its one option, the summary page, is on.

#include "framework/report/EngineeringReport.h"
#include "reports/items/ReportContentOptions.h"

class CTzqConditions;

class CFullPageDrawingReportContent : public CReportContentOptions {
public:
    enum EOption { SUMMARY_PAGE, OPTION_COUNT };

    CFullPageDrawingReportContent();
};

// The program's one set of full-page drawing report options.
CFullPageDrawingReportContent& GetFullPageDrawingReportContent();

class CFullPageDrawingReport : public CEngineeringReport {
public:
    static constexpr double kDrawingWidth = 7.5;
    static constexpr double kDrawingHeight = 8.0;

    // The conditions are borrowed; NULL makes the report build nothing.
    void SetConditions(const CTzqConditions* conditions) { m_conditions = conditions; }
    bool IsReady() const { return m_conditions != nullptr; }

protected:
    void BuildContent() override;

private:
    const CTzqConditions* m_conditions = nullptr;
};
