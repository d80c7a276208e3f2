/*
 * Names a variable in CSA notation by a single switch over its identifier, which falls back on the
 * shared concrete symbols for whatever the switch does not list. The CSA A23.3-94 edition reaches
 * it through TCSA94Edition::SymbolOf.
 */
#include "equations/csa/CSAVariables.h"

#include "equations/common/ConcreteVariables.h"

CString CSAVariableSymbol(int id)
{
    switch (id) {
    // The literal is split because a hex escape takes in every hex digit after it: unsplit, the f
    // would become part of \xBB. Letters a to f and digits need the split; s does not.
    case VAR_PU_DOWEL: return "B\xBB" "f\xBBs";
    case VAR_PHI_PN_MAX: return "P\xBBr\xBBm\xBB" "a\xBBx";
    case VAR_PU: return "P\xBB" "f";
    case VAR_NU_PER_LENGTH: return "P\xBB" "f~p~l";
    case VAR_PHI_PNB: return "B\xBBr";
    case VAR_PHI_PNC: return "B\xBB" "c";
    case VAR_PHI_PNS: return "B\xBBs";
    case VAR_PUB: return "B\xBB" "f";
    case VAR_PHI_PNT: return "T\xBBr";
    case VAR_PUT: return "T\xBB" "f";
    case VAR_PHI_MN: return "M\xBBr";
    case VAR_MU: return "M\xBB" "f";
    case VAR_PHI_MN_PER_LENGTH: return "M\xBBr~p~l";
    case VAR_MU_PER_LENGTH: return "M\xBB" "f~p~l";
    case VAR_FC: return "f'\xBB" "c";
    case VAR_SM: return "S~p~w";
    case VAR_AG_PER_LENGTH: return "A\xBBg~p~l";
    case VAR_COVER: return "c";
    case VAR_LDH_PROVIDED: return "l\xBB" "d\xBBh\xBB_\xBBp\xBBr\xBBo\xBBv";
    case VAR_L_LAP_PROVIDED: return "l\xBBl\xBB" "a\xBBp\xBB_\xBBp\xBBr\xBBo\xBBv";
    case VAR_S_SPLICE: return "s\xBBt\xBBr\xBB" "a\xBBn\xBBs";
    case VAR_S_SPLICE_MAX: return "s\xBBt\xBBr\xBB" "a\xBBn\xBBs\xBB_\xBBm\xBB" "a\xBBx";
    case VAR_PHI_VN: return "V\xBBr";
    case VAR_PHI_VC: return "V\xBB" "c";
    case VAR_VU: return "V\xBB" "f";
    case VAR_PHI_VN_PER_LENGTH: return "V\xBBr~p~l";
    case VAR_VU_PER_LENGTH: return "V\xBB" "f~p~l";
    case VAR_PHI_VN_STRESS: return "v\xBBr";
    case VAR_VU_STRESS: return "v\xBB" "f";
    // The k numbers do not follow the case order: ψt is k1, ψe k2, λ k3 and ψs k4.
    case VAR_PSI_E: return "k\xBB" "2";
    case VAR_LAMBDA: return "k\xBB" "3";
    case VAR_PSI_T: return "k\xBB" "1";
    case VAR_PSI_S: return "k\xBB" "4";
    case VAR_C_OVER_D_LIMIT: return "c/d limit";
    case VAR_BETA: return "\xA7" "b\xBB" "c";
    }
    return ConcreteVariableSymbol(id);
}
