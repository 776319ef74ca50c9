/*
 * Runs the limited-general event window: it finds its widgets by position in the prefab's
 * containers, loads the ranking's row template, asks the server for the event and paints the page
 * from the reply kept in myResp. While enabled, one routine shows the free-draw countdown and
 * another leaves the page once the event is no longer on. Clicks send requests or open further
 * windows, and their callbacks are tied to the window's life. Claiming a box repaints the page
 * through the same ZevLoadValue as the opening does.
 */
#include "generals/recruit/limitwujiang_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/generals/recruit_api.h"
#include "api/modes/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/recruit/limit_wujiang_rules.h"
#include "generals/recruit/lookfor_parts.h"
#include "generals/recruit/opening_reply.h"
#include "generals/recruit/zev_box_reward_prop.h"
#include "generals/recruit/zev_point_rank_list.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/popups/zev_reward_item_prop.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <algorithm>
#include <memory>

namespace zev
{

namespace
{
using kit::Facade;

// Null both without a facade and without player data, so callers test the result once.
Ref<ZevPlayerInfo> Player()
{
    const ZevHttpWrapper* facade = Facade();
    return facade ? facade->ZevPlayerInfo() : nullptr;
}

void SetSprite(const Handle<ui::Sprite>& sprite, std::string_view name)
{
    if (ui::Sprite* s = sprite.Get())
        s->spriteName = std::string(name);
}

// Reads the object's own switch, not its parents'; a handle whose object is gone counts as hidden.
bool Shown(const Handle<GameObject>& object)
{
    const GameObject* o = object.Get();
    return o && o->activeSelf();
}

// Country ids 0 to 3 have a mark. Anything else gives null, and the caller then leaves the sprite
// alone.
const char* CountrySprite(int32_t countryId)
{
    static constexpr const char* names[] = {"ui_com_wei1", "ui_com_shu1", "ui_com_wu1", "ui_com_qun1"};
    return countryId >= 0 && countryId < 4 ? names[countryId] : nullptr;
}

} // namespace

// The container positions are a contract with the prefab: moving an entry there or a number here
// binds the wrong widget without an error. The lists are cleared before they are filled and
// components are added only where absent, so a second run does not double anything.
void limitwujiangZevUIManager::ZevInitOther()
{
    GameObject& root = gameObject();
    if (auto* objects = root.GetComponent<ObjectListContainer>())
    {
        const auto& pars = objects->pars;
        rewards.clear();
        for (size_t i = 0; i < 6; ++i)
        {
            GameObject* box = At(pars, i).Get();
            auto* cell = box ? box->GetComponent<ZevBoxRewardProp>() : nullptr;
            if (box && !cell)
                cell = &box->AddComponent<ZevBoxRewardProp>();
            // A missing box still takes its place with an empty handle, so that cell i keeps
            // matching reward i of the reply.
            rewards.push_back(cell ? Handle<ZevBoxRewardProp>(*cell) : Handle<ZevBoxRewardProp>());
        }
        if (GameObject* list = At(pars, 6).Get())
        {
            auto* ranking = list->GetComponent<ZevPointRankList>();
            rankList = Handle<ZevPointRankList>(ranking ? *ranking : list->AddComponent<ZevPointRankList>());
        }
        freeObj = At(pars, 7);
        nextFreeTimeObj = At(pars, 8);
        moneyObj = At(pars, 9);
        stars.clear();
        for (size_t i = 10; i <= 14; ++i)
            stars.push_back(At(pars, i));
        resultPanel = At(pars, 15);
        tenProps.clear();
        for (size_t i = 16; i <= 25; ++i)
            tenProps.push_back(At(pars, i));
        oneProp = At(pars, 26);
        continueObj = At(pars, 27);
        stretch = At(pars, 28);
    }
    if (auto* labels = root.GetComponent<UILabelContainer>())
    {
        // The order of this array is the order of the labels in the container: label 0 goes to the
        // general's name, label 10 to the quality level. A new label belongs at the position it
        // has in the prefab.
        Handle<ui::Label>* fields[] = {&wuJiangName, &point,  &startTime, &endTime,     &nextFreeTime, &money,
                                       &tenMoney,    &myRank, &myCount,   &orientation, &qualityLv};
        for (size_t i = 0; i < std::size(fields); ++i)
            *fields[i] = At(labels->labels, i);
    }
    if (auto* sprites = root.GetComponent<UISpriteContainer>())
    {
        country = At(sprites->sprites, 0);
        progress = At(sprites->sprites, 1);
        useMatIcon = At(sprites->sprites, 2);
        qualityIcon = At(sprites->sprites, 3);
    }
    if (auto* sliders = root.GetComponent<UISliderContainer>())
    {
        wuJAbilitySliders.clear();
        for (size_t i = 0; i < 5; ++i)
            wuJAbilitySliders.push_back(At(sliders->sliders, i));
    }
    if (auto* panels = root.GetComponent<UIPanelContainer>())
        backGroundPanel = At(panels->panels, 0);
    if (Transform* t = root.transform().Find("result/joylog/joylog"))
        if (auto* player = t->gameObject().GetComponent<SkeletonPlayer>())
            skeletonAni = Handle<SkeletonPlayer>(*player);
    // Works on a copy, so the single-draw cell gets its component along with the ten without
    // becoming part of tenProps.
    std::vector<Handle<GameObject>> cells = tenProps;
    cells.push_back(oneProp);
    for (const Handle<GameObject>& cell : cells)
        if (GameObject* o = cell.Get(); o && !o->GetComponent<ZevRewardItemProp>())
            o->AddComponent<ZevRewardItemProp>();
    // Gives the readers of myResp a record to work with before the first reply; one already kept
    // is not overwritten.
    if (!myResp)
        myResp = MakeRef<ZevLimitWuJiangResp>();
}

// The opening runs in order: hide the result panel, cache the ranking's row template, then request
// the event. onFinished travels along the chain, so each way out has to pass it on or call it, or
// the opener would go on waiting.
void limitwujiangZevUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    SetActive(resultPanel, false);
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
    {
        // Without a cache there is no template to wait for, so the request goes out at once.
        InitValue(std::move(onFinished));
        return;
    }
    // The ranking's rows are instantiated from their cached template.
    std::vector<std::string> assets;
    UIManager::ZevAddAsset(assets, Text("ui_item_pointrank"));
    // The load hands the finish on itself; a closed window still hands it on.
    auto cached = WhileAliveOr(
        *this, [this, onFinished] { InitValue(onFinished); },
        [onFinished]
        {
            if (onFinished)
                onFinished();
        });
    cache->CacheAssets(false, ZevgroupName().str(), nullptr, std::move(cached), std::move(assets));
}

// A reload repeats the opening request with nobody waiting for its end, hence the null finish.
void limitwujiangZevUIManager::ZevAfterReloadValue()
{
    InitValue(nullptr);
}

// Shared by opening and reloading. KeepOpeningReply supplies the reply handler and takes over the
// finish; the lambda just names the request to send.
void limitwujiangZevUIManager::InitValue(Action onFinished)
{
    KeepOpeningReply<ZevLimitWuJiangResp>(*this, std::move(onFinished),
                                          [](ZevHttpWrapper& facade, auto onReply)
                                          { ZevInitLimitWuJiang(facade, std::move(onReply), nullptr); });
}

// The routines get a handle instead of this, so they can notice that the window is gone after a
// wait.
void limitwujiangZevUIManager::ZevDoEnable()
{
    CreateShowcaseCamera();
    StartRoutine("Refresh", Refresh(Handle<limitwujiangZevUIManager>(*this)));
    StartFreeTime();
}

// Stops both routines but leaves the camera, which stays until ZevDeActive.
void limitwujiangZevUIManager::ZevDoDisable()
{
    StopRoutine("Refresh");
    StopRoutine("ShowFreeTime");
}

void limitwujiangZevUIManager::StartFreeTime()
{
    // Stopped first so that two countdowns never write the same label. ShowFreeTime ends by itself
    // at zero, so a new countdown needs this fresh start.
    StopRoutine("ShowFreeTime");
    StartRoutine("ShowFreeTime", ShowFreeTime(Handle<limitwujiangZevUIManager>(*this)));
}

int32_t limitwujiangZevUIManager::TokenCount() const
{
    const ZevHttpWrapper* facade = Facade();
    // A missing facade or a negative count both read as no tokens, so callers can compare with 1
    // directly.
    return facade ? std::max(ZevGetPackageItemNum(*facade, Text(limitwujiang::TokenItem)), 0) : 0;
}

// Repaints the whole page from myResp and sends no request, so it can run again whenever the reply
// or the player's goods have changed. Without a reply the page stays as it is.
void limitwujiangZevUIManager::ZevLoadValue()
{
    if (!myResp)
        return;
    if (ZevPointRankList* ranking = rankList.Get())
    {
        const Ref<ZevSingleRankResp>& ranks = myResp->singleRankResp;
        // A reply without ranks passes an empty list rather than skipping the update, so rows from
        // an earlier reply do not stay.
        ranking->UpdateList(ranks ? ranks->players : List<Ref<ZevRankPlayerInfo>>::New(), 0, false);
        ranking->Reposition();
    }
    auto claim = Weak(*this, &limitwujiangZevUIManager::OnLimitWuJiangRewardZevClick);
    // Fewer boxes than cells leave the rest hidden.
    for (size_t i = 0; i < rewards.size(); ++i)
    {
        ZevBoxRewardProp* cell = rewards[i].Get();
        if (!cell)
            continue;
        // Also guards the index: with four rewards, cells 4 and 5 are hidden and the reply's list
        // is not read past its end.
        const bool shown = i < myResp->rewards.Count();
        cell->gameObject().SetActive(shown);
        if (shown)
            cell->ZevBindValue(static_cast<int32_t>(i), myResp->rewards[i], claim);
    }

    const Text table("actor");
    const Text& row = myResp->limitWuJiang;
    const int32_t initialStar = ResTableFullNameWrapper::GetIntItem(table, row, Text("initialstar"));
    // An initial star of 3 lights stars 0 to 2 and turns the others off.
    for (size_t i = 0; i < stars.size(); ++i)
        SetActive(stars[i], static_cast<int32_t>(i) < initialStar);
    SetSprite(qualityIcon, ResTableFullNameWrapper::GetItem(table, row, Text("qualityIcon")).view());
    SetText(qualityLv, ResTableFullNameWrapper::GetItem(table, row, Text("quality")).str());
    const std::array<float, 5> abilities =
        limitwujiang::AbilityValues(ResTableFullNameWrapper::GetItem(table, row, Text("rank")).view());
    // Bounded by both sizes, as the prefab may hold fewer sliders than the five values.
    for (size_t i = 0; i < wuJAbilitySliders.size() && i < abilities.size(); ++i)
        if (ui::Slider* slider = wuJAbilitySliders[i].Get())
            slider->SetValue(abilities[i]);
    if (const char* mark = CountrySprite(ResTableFullNameWrapper::GetIntItem(table, row, Text("country"))))
        SetSprite(country, mark);

    // Counted once, so the icon and the ten-draw's price below always agree.
    const int32_t tokens = TokenCount();
    SetSprite(useMatIcon, tokens >= 1 ? "ui_com_jiasu02" : "ui_com_yuanbao");
    SetText(wuJiangName, ZevDropHelper::ZevDropTitle(row).str());
    SetText(orientation, ResTableFullNameWrapper::GetItem(table, row, Text("orientation")).str());
    SetText(point, std::to_string(myResp->limitWuJiangCount));
    SetText(startTime, myResp->startTimeString.str());
    SetText(endTime, myResp->endTimeString.str());
    SetText(money, std::to_string(myResp->money));
    // With 3 tokens the label shows 3, the number held, beside the token icon; with none it shows
    // the gold price.
    SetText(tenMoney, std::to_string(tokens >= 1 ? tokens : myResp->tenMoney));
    const Ref<ZevPlayerInfo> player = Player();
    SetText(myCount, std::to_string(player ? player->gold : 0));
    // Ranks start at 1, so 0 or less shows the localized text for unranked.
    SetText(myRank, myResp->myRank >= 1 ? std::to_string(myResp->myRank) : kit::Loc("limitwujiang_unrank"));
    ZevBindFreeTime();
    ZevBindProgress();
}

// The free mark is the opposite of the countdown and the price, so all three are set together.
// Without a reply the draw counts as not free.
void limitwujiangZevUIManager::ZevBindFreeTime()
{
    const bool isFree = myResp && limitwujiang::IsFree(*myResp);
    SetActive(freeObj, isFree);
    SetActive(nextFreeTimeObj, !isFree);
    SetActive(moneyObj, !isFree);
}

void limitwujiangZevUIManager::ZevBindProgress()
{
    if (!myResp)
        return;
    // An empty result means the bar keeps its present fill, which is different from a fill of 0.
    if (const std::optional<float> fill = limitwujiang::ProgressFill(myResp->rewards, myResp->limitWuJiangCount))
        if (ui::Sprite* bar = progress.Get())
            bar->SetFillAmount(*fill);
}

// Repaints the countdown once a second while the window and its reply exist. It reads nextFreeTime
// but does not lower it. The handle is tested again after each wait, because the window can go
// away in between.
Routine limitwujiangZevUIManager::ShowFreeTime(Handle<limitwujiangZevUIManager> self)
{
    while (self && self->myResp)
    {
        if (self->myResp->nextFreeTime <= 0)
        {
            // The time has run out: swap the countdown and the price for the free mark, then end.
            // A later countdown needs StartFreeTime.
            self->ZevBindFreeTime();
            co_return;
        }
        // Tested first, so the object is switched only when its state has to change and not on
        // each pass.
        if (!Shown(self->nextFreeTimeObj))
            SetActive(self->nextFreeTimeObj, true);
        if (Shown(self->freeObj))
            SetActive(self->freeObj, false);
        SetText(self->nextFreeTime, limitwujiang::CountdownText(self->myResp->nextFreeTime));
        co_await WaitSeconds(1);
    }
}

// Looks once per frame whether the event is still on. A missing facade counts as an ended event.
Routine limitwujiangZevUIManager::Refresh(Handle<limitwujiangZevUIManager> self)
{
    while (self)
    {
        const ZevHttpWrapper* facade = Facade();
        if (!facade || !facade->ZevShowLimitWuJiangActivity())
        {
            self->ZevReturnBack(Handle<GameObject>(self->gameObject()), nullptr);
            // Ends here, or the next frame would ask to return a second time.
            co_return;
        }
        co_await NextFrame();
    }
}

void limitwujiangZevUIManager::OnLimitWuJiangRewardZevClick(const Ref<ZevBoxRewardItem>& box)
{
    ZevHttpWrapper* facade = Facade();
    // Status 1 is the one state that can be claimed; a box not reached or already claimed sends
    // nothing.
    if (!box || box->status != 1 || !facade)
        return;
    // Taken before the request goes out, so it holds the generals owned before the claim. Read
    // after the reply, it could already contain the new ones, and they would no longer stand out
    // as new.
    allWuJiangNames = GetAllWuJiangNames(*facade);
    auto onReply = WhileAlive(*this,
                              [this, box](const Ref<ZevRewardLimitWuJiangResp>& reply)
                              {
                                  // A failed claim leaves the page and the top bar untouched.
                                  if (!reply || !reply->success)
                                      return;
                                  ZevLoadValue();
                                  if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
                                      bar->UpdateValue();
                                  // The view is kept in viewObj and handed in at the next claim.
                                  // It has its own guard because it can arrive after this callback
                                  // has ended.
                                  auto keepView =
                                      WhileAlive(*this, [this](Handle<GameObject> view) { viewObj = view; });
                                  ShowReceivedItems(Handle<GameObject>(gameObject()), this->viewObj, box->rewardItems,
                                                    allWuJiangNames, std::move(keepView), true);
                              });
    // The box is named by its threshold, not its index: the box at 300 points sends 300.
    ZevRewardLimitWuJiang(*facade, box->needCount, std::move(onReply), nullptr);
}

void limitwujiangZevUIManager::OnRewardZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    auto open =
        WhileAlive(*this,
                   [this](const Ref<ZevCheckRewardResp>& answer)
                   {
                       // Without an answer no window opens, since the answer is the window's one
                       // parameter.
                       if (!answer)
                           return;
                       Pars pars = Pars::New();
                       pars.Add(Variant::Shared(answer));
                       ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_rankreward"), pars, true, nullptr);
                   });
    ZevCheckRankReward(*facade, static_cast<int32_t>(ZevERankRewardType::LimitWuJiang), std::move(open));
}

void limitwujiangZevUIManager::OnShowSkillBtnZevClick(const Variant&)
{
    if (!myResp)
        return;
    Pars pars = Pars::New();
    // The skill window gets the general's name as a plain string, the same name that keys the
    // "actor" rows.
    pars.Add(Variant(myResp->limitWuJiang.str()));
    ZevShowWindowWithOthersHide(Handle<GameObject>(gameObject()), Text("ui_win_showskill"), pars, true, nullptr);
}

// Passes the view from an earlier click, if there is one, and keeps the one that comes back. A
// null view leaves the old handle in place.
void limitwujiangZevUIManager::OnRuleZevClick(const Variant&)
{
    ZevRuleView::ShowRuleView(&gameObject(), ruleObj.Get(), ZevERuleType::LimitWuJiang,
                              WhileAlive(*this,
                                         [this](GameObject* view)
                                         {
                                             if (view)
                                                 ruleObj = Handle<GameObject>(*view);
                                         }));
}

void limitwujiangZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// Handlers are registered under these strings. The compiler checks the method pointers but not the
// strings, so a renamed method needs its string checked by hand.
ZEV_REGISTER_TYPE(limitwujiangZevUIManager)
    .Base<UIManager>()
    .Handler("OnRewardZevClick", &limitwujiangZevUIManager::OnRewardZevClick)
    .Handler("OnShowSkillBtnZevClick", &limitwujiangZevUIManager::OnShowSkillBtnZevClick)
    .Handler("OnRuleZevClick", &limitwujiangZevUIManager::OnRuleZevClick)
    .Handler("OnCloseBtnZevClick", &limitwujiangZevUIManager::OnCloseBtnZevClick)
    .Handler("OnLimitWuJiangBtnZevClick", &limitwujiangZevUIManager::OnLimitWuJiangBtnZevClick)
    .Handler("OnLimitWuJiangTenBtnZevClick", &limitwujiangZevUIManager::OnLimitWuJiangTenBtnZevClick)
    .Handler("OnContinueZevClick", &limitwujiangZevUIManager::OnContinueZevClick);
} // namespace zev
