/*
 * Adds the stored verdict of a limit to its line.
 */
#include "equations/aci318/aci318_19/ACI19EquationsBase.h"

void CACI19EquationsBase::AppendRemark(CString& text) const
{
    if (!m_remark.IsEmpty())
        text += "    " + m_remark;
}
