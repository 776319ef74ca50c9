#include "battle/level/level.h"
