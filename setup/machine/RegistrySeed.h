#pragma once
// The keys a new machine's registry starts with, from its profile: those Windows has and the
// setup reads. On a 64-bit profile the HKEY_LOCAL_MACHINE\SOFTWARE keys are in both views.

class Machine;
class RegistryNode;

void SeedMachineHive(RegistryNode& hive, const Machine& machine);
void SeedUsersHive(RegistryNode& hive, const Machine& machine);
