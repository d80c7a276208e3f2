#pragma once
// The native actions on services: "Install Service" (its program copied from the archive
// list, then the service created), "Control Service", "Configure Service" and "Configure
// Service Failure", over the machine's service control manager. Each answers FALSE when it
// was cancelled, aborted or stopped.

#include "setup/operations/NativeThread.h"

#include <string>

class ServiceControlManager;
struct NativeActionRecord;

bool RunInstallService(TNativeThread& thread, const NativeActionRecord& record);
bool RunControlService(TNativeThread& thread, const NativeActionRecord& record);
bool RunConfigureService(TNativeThread& thread, const NativeActionRecord& record);
bool RunConfigureServiceFailure(TNativeThread& thread, const NativeActionRecord& record);

// How many status queries a wait for a pending start or stop makes, one a second, before it
// fails with ERROR_SERVICE_REQUEST_TIMEOUT.
inline constexpr int ServiceWaitPolls = 30;

// Stops a service and waits while it answers STOP_PENDING; one that does not run counts as
// stopped. The wait ends at the bound or when the thread is asked to end (1053).
OperationStatus StopServiceAndWait(TNativeThread& thread, const ServiceControlManager& manager, const std::string& name);
