#pragma once
// The design program's menu 128 (File, Project, Design, Options, Help), the status-bar prompt of
// every command and the accelerators 128. Registered once; later calls do nothing.

void RegisterTzqCommandResources();
