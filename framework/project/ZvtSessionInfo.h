#pragma once
// The base of the program's session object; the application shell builds the session on it.

class CZvtSessionInfo {
public:
    virtual ~CZvtSessionInfo() = default;
};
