/*
 * Carries a king match from the opponent's data to the start of the battle, for the windows that
 * show such a match. BindBoards, VersusEffects and ShowFx fill and animate a window, and
 * OpenDetail shows the opponent through the record DetailOf builds. StartBattle is a chain of
 * callbacks: server reply, loading cover, return to an earlier window, then the battle window. The
 * window may go away between these steps, so they hold it by handle and check it again.
 */
#include "modes/pvp/king/wangzhe_opp_battle.h"

#include "api/generals/generals_api.h"
#include "api/modes/king_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/zev_battle_loading.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "modes/close_on_shade_click.h"
#include "modes/mode_kit.h"
#include "modes/pvp/king/wangzhe_zev_ui_manager.h"
#include "modes/pvp/king/zev_wang_zhe_base_window.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/shared_records.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/ui_controller.h"
#include "ui/zev_loading.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zev
{
namespace
{
using kit::Facade;

// Without a facade this is an empty list, not null, so the player's board can still be bound.
List<Ref<WuJiangBase>> OwnGenerals()
{
    const ZevHttpWrapper* facade = Facade();
    return facade ? ZevGetAllWuJiangs(*facade) : List<Ref<WuJiangBase>>::New();
}
} // namespace

// The handles are taken by value because the routine goes on after its caller has returned;
// references could dangle by the next frame. Each is checked again just before use. The first
// versus effect is started by the second's callback, so an empty vsFx2 means vsFx1 does not play
// either.
Routine ShowFx(Handle<UI3DFX> fx, Handle<UI3DFX> vsFx1, Handle<UI3DFX> vsFx2)
{
    if (UI3DFX* f = fx.Get())
        f->Play();
    co_await NextFrame();
    if (UI3DFX* second = vsFx2.Get())
        second->Play(
            [vsFx1]
            {
                if (UI3DFX* first = vsFx1.Get())
                    first->Play();
            });
}

void wangzhe::OpenDetail(UIManager& window, const Ref<ZevWangZheOpp>& opp)
{
    if (!opp)
        return;
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(Variant::Shared(DetailOf(*opp)));
    window.ZevShowWindow(Handle<GameObject>(window.gameObject()), Text("ui_win_wangzheoppformation"), pars, false,
                         nullptr);
}

void wangzhe::BindBoards(ZevWangZheBaseWindow* oppBoard, ZevWangZheBaseWindow* myBoard, const Ref<ZevWangZheOpp>& opp,
                         const Ref<ZevWangZhePB>& info, std::function<void()> onRefresh)
{
    // Each side is bound on its own, so a missing opponent still leaves the player's board filled.
    // The player's side passes -1 where the opponent's passes his rank, and it alone gets the
    // refresh callback.
    if (oppBoard && opp)
        oppBoard->ZevBindValue(opp->formations, opp->wuJiangs, nullptr, opp->rank, true);
    if (myBoard && info)
        myBoard->ZevBindValue(info->formations, OwnGenerals(), std::move(onRefresh), -1, false);
}

std::array<Handle<UI3DFX>, 3> wangzhe::VersusEffects(const GameObject& root)
{
    std::array<Handle<UI3DFX>, 3> out;
    // Stops at the shorter of the two: a container with two effects fills the first two handles
    // and leaves the third empty, and no container leaves all three empty.
    if (const auto* effects = root.GetComponent<UI3DFxContainer>())
        for (size_t i = 0; i < out.size() && i < effects->ui3dFx.size(); ++i)
            out[i] = effects->ui3dFx[i];
    return out;
}

Ref<ZevWangZheRankPlayerInfo> wangzhe::DetailOf(const ZevWangZheOpp& opp)
{
    // Fields not copied here keep the defaults of a new record, so one that the detail window
    // starts to read has to be added.
    auto detail = MakeRef<ZevWangZheRankPlayerInfo>();
    detail->playerId = opp.playerId;
    detail->nickName = opp.nickName;
    detail->rank = opp.rank;
    detail->headTexture = opp.headTexture;
    detail->level = opp.level;
    detail->formations = opp.formations;
    detail->wuJiangs = opp.wuJiangs;
    return detail;
}

void wangzhe::StartBattle(UIManager& window, const Ref<ZevWangZheOpp>& opp, const Ref<ZevWangZhePB>& info, bool changed,
                          int32_t backLevel, List<Ref<LevelInfo>>* levelInfos)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!opp || !info)
        return;
    // The reply can come after the window is gone, so the callback holds a handle. This check also
    // guards levelInfos, a raw pointer: it must point to something that lives as long as the
    // window, such as the window's own member.
    const Handle<UIManager> self(window);
    ZevStartWangZheBattle(
        *facade, opp->playerId, info->formations, changed,
        [self, opp, backLevel, levelInfos](const Ref<ZevWangZheBattleResp>& reply)
        {
            if (!self)
                return;
            // A missing reply or list becomes an empty list. The window's levels are overwritten
            // even then, and with no first level the chain ends here, before the loading cover is
            // shown.
            const List<Ref<LevelInfo>> levels =
                reply && reply->levelInfos ? reply->levelInfos : List<Ref<LevelInfo>>::New();
            *levelInfos = levels;
            if (levels.Count() == 0 || !levels[0])
                return;
            auto onCover = [self, opp, backLevel, levels]
            {
                UIManager* w = self.Get();
                if (!w)
                {
                    // The window went while the cover rose: no battle.
                    if (ZevBattleLoading* loading = ZevBattleLoading::instance())
                        loading->ZevHide();
                    return;
                }
                w->ZevReturnBack(Handle<GameObject>(w->gameObject()), backLevel,
                                 [opp, levels]
                                 {
                                     // Going back may have closed the window that started this, so
                                     // the battle opens from whichever window is now on top, and
                                     // not at all if there is none.
                                     UIManager* top = CurrentUIWindow();
                                     if (!top)
                                         return;
                                     VariantList all;
                                     for (const Ref<LevelInfo>& level : levels)
                                         all.push_back(Variant::Shared(level));
                                     // The order matters, as the receiver gets a plain list. For a
                                     // series of three, entry 0 is the first level alone, entries
                                     // 1 to 3 are the opponent's id, nickname and head texture,
                                     // and the last entry holds all three levels, the first
                                     // included.
                                     UIManager::Pars pars = UIManager::Pars::New();
                                     pars.Add(Variant::Shared(levels[0]));
                                     pars.Add(Variant(opp->playerId.str()));
                                     pars.Add(Variant(opp->nickName.str()));
                                     pars.Add(Variant(opp->headTexture.str()));
                                     pars.Add(Variant(true));
                                     pars.Add(Variant(std::move(all)));
                                     top->ZevTransTo(Handle<GameObject>(top->gameObject()), Text("ui_win_BattleTemp"),
                                                     pars, true, nullptr);
                                 });
            };
            // Without a loading screen the same step runs at once, so the battle does not depend
            // on the cover.
            if (ZevBattleLoading* loading = ZevBattleLoading::instance())
                loading->ZevResetShow(std::move(onCover));
            else
                onCover();
        },
        nullptr);
}
} // namespace zev
