/*
 * Holds the process-wide session pointer without owning the object: a second session built while
 * the first is registered stays unregistered, and its destruction leaves the pointer alone.
 */
#include "framework/project/ZvtSessionInfo.h"

namespace {

CZvtSessionInfo* sessionInstance = nullptr;

} // namespace

CZvtSessionInfo::CZvtSessionInfo()
{
    if (sessionInstance == nullptr)
        sessionInstance = this;
}

CZvtSessionInfo::~CZvtSessionInfo()
{
    if (sessionInstance == this)
        sessionInstance = nullptr;
}

CZvtSessionInfo* CZvtSessionInfo::GetInstance()
{
    return sessionInstance;
}
