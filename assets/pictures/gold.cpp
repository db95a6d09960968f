/*
 * Fills in the relief style for gold, running from brown to near white, with the bevel left to the
 * caller.
 */
#include "gold.h"

ReliefStyle goldStyle(float bevel)
{
    ReliefStyle style;
    style.ramp = {QColor(0x70, 0x4a, 0x10), QColor(0xea, 0xc6, 0x62), QColor(0xff, 0xfa, 0xdc)};
    style.bevel = bevel;
    style.steepness = 1.0F;
    style.contrast = 1.7F;
    style.specular = 0.45F;
    style.shininess = 24.0F;
    style.sheen = 0.35F;
    return style;
}
