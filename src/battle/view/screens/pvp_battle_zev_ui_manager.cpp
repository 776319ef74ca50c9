/*
 * Runs the battle window for fights against another player's team and decides what follows the
 * fight. ZevDoInitShow picks the mode from the count and types of the window's parameters and
 * keeps it in flags and stored start requests. While units join and lose blood, the two side bars
 * are recomputed from the soldier lists and life totals. ZevBattleEnd then reads those flags: it
 * starts the next fight of a series, sends the mode's end request and opens an end window from the
 * reply, or goes back. Replies arrive later, so their callbacks are wrapped to run only while the
 * window is alive.
 */
#include "battle/view/screens/pvp_battle_zev_ui_manager.h"

#include "api/facade.h"
#include "api/modes/battle_view_api.h"
#include "api/modes/guoguan_api.h"
#include "api/nationwar/nation_war_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/level/level_behaviour.h"
#include "battle/stage/battle_camera.h"
#include "battle/units/soldier.h"
#include "battle/view/screens/battle_recycle.h"
#include "battle/view/screens/battle_screen_hooks.h"
#include "boot/zev_battle_loading.h"
#include "core/debuger.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/player_info.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"

#include <algorithm>
#include <utility>

namespace zev
{
namespace
{
// Tells the modes apart by the type of the request carried in the parameter, not by a mode number,
// so a new mode needs a request type of its own.
template <class T> bool IsAPvpArg(const Variant& value)
{
    return value.AsShared<T>() != nullptr;
}

// Null when the handle no longer leads to a soldier; callers test the result before using it.
Soldier* PvpUnitOf(const Variant& value)
{
    return value.AsHandle<Soldier>().Get();
}

/// The server reads these as 32-bit values: the low half of the count.
int32_t Low32(int64_t value)
{
    // Casting through unsigned keeps the low 32 bits without a range check: 4294967301 (2^32 + 5)
    // becomes 5, and 2147483648 comes out negative.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

// Keeps the order of the names; an empty list gives an empty list value, not a null one.
Variant Names(const List<Text>& names)
{
    VariantList values;
    for (const Text& name : names)
        values.emplace_back(name.str());
    return Variant(std::move(values));
}

// The facade's end operation, logged when there is no facade to send it.
template <class Op, class... Args> void Send(const char* what, Op op, Args&&... args)
{
    // The operation runs inside this call, on the facade just fetched. Without a facade the
    // arguments are dropped, so neither the success nor the failure callback is called from here.
    ZevHttpWrapper* facade = kit::Facade();
    if (!facade)
    {
        Debuger::Log(std::string("pvpbattleZevUIManager: no facade for ") + what, LogLevel::Error);
        return;
    }
    op(*facade, std::forward<Args>(args)...);
}

/// A general's line of the legion-war end request; the life lost and the anger only while he lives.
template <class Line> Ref<ZevLegionWarBattleWuJiang> LegionWarLineOf(const Line& line)
{
    // A template because player and enemy lines are separate types that share these field names.
    // For a dead general bloodLoss and anger keep the defaults of the new item.
    auto item = MakeRef<ZevLegionWarBattleWuJiang>();
    item->name = Text(line.name);
    item->isDead = !line.alive;
    if (line.alive)
    {
        item->bloodLoss = Low32(line.bloodLoss);
        item->anger = line.lq;
    }
    return item;
}
} // namespace

void pvpbattleZevUIManager::ZevInitOther()
{
    // Set before the base runs, so whatever the base set-up reads already sees the Pvp type.
    currentBattleType = ZevBattleType::Pvp;
    BattleBaseZevUIManager::ZevInitOther();
    // The numbers are slots in the window's own lists of labels, sprites, objects and effects.
    // They must match the order in which the window was laid out; a shifted slot would bind the
    // wrong widget without an error here.
    myName = LabelAt(1);
    enemyName = LabelAt(2);
    autoLabel = LabelAt(3);
    myHead = SpriteAt(2);
    myBlood = SpriteAt(3);
    enemyHead = SpriteAt(4);
    enemyBlood = SpriteAt(5);
    autoReleaseTex = SpriteAt(6);
    autoReleasebg = SpriteAt(7);
    autoReleaseBtn = ObjectAt(1);
    canRealeaseFx = FxAt(2);
    // Other players' names are their own text: no markup.
    for (const Handle<ui::Label>& label : {myName, enemyName})
        if (label)
            label->SetMarkup(false);
}

void pvpbattleZevUIManager::ShowToggle(bool show)
{
    if (GameObject* button = autoReleaseBtn.Get())
        button->SetActive(show);
}

// Brings the button, the fight's setting and the effect in line with the saved choice, which
// counts as off when nothing is saved. It reads the preference but doesn't write it.
void pvpbattleZevUIManager::ApplyStoredToggle()
{
    ShowToggle(true);
    const bool on = LocalPlayerData::GetBool(PVPAutoReleaseKey, false);
    SetAutoRelease(on);
    ZevPlayReleaseFx(on);
}

// Melee and BaZhenTu fights leave the toggle alone in ZevDoInitShow and get it here, so the flags
// must be set before the window is shown. The call goes straight to UIManager, past the direct
// base class.
void pvpbattleZevUIManager::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    if (isMeleePVP || isBaZhenTu)
        ApplyStoredToggle();
}

void pvpbattleZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const size_t n = pars.Count();
    // A missing parameter reads as a null Variant, so short lists need no separate checks.
    auto at = [&pars, n](size_t i) { return i < n ? pars[i] : Variant(); };
    oppId = at(2).AsString();
    oppName = at(3).AsString();
    oppHead = at(4).AsString();
    const Variant e5 = at(5);
    const Variant e6 = at(6);
    // Both this mode and a series pass at least seven parameters; the kinds separate them. Two
    // integers, say 1 and 2, are formation ids, while a flag followed by a list of levels falls
    // through to the last branch.
    if (n >= 7 && e5.kind() == Variant::Kind::Int && e6.kind() == Variant::Kind::Int)
    {
        isCrossPvp = true;
        myFormationId = e5.AsInt();
        oppFormationId = e6.AsInt();
        ShowToggle(false);
    }
    else if (n == 6 && IsAPvpArg<ZevStartLegionWarReq>(e5))
    {
        isLegionWar = true;
        legionWarReq = e5.AsShared<ZevStartLegionWarReq>();
        ShowToggle(false);
    }
    else if (n == 6 && IsAPvpArg<ZevMeleeStartBattleReq>(e5))
        isMeleePVP = true;
    else if (n == 6 && IsAPvpArg<ZveBaZhenTuFightReq>(e5))
    {
        isBaZhenTu = true;
        baZhenTuFightReq = e5.AsShared<ZveBaZhenTuFightReq>();
    }
    else if (n == 6 && IsAPvpArg<CountryWarAttackReq>(e5))
    {
        isCountryWarFight = true;
        countryWarAttackReq = e5.AsShared<CountryWarAttackReq>();
        ShowToggle(false);
    }
    else if (n == 6 && IsAPvpArg<CountryWarStartPersonEventReq>(e5))
    {
        isCountryWarStartEventFight = true;
        countryWarStartPersonEventReq = e5.AsShared<CountryWarStartPersonEventReq>();
        ShowToggle(false);
    }
    else
    {
        // Also reached by six-parameter calls whose request type isn't tested above; ZevBattleEnd
        // recognises some of those later from info->info. If either value is null, isSeqBattle and
        // levelInfos stay as they were.
        if (n >= 7 && !e5.IsNull() && !e6.IsNull())
        {
            isSeqBattle = e5.AsBool();
            levelInfos = e6.AsList();
        }
        // The eighth parameter is the permission to show the toggle; absent or false hides it.
        if (n >= 8 && at(7).AsBool())
            ApplyStoredToggle();
        else
            ShowToggle(false);
    }
    // Must follow the parsing above: it shows oppName and oppHead and chooses the skip text from
    // the mode flags.
    Zevinit();
    if (BattleCamera* camera = BattleCamera::instance())
        camera->Open(false);
    BattleBaseZevUIManager::ZevDoInitShow(pars, std::move(onFinished));
}

void pvpbattleZevUIManager::Zevinit()
{
    // Lists and totals are cleared together because the bars divide one by the other; a leftover
    // in either would distort the fill.
    myTotalLife = 0;
    enemyTotalLife = 0;
    mySoldiers.clear();
    enemySoldiers.clear();
    const ZevHttpWrapper* facade = kit::Facade();
    // Without a facade or player data the own name is blank and the head falls back to the default
    // icon.
    const Ref<ZevPlayerInfo> player = facade ? facade->ZevPlayerInfo() : nullptr;
    if (ui::Label* label = myName.Get())
        label->SetText(player ? player->nickName.str() : std::string());
    ZevBindHead(myHead.Get(), player ? player->headTexture.str() : std::string());
    if (ui::Label* label = enemyName.Get())
        label->SetText(oppName);
    ZevBindHead(enemyHead.Get(), oppHead);
    // Both bars start full, since no unit has been counted yet and ZevreloadBlood leaves a bar
    // untouched while its total is zero.
    for (const Handle<ui::Sprite>& bar : {myBlood, enemyBlood})
        if (bar)
            bar->SetFillAmount(1);
    // The first matching mode wins. Modes not listed, such as the country war attack, leave tips
    // null and keep the skip text already set.
    const char* tips = nullptr;
    if (isCrossPvp || isMeleePVP || isSeqBattle)
        tips = "skipReduceCountTips";
    else if (isLegionWar)
        tips = "legionWarSkipTips";
    else if (isCountryWarStartEventFight)
        tips = "countryWar_skipPersonEventBattleTips";
    if (tips)
        SetSkipTips(Localization::Localize(Text(tips)));
}

void pvpbattleZevUIManager::ZevBindHead(ui::Sprite* sprite, const std::string& headName)
{
    ZevAtlasHelper::ZevBindDropSprite(sprite, Text(headName.empty() ? "ui_head_npc54" : headName), true);
}

void pvpbattleZevUIManager::OnautoReleaseZevClick(const Variant&)
{
    // Flips the saved preference rather than a field of the window, and saves it before applying,
    // so the next ApplyStoredToggle shows the same state.
    const bool on = !LocalPlayerData::GetBool(PVPAutoReleaseKey, false);
    LocalPlayerData::SetBool(PVPAutoReleaseKey, on);
    SetAutoRelease(on);
    ZevPlayReleaseFx(on);
}

// The base applies the setting first, then the label and sprites follow. The saved preference is
// not touched, so ApplyStoredToggle can call this freely.
void pvpbattleZevUIManager::SetAutoRelease(bool autoRelease)
{
    BattleBaseZevUIManager::SetAutoRelease(autoRelease);
    ShowAutoReleaseLook(autoRelease, autoLabel.Get(), autoReleasebg.Get(), autoReleaseTex.Get(), autoColor);
}

void pvpbattleZevUIManager::ZevPlayReleaseFx(bool autoRelease)
{
    PlayReleaseFx(canRealeaseFx.Get(), autoRelease);
}

void pvpbattleZevUIManager::ZevAddPerson(const Variant& msg)
{
    BattleBaseZevUIManager::ZevAddPerson(msg);
    Soldier* unit = PvpUnitOf(msg);
    if (!unit)
        return;
    // The Black camp is the enemy side; any other camp counts as the player's.
    const bool enemy = unit->Camp() == CampType::Black;
    (enemy ? enemySoldiers : mySoldiers).emplace_back(*unit);
    // Only generals add to the total, the same filter ZevreloadBlood uses for the sum. Changing
    // one without the other would make the bar start above or below full.
    if (unit->IsWujiang())
        (enemy ? enemyTotalLife : myTotalLife) += unit->TotalLife();
    // Cross fights refresh at once instead of waiting for the first blood loss, so a unit that
    // joins with Hp() below TotalLife() shows it immediately. The unit must already be in the list
    // and the total.
    if (isCrossPvp)
        ZevreloadBlood(*unit);
}

void pvpbattleZevUIManager::ZevDecreaseBlood(const Variant& msg)
{
    BattleBaseZevUIManager::ZevDecreaseBlood(msg);
    // The message is a list with the unit first; an empty list or a vanished unit skips the bar
    // update.
    const VariantList& values = msg.AsList();
    if (const Soldier* unit = values.empty() ? nullptr : PvpUnitOf(values[0]))
        ZevreloadBlood(*unit);
}

// Sums the side afresh instead of subtracting the loss. A soldier whose handle is dead adds
// nothing while his life stays in the total: with two generals of 1000 each, one gone and the
// other at 500, the bar shows 500 / 2000 = 0.25.
void pvpbattleZevUIManager::ZevreloadBlood(const Soldier& person)
{
    const bool enemy = person.Camp() == CampType::Black;
    int64_t sum = 0;
    for (const Handle<Soldier>& handle : enemy ? enemySoldiers : mySoldiers)
        if (const Soldier* unit = handle.Get(); unit && unit->IsWujiang())
            sum += unit->Hp();
    const int64_t total = enemy ? enemyTotalLife : myTotalLife;
    // The zero test prevents a division by zero before any general has joined that side.
    if (ui::Sprite* bar = (enemy ? enemyBlood : myBlood).Get(); bar && total != 0)
        bar->SetFillAmount(static_cast<float>(sum) / static_cast<float>(total));
}

VariantList pvpbattleZevUIManager::ZevLevelLoadedObj() const
{
    return {Variant(oppId), Variant(oppName), Variant(oppHead), Variant(isSeqBattle), Variant(levelInfos)};
}

// Called after a won cross fight: the survivors are appended with the anger and life lost they end
// with, and the dead are left out.
void pvpbattleZevUIManager::ZevGetMyWuJiang(const BattleEndInfo& end, List<Ref<ZevCrossPvpBattleWuJiang>>& list)
{
    for (const PlayerInfoOnBattleEnd& line : end.playerInfo)
        if (line.alive)
        {
            auto item = MakeRef<ZevCrossPvpBattleWuJiang>();
            item->wuJ = Text(line.name);
            item->anger = static_cast<int32_t>(line.lq);
            item->bloodloss = Low32(line.bloodLoss);
            list.Add(item);
        }
}

// The counterpart for a lost fight. Enemy lines can also hold units that aren't generals, hence
// the extra test.
void pvpbattleZevUIManager::ZevGetEnemyInfo(const BattleEndInfo& end, List<Ref<ZevCrossPvpBattleWuJiang>>& list)
{
    for (const EnemyInfoOnBattleEnd& line : end.enemyInfo)
        if (line.alive && line.isWujiang)
        {
            auto item = MakeRef<ZevCrossPvpBattleWuJiang>();
            item->wuJ = Text(line.name);
            item->anger = static_cast<int32_t>(line.lq);
            item->bloodloss = Low32(line.bloodLoss);
            list.Add(item);
        }
}

// Serves both a skipped battle and a failed end request, through SkipWhenFailed.
void pvpbattleZevUIManager::SkipBattle()
{
    CloseCameraAndRecycleBattle();
    // Copied to a local so that the callback captures no window pointer; it runs on the screen
    // returned to, when this window may be gone.
    const bool legion = isLegionWar;
    ReturnBackThen(legion ? 3 : 2,
                   [legion](UIManager& current)
                   {
                       if (legion)
                           BattleScreenHooks::refreshLegionWar(current);
                   });
}

void pvpbattleZevUIManager::NextBattle(Ref<LevelInfo> level, bool keepScene)
{
    // The second function runs in place of the first if the window has died meanwhile, so the
    // loading screen doesn't stay up with no level to start.
    auto start = WhileAliveOr(
        *this,
        [this, level, keepScene]
        {
            // The old battle is recycled and its skill state reset before the next level starts;
            // the other order would let the clean-up hit the new fight.
            if (auto* bus = MsgCenter::instance())
                bus->Broadcast(SysMsgDef::Notify_Battle_Recyle, Variant(true));
            ZevResetWiseskillInfo();
            if (LevelBehaviour* driver = LevelBehaviour::instance())
                driver->StartSeqLevel(level, keepScene);
        },
        [] { HideBattleLoading(); });
    // With a loading screen the start is handed to it; without one the next level starts right
    // here.
    if (ZevBattleLoading* loading = ZevBattleLoading::instance())
        loading->ZevResetShow(start);
    else
        start();
}

void pvpbattleZevUIManager::ZevBattleEnd(const Variant& msg)
{
    BattleBaseZevUIManager::ZevBattleEnd(msg);
    // The check comes after the base handler, and all the end routes below use info without
    // testing it again.
    if (!info)
        return;
    // The loser's bar is emptied by hand, because a fight can end, for instance by a skip, with
    // life left on that side.
    if (ui::Sprite* loser = (info->isWin ? enemyBlood : myBlood).Get())
        loser->SetFillAmount(0);
    const Variant& request = info->info;
    const bool skipped = info->bSkip;
    // The order matters: mode flags first, then the request type, then Lua battles, then the plain
    // end window. A skip leaves at once for legion war, country war attack, HuBao and Lua battles.
    // Cross and series fights handle it in their own methods, and melee, TongTian and BaZhenTu
    // take the same route as a finished fight.
    if (isCrossPvp)
        return CrossPvpEnd();
    if (isSeqBattle)
        return SeriesEnd();
    if (isLegionWar)
        return skipped ? SkipBattle() : LegionWarEnd();
    if (isMeleePVP)
        return ShowEnd("ui_win_meleepvpbattleend", Pars{InfoValue(), HurtRecordsValue()});
    if (isCountryWarFight)
        return skipped ? SkipBattle() : CountryWarEnd();
    if (isCountryWarStartEventFight)
        return PersonEventEnd(); // sent even when skipped
    if (IsAPvpArg<ZevHuBaoBattleReq>(request))
        return skipped ? SkipBattle() : ShowEnd("ui_win_hubaobattleend", Pars{InfoValue(), HurtRecordsValue()});
    if (IsAPvpArg<ZevTongTianBattleReq>(request))
        return ShowEnd("ui_win_tongtianbattleend", Pars{InfoValue(), HurtRecordsValue()});
    // Chosen by the type of info->info, not by isBaZhenTu. The request stored at opening is
    // preferred, and the fallback is known to be non-null here, as BaZhenTuEnd requires.
    if (const auto bazhentu = request.AsShared<ZveBaZhenTuFightReq>())
        return BaZhenTuEnd(baZhenTuFightReq ? baZhenTuFightReq : bazhentu);
    if (IsLuaBattle())
    {
        if (skipped)
        {
            LeaveSkippedBattle(*this);
            return;
        }
        BattleScreenHooks::onLuaBattleEnd(Variant(VariantList{InfoValue(), Variant(duaration), HurtRecordsValue()}));
        return;
    }
    ShowEnd("ui_win_pvpbattleend", Pars{InfoValue(), HurtRecordsValue()});
}

void pvpbattleZevUIManager::CrossPvpEnd()
{
    const std::function<void()> failed = SkipWhenFailed();
    const bool won = info->isWin;
    // Formation 2 is treated as the last one. With mine 1 and theirs 2, a win ends the series and
    // a loss goes on; with mine 2 and theirs 1, it is the reverse. At 2 against 2 either result
    // ends it, at 1 against 1 neither does, and a skip ends it at any point.
    const bool over =
        (oppFormationId == 2 && (myFormationId == 2 || won)) || (myFormationId == 2 && !won) || info->bSkip;
    if (over)
    {
        auto req = MakeRef<ZevCrossPvpAllBattleEndReq>();
        req->isWin = won;
        std::function<void(const Ref<ZevCrossPvpBattleEndResp>&)> done = WhileAlive(
            *this,
            [this](const Ref<ZevCrossPvpBattleEndResp>& reply)
            {
                if (!reply)
                    return;
                // The scene is cleared only once the reply is there, just before the end window
                // opens with its score change.
                if (LevelBehaviour* level = LevelBehaviour::instance())
                    level->ToClearScene();
                ShowEnd("ui_win_pvpbattleend", Pars{InfoValue(), HurtRecordsValue(), Variant(reply->scoreChange)});
            });
        Send("the series end", ZevCrossPvpAllBattleEnd, req, done, failed);
        return;
    }
    auto req = MakeRef<ZevCrossPvpBattleEndReq>();
    req->isWin = won;
    // Only the winning side's survivors are sent, so one of the two lists stays unfilled.
    if (won)
        ZevGetMyWuJiang(*info, req->myWuJs);
    else
        ZevGetEnemyInfo(*info, req->oppWuJs);
    std::function<void(const Ref<ZevBattleResp>&)> next = WhileAlive(*this,
                                                                     [this](const Ref<ZevBattleResp>& reply)
                                                                     {
                                                                         if (!reply)
                                                                             return;
                                                                         // The reply decides which formations meet next. The
                                                                         // ids are stored before the next level starts
                                                                         // because the following CrossPvpEnd judges the end
                                                                         // of the series by them.
                                                                         myFormationId = reply->myFormationId;
                                                                         oppFormationId = reply->oppFormationId;
                                                                         NextBattle(reply->levelInfo, true);
                                                                     });
    Send("the fight end", ZevCrossPvpBattleEnd, req, next, failed);
}

// Best of three, counted locally without a request. A skip that isn't a win sets the losses
// straight to 2, which settles the series.
void pvpbattleZevUIManager::SeriesEnd()
{
    ++count;
    if (info->isWin)
        ++winCount;
    else if (info->bSkip)
        loseCount = 2;
    else
        ++loseCount;
    // After the increment, count is the index of the next level, as level 0 was the first fight. A
    // win then a loss gives count 2 and starts levelInfos[2]; two wins stop at winCount 2. A
    // shorter list ends the series early. The scene is kept only between the first and second
    // fights.
    if (winCount <= 1 && loseCount <= 1 && count <= 2 && !info->bSkip && static_cast<size_t>(count) < levelInfos.size())
    {
        NextBattle(levelInfos[count].AsShared<LevelInfo>(), count == 1);
        return;
    }
    if (LevelBehaviour* level = LevelBehaviour::instance())
        level->ToClearScene();
    // The same window is opened elsewhere with the battle info first; here it gets the opponent's
    // id and the two counts, so the parameter layout tells it what to show.
    ShowEnd("ui_win_pvpbattleend", Pars{Variant(oppId), Variant(winCount), Variant(loseCount), HurtRecordsValue()});
}

void pvpbattleZevUIManager::LegionWarEnd()
{
    auto req = MakeRef<ZevLegionWarBattleEndReq>();
    req->startReq = legionWarReq;
    req->isWin = info->isWin;
    // All player lines are sent, dead ones included; enemy lines are limited to generals.
    for (const PlayerInfoOnBattleEnd& line : info->playerInfo)
        req->wuJiangs.Add(LegionWarLineOf(line));
    for (const EnemyInfoOnBattleEnd& line : info->enemyInfo)
        if (line.isWujiang)
            req->enemies.Add(LegionWarLineOf(line));
    std::function<void(const Ref<ZevLegionWarBattleEndResp>&)> done = WhileAlive(
        *this,
        [this](const Ref<ZevLegionWarBattleEndResp>& reply)
        {
            if (!reply)
                return;
            // Status 0 opens the end window. Status 4 goes back with 3 and refreshes the legion
            // war screen; any other status goes back with 2 and reloads the selection.
            if (reply->status == 0)
                return ShowEnd("ui_win_legionwarbattleend", Pars{HurtRecordsValue(), Variant::Shared(reply)});
            const bool gone = reply->status == 4;
            ReturnBackThen(gone ? 3 : 2,
                           [gone](UIManager& current)
                           {
                               const auto& hook = gone ? BattleScreenHooks::refreshLegionWar
                                                       : BattleScreenHooks::reloadLegionWarSelect;
                               hook(current);
                           });
        });
    const std::function<void()> failed = SkipWhenFailed();
    Send("the legion war end", ZevLegionWarBattleEnd, req, done, failed);
}

void pvpbattleZevUIManager::CountryWarEnd()
{
    auto req = MakeRef<CountryWarBattleEndReq>();
    req->attackReq = countryWarAttackReq;
    req->isWin = info->isWin;
    // Never below none: more survivors than the team's size (or no team size known) loses no general.
    req->deadWuJiangCount = std::max(0, BattleScreenHooks::countryWarTotalWuJiangCount() - info->alivePlayerCnt);
    // The enemy's losses are the sum of the player's kills, not a count over enemyInfo: kills of
    // 2, 0 and 1 report 3. For the own side above, a team of 5 with 3 alive reports 2 dead.
    int32_t kills = 0;
    for (const PlayerInfoOnBattleEnd& line : info->playerInfo)
        kills += line.killCnt;
    req->enemyDeadWuJiangCount = kills;
    // Taken from the start request, so the end window lists the team that was sent; without a
    // request the list is empty.
    const Variant names = Names(countryWarAttackReq ? countryWarAttackReq->wuJiangs : List<Text>());
    const std::function<void(const Ref<CountryWarBattleEndResp>&)> done = ShowCountryWarEnd(names);
    const std::function<void()> failed = SkipWhenFailed();
    // Through the facade, so the reward stack reaches the inventory before the end window shows it.
    if (ZevHttpWrapper* facade = kit::Facade())
        zev::CountryWarBattleEnd(*facade, req, done, failed);
    else
        Debuger::Log("pvpbattleZevUIManager: no facade for CountryWarBattleEnd", LogLevel::Error);
}

// A failed request leaves the battle the way a skip does, so the player isn't stuck on a finished
// fight. If the window is already gone, nothing happens.
std::function<void()> pvpbattleZevUIManager::SkipWhenFailed()
{
    return WhileAlive(*this, [this] { SkipBattle(); });
}

std::function<void(const Ref<CountryWarBattleEndResp>&)> pvpbattleZevUIManager::ShowCountryWarEnd(const Variant& names)
{
    // Shared by the country war attack and the person event, whose replies have the same type. The
    // names are captured by value because the reply comes after the caller has returned.
    return WhileAlive(
        *this,
        [this, names](const Ref<CountryWarBattleEndResp>& reply)
        {
            if (reply)
                ShowEnd("ui_win_CountryWarBattleEnd", Pars{HurtRecordsValue(), names, Variant::Shared(reply)});
        });
}

void pvpbattleZevUIManager::PersonEventEnd()
{
    auto req = MakeRef<CountryWarPersonEventEndReq>();
    // A skipped event is reported too, with whatever isWin holds, and its reply opens the same end
    // window.
    req->isWin = info->isWin;
    if (countryWarStartPersonEventReq)
        req->formationName = countryWarStartPersonEventReq->formationName;
    const Variant names = Names(countryWarStartPersonEventReq ? countryWarStartPersonEventReq->wuJiangs : List<Text>());
    const std::function<void(const Ref<CountryWarBattleEndResp>&)> done = ShowCountryWarEnd(names);
    const std::function<void()> failed = SkipWhenFailed();
    if (ZevHttpWrapper* facade = kit::Facade())
        CountryWarPersonEventBattleEnd(*facade, req, done, failed);
    else
        Debuger::Log("pvpbattleZevUIManager: no facade for CountryWarPersonEventEnd", LogLevel::Error);
}

// The request must not be null, since its layer and stage are read without a check.
void pvpbattleZevUIManager::BaZhenTuEnd(const Ref<ZveBaZhenTuFightReq>& request)
{
    ZevHttpWrapper* facade = kit::Facade();
    if (!facade)
        return;
    auto req = MakeRef<ZevBaZhenTuBattleEndReq>();
    req->curLayer = request->curLayer;
    req->guanQia = request->guanQiaId;
    req->isWin = info->isWin;
    req->killItems = List<Ref<KillWuJiangItem>>::New();
    // Generals without kills are listed as well, with a count of 0.
    for (const PlayerInfoOnBattleEnd& line : info->playerInfo)
    {
        auto item = MakeRef<KillWuJiangItem>();
        item->wuJiang = Text(line.name);
        item->killCount = line.killCnt;
        req->killItems.Add(item);
    }
    auto done =
        WhileAlive(*this,
                   [this](const Ref<ZevBattleEndRespExt>& reply)
                   {
                       if (reply)
                           ShowEnd("ui_win_bazhentubattleend", Pars{HurtRecordsValue(), Variant::Shared(reply)});
                   });
    const std::function<void()> failed = SkipWhenFailed();
    ZevBaZhenTuBattleEnd(*facade, req, done, failed);
}

// Click handlers are registered under string names. When a method is renamed, the string has to
// stay as the window's buttons refer to it.
ZEV_REGISTER_TYPE(pvpbattleZevUIManager)
    .Base<BattleBaseZevUIManager>()
    .Handler("OnSkipZevClick", &pvpbattleZevUIManager::OnSkipZevClick)
    .Handler("OnautoReleaseZevClick", &pvpbattleZevUIManager::OnautoReleaseZevClick);
} // namespace zev
