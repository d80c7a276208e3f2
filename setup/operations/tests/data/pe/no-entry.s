# A library without registration entry points.
    .text
    .globl _Other@0
_Other@0:
    xorl %eax, %eax
    ret
