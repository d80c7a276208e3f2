#pragma once
// Variables of the toe and heel checks group that the concrete variable table does not name.

enum EFootingVariable : int {
    VAR_AST_ST_PER_LENGTH = 85,     // shrinkage and temperature steel provided per length (CSA)
    VAR_AST_ST_MIN_PER_LENGTH = 86, // its minimum
};
