#include "generals/formation/zev_tong_tian_formation_wu_jiang.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/slider.h"
#include "protocol/messages/generals.h"
#include "ui/template_containers.h"
#include "ui/ui_delegate.h"

namespace zev
{

ZEV_REGISTER_TYPE(ZevTongTianFormationWuJiang);
} // namespace zev
