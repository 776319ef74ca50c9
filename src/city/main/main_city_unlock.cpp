/*
 * Decides which main city buttons a player has unlocked, runs the bars through those rules and
 * holds a load collider up while they settle. ZevDoUnlock takes a snapshot of player, rules and
 * stage, raises the block and goes on to RunMainBars, at once or after the bottom bar has slid in.
 * A bar reports by setting its enable flag; DoWhenUnlock waits for five such flags or a time limit
 * and then calls ReleaseBlock. The collapsed state of the bottom bar is static and outlives a
 * window. Separate parts preview the next unlock and turn the collapse button.
 */
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/main/main_zev_ui_manager.h"
#include "core/fail.h"
#include "core/format.h"
#include "core/settings.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/loading_hooks.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/sys_info.h"
#include "resources/atlas_manager.h"
#include "resources/zev_atlas_helper.h"
#include "ui/controls/button_list.h"
#include "ui/effects/ui3d_fx.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace zev
{
namespace
{
using kit::Facade;

// The three publisher switches the rules read.
struct Switches
{
    bool hideChannel = false;
    bool hideActivity = false;
    bool platformSubmit = false;
};

Switches Publisher()
{
    const GenSDKHelper* sdk = GenSDKHelper::instance();
    if (!sdk)
        return {};
    return {sdk->HideChannel, sdk->HideActivity(), sdk->IsPlatformSubmit()};
}

// A button's rule as a row: the level field, the stage field (null: the level alone counts) and the extra
// condition on top.
using Rule = int32_t ZevSysInfo::*;
struct LevelRule
{
    std::string_view name;
    // Must point at a field: Meets reads it unchecked, whereas stage may be null.
    Rule level;
    Rule stage;
};

// Both bounds are inclusive. With a level rule of 10 and a stage rule of 5, level 10 at stage 5
// passes and level 30 at stage 4 does not; a null stage skips the second check. A missing player
// or missing rules keep the button locked.
bool Meets(const ZevPlayerInfo* info, const ZevSysInfo* rules, int32_t levelId, Rule level, Rule stage)
{
    if (!info || !rules)
        return false;
    return info->Level >= rules->*level && (!stage || levelId >= rules->*stage);
}

// The result points into the array passed in, so that array must outlive it. Null means that no
// rule exists, which ZevbottomEnableFunc treats as unlocked.
template <std::size_t N> const LevelRule* Find(const std::array<LevelRule, N>& rules, std::string_view name)
{
    for (const LevelRule& rule : rules)
        if (rule.name == name)
            return &rule;
    return nullptr;
}

// The size must equal the number of rows. Too large a size would compile and leave rows with an
// empty name and a null level pointer, which a button without a name would match.
constexpr std::array<LevelRule, 8> BottomRules{{
    {"Chuzheng", &ZevSysInfo::pveLevel, &ZevSysInfo::pveLevelId},
    {"Package", &ZevSysInfo::otherLevel, &ZevSysInfo::otherLevelId},
    {"WiseSkillBtn", &ZevSysInfo::unlockWiseskillLevel, &ZevSysInfo::unlockWiseskillLevelId},
    {"legion", &ZevSysInfo::unlockJTLevel, &ZevSysInfo::unlockJTLevelId},
    {"DianJiang", &ZevSysInfo::lookForLevel, &ZevSysInfo::lookForLevelId},
    {"WuJiang", &ZevSysInfo::wujiangDetailLevel, &ZevSysInfo::wujiangDetailLevelId},
    {"HuntSoul", &ZevSysInfo::unlockHorseLevel, &ZevSysInfo::unlockHorseLevelId},
    {"BaGua", &ZevSysInfo::unlockBaGuaLevel, &ZevSysInfo::unlockBaGuaLevelId},
}};

bool FreePowerRuns()
{
    return mainZevUIManager::ZevFreePowerHint();
}

bool MonthCardGift()
{
    const ZevHttpWrapper* facade = Facade();
    // The conditional makes a temporary, since nullptr is its other branch; binding it to a const
    // reference keeps it alive to the end of the function. The two gift checks below rely on the
    // same.
    const auto& card = facade ? facade->State().payCache->ZevGetMonthCard() : nullptr;
    return card && card->monthCardGiftStatus != 0;
}

bool DailyPayGift()
{
    const ZevHttpWrapper* facade = Facade();
    const auto& gift = facade ? facade->State().payCache->dailyPayGiftResp : nullptr;
    return gift && gift->timesup;
}

bool SpendGoldGift()
{
    const ZevHttpWrapper* facade = Facade();
    const auto& gift = facade ? facade->State().payCache->spendgoldGiftResp : nullptr;
    return gift && gift->timesup;
}

// std::stoi throws on text without a number and on overflow, and both end in the fallback. It
// stops at the first character that does not fit, so 12a reads as 12.
int32_t ParseInt(const Text& text, int32_t fallback)
{
    if (text.IsNullOrEmpty())
        return fallback;
    try
    {
        return std::stoi(text.str());
    }
    catch (...)
    {
        return fallback;
    }
}
} // namespace

bool mainZevUIManager::ZevFreePowerHint()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return facade->PlayerFields().freePowerInit && facade->PlayerFields().freePowerInit->timesup;
}

// Bar rules.

bool mainZevUIManager::ZevbottomEnableFunc(GameObject& button) const
{
    // A name without a row is shown, so a new button stays visible until it gets a rule. The bar
    // rules judge level and stage by the snapshot ZevDoUnlock stored, not by live data.
    const LevelRule* rule = Find(BottomRules, button.name);
    return !rule || Meets(info.get(), sysInfo.get(), levelId, rule->level, rule->stage);
}

bool mainZevUIManager::ZevSecondBottomEnableFunc(GameObject& button) const
{
    const std::string_view name = button.name;
    const ZevPlayerInfo* p = info.get();
    const ZevSysInfo* r = sysInfo.get();
    if (name == "pvpLadder")
        return Meets(p, r, levelId, &ZevSysInfo::unlockPvpLadderLevel, &ZevSysInfo::unlockPvpLadderLevelId) &&
               !Publisher().hideChannel;
    if (name == "HuoDong")
        return Meets(p, r, levelId, &ZevSysInfo::huodongLevel, &ZevSysInfo::huodongLevelId);
    if (name == "ZhuLu")
        return Meets(p, r, levelId, &ZevSysInfo::unlockconquerLevel, &ZevSysInfo::unlockconquerLevelId);
    if (name == "LuaTherionBtn")
        return Meets(p, r, levelId, &ZevSysInfo::unlockTherionBossLevel, nullptr);
    if (name == "CountryWarBtn")
        return Meets(p, r, levelId, &ZevSysInfo::unlockCountryWarLevel, nullptr);
    return true;
}

bool mainZevUIManager::ZevrightEnableFunc(GameObject& button) const
{
    const std::string_view name = button.name;
    const ZevPlayerInfo* p = info.get();
    const ZevSysInfo* r = sysInfo.get();
    if (name == "ZhaoXiang")
        return Meets(p, r, levelId, &ZevSysInfo::zhaoxiangLevel, &ZevSysInfo::zhaoxiangLevelId);
    if (name == "login")
        return Meets(p, r, levelId, &ZevSysInfo::otherLevel, nullptr) && !Publisher().hideChannel;
    if (name == "DailyTask")
        return Meets(p, r, levelId, &ZevSysInfo::dailyTaskLevel, &ZevSysInfo::dailyTaskLevelId);
    if (name == "Tavern")
        return Meets(p, r, levelId, &ZevSysInfo::unlockSwornLevel, &ZevSysInfo::unlockSwornLevelId);
    return true;
}

bool mainZevUIManager::ZevtopRightEnableFunc(GameObject& button) const
{
    // Runs before the name is checked, so testing a button also starts or stops its effect, even
    // if the button ends up hidden.
    PlayBtnFx(button);
    const std::string_view name = button.name;
    const ZevHttpWrapper* facade = Facade();
    const Switches sw = Publisher();
    const bool eventTail = !sw.hideActivity && !sw.hideChannel;
    const auto week = [facade](bool (ZevHttpWrapper::*test)() const) { return facade && (facade->*test)(); };
    if (name == "Jiangli")
        return Meets(info.get(), sysInfo.get(), levelId, &ZevSysInfo::unlockJiangliLevel,
                     &ZevSysInfo::unlockJiangliLevelId) &&
               !sw.hideActivity;
    if (name == "MonthCardGift")
        return MonthCardGift();
    if (name == "LimitWuJiang")
        return week(&ZevHttpWrapper::ZevShowLimitWuJiangActivity) && eventTail;
    if (name == "Roulette")
        return week(&ZevHttpWrapper::ZevShowRouletteActivity) && eventTail;
    if (name == "JuBaoPen")
        return week(&ZevHttpWrapper::ZevShowJuBaoPenActivity) && eventTail;
    if (name == "BigMillionaire")
        return week(&ZevHttpWrapper::ZevShowDiceActivity) && eventTail;
    if (name == "dailypayBtn")
        return DailyPayGift() && !sw.hideActivity;
    if (name == "dailyconsumeBtn")
        return SpendGoldGift() && !sw.hideActivity;
    if (name == "Snowman")
        return week(&ZevHttpWrapper::ZevShowSnowman);
    if (name == "Activitypve")
        return week(&ZevHttpWrapper::ShowActivityPveActivity);
    if (name == "DayPayLittle")
        return !sw.platformSubmit;
    if (name == "CaoChuanJieJian")
        return week(&ZevHttpWrapper::ZevShowCaoChuanJieJian) && !sw.platformSubmit;
    if (name == "DaYanSanJun")
        return week(&ZevHttpWrapper::ZevShowDaYanSanJun) && !sw.platformSubmit;
    return true;
}

bool mainZevUIManager::ZevbottomLeftEnableFunc(GameObject& button) const
{
    const std::string_view name = button.name;
    const ZevPlayerInfo* p = info.get();
    const ZevSysInfo* r = sysInfo.get();
    const Switches sw = Publisher();
    // RunMainBars repeats this same test for freePowerObj, so the two have to change together.
    if (name == "FreePower")
        return Meets(p, r, levelId, &ZevSysInfo::otherLevel, &ZevSysInfo::otherLevelId) && FreePowerRuns();
    if (name == "friend")
        return Meets(p, r, levelId, &ZevSysInfo::unlockFriendLevel, nullptr) && !sw.hideActivity && !sw.hideChannel;
    if (name == "liaotian")
        return Meets(p, r, levelId, &ZevSysInfo::unlockChat, nullptr) && !sw.hideChannel;
    if (name == "FBCommunity")
        return false;
    if (name == "Rank")
        return Meets(p, r, levelId, &ZevSysInfo::unlockRankLevel, &ZevSysInfo::unlockRankLevelId) && !sw.hideChannel;
    return true;
}

bool mainZevUIManager::ShowHint(const Variant&) const
{
    // The flags are cleared at the start of a pass, so this is false until the five bars have
    // reported, and also while the bottom bar is collapsed.
    return bottomEnable && secondBottomEnable && rightEnable && topRightEnable && bottomLeftEnable &&
           !statics().shrinked;
}

// The unlock pass.

void mainZevUIManager::ZevDoUnlock()
{
    // Cleared before a bar starts, because a missing bar sets its flag at once; a later reset
    // would wipe that out and leave DoWhenUnlock waiting for its time limit.
    bottomLeftEnable = topRightBelowEnable = bottomEnable = secondBottomEnable = rightEnable = topRightEnable = false;
    ZevHttpWrapper* facade = Facade();
    info = facade ? facade->ZevPlayerInfo() : nullptr;
    sysInfo = facade ? facade->ZevSysInfo() : nullptr;
    levelId = facade ? facade->CurrentLevelId() : 0;
    freePowerType =
        facade && facade->PlayerFields().freePowerInit ? facade->PlayerFields().freePowerInit->freePowerType : 0;
    if (freePowerType == 1 || freePowerType == 2)
    {
        if (ui::Sprite* logo = freePowerLogo.Get())
            ZevAtlasHelper::ZevBindSprite(logo, Text(logo->atlas),
                                          Text(freePowerType == 2 ? "ui_main_shiqin" : "ui_main_chigua"), true);
        if (ui::Label* label = freePowerLabel.Get())
            label->SetText(kit::Loc(freePowerType == 2 ? "freepower_shiqin" : "freepower_chigua"));
    }
    // Set before the routine starts, since ReleaseBlock does nothing while it is false and the
    // load collider would then stay up.
    blockRunning = true;
    StartRoutine("DoWhenUnlock", DoWhenUnlock(Handle<mainZevUIManager>(*this)));
    // A button of a closed window unlocks nothing.
    const auto rule = [this](bool (mainZevUIManager::*test)(GameObject&) const)
    { return WhileAlive(*this, [this, test](GameObject& button) { return (this->*test)(button); }); };
    // A bar missing from the template counts as done, otherwise the pass could end just by its
    // time limit.
    if (ButtonList* bar = secondBottomList.Get())
        bar->ForeachEnable(rule(&mainZevUIManager::ZevSecondBottomEnableFunc),
                           WhileAlive(*this, [this] { secondBottomEnable = true; }));
    else
        secondBottomEnable = true;
    if (ButtonList* bar = conditionGiftList.Get())
        bar->ForeachEnable(rule(&mainZevUIManager::ZevConditionGiftEnableFunc), nullptr);
    RestartGiftTimers();
    ZevLoadWiseskillHintItem();
    ButtonList* bottom = bottomList.Get();
    // A newly unlocked bottom button forces the bar open first, even if the player had collapsed
    // it, and the bars in RunMainBars wait for that slide. With nothing new the collapsed state is
    // kept.
    if (bottom && bottom->hasNewUnlock(rule(&mainZevUIManager::ZevbottomEnableFunc)))
        bottom->DirectSlideIn(WhileAliveOr(
            *this,
            [this]
            {
                // The flag is static, so it is cleared on both paths: here with the window alive,
                // and in the fallback when it has gone, because the next window reads it too.
                statics().shrinked = false;
                RunMainBars();
            },
            [] { statics().shrinked = false; }));
    else
        RunMainBars();
}

void mainZevUIManager::RunMainBars()
{
    // A button of a closed window unlocks nothing.
    const auto rule = [this](bool (mainZevUIManager::*test)(GameObject&) const)
    { return WhileAlive(*this, [this, test](GameObject& button) { return (this->*test)(button); }); };
    // A bar that is not on the template reports at once: nothing of it can unlock.
    const auto run = [](ButtonList* bar, const ButtonList::ValidCheck& check, const ButtonList::Action& done)
    {
        if (bar)
            bar->ForeachEnable(check, done);
        else
            done();
    };
    run(bottomList.Get(), rule(&mainZevUIManager::ZevbottomEnableFunc),
        WhileAlive(*this,
                   [this]
                   {
                       // If the bar was collapsed, it is moved out again once the rules have run.
                       // After the slide-in for a new unlock the flag is already false and the bar
                       // stays.
                       if (statics().shrinked && bottomList)
                           bottomList->DirectSlideOut(nullptr);
                       bottomEnable = true;
                   }));
    run(rightList.Get(), rule(&mainZevUIManager::ZevrightEnableFunc),
        WhileAlive(*this,
                   [this]
                   {
                       rightEnable = true;
                       if (rightList)
                           for (UI3DFX* fx : rightList->gameObject().GetComponentsInChildren<UI3DFX>())
                               if (!fx->IsPlaying())
                                   fx->Play();
                   }));
    run(topRightList.Get(), rule(&mainZevUIManager::ZevtopRightEnableFunc),
        WhileAlive(*this,
                   [this]
                   {
                       topRightEnable = true;
                       // BindCreateRoleGift draws nothing while its button is hidden, so it is
                       // called after this bar has reported and not at the start of the pass.
                       BindCreateRoleGift();
                       const ZevHttpWrapper* facade = Facade();
                       if (activityPveTitle && facade && !facade->PlayerFields().activityPveTitle.IsNull())
                           activityPveTitle->SetText(facade->PlayerFields().activityPveTitle.str());
                   }));
    run(bottomLeftList.Get(), rule(&mainZevUIManager::ZevbottomLeftEnableFunc),
        WhileAlive(*this,
                   [this]
                   {
                       bottomLeftEnable = true;
                       if (!bottomLeftList)
                           return;
                       // The first effect named mailfx or freepowerfx is still started, then the
                       // walk ends, so the order of the children decides which effects are left
                       // untouched.
                       for (UI3DFX* fx : bottomLeftList->gameObject().GetComponentsInChildren<UI3DFX>())
                       {
                           if (!fx->IsPlaying())
                               fx->Play();
                           const std::string& name = fx->gameObject().name;
                           if (name == "mailfx" || name == "freepowerfx")
                               break;
                       }
                   }));
    if (freePowerObj)
        freePowerObj->SetActive(
            Meets(info.get(), sysInfo.get(), levelId, &ZevSysInfo::otherLevel, &ZevSysInfo::otherLevelId) &&
            FreePowerRuns());
}

// The block has a bound: a bar that never reports (its object went away mid-slide) must not lock every window.
Routine mainZevUIManager::DoWhenUnlock(Handle<mainZevUIManager> self)
{
    LoadingHooks::showLoadCollider();
    const float started = Time::realTime();
    float slide = 0;
    // The slowest bar sets the limit: bars of 0.5 + 0.25 s and 0.25 + 0.25 s with a grace of 5 s
    // give 0.75 + 5 = 5.75 s. A missing bar adds nothing.
    if (const mainZevUIManager* window = self.Get())
        for (const Handle<ButtonList>& bar : {window->bottomList, window->secondBottomList, window->rightList,
                                              window->topRightList, window->bottomLeftList})
            if (bar)
                slide = std::max(slide, bar->slideTime + bar->fadeInSec);
    const float bound = slide + UnlockBlockGrace();
    for (;;)
    {
        mainZevUIManager* window = self.Get();
        if (!window)
            co_return;
        if (window->bottomEnable && window->rightEnable && window->bottomLeftEnable && window->topRightEnable &&
            window->secondBottomEnable)
            break;
        // The flags are tested before the time, so a pass that has just finished is not reported
        // as late. Past the limit the block is released as usual, with the late bars named in the
        // log.
        if (Time::realTime() - started > bound)
        {
            std::string missing;
            const std::array<std::pair<const char*, bool>, 5> flags{{{"bottom", window->bottomEnable},
                                                                     {"right", window->rightEnable},
                                                                     {"bottomLeft", window->bottomLeftEnable},
                                                                     {"topRight", window->topRightEnable},
                                                                     {"secondBottom", window->secondBottomEnable}}};
            for (const auto& [name, done] : flags)
                if (!done)
                    missing += std::string(missing.empty() ? "" : ", ") + name;
            LogWarning("main city: the unlock pass gave up waiting for the bars " + missing);
            break;
        }
        co_await NextFrame();
    }
    if (mainZevUIManager* window = self.Get())
        window->ReleaseBlock();
}

void mainZevUIManager::ReleaseBlock()
{
    if (!blockRunning)
        return;
    blockRunning = false;
    StopRoutine("DoWhenUnlock");
    LoadingHooks::hideLoadCollider();
}

float mainZevUIManager::UnlockBlockGrace()
{
    // Zero, a negative value and NaN fail the comparison and give 5 s, so the wait keeps a grace
    // period.
    const double grace = Settings::GetDouble("mainUnlockBlockGrace", 5.0);
    return grace > 0 ? static_cast<float>(grace) : 5.0f;
}

// Button effects.

void mainZevUIManager::PlayBtnFx(GameObject& button)
{
    UI3DFX* fx = button.GetComponentInChildren<UI3DFX>(true);
    if (!fx)
        return;
    // The effect is looked up by the button's name, so renaming a button can change its effect. An
    // empty entry stops whatever plays, and an effect that is already running is left alone on
    // later passes.
    const Text fxName = ResTableFullNameWrapper::GetItem(Text("mainWinBtnInfo"), Text(button.name), Text("fxName"));
    if (fxName.IsNullOrEmpty())
    {
        fx->Stop();
        return;
    }
    if (!fx->IsPlaying())
        fx->Play(fxName.str());
}

void mainZevUIManager::ZevShowFx(bool show, UI3DFX* fx)
{
    if (!fx)
        return;
    if (!show)
        fx->Stop();
    else if (!fx->IsPlaying())
        fx->Play();
}

// The next-unlock preview.

void mainZevUIManager::ZevBindUnlock(const Ref<ZevPlayerInfo>&)
{
    const ZevHttpWrapper* facade = Facade();
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("playerCourse"));
    if (!facade || !facade->ZevPlayerInfo() || !table)
    {
        if (nextUnlock)
            nextUnlock->SetActive(false);
        return;
    }
    const List<Text> stages = table->GetCol(Text("levelId"));
    const List<Text> levels = table->GetCol(Text("level"));
    const int32_t playerLevel = facade->ZevPlayerInfo()->Level;
    const int32_t stage = facade->CurrentLevelId();
    int32_t rowLevel = 0;
    bool found = false;
    for (int32_t i = 0; i < static_cast<int32_t>(levels.Count()); ++i)
    {
        const int32_t lv = ParseInt(levels[i], 0);
        // The stage column may be shorter than the level column; a missing or unreadable stage
        // counts as 0.
        const int32_t need = i < static_cast<int32_t>(stages.Count()) ? ParseInt(stages[i], 0) : 0;
        // The first row the player does not yet meet wins, so row order matters. At level 12 and
        // stage 5, rows with level 10, stage 3 and level 12, stage 8 give the second, since 5 < 8.
        if (playerLevel < lv || stage < need)
        {
            rowLevel = lv;
            found = true;
            break;
        }
    }
    if (!found || rowLevel < 0)
    {
        if (nextUnlock)
            nextUnlock->SetActive(false);
        return;
    }
    if (nextUnlock)
        nextUnlock->SetActive(true);
    // The row is fetched with its level as the key, not by its index. Cell 0 holds the stage
    // needed, 1 the text put into the title, 2 the atlas and 3 the sprite; a short row yields
    // empty text for the rest.
    const List<Text> cells = table->GetRowAll(Text(std::to_string(rowLevel)));
    const auto cell = [&cells](int32_t i) { return i < static_cast<int32_t>(cells.Count()) ? cells[i] : Text(""); };
    if (ui::Sprite* icon = nextUnlockIcon.Get())
    {
        // The atlas may arrive after the window has closed, so the callback keeps a handle and
        // resolves the sprite again; both names are captured by value because the locals are gone
        // by then.
        Handle<ui::Sprite> target(*icon);
        const Text atlas = cell(2);
        const Text sprite = cell(3);
        if (AtlasManager* atlases = AtlasManager::instance())
            atlases->LoadAtlas(atlas,
                               [target, atlas, sprite](auto)
                               {
                                   if (ui::Sprite* s = target.Get())
                                       ZevAtlasHelper::ZevBindSprite(s, atlas, sprite, true);
                               });
    }
    ui::Label* label = nextUnlockLabel.Get();
    if (!label)
        return;
    const Text need = cell(0);
    // Without a stage to reach, the title names just the level. The text with chapter and stage
    // title below takes more room and gets the smaller font.
    if (need.IsNullOrEmpty() || need == "0")
    {
        label->SetText(Format(kit::Loc("nextUnlockTitle"), {FormatArg(rowLevel), FormatArg(cell(1))}));
        label->SetFontSize(20);
        return;
    }
    // Stages are numbered from 0 with ten to a chapter, while the text counts from 1: 23 gives
    // chapter 23 / 10 + 1 = 3 and stage 23 % 10 + 1 = 4. Unreadable text becomes 0, which reads as
    // chapter 1, stage 1.
    const int32_t c = ParseInt(need, 0);
    const int32_t chapter = c / 10 + 1;
    const int32_t inChapter = c % 10 + 1;
    const Text key = ZevPVEHelper::GetXiaoGuanKey(chapter, inChapter);
    const Text title = ResTableFullNameWrapper::GetItem(Text("pve_xiaoguan"), key, Text("title"));
    label->SetText(Format(kit::Loc("nextUnlockTitle1"),
                          {FormatArg(chapter), FormatArg(inChapter), FormatArg(title), FormatArg(cell(1))}));
    label->SetFontSize(18);
}

// Collapsing the bottom bar.

void mainZevUIManager::OnShrinkZevClick(const Variant&)
{
    ButtonList* bar = bottomList.Get();
    // Read before the slide starts: the rotation needs the old state, and the callbacks change the
    // flag when the slide reports. They capture nothing, so they stay valid even if the window
    // closes meanwhile.
    const bool wasShrinked = statics().shrinked;
    StartRoutine("ShrinkRotate", ShrinkRotate(Handle<mainZevUIManager>(*this), wasShrinked));
    if (!bar)
        return;
    if (wasShrinked)
        bar->SlideIn([] { statics().shrinked = false; });
    else
        bar->SlideOut([] { statics().shrinked = true; });
}

Routine mainZevUIManager::ShrinkRotate(Handle<mainZevUIManager> self, bool wasShrinked)
{
    const mainZevUIManager* window = self.Get();
    if (!window || !window->shrinkObj)
        co_return;
    // Takes the bar's slide time so that button and bar move together, or half a second without a
    // bar. A duration of 0 skips the loop and with it the division.
    const float duration = window->bottomList ? window->bottomList->slideTime : 0.5f;
    const float from = wasShrinked ? 0.0f : 90.0f;
    const float to = wasShrinked ? 90.0f : 0.0f;
    const float started = Time::realTime();
    Handle<GameObject> target = window->shrinkObj;
    while (Time::realTime() - started < duration)
    {
        if (!target)
            co_return;
        // Turning from 90 to 0 in 0.5 s, at 0.125 s t is 0.25 and the angle is 90 - 22.5 = 67.5.
        const float t = std::clamp((Time::realTime() - started) / duration, 0.0f, 1.0f);
        target->transform().SetLocalEulerAngles({0, 0, from + (to - from) * t});
        co_await NextFrame();
    }
    // The last frame inside the loop falls before the full duration, so the end angle is set here
    // exactly.
    if (target)
        target->transform().SetLocalEulerAngles({0, 0, to});
}
} // namespace zev
