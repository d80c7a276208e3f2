#pragma once
// The program's command line: besides the platform's switches it takes its own "/import"
// (read by the application first) without naming it unknown.

#include "platform/wnd/CommandLineInfo.h"

class CZvtCommandLineInfo : public CCommandLineInfo {
public:
    void ParseParam(const char* param, BOOL flag, BOOL last) override;
};
