// The skill interfaces are abstract; this file proves that their header compiles on its own.
#include "battle/units/i_skill.h"
