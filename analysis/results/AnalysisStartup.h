#pragma once
// What the program does once at start-up so that projects calculate: register the equation
// libraries it has and make every project calculate into a CResultsCIP.

void InstallAnalysis();
