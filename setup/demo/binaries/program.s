# A program that ends at once.
    .text
    .globl _start
_start:
    xorl %eax, %eax
    ret
