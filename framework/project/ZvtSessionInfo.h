#pragma once
// The base of the program's session object, the process-wide owner of what lives longer than a
// document. The first session object constructed becomes the process-wide one (GetInstance)
// until it is destroyed. It names the running program in every save record: four
// identification texts and the application's version text.

#include "platform/mfc/String.h"

class CZvtSessionInfo {
public:
    CZvtSessionInfo();
    virtual ~CZvtSessionInfo();
    CZvtSessionInfo(const CZvtSessionInfo&) = delete;
    CZvtSessionInfo& operator=(const CZvtSessionInfo&) = delete;

    // The process-wide session object; NULL before one is made.
    static CZvtSessionInfo* GetInstance();

    // Identification texts 1 to 4, in the order the session supplies them; empty here.
    virtual CString GetIdentificationText1() const { return CString(); }
    virtual CString GetIdentificationText2() const { return CString(); }
    virtual CString GetIdentificationText3() const { return CString(); }
    virtual CString GetIdentificationText4() const { return CString(); }
    // The application's version text ("1.5.106.2269"); empty here.
    virtual CString GetVersionText() const { return CString(); }
};
