/*
 * Joins the broken rules' messages into a bulleted list and wraps it in a text for the user.
 */
#include "framework/core/ValidationResult.h"

CString CValidationResult::GetIssueList() const
{
    CString list;
    for (int i = 0; i < m_brokenRules.GetCount(); ++i)
        list += "* " + m_brokenRules.GetAt(i)->GetMessage() + "\r\n";
    // Rules "A" and "B" give "* A", a line break and "* B".
    if (list.GetLength() >= 3)
        list.TrimRight("\r\n");
    return list;
}

CString CValidationResult::GetErrorMessage() const
{
    CString message;
    message.Format("There is a problem with the information entered.  Please correct the following issue(s):\n\n%s",
                   GetIssueList().GetString());
    return message;
}
