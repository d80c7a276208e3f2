#pragma once
// The session layer of an engineering application, between the shell's session base and the
// product's session object.

#include "framework/project/ZvtSessionInfo.h"

class CEngineeringSessionInfo : public CZvtSessionInfo {
};
