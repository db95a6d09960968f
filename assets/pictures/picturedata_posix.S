/* The pictures' resource file, as rcc wrote it. */
    .section .rodata.tarv_pictures, "a"
    .balign 16
    .globl tarv_pictures_rcc
    .type tarv_pictures_rcc, @object
tarv_pictures_rcc:
    .incbin TARV_PICTURES_RCC
    .size tarv_pictures_rcc, . - tarv_pictures_rcc
    .globl tarv_pictures_rcc_end
tarv_pictures_rcc_end:

/* No executable stack. */
    .section .note.GNU-stack, "", @progbits
