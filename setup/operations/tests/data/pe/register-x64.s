# A library whose registration entry points only answer S_OK.
    .text
    .globl DllRegisterServer
DllRegisterServer:
    xorl %eax, %eax
    ret
    .globl DllUnregisterServer
DllUnregisterServer:
    xorl %eax, %eax
    ret
