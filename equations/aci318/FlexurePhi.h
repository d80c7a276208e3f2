#pragma once
// φ of a reinforced section in flexure from its net tensile strain, as ACI 318-02 to -14 give
// it. Stresses in psi, lengths in inches.

// εt = 0.003·(d/c − 1) of a rectangular section per unit length of wall, c = a/β1.
double NetTensileStrainOfSection(double fy, double fc, double d, double asPerLength);
// φ of ACI 318-02 to -11 9.3.2 and ACI 318-14 Table 21.2.2: 0.65 up to εty, 0.90 from 0.005,
// straight between.
double PhiFromNetTensileStrainACI14(double yieldStrain, double netTensileStrain);
// That φ of a rectangular section per unit length of wall.
double PhiFromSectionStrainACI14(double fy, double fc, double d, double asPerLength);
