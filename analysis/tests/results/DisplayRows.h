#pragma once
// The report rows of a display group, as the results window lists them: each equation's rows in
// turn (ReportRows).

#include "analysis/results/ResultsCIP.h"
#include "equations/testkit/EquationTestKit.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "framework/equations/LogicalEquationGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The rows of a group's display group, and its title.
inline std::vector<std::string> DisplayGroupRows(CLogicalEquationGroup& group, int displayGroupId, CString& title)
{
    CEquationDisplayGroup display;
    EXPECT_TRUE(group.FillDisplayGroup(displayGroupId, &display));
    title = display.GetTitle();
    std::vector<std::string> rows;
    for (int e = 0; e < display.GetEquationCount(); ++e) {
        for (const CString& row : ReportRows(*display.GetEquation(e)))
            rows.emplace_back(row.GetString());
    }
    return rows;
}

// The rows of a display group of the toe checks of the first strength combination.
inline std::vector<std::string> ToeDisplayRows(const CResultsCIP& results, int displayGroupId, CString& title)
{
    return DisplayGroupRows(*results.GetStrengthResults(0)->GetToeResults().GetEqnMgr().GetGroup()->GetGroup(),
                            displayGroupId, title);
}
