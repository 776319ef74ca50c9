/*
 * Registers WuJiangNameList with the engine's type registry; everything the list does comes from
 * its header and its list bases.
 */
#include "generals/cards/wu_jiang_name_list.h"

#include "city/city_hooks.h"
#include "core/anim/my_tween.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "generals/cards/zev_wu_jiang_name_item.h"
#include "ui/template_containers.h"

namespace zev
{
ZEV_REGISTER_TYPE(WuJiangNameList);
} // namespace zev
