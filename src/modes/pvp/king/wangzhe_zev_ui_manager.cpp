/*
 * Drives the king mode's main window. ZevDoInitShow takes a copy of the king state, and
 * ZevloadValue draws it; refreshes and purchases come back through that same method, so the
 * display is set in one place. The challenge button leads to a purchase, a cooldown reset or the
 * opponent window, depending on the counters. The ranking and the fight records share one cache of
 * player details, keyed by player id. While the window is enabled, a routine follows the cooldown
 * second by second. Server answers reach the window through Weak or WhileAlive wrappers, as it may
 * have closed in the meantime.
 */
#include "modes/pvp/king/wangzhe_zev_ui_manager.h"

#include "api/generals/formation_api.h"
#include "api/generals/generals_api.h"
#include "api/modes/king_api.h"
#include "api/modes/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "city/scene/zev_main_scene_loader.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/sys_info_rules.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "modes/mode_kit.h"
#include "modes/pvp/arena/pvp_zev_ui_manager.h"
#include "modes/pvp/king/zev_wang_zhe_base_window.h"
#include "modes/pvp/pvp_widgets.h"
#include "modes/pvp/pvp_window_kit.h"
#include "modes/pvp/zev_pvp_bottom_view.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "protocol/requests/arena.h"
#include "resources/zev_atlas_helper.h"
#include "ui/popups/zev_rule_dialog_view.h"
#include "ui/popups/zev_rule_view.h"

#include <functional>
#include <vector>

namespace zev
{
namespace
{

using kit::Facade;

// Without VIP limits the result is 0. The number only fills the purchase dialog's text; whether a
// purchase is allowed is decided by the status check in BuyCount.
int32_t VipKingLimit()
{
    const Ref<ZevBuyCount> limits = pvp::VipLimits();
    return limits ? limits->wangZheCount : 0;
}

/// The copy takes the facade's king counters.
void TakeCachedInfo(const Ref<ZevWangZhePB>& copy)
{
    const ZevHttpWrapper* facade = Facade();
    if (!copy || !facade)
        return;
    const Ref<ZevWangZhePB> cached = ZevGetWangZheInfo(*facade);
    // A copy without counters gets a fresh set first, so there is an object to copy into.
    if (!copy->info)
        copy->info = MakeRef<ZevWangZheInfo>();
    // Only the counters are copied over. The formations stay untouched, so a purchase does not
    // disturb the teams on the board.
    if (cached && cached->info)
        copy->info->CopyFrom(cached->info);
}

/// After a purchase: the window takes the facade's new counters and shows them, then the top bar.
void ReloadCounters(wangzheZevUIManager& window)
{
    // The copy must be updated before it is drawn, or the window would show the counters from
    // before the purchase.
    TakeCachedInfo(window.info);
    window.ZevloadValue(window.info);
    pvp::UpdateTopBar();
}

template <class T> Variant SharedAction(std::function<void(Ref<T>)> action)
{
    // Converting to std::function first gives the Variant one fixed type, whatever callable was
    // handed in. The receiver has to read it back as that same type.
    return Variant::Shared(std::make_shared<std::function<void(Ref<T>)>>(std::move(action)));
}
} // namespace

std::string wangzheZevUIManager::CooldownText(int64_t milliseconds)
{
    return pvpZevUIManager::CooldownText(milliseconds);
}

int64_t wangzheZevUIManager::CachedCooldown()
{
    const ZevHttpWrapper* facade = Facade();
    return facade ? static_cast<int64_t>(ZevWangZheNextFightTime(*facade)) : 0;
}

bool wangzheZevUIManager::HasChallenge() const
{
    // The state and its counters can each be missing, and either case counts as no challenge, as
    // does a count of zero or below.
    return info && info->info && info->info->leaveCount >= 1;
}

// Binds the parts by their position on the root object. Labels and objects are numbered
// separately: label 0 is the rank, object 0 the root of the challenge count. Changing the order in
// the layout without changing these numbers would bind the wrong parts.
void wangzheZevUIManager::ZevInitOther()
{
    WiseSkillsDisplayZevUIManager::ZevInitOther();
    resetTopWindow = true;
    const GameObject& root = gameObject();
    rank = pvp::LabelAt(root, 0);
    unRank = pvp::LabelAt(root, 1);
    leaveCount = pvp::LabelAt(root, 2);
    cooldownTimeLabel = pvp::LabelAt(root, 3);
    leaveCountRoot = pvp::ObjectAt(root, 0);
    coolDownCDRoot = pvp::ObjectAt(root, 1);
    baseWindow = pvp::Ensure<ZevWangZheBaseWindow>(pvp::ObjectAt(root, 2));
    // With no container or an empty one the sprite handle stays unset, and the rest of the window
    // is still bound.
    if (const auto* sprites = root.GetComponent<UISpriteContainer>(); sprites && !sprites->sprites.empty())
        selectBtnSprite = sprites->sprites[0];
}

void wangzheZevUIManager::FillBosses()
{
    if (!info || !info->formations)
        return;
    const Text boss = pvp::MainBoss();
    // Formations that already have a boss keep it, so calling this again after an edit fills only
    // the gaps.
    for (const Ref<ZevFormation>& formation : info->formations)
        if (formation && formation->bossID.IsNullOrEmpty())
            formation->bossID = boss;
}

void wangzheZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    ZevHttpWrapper* facade = Facade();
    info = facade ? ZevGetWangZheInfo(*facade) : MakeRef<ZevWangZhePB>();
    // From here on info is set even without a facade or cached state, so the steps below work on
    // an empty state instead of null.
    if (!info)
        info = MakeRef<ZevWangZhePB>();
    // Has to come before the drawing, because ZevloadValue takes the boss to show from the first
    // formation.
    FillBosses();
    ZevloadValue(info);
    // The base class's part of the opening runs only from the rule dialog's callback, so
    // onFinished waits for it as well. Both arguments are captured by value because the callback
    // may run after this method has returned.
    ZevRuleDialogView::ShowRuleDialogView(
        &gameObject(), ZevERuleDialogType::WangZhe, {},
        WhileAlive(*this, [this, pars, onFinished] { UIManager::ZevDoInitShow(pars, onFinished); }));
    // Checked this late because the steps above cope without a facade; only the rank request needs
    // one.
    ZEV_FAIL_NULL(facade);
    // The rank drawn so far comes from the copy; the server's answer replaces it through ShowRank.
    ZevLoadWangZheRank(*facade, Weak(*this, &wangzheZevUIManager::ShowRank), nullptr);
}

// Ranks start at 1, so zero or a negative value switches to the unranked label and leaves the rank
// text alone.
void wangzheZevUIManager::ShowRank(int32_t value)
{
    const bool ranked = value >= 1;
    SetActive(unRank, !ranked);
    SetActive(rank, ranked);
    if (ranked)
        SetText(rank, std::to_string(value));
}

void wangzheZevUIManager::ZevloadValue(const Ref<ZevWangZhePB>& value)
{
    // Without counters nothing is drawn, and the window keeps what it showed before.
    if (!value || !value->info)
        return;
    const ZevWangZheInfo& counters = *value->info;
    ShowRank(counters.rank);
    const bool left = counters.leaveCount >= 1;
    // Snapped to its pixel size once the atlas is in.
    ZevAtlasHelper::ZevBindSprite(selectBtnSprite.Get(), Text(wangzhe::Atlas),
                                  Text(left ? "ui_zd_btn01" : "ui_zd_btn02"), true);
    SetActive(leaveCountRoot, left);
    // A running cooldown takes the place of the challenge count. With 2 challenges and 90000 ms
    // left the count is hidden and the cooldown shown; with 2 challenges and no cooldown it is the
    // other way round.
    const int64_t cooldown = CachedCooldown();
    if (cooldown <= 0)
        SetActive(coolDownCDRoot, false);
    else if (left)
    {
        SetActive(leaveCountRoot, false);
        SetActive(coolDownCDRoot, true);
    }
    SetText(leaveCount,
            Format("[ffe5d2][ff5a00]{0}[-]/{1}[-]", {FormatArg(counters.leaveCount), FormatArg(counters.totalCount)}));
    const ZevHttpWrapper* facade = Facade();
    // The board gets ZevRefresh as its callback, which leads back into this method with the
    // window's info.
    if (ZevWangZheBaseWindow* board = baseWindow.Get())
        board->ZevBindValue(value->formations, facade ? ZevGetAllWuJiangs(*facade) : List<Ref<WuJiangBase>>::New(),
                            Weak(*this, &wangzheZevUIManager::ZevRefresh), -1, false);
    // A missing list, an empty list and a null first entry all lead to an empty boss id.
    const Ref<ZevFormation> first = value->formations && value->formations.Count() > 0 ? value->formations[0] : nullptr;
    BindBossItemsSprite(first ? first->bossID : Text(""));
    ZevInitWiseSkillInfo(value->formations, List<Ref<ZevFormation>>::New(), ZevWiseskillDesPanelOffset::WangzheUI, -1);
}

void wangzheZevUIManager::ZevRefresh()
{
    ZevloadValue(info);
}

void wangzheZevUIManager::ZevUpdateValue()
{
    ZevloadValue(info);
}

void wangzheZevUIManager::ZevChangeFormation()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!info)
        return;
    ZevwangzheChangeFormation(*facade, info->formations, nullptr, nullptr);
}

// Takes a handle instead of using a member's this pointer, because the window can be gone when the
// routine resumes; the loop condition tests the handle after every wait.
Routine wangzheZevUIManager::ShowTime(Handle<wangzheZevUIManager> self)
{
    if (!self)
        co_return;
    // Switches the display before the first wait, so the cooldown shows as soon as the window is
    // enabled.
    if (self->HasChallenge() && CachedCooldown() > 0)
    {
        SetActive(self->leaveCountRoot, false);
        SetActive(self->coolDownCDRoot, true);
    }
    while (self)
    {
        const int64_t cooldown = CachedCooldown();
        // At the end of the cooldown the challenge count returns, if any challenge is left, and
        // the routine finishes. It is started again by the next ZevDoEnable.
        if (cooldown <= 0)
        {
            SetActive(self->coolDownCDRoot, false);
            SetActive(self->leaveCountRoot, self->HasChallenge());
            co_return;
        }
        // Without a challenge the text is not updated, but the loop goes on so that it still
        // notices the end of the cooldown.
        if (self->HasChallenge())
            SetText(self->cooldownTimeLabel, CooldownText(cooldown));
        co_await WaitSeconds(1.0f);
    }
}

void wangzheZevUIManager::ZevDoEnable()
{
    ZevPVPBottomView::ZevShow(&WindowFrame(gameObject()), EPVPType::WangZhe);
    if (ZevMainSceneLoader* scene = ZevMainSceneLoader::instance())
        scene->ShowScene(true);
    // Stopped before it is started, so enabling the window twice in a row does not leave two
    // countdowns running.
    StopRoutine("ShowTime");
    StartRoutine("ShowTime", ShowTime(Handle<wangzheZevUIManager>(*this)));
}

void wangzheZevUIManager::ZevDeActive()
{
    WiseSkillsDisplayZevUIManager::ZevDeActive();
    StopRoutine("ShowTime");
}

void wangzheZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// The challenge button passes true for both flags and the buy button false for both. The method
// only opens a confirmation; the counters change later, in the answer's callback.
void wangzheZevUIManager::BuyCount(bool saveOnRefusal, bool acceptAnyAnswer)
{
    if (!info || !info->info)
        return;
    const auto refresh = Weak(*this, &wangzheZevUIManager::ZevUpdateValue);
    const int32_t price = info->info->buyMoney;
    const ZevHttpWrapper* facade = Facade();
    // Without a facade the purchase counts as refused, and the status check is not reached.
    bool allowed = facade && ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckWangZheBuyCount(
                                 facade->State(), info->info->buyCount, refresh));
    // The gold check runs only after the count check has passed, and its result then decides.
    if (allowed)
        if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
            allowed = top->CheckGold(price);
    if (!allowed)
    {
        // Keeps the player's edits; nothing is spent.
        if (saveOnRefusal)
            ZevChangeFormation();
        return;
    }
    // The hint names the purchases remaining and the limit: with a limit of 5 and 2 already bought
    // it gets 3 and 5.
    const int32_t limit = VipKingLimit();
    pvp::ConfirmPurchase(*this,
                         kit::LocFormat("WangZheBuyHint", {FormatArg(limit - info->info->buyCount), FormatArg(limit)}),
                         price, Text(Requests::BuyWangZheCount.name), &ZevBuyWangZheCount,
                         WhileAlive(*this,
                                    [this, acceptAnyAnswer](bool success)
                                    {
                                        // Coming from the challenge button, the window reloads its
                                        // counters even after a failed answer; coming from the buy
                                        // button, only after a success.
                                        if (success || acceptAnyAnswer)
                                            ReloadCounters(*this);
                                    }));
}

// Reads the counters without checking them, so the caller must have made sure that info and its
// counters exist, as OnOppBtnZevClick does.
void wangzheZevUIManager::ResetCooldown()
{
    const int32_t price = info->info->resetCDMoney;
    // Gold equal to the price is enough: at a price of 50, a player with 50 goes on to the dialog
    // and one with 49 gets the shortage notice.
    if (pvp::Gold() < price)
    {
        pvp::ShowGoldShort(*this, kit::LocFormat("WangZheResetMoneyNotEnough", {FormatArg(price)}));
        return;
    }
    pvp::ConfirmPurchase(*this, kit::Loc("WangZheBuyCDHint"), price, Text("ResetWangZheCD"), &ZevWangZheResetCD,
                         WhileAlive(*this,
                                    [this](bool success)
                                    {
                                        if (success)
                                            ReloadCounters(*this);
                                    }));
}

void wangzheZevUIManager::OnOppBtnZevClick(const Variant&)
{
    if (!info || !info->info)
        return;
    // The order of these checks decides what is offered first, and each of them ends the click.
    // With no challenge left and a cooldown running, the player is offered a challenge; the reset
    // comes up on a later click, once a challenge is there.
    if (!HasChallenge())
    {
        BuyCount(true, true);
        return;
    }
    if (CachedCooldown() > 0)
    {
        ResetCooldown();
        return;
    }
    if (!info->allFormationed())
    {
        kit::Toast("unBatlleEnough");
        return;
    }
    // Repeated here because formations may have been edited since the window opened, and empty
    // bosses must be filled before the teams are passed on.
    FillBosses();
    // The opponent window sends the formations with its first search only when this flag is true.
    // It has to be the second parameter, after the info.
    const bool changed = baseWindow && baseWindow->ZevFormationChanged();
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(info));
    pars.Add(Variant(changed));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_wangzheopp"), pars, false, nullptr);
}

void wangzheZevUIManager::OnBuyZevClick(const Variant&)
{
    BuyCount(false, false);
}

void wangzheZevUIManager::OnRankBtnZevClick(const Variant&)
{
    // Opening the ranking drops the cached details, so a player chosen from the new list is
    // fetched again. The fight records use the same cache and start over too.
    players.clear();
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevLoadLadder(*facade, ZevRankType::WangZhe, 50,
                  WhileAlive(*this,
                             [this](const Ref<ZevRankResp>& reply)
                             {
                                 // The parameters go by position: the ranking type, the entries,
                                 // an empty text and the callback for a chosen entry. A null reply
                                 // or one without entries opens the window with an empty list.
                                 Pars pars = Pars::New();
                                 pars.Add(Variant(ZevRankType::WangZhe));
                                 pars.Add(Variant::Shared(std::make_shared<List<Ref<ZevRankPlayerInfo>>>(
                                     reply && reply->infos ? reply->infos : List<Ref<ZevRankPlayerInfo>>::New())));
                                 pars.Add(Variant(std::string()));
                                 pars.Add(SharedAction<ZevRankPlayerInfo>(
                                     Weak(*this, &wangzheZevUIManager::ZevOnRankDetail)));
                                 ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_singlerank"), pars, false,
                                               nullptr);
                             }),
                  nullptr);
}

void wangzheZevUIManager::OpenOppFormation(const Ref<ZevWangZheRankPlayerInfo>& player)
{
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(player));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_wangzheoppformation"), pars, false, nullptr);
}

// A player looked up before opens at once from the cache; otherwise the details are requested,
// stored under the id and then shown. Entries without a player id are ignored.
void wangzheZevUIManager::ZevOnRankDetail(const Ref<ZevRankPlayerInfo>& rankInfo)
{
    if (!rankInfo || !rankInfo->playerBaseInfo || rankInfo->playerBaseInfo->playerID.IsNullOrEmpty())
        return;
    const std::string id = rankInfo->playerBaseInfo->playerID.str();
    if (const auto found = players.find(id); found != players.end())
    {
        OpenOppFormation(found->second);
        return;
    }
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevWangZheRankPlayerDetail(*facade, Text(id),
                               WhileAlive(*this,
                                          [this, id](const Ref<ZevWangZheRankPlayerInfo>& detail)
                                          {
                                              // An empty answer is not stored, so choosing the
                                              // player again sends a new request.
                                              if (!detail)
                                                  return;
                                              players[id] = detail;
                                              OpenOppFormation(detail);
                                          }),
                               nullptr);
}

void wangzheZevUIManager::OnFightRecordBtnZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevInitWangZheFightRecord(
        *facade, 20, pvp::FightRecordShower(*this, Weak(*this, &wangzheZevUIManager::ZevFightRecordDetail)), nullptr);
}

// Works like ZevOnRankDetail and on the same cache, but also hangs the details on the record,
// since ZevShowRecord passes them on from there.
void wangzheZevUIManager::ZevFightRecordDetail(const Ref<ZevFightRecord>& record)
{
    if (!record || !record->oppInfo || record->oppInfo->playerID.IsNullOrEmpty())
        return;
    const std::string id = record->oppInfo->playerID.str();
    if (const auto found = players.find(id); found != players.end())
    {
        record->wangzheInfo = found->second;
        ZevShowRecord(record);
        return;
    }
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevWangZheRankPlayerDetail(*facade, Text(id),
                               WhileAlive(*this,
                                          [this, id, record](const Ref<ZevWangZheRankPlayerInfo>& detail)
                                          {
                                              if (!detail)
                                                  return;
                                              players[id] = detail;
                                              // Must be set before ZevShowRecord runs, because
                                              // that method takes its first parameter from this
                                              // field.
                                              record->wangzheInfo = detail;
                                              ZevShowRecord(record);
                                          }),
                               nullptr);
}

void wangzheZevUIManager::ZevShowRecord(const Ref<ZevFightRecord>& record)
{
    if (!record)
        return;
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(record->wangzheInfo));
    // The revenge window is left for one case: a fight not won, not started by the player and not
    // yet revenged. If any of the three flags is set, only the opponent's formations are shown.
    if (record->win || record->myChanllenge || record->revenged)
    {
        ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_wangzheoppformation"), pars, true, nullptr);
        return;
    }
    // Only the revenge window takes the king info as a second parameter, from which it reads the
    // challenges left.
    pars.Add(Variant::Shared(info));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_wangzhehostility"), pars, true, nullptr);
}

// Despite its name this handler has nothing to do with opponents: it opens the rank reward window
// with the facade's king rewards.
void wangzheZevUIManager::OnEnemyBtnZevClick(const Variant&)
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(ZevGetWangZheReward(*facade)));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_rankreward"), pars, false, nullptr);
}

void wangzheZevUIManager::OnRuleBtnZevClick(const Variant&)
{
    ShowModeRule(*this, ruleObj, ZevERuleType::WangZhe);
}

void wangzheZevUIManager::OnStoreBtnZevClick(const Variant&)
{
    pvp::OpenStore(*this, "wz");
}

void wangzheZevUIManager::OnOptimizeBtnZevClick(const Variant&)
{
    if (!info)
        return;
    // The teams are passed as a function that reads info when called, so the optimizer gets the
    // list as it is at that moment, or an empty one if info is gone. ZevRefresh then redraws the
    // result.
    pvp::OptimizeTeams(
        *this, [this] { return info ? info->formations : List<Ref<ZevFormation>>(); },
        Weak(*this, &wangzheZevUIManager::ZevRefresh));
}

// Handlers are registered under text names, so renaming a method does not rename its entry, and a
// new button handler has to be added to this list.
ZEV_REGISTER_TYPE(wangzheZevUIManager)
    .Base<WiseSkillsDisplayZevUIManager>()
    .Handler("OnCloseBtnZevClick", &wangzheZevUIManager::OnCloseBtnZevClick)
    .Handler("OnOppBtnZevClick", &wangzheZevUIManager::OnOppBtnZevClick)
    .Handler("OnBuyZevClick", &wangzheZevUIManager::OnBuyZevClick)
    .Handler("OnRankBtnZevClick", &wangzheZevUIManager::OnRankBtnZevClick)
    .Handler("OnFightRecordBtnZevClick", &wangzheZevUIManager::OnFightRecordBtnZevClick)
    .Handler("OnEnemyBtnZevClick", &wangzheZevUIManager::OnEnemyBtnZevClick)
    .Handler("OnRuleBtnZevClick", &wangzheZevUIManager::OnRuleBtnZevClick)
    .Handler("OnStoreBtnZevClick", &wangzheZevUIManager::OnStoreBtnZevClick)
    .Handler("OnOptimizeBtnZevClick", &wangzheZevUIManager::OnOptimizeBtnZevClick);
} // namespace zev
