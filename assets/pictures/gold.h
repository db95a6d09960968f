#pragma once

#include "relief.h"

// Polished light gold, lit from the top left.
ReliefStyle goldStyle(float bevel);
