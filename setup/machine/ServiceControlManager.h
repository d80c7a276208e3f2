#pragma once
// The services of a machine or remote computer. A service's configuration is its key
// HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Services\<name> with Windows' value names and
// types; its run state is a row of the computer's services table (<root>/meta/services.txt,
// <root>/remote/<NAME>/services.txt): name, state (1 stopped to 7 paused), how many status
// queries still answer START_PENDING or STOP_PENDING after the next start or stop (tests set
// it), and "marked" once it is to be deleted when it stops. Calls answer the Windows codes;
// no service program runs. An account's password is taken and forgotten, never stored.

#include "platform/win32/WinTypes.h"
#include "setup/machine/MetaFile.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

inline constexpr DWORD SERVICE_STOPPED = 1;
inline constexpr DWORD SERVICE_START_PENDING = 2;
inline constexpr DWORD SERVICE_STOP_PENDING = 3;
inline constexpr DWORD SERVICE_RUNNING = 4;
inline constexpr DWORD SERVICE_PAUSED = 7;

inline constexpr DWORD SERVICE_WIN32_OWN_PROCESS = 0x10;
inline constexpr DWORD SERVICE_WIN32_SHARE_PROCESS = 0x20;
inline constexpr DWORD SERVICE_INTERACTIVE_PROCESS = 0x100;
inline constexpr DWORD SERVICE_AUTO_START = 2;
inline constexpr DWORD SERVICE_DEMAND_START = 3;
inline constexpr DWORD SERVICE_DISABLED = 4;

inline constexpr DWORD SERVICE_CONFIG_FAILURE_ACTIONS = 2;
inline constexpr DWORD SERVICE_CONFIG_DELAYED_AUTO_START_INFO = 3;
inline constexpr DWORD SERVICE_CONFIG_FAILURE_ACTIONS_FLAG = 4;
inline constexpr DWORD SERVICE_CONFIG_SERVICE_SID_INFO = 5;
inline constexpr DWORD SERVICE_CONFIG_REQUIRED_PRIVILEGES_INFO = 6;
inline constexpr DWORD SERVICE_CONFIG_PRESHUTDOWN_INFO = 7;

inline constexpr std::string_view ServicesKey = "SYSTEM\\CurrentControlSet\\Services";

struct ServiceConfig {
    std::string name;
    std::string displayName;
    DWORD type = SERVICE_WIN32_OWN_PROCESS;
    DWORD startType = SERVICE_DEMAND_START;
    DWORD errorControl = 1;
    std::string imagePath;
    std::string group;
    // The dependencies' names separated by NULs; empty for none.
    std::string dependencies;
    // Empty: LocalSystem.
    std::string account;
};

// What ChangeServiceConfig2 sets at one level.
struct ServiceConfig2 {
    // Levels 3, 4, 5 and 7.
    DWORD number = 0;
    // Level 6: the privileges' names separated by NULs.
    std::string privileges;
    // Level 2: the reset period, the reboot message and the command (nothing: no change, empty:
    // cleared), and the actions as (type, delay in milliseconds).
    DWORD resetPeriod = 0;
    std::optional<std::string> rebootMessage;
    std::optional<std::string> command;
    std::vector<std::pair<DWORD, DWORD>> actions;
};

struct ServiceRunState {
    std::string name;
    DWORD state = SERVICE_STOPPED;
    int pendingQueries = 0;
    bool marked = false;
};

class ServiceControlManager {
public:
    // The manager of `computer` ("", "NAME" or "\\NAME"; this machine's own name is this
    // machine); nothing with ERROR_BAD_NETPATH for an unknown computer.
    static std::optional<ServiceControlManager> open(std::string_view computer, DWORD& error);

    // 0, or 1060 for a service that does not exist.
    DWORD openService(std::string_view name) const;
    // 1073 when it exists, 1072 when one of that name waits for its deletion.
    DWORD create(const ServiceConfig& config, std::string_view password) const;
    // 1060, 1072, 1058 disabled, 1056 already running, 2 when its program is missing.
    DWORD start(std::string_view name) const;
    // SERVICE_CONTROL_STOP: 1060, 1062 when it does not run.
    DWORD stop(std::string_view name) const;
    // The current state; a pending state ends after its count of queries.
    DWORD queryState(std::string_view name, DWORD& state) const;
    DWORD changeStartType(std::string_view name, DWORD startType) const;
    // ERROR_INVALID_PARAMETER for a level outside 2 to 7.
    DWORD changeConfig2(std::string_view name, DWORD level, const ServiceConfig2& info) const;
    // A running service is marked and goes when it stops; 1072 when marked already.
    DWORD remove(std::string_view name) const;

    std::vector<ServiceRunState> runStates() const;

private:
    ServiceControlManager(std::string computer, std::filesystem::path table);
    DWORD withKey(std::string_view name, bool create, const std::function<DWORD(HKEY key)>& use) const;
    DWORD deleteService(std::string_view name) const;
    // Changes the row of an existing service; 1060 when there is none.
    DWORD updateRow(std::string_view name, const std::function<DWORD(MetaFile::Row& row)>& change) const;

    std::string computer_;
    MetaFile table_;
};

// `GetServiceState`: the state (1 to 7) of a service of `computer`, -1 when it cannot be read.
int GetServiceState(std::string_view computer, std::string_view service);
