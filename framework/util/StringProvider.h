#pragma once
// Something that hands out one text on request.

#include "platform/mfc/String.h"

class CStringProvider {
public:
    virtual CString GetString() const = 0;

protected:
    ~CStringProvider() = default;
};
