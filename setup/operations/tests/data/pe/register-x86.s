# A library whose registration entry points only answer S_OK.
    .text
    .globl _DllRegisterServer@0
_DllRegisterServer@0:
    xorl %eax, %eax
    ret
    .globl _DllUnregisterServer@0
_DllUnregisterServer@0:
    xorl %eax, %eax
    ret
