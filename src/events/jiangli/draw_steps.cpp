/*
 * Supplies the steps around a gold draw: finding and playing the tree, refusing a draw, showing
 * the time left and wording the results. A caller asks CheckDraw first, which may end in the VIP
 * alert, and can then let PlayTree delay its next step until the animation completes. The
 * functions keep no state of their own; windows, labels and the tree come in as arguments.
 */
#include "events/jiangli/draw_steps.h"

#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/weak.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "events/jiangli/panel_steps.h"
#include "events/rows/row_widgets.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "ui/effects/skeleton_replay.h"

#include <memory>
#include <utility>

namespace zev::jiangli
{
Handle<SkeletonPlayer> TreeAt(GameObject& root)
{
    // A missing node or a node without a player gives an empty handle, which PlayTree answers with
    // false and LoopTree ignores.
    Transform* tree = root.transform().Find("tree/yaoqianshu/yaoqianshu");
    SkeletonPlayer* player = tree ? tree->gameObject().GetComponent<SkeletonPlayer>() : nullptr;
    return player ? Handle<SkeletonPlayer>(*player) : Handle<SkeletonPlayer>();
}

bool PlayTree(const Handle<SkeletonPlayer>& tree, std::function<void()> after)
{
    SkeletonPlayer* player = tree.Get();
    if (!player || !player->valid())
        return false;
    // Cleared when the tree turns out unable to play, so a late completion cannot run the caller's step twice.
    auto waiting = std::make_shared<bool>(true);
    // The callback can outlive this call, so it shares the flag by shared_ptr and looks the tree
    // up again through its handle.
    SkeletonReplay::For(*player).playAnimation(false, "play",
                                               [tree, waiting, after = std::move(after)]
                                               {
                                                   if (!*waiting)
                                                       return;
                                                   *waiting = false;
                                                   // The loop starts before the caller's step, so that
                                                   // step can do as it likes with the window
                                                   // afterwards.
                                                   LoopTree(tree);
                                                   if (after)
                                                       after();
                                               });
    const SkeletonTrackEntry* playing = player->Current(0);
    // A tree without "play" never completes it: nothing to wait for.
    if (playing && playing->animationName == "play")
        return true;
    *waiting = false;
    return false;
}

void LoopTree(const Handle<SkeletonPlayer>& tree)
{
    if (SkeletonPlayer* player = tree.Get(); player && player->valid())
        SkeletonReplay::For(*player).playAnimation(true, "loop");
}

std::string RecordText(const Text& playerName, int32_t useGold, int32_t rewardGold)
{
    return Format(kit::Loc("caishenreward"), {FormatArg(playerName), FormatArg(useGold), FormatArg(rewardGold)});
}

void ShowDrawTime(const Handle<ui::Label>& dayLabel, const Handle<ui::Label>& timeLabel,
                  const events::CountdownParts& parts, const Text& dayText)
{
    if (parts.days < 1)
    {
        SetText(dayLabel, "");
        SetText(timeLabel, events::ClockText(parts));
        return;
    }
    SetText(dayLabel, std::to_string(parts.days));
    SetText(timeLabel, dayText.str() + events::ClockText(parts));
}

bool ZevCheckExploreVisitVIP(int32_t needVip)
{
    const ZevHttpWrapper* facade = kit::Facade();
    // Without a facade or player info the level counts as 0, so needVip 0 still passes and needVip
    // 9 raises the alert.
    const int32_t vip = facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->VipLevel : 0;
    if (vip >= needVip)
        return true;
    ZevCheckStatusHelper::ZevShowVip(Text(Format(kit::Loc("jubaopenvip"), {FormatArg(needVip)})), nullptr,
                                     facade ? facade->ZevPlayerInfo() : nullptr);
    return false;
}

bool CheckDraw(const DrawState& state)
{
    // A startTime above 0 means the activity has yet to begin, an endTime of 0 or less that it is
    // over. With start 1 and end 100 the draw is refused even if the later checks would pass.
    if (state.startTime > 0 || state.endTime <= 0)
    {
        kit::Toast("huodongjieshu");
        return false;
    }
    if (state.allRecieved)
    {
        kit::Toast("caishenallreceived");
        return false;
    }
    return ZevCheckExploreVisitVIP(state.vipLevel);
}

void RunDrawCountdown(Behaviour& window, std::function<int64_t()> endTime, const Handle<ui::Label>& dayLabel,
                      const Handle<ui::Label>& timeLabel, std::function<void(bool ended)> finished)
{
    events::Countdown countdown;
    // What endTime returns is used as the milliseconds left, not as a date.
    countdown.remaining = std::move(endTime);
    countdown.enabled = WhileAlive(window, [&window] { return window.enabled(); });
    // The "day" text is looked up once here and reused at each tick.
    countdown.show = [dayLabel, timeLabel, dayText = kit::Loc("day")](events::CountdownParts parts)
    { ShowDrawTime(dayLabel, timeLabel, parts, dayText); };
    countdown.finished = std::move(finished);
    window.StartRoutine("ShowTime", events::RunCountdown(Handle<Behaviour>(window), std::move(countdown)));
}

List<Ref<ZevRewardItem>> GoldWon(int32_t won)
{
    auto gold = MakeRef<ZevRewardItem>();
    gold->itemName = Text("money_gold");
    // A win of 0 still gives a list of one entry.
    gold->count = won;
    auto items = List<Ref<ZevRewardItem>>::New();
    items.Add(gold);
    return items;
}
} // namespace zev::jiangli
