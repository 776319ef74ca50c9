#pragma once

// The unit's parts that live in their own folders: the skill manager (src/battle/skills/).
#include "battle/skills/skill_manager.h"
