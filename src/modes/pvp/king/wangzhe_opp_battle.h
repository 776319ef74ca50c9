#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "generals/recruit/wise_skills_display_zev_ui_manager.h"
#include "ui/ui_manager.h"

#include <array>
#include <cstdint>
#include <functional>

namespace zev
{
class UI3DFX;
class ZevWangZheBaseWindow;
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

/// The opponent's detail window, read only, above `window`.
void OpenDetail(UIManager& window, const Ref<ZevWangZheOpp>& opp);
/// Both boards of a king match: the opponent read only with stored powers, the player's own editable.
void BindBoards(ZevWangZheBaseWindow* oppBoard, ZevWangZheBaseWindow* myBoard, const Ref<ZevWangZheOpp>& opp,
                const Ref<ZevWangZhePB>& info, std::function<void()> onRefresh);
/// The template's first three effects (empty handles where it has fewer): the first, then the two versus ones.
[[nodiscard]] std::array<Handle<UI3DFX>, 3> VersusEffects(const GameObject& root);
} // namespace wangzhe

/// Plays the window's effects: the first, then a frame later the second versus effect and after it the other.
Routine ShowFx(Handle<UI3DFX> fx, Handle<UI3DFX> vsFx1, Handle<UI3DFX> vsFx2);
} // namespace zev
