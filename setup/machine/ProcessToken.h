#pragma once
// The setup's own process token: the privileges of the profile's user, more when elevated.
// Which of them are enabled lives in the process; any thread.

#include "platform/win32/WinTypes.h"
#include "setup/machine/SystemProfile.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class ProcessToken {
public:
    explicit ProcessToken(const SystemProfile& profile);

    bool holds(std::string_view privilege) const;
    bool isEnabled(std::string_view privilege) const;
    // ERROR_SUCCESS; ERROR_NO_SUCH_PRIVILEGE for a name the system does not know,
    // ERROR_NOT_ALL_ASSIGNED for one the token does not hold (nothing changes then).
    DWORD adjust(std::string_view privilege, bool enable);

private:
    struct Privilege {
        std::string name;
        bool enabled = false;
    };
    mutable std::mutex mutex_;
    std::vector<Privilege> privileges_;
};
