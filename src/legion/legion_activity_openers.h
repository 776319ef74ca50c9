#pragma once

#include "core/ref.h"

namespace zev
{
class UIManager;
struct ZevLegionInfo;
struct ZevSelfInfo;

namespace legion
{
/// The legion boss window over `from` after "InitLegionBoss", with the legion's and the player's records as
/// `from` holds them when the reply comes; below the boss's unlock level, the level toast instead. The records
/// are `from`'s own fields: they are read only while it lives.
void OpenLegionBoss(UIManager& from, const Ref<ZevLegionInfo>& legion, const Ref<ZevSelfInfo>& self);
/// The legion war window after "InitLegionWar" for the legion, read as above; "lockedLegionFunc" when the player
/// may not fight.
void OpenLegionWar(UIManager& from, const Ref<ZevLegionInfo>& legion, const Ref<ZevSelfInfo>& self);
} // namespace legion
} // namespace zev
