#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "generals/recruit/wise_skills_display_zev_ui_manager.h"
#include "ui/ui_manager.h"

#include <cstdint>

namespace zev
{
struct LevelInfo;
struct ZevWangZheOpp;
struct ZevWangZhePB;
struct ZevWangZheRankPlayerInfo;

namespace wangzhe
{
/// The read-only detail made from an opponent.
[[nodiscard]] Ref<ZevWangZheRankPlayerInfo> DetailOf(const ZevWangZheOpp& opp);
/// The battle start of the opponent and versus windows: "WangZheBattle" with the board's changed flag, the
/// loading screen, `backLevel` windows back, then the launcher with the series of battles.
void StartBattle(UIManager& window, const Ref<ZevWangZheOpp>& opp, const Ref<ZevWangZhePB>& info, bool changed,
                 int32_t backLevel, List<Ref<LevelInfo>>* levelInfos);
} // namespace wangzhe
} // namespace zev
