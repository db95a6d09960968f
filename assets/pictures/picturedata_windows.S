/* The pictures' resource file, as rcc wrote it. */
    .section .rdata$tarv_pictures, "dr"
    .balign 16
    .globl tarv_pictures_rcc
tarv_pictures_rcc:
    .incbin TARV_PICTURES_RCC
    .globl tarv_pictures_rcc_end
tarv_pictures_rcc_end:
