#include "analysis/stem/StemDevelopmentCalcEqnMgr.h"

CStemDevelopmentCalcEqnMgr::CStemDevelopmentCalcEqnMgr() : CBarDevLengthEqnMgr(false)
{
    SetRecord(&m_record);
}
