#pragma once
// How the texts of the CSA editions name the concrete variables: the CSA symbol where it differs
// from the ACI one (Mr for φMn, Vf for Vu, k1 for ψt, ...), else the shared one.

#include "platform/mfc/String.h"

CString CSAVariableSymbol(int id);
