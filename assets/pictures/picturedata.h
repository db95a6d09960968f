#pragma once

// The pictures' resource file as it lies in the program's read-only data,
// registered under ":/pictures" when the program is loaded.
extern "C" const unsigned char tarv_pictures_rcc[];
extern "C" const unsigned char tarv_pictures_rcc_end[];
