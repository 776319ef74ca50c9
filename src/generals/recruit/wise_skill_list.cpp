/*
 * Registers WiseSkillList with the engine's type registry through one macro in namespace zev; the
 * class body sits entirely in the header, so this source file only gives the registration a single
 * home.
 */
#include "generals/recruit/wise_skill_list.h"
#include "generals/recruit/zev_wise_skill_item.h"

#include "api/zev_http_wrapper.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/general_tables.h"
#include "generals/recruit/wise_skill_parts.h"
#include "generals/recruit/zev_wise_skill_item.h"
#include "generals/skills/wise_skill_sprites.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/wise_skills.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{
ZEV_REGISTER_TYPE(WiseSkillList);
} // namespace zev
