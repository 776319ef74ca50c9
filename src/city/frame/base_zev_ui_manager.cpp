/*
 * Runs the button bar shared by the city's windows: which buttons are unlocked, which hint dots
 * show, and which window a click opens. On enable, ZevDoEnable filters the bar against the
 * player's level and stage, then loads the dots and plays the main effect, while the Refresh
 * routine polls for hints that turn up later. Clicks pass through Refuse where a feature can be
 * locked, and then through ChangeTo, which ignores the window already open. Player data and rules
 * come from the facade at the time of use and may be absent.
 */
#include "city/frame/base_zev_ui_manager.h"

#include "api/city/hint_checks.h"
#include "api/generals/forge_api.h"
#include "api/generals/wise_skill_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/type_registry.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/sys_info.h"
#include "ui/controls/button_list.h"

#include <array>

namespace zev
{
namespace
{
// The nine bar buttons: object name, level field and, when the stage also counts, stage field.
struct BarButton
{
    std::string_view name;
    // Member pointers rather than values, so the limits are read from whichever rules object is
    // passed in.
    int32_t ZevSysInfo::*level;
    int32_t ZevSysInfo::*stage;
};

// The position here is the index ButtonIndex returns: "Chuzheng" gives 0 and "Package" gives 8. A
// new row also needs the array size raised.
constexpr std::array<BarButton, 9> BarButtons{{
    {"Chuzheng", &ZevSysInfo::pveLevel, nullptr},
    {"pvpLadder", &ZevSysInfo::unlockPvpLadderLevel, &ZevSysInfo::unlockPvpLadderLevelId},
    {"Liezhuan", &ZevSysInfo::unlockLiezhuanLevel, nullptr},
    {"DianJiang", &ZevSysInfo::lookForLevel, &ZevSysInfo::lookForLevelId},
    {"WuJiang", &ZevSysInfo::wujiangDetailLevel, nullptr},
    {"HuoDong", &ZevSysInfo::huodongLevel, &ZevSysInfo::huodongLevelId},
    {"ZhaoXiang", &ZevSysInfo::zhaoxiangLevel, &ZevSysInfo::zhaoxiangLevelId},
    {"HuntSoul", &ZevSysInfo::unlockFightSoulLevel, nullptr},
    {"Package", &ZevSysInfo::otherLevel, &ZevSysInfo::otherLevelId},
}};

using kit::Facade;

// A locked feature's refusal: the level toast, else the stage toast with the stage's title; true when refused.
bool Refuse(int32_t level, int32_t stageId, const char* levelKey, const char* stageKey)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, true);
    // Missing player data or rules count as a refusal, but no toast is shown.
    if (!facade->ZevPlayerInfo() || !facade->ZevSysInfo())
        return true;
    // Level comes first and ends the check, so one click shows one toast at most. At level 10 with
    // a limit of 12 the player sees the level text with 12, even if the stage is short too.
    if (facade->ZevPlayerInfo()->Level < level)
    {
        kit::ToastText(kit::LocFormat(levelKey, level));
        return true;
    }
    // A null stageKey turns the stage check off, and stageId is then ignored. Reaching exactly
    // stageId is enough to pass.
    if (stageKey && facade->CurrentLevelId() < stageId)
    {
        kit::ToastText(kit::LocFormat(stageKey, ZevCheckStatusHelper::ZevLevelTitle(stageId)));
        return true;
    }
    return false;
}

bool GuideHinting()
{
    // While the guide's hook is empty this is false, so windows open without the guide's
    // parameter.
    return CityHooks::guideIsHinting();
}

UIManager::Pars OneText(const char* text)
{
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(Variant(text));
    return pars;
}
} // namespace

// Matches the whole name, case included; a name outside the table gives -1.
int32_t BaseZevUIManager::ButtonIndex(std::string_view buttonName)
{
    for (std::size_t i = 0; i < BarButtons.size(); ++i)
        if (BarButtons[i].name == buttonName)
            return static_cast<int32_t>(i);
    return -1;
}

bool BaseZevUIManager::IsButtonUnlocked(std::string_view buttonName, const ZevPlayerInfo& player,
                                        const ZevSysInfo& rules, int32_t stage)
{
    const int32_t index = ButtonIndex(buttonName);
    // Buttons outside the table have no limit and stay unlocked, so a misspelt object name unlocks
    // its button instead of locking it.
    if (index < 0)
        return true;
    const BarButton& button = BarButtons[static_cast<std::size_t>(index)];
    if (player.Level < rules.*button.level)
        return false;
    // Both limits are inclusive. With level 20 and stage 35 required, a level 20 player at stage
    // 34 is still locked and at stage 35 is not. Without a stage field the level alone decides.
    return !button.stage || stage >= rules.*button.stage;
}

// Picks the general the detail window is opened with for a guide step. Guide 10 has its own, 8 and
// 11 share one, and every other id, including 0 for no guide, falls to the last.
const char* BaseZevUIManager::GuideWuJiang(int32_t guideId)
{
    if (guideId == 10)
        return "wujiang_yuji";
    if (guideId == 8 || guideId == 11)
        return "wujiang_sunshangxiang";
    return "wujiang_sunjian";
}

// Sets up the bar when the window is enabled. If the bar, the player or the rules are missing, the
// filtering and its completion step are skipped, but the polling below can still load the dots.
void BaseZevUIManager::ZevDoEnable()
{
    ZevHttpWrapper* facade = Facade();
    if (bottomList && facade && facade->ZevPlayerInfo() && facade->ZevSysInfo())
    {
        // Captured by value below: the references keep these records alive for as long as the list
        // holds the predicate, and all buttons are judged against the same player, rules and
        // stage.
        const Ref<ZevPlayerInfo> player = facade->ZevPlayerInfo();
        const Ref<ZevSysInfo> rules = facade->ZevSysInfo();
        const int32_t stage = facade->CurrentLevelId();
        bottomList->ForeachEnable([player, rules, stage](GameObject& button)
                                  { return IsButtonUnlocked(button.name, *player, *rules, stage); },
                                  WhileAlive(*this,
                                             [this]
                                             {
                                                 // Runs as the list's completion step. WhileAlive
                                                 // guards the captured this, so nothing here touches
                                                 // a window that has been destroyed meanwhile.
                                                 LoadHint();
                                                 PlayFxOnce(mainFx.Get());
                                             }));
    }
    // An object inactive in the hierarchy gets no routine. The name must match the one
    // ZevDoDisable stops.
    if (gameObject().activeInHierarchy())
        StartRoutine("Refresh", Refresh(Handle<BaseZevUIManager>(*this)));
}

void BaseZevUIManager::ZevDoDisable()
{
    StopRoutine("Refresh");
}

void BaseZevUIManager::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    // May come before or after the play in ZevDoEnable's completion step; PlayFxOnce leaves an
    // effect that is already playing alone, so it is not restarted.
    PlayFxOnce(mainFx.Get());
}

// Takes a handle instead of using this, because the window can be destroyed while the coroutine is
// suspended. The loop tests the handle again after each wait and ends when it is empty.
Routine BaseZevUIManager::Refresh(Handle<BaseZevUIManager> self)
{
    while (self)
    {
        // Only these two checks wake the routine, but all six dots are then updated. The first
        // check is immediate and the next ones about a second apart: a hint arising after 2.4
        // seconds is seen at roughly 3. After one update the routine ends, so later changes wait
        // for another LoadHint or a new start.
        if (PVPHint() || LookForHint())
        {
            self->LoadHint();
            co_return;
        }
        co_await WaitSeconds(1.0f);
    }
}

// Recomputes each dot from its own check, so it also switches off dots whose reason has gone.
// Calling it again is harmless.
void BaseZevUIManager::LoadHint()
{
    LoadHintItem(zhaoXiangHint, &ZhaoXiangHint);
    LoadHintItem(pvpHint, &PVPHint);
    LoadHintItem(freeLookForHint, &LookForHint);
    LoadHintItem(huoDongHint, &HuoDongHint);
    LoadHintItem(jiangCeHint, &JiangCeHint);
    LoadHintItem(packageHint, &PackageHint);
}

void BaseZevUIManager::LoadHintItem(const Handle<GameObject>& hintObj, const std::function<bool()>& hintable)
{
    // A window without this dot skips the check altogether; a dot with an empty check is hidden.
    if (hintObj)
        hintObj->SetActive(hintable && hintable());
}

bool BaseZevUIManager::PVPHint()
{
    ZevHttpWrapper* facade = Facade();
    // Either kind of match lights the dot, and the second is asked about only when the first says
    // no. A missing facade is simply no hint.
    return facade && (ZevHasPVP(*facade) || ZevHasWangZhe(*facade));
}

bool BaseZevUIManager::ZhaoXiangHint()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return ZevHasZhaoXiang(*facade);
}

bool BaseZevUIManager::LookForHint()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return ZevHasLookFor(*facade);
}

bool BaseZevUIManager::HuoDongHint()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return ZevHasHuoDong(*facade);
}

bool BaseZevUIManager::JiangCeHint()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return ZevHasJiangCe(*facade);
}

bool BaseZevUIManager::PackageHint()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return ZevHasBox(*facade);
}

bool BaseZevUIManager::IsWindow(std::string_view windowName) const
{
    // Relies on a window's object bearing the same name that is used to open it.
    return gameObject().name == windowName;
}

void BaseZevUIManager::ChangeTo(const char* windowName, const Pars& pars, bool before3D)
{
    // Pressing the button of the window already open does nothing, so it is not reopened with new
    // parameters.
    if (IsWindow(windowName))
        return;
    ZevChangeWindow(Handle<GameObject>(gameObject()), Text(windowName), pars, before3D, nullptr);
}

void BaseZevUIManager::onCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void BaseZevUIManager::OnHomeZevClick(const Variant&)
{
    ZevReturnHome(Handle<GameObject>(gameObject()), nullptr);
}

void BaseZevUIManager::OnChuZhengZevClick(const Variant&)
{
    ChangeTo("ui_win_pve", Pars(), false);
}

void BaseZevUIManager::OnpvpLadderZevClick(const Variant&)
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!facade->ZevSysInfo())
        return;
    const ZevSysInfo& rules = *facade->ZevSysInfo();
    if (Refuse(rules.unlockPvpLadderLevel, rules.unlockPvpLadderLevelId, "leitaiUnlock", "leitaiUnlockLevelId"))
        return;
    ChangeTo("ui_win_pvp", Pars(), false);
}

void BaseZevUIManager::OnLieZhuanZevClick(const Variant&)
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!facade->ZevSysInfo())
        return;
    // This feature has no stage limit: the null key disables that check, and the 0 is never
    // compared.
    if (Refuse(facade->ZevSysInfo()->unlockLiezhuanLevel, 0, "liezhuanUnlock", nullptr))
        return;
    // During a guide hint the window receives one general's name as its only parameter; otherwise
    // it gets default parameters.
    ChangeTo("ui_win_liezhuan", GuideHinting() ? OneText("wujiang_yuji") : Pars(), true);
}

void BaseZevUIManager::OnDianJiangZevClick(const Variant&)
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!facade->ZevSysInfo())
        return;
    const ZevSysInfo& rules = *facade->ZevSysInfo();
    if (Refuse(rules.lookForLevel, rules.lookForLevelId, "lookForClick", "lookForClickLevelId"))
        return;
    ChangeTo("ui_win_lookfor", Pars::New(), true);
}

void BaseZevUIManager::OnWuJiangZevClick(const Variant&)
{
    Pars pars;
    // The guide's id is asked for only while it is hinting, so a guide that is current but
    // highlights nothing does not choose the general.
    if (GuideHinting())
        pars = OneText(GuideWuJiang(CityHooks::guideCurrentId()));
    ChangeTo("ui_win_wujiangdetail", pars, true);
}

void BaseZevUIManager::OnhuodongZevClick(const Variant&)
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!facade->ZevSysInfo())
        return;
    const ZevSysInfo& rules = *facade->ZevSysInfo();
    if (Refuse(rules.huodongLevel, rules.huodongLevelId, "huodongClick", "huodongClickLevelId"))
        return;
    ChangeTo("ui_win_hengsao", Pars(), true);
}

void BaseZevUIManager::OnZhaoXiangZevClick(const Variant&)
{
    ChangeTo("ui_win_summon", Pars(), true);
}

void BaseZevUIManager::OnHuntSoulZevClick(const Variant&)
{
    ChangeTo("ui_win_hunt", Pars(), true);
}

void BaseZevUIManager::OnPackageZevClick(const Variant&)
{
    ChangeTo("ui_win_package", Pars(), true);
}

void BaseZevUIManager::OnExclusiveForgeZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // The window changes only once the reply arrives, and not if this one has been destroyed by
    // then. The reply's content is not passed on.
    ZevSendExclusiveForgeReq(*facade, WhileAlive(*this, [this](const Ref<ExclusiveForgeResp>&)
                                                 { ChangeTo("ui_win_ExclusiveForge", Pars(), true); }));
}

void BaseZevUIManager::OnWiseSkillBtnZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevCheckWiseSkillResp(*facade, WhileAlive(*this,
                                              [this](const Ref<ZevInitWiseSkillResp>& resp)
                                              {
                                                  Pars pars = Pars::New();
                                                  // Unlike the forge click, the reply itself travels
                                                  // as the first and only parameter, so the window
                                                  // that opens must read it as the same type.
                                                  pars.Add(Variant::Shared(resp));
                                                  ChangeTo("ui_win_WiseSkill", pars, true);
                                              }));
}

// The bar and its dots may come from a template that carries the window, as the inventory's does.
ZEV_REGISTER_TYPE(BaseZevUIManager)
    .Base<UIManager>()
    .Property("bottomList", &BaseZevUIManager::bottomList)
    .Property("zhaoXiangHint", &BaseZevUIManager::zhaoXiangHint)
    .Property("pvpHint", &BaseZevUIManager::pvpHint)
    .Property("freeLookForHint", &BaseZevUIManager::freeLookForHint)
    .Property("huoDongHint", &BaseZevUIManager::huoDongHint)
    .Property("jiangCeHint", &BaseZevUIManager::jiangCeHint)
    .Property("packageHint", &BaseZevUIManager::packageHint)
    .Handler("onCloseBtnZevClick", &BaseZevUIManager::onCloseBtnZevClick)
    .Handler("OnHomeZevClick", &BaseZevUIManager::OnHomeZevClick)
    .Handler("OnChuZhengZevClick", &BaseZevUIManager::OnChuZhengZevClick)
    .Handler("OnLieZhuanZevClick", &BaseZevUIManager::OnLieZhuanZevClick)
    .Handler("OnpvpLadderZevClick", &BaseZevUIManager::OnpvpLadderZevClick)
    .Handler("OnDianJiangZevClick", &BaseZevUIManager::OnDianJiangZevClick)
    .Handler("OnWuJiangZevClick", &BaseZevUIManager::OnWuJiangZevClick)
    .Handler("OnhuodongZevClick", &BaseZevUIManager::OnhuodongZevClick)
    .Handler("OnZhaoXiangZevClick", &BaseZevUIManager::OnZhaoXiangZevClick)
    .Handler("OnHuntSoulZevClick", &BaseZevUIManager::OnHuntSoulZevClick)
    .Handler("OnPackageZevClick", &BaseZevUIManager::OnPackageZevClick)
    .Handler("OnExclusiveForgeZevClick", &BaseZevUIManager::OnExclusiveForgeZevClick)
    .Handler("OnWiseSkillBtnZevClick", &BaseZevUIManager::OnWiseSkillBtnZevClick);
} // namespace zev
