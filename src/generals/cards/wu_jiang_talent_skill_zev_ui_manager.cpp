/*
 * Runs the talent window from opening to level-up. ZevInitOther collects the widgets,
 * ZevDoInitShow takes the general and the opener's refresh, and LoadValue paints the talent. A
 * level-up click sends the request; a successful reply starts the success animation, repaints the
 * window from the same general record and calls the refresh. _oldFightVal holds the fight value
 * last shown to the player, and FightAdd displays the difference from it. The routines and
 * callbacks are tied to the window's life, since it may close while they are pending.
 */
#include "generals/cards/wu_jiang_talent_skill_zev_ui_manager.h"

#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/anim/my_tween.h"
#include "core/fail.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/res_table_container.h"
#include "generals/cards/page_widgets.h"
#include "generals/cards/skill_upgrade_rules.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/skeleton_replay.h"
#include "ui/items/zev_star_helper.h"
#include "ui/sound_hooks.h"
#include "ui/zev_loading.h"

namespace zev
{
namespace
{
using WuJiangTalentSkillWindow = WuJiangTalentSkillZevUIManager;
using namespace page_widgets;

// Reads one column of the skill table's row for that name. A missing table, an empty name and a
// null cell all give an empty string, so callers can put the result straight into a label.
std::string TalentSkillCell(const Text& name, const char* column)
{
    Ref<IResTable> table = ResTableContainer::GetTable(Text("skill"));
    if (!table || name.IsNullOrEmpty())
        return {};
    const Text cell = table->Get(name, Text(column));
    return cell.IsNull() ? std::string() : cell.str();
}
} // namespace

// Builds the text key from the level, so level 2 reads "wuJiangTS_framColor2". A text that does
// not parse is logged and still yields a usable colour, 0 for the white frame.
int32_t WuJiangTalentSkillWindow::FrameColour(int32_t level)
{
    const std::string key = "wuJiangTS_framColor" + std::to_string(level);
    bool parsed = false;
    const int32_t colour = TalentFrameColour(kit::Loc(key), &parsed);
    if (!parsed)
        LogWarning("talent window: " + key + " is not a frame colour; the white frame stands");
    return colour;
}

// Collects the widgets by position. The order of the two arrays must match the order in the
// window's containers: label 0 is the skill name and label 11 the fight gain. Inserting an entry
// in the middle shifts all those after it.
void WuJiangTalentSkillWindow::ZevInitOther()
{
    ShowShadow = true;
    ShowWindowAni = true;
    BackWindowAni = true;
    const GameObject& o = gameObject();
    Handle<ui::Label>* labels[] = {&_skillName,
                                   &_skillLevel,
                                   &_skillEffect,
                                   &_skillDesc,
                                   &_skillEffectDesc,
                                   &_levelUpConition,
                                   &_skillCurLevel,
                                   &_skillSilverCost,
                                   &_btnLabel,
                                   &_levelupSuccessFromLevel,
                                   &_levelupSuccessToLevel,
                                   &_fightAdd};
    for (std::size_t i = 0; i < std::size(labels); ++i)
        *labels[i] = LabelAt(o, i);
    Handle<ui::Sprite>* sprites[] = {
        &_skillIcon,           &_skillFrame, &_levelupSuccessFromIcon, &_levelupSuccessFromStar, &_levelupSuccessToIcon,
        &_levelupSuccessToStar};
    for (std::size_t i = 0; i < std::size(sprites); ++i)
        *sprites[i] = SpriteAt(o, i);
    _levelUpObj = ObjectAt(o, 0);
    _maxLevelObj = ObjectAt(o, 1);
    _levelUpSuccessObj = ObjectAt(o, 2);
    // The effect is optional: if object 3 is absent or has no SkeletonPlayer, the handle stays
    // empty and ShowSuccess plays no skeleton animation.
    if (GameObject* fxObject = ObjectAt(o, 3).Get())
        if (auto* player = fxObject->GetComponent<SkeletonPlayer>())
            _levelupSuccessFx = Handle<SkeletonPlayer>(*player);
    _fightAddPanel = ObjectAt(o, 4);
    // Both only show while their routines run.
    SetActive(_levelUpSuccessObj, false);
    SetActive(_fightAddPanel, false);
    if (OnClickWrapper* button = ClickAt(o, 0).Get())
        button->onClick = WhileAlive(*this, [this](Handle<GameObject> sender) { OnLevelUpZevClick(Variant(sender)); });
}

// Computes the general's fight value afresh on each call; without a general or a facade it is 0.
int32_t WuJiangTalentSkillWindow::FightNow() const
{
    const ZevHttpWrapper* facade = kit::Facade();
    return _wuJiang && facade ? _wuJiang->Fight(facade->WuJiangSource()) : 0;
}

// Parameters are read by position and each is optional: the general first, the opener's refresh
// second.
void WuJiangTalentSkillWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    if (pars && pars.Count() > 0)
        _wuJiang = pars[0].AsShared<ZevWuJiang>();
    if (pars && pars.Count() > 1)
        _onUpdate = ParAction(pars[1]);
    // The baseline has to be taken after the general is set, or it would be 0 and the first
    // level-up would show the whole fight value as its gain.
    _oldFightVal = FightNow();
    auto fill = WhileAliveThen(
        *this, [this] { LoadValue(); }, onFinished);
    // With a cache, filling the window is handed over as the callback of the asset request for
    // this window's group; without one it runs at once. Either way onFinished follows through the
    // same wrapper.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, ZevgroupName().str(), nullptr, fill, {});
    else
        fill();
}

void WuJiangTalentSkillWindow::ZevDoAfterEnable()
{
    // A click on the shadow behind the window closes it in the same way as the close button.
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
}

// Repaints everything that depends on the talent's current level. It is used for the first display
// and again after a level-up, so it reads only from the record and leaves the success and fight
// panels alone.
void WuJiangTalentSkillWindow::LoadValue()
{
    if (!_wuJiang || !_wuJiang->factionSkill)
        return;
    const FactionSkillInfo& talent = *_wuJiang->factionSkill;
    ZevAtlasHelper::ZevBindSkillSprite(_skillIcon.Get(), talent.factionSkillName, true);
    ZevStarHelper::ZevBindItemFrame(_skillFrame.Get(), FrameColour(talent.currentLevel), true);
    SetText(_skillName, TalentSkillCell(talent.factionSkillName, "title"));
    SetText(_skillEffect, TalentSkillCell(talent.factionSkillName, "effect"));
    // One level text serves two labels, so both change together.
    const std::string levelText = kit::LocFormat("equipupgrade_level", talent.currentLevel);
    SetText(_skillLevel, levelText);
    SetText(_skillCurLevel, levelText);
    SetText(_skillDesc, talent.allLevelDes.IsNull() ? std::string() : talent.allLevelDes.str());
    SetText(_skillEffectDesc, talent.effectDesc.IsNull() ? std::string() : talent.effectDesc.str());
    SetText(_levelUpConition, talent.lvuplimitDes.IsNull() ? std::string() : talent.lvuplimitDes.str());
    SetText(_skillSilverCost, std::to_string(talent.lvUpConsumeYinBi));
    // Exactly one of the two blocks is visible: the level-up block below the maximum, the other
    // one at it.
    SetActive(_levelUpObj, !talent.isMaxLevel);
    SetActive(_maxLevelObj, talent.isMaxLevel);
    // Level 0 means the talent is not yet activated, so the button takes its first text; from
    // level 1 on it takes the second.
    SetText(_btnLabel, kit::Loc(talent.currentLevel < 1 ? "wuJiangTS_btnLabel1" : "wuJiangTS_btnLabel2"));
}

// Fills the before and after halves of the success panel. The icon is the same on both sides;
// level number and frame differ. The caller must have checked the general and its talent, as they
// are dereferenced here directly.
void WuJiangTalentSkillWindow::BindSkillInfo(int32_t fromLevel, int32_t toLevel)
{
    const Text name = _wuJiang->factionSkill->factionSkillName;
    ZevAtlasHelper::ZevBindSkillSprite(_levelupSuccessFromIcon.Get(), name, true);
    ZevAtlasHelper::ZevBindSkillSprite(_levelupSuccessToIcon.Get(), name, true);
    SetText(_levelupSuccessFromLevel, std::to_string(fromLevel));
    SetText(_levelupSuccessToLevel, std::to_string(toLevel));
    ZevStarHelper::ZevBindItemFrame(_levelupSuccessFromStar.Get(), FrameColour(fromLevel), true);
    ZevStarHelper::ZevBindItemFrame(_levelupSuccessToStar.Get(), FrameColour(toLevel), true);
}

void WuJiangTalentSkillWindow::OnLevelUpZevClick(const Variant&)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!_wuJiang || !_wuJiang->factionSkill)
        return;
    // The level is copied before the request because the reply is written into this same record;
    // read in the callback, it would already be the new level.
    const int32_t oldLevel = _wuJiang->factionSkill->currentLevel;
    // Too little silver ends the click before a request is sent. Without a top bar this check is
    // skipped.
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance();
        top && !top->CheckSilver(_wuJiang->factionSkill->lvUpConsumeYinBi))
        return;
    ZevWuJiangTalentSkillLevelUp(
        *facade, _wuJiang->name,
        WhileAlive(*this,
                   [this, oldLevel](const Ref<WuJiangTalentLevelUpResp>& reply)
                   {
                       // The window's state is tested again because the reply arrives later than
                       // the click that checked it.
                       if (!reply || !_wuJiang || !_wuJiang->factionSkill)
                           return;
                       // A refusal shows the text whose key ends in the status, for example status
                       // 3 gives "wuJiangTS_LvUpStatus3", and leaves window and opener as they
                       // were.
                       if (reply->status != 0)
                       {
                           kit::Toast(("wuJiangTS_LvUpStatus" + std::to_string(reply->status)));
                           return;
                       }
                       // By now the shared record carries the new level, so the panel shows the
                       // change as 0 to 1, for example. Only that first step counts as an
                       // activation and gets its own toast.
                       const int32_t newLevel = _wuJiang->factionSkill->currentLevel;
                       if (oldLevel == 0 && newLevel == 1)
                           kit::Toast("wuJiangTS_activeSuccess");
                       BindSkillInfo(oldLevel, newLevel);
                       StartRoutine("ShowSuccess", ShowSuccess(Handle<WuJiangTalentSkillWindow>(*this)));
                       // An unchanged fight value starts no routine, so the player never sees a
                       // gain of +0 from here.
                       if (FightNow() != _oldFightVal)
                           StartRoutine("FightAdd", FightAdd(Handle<WuJiangTalentSkillWindow>(*this)));
                       LoadValue();
                       if (_onUpdate)
                           _onUpdate();
                   }),
        nullptr);
}

void WuJiangTalentSkillWindow::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// Static and given a handle instead of using this: the window can be destroyed during any wait, so
// the handle is tested again after each one.
Routine WuJiangTalentSkillWindow::ShowSuccess(Handle<WuJiangTalentSkillWindow> self)
{
    if (!self)
        co_return;
    SoundHooks::playUISound(Text("music_succeed"));
    SetActive(self->_levelUpSuccessObj, true);
    if (SkeletonPlayer* fx = self->_levelupSuccessFx.Get())
        SkeletonReplay::For(*fx).playAnimation(false);
    float t0 = Time::realTime();
    // The factor 2 maps the half second onto the easing's range from 0 to 1: after 0.25 s the
    // progress is 0.5.
    while (self && Time::realTime() - t0 < 0.5f)
    {
        const float s = LocalUtils::Animations::MyTween::EaseOutBack(0.1f, 1.2f, 2 * (Time::realTime() - t0));
        if (GameObject* shown = self->_levelUpSuccessObj.Get())
            shown->transform().SetLocalScale(Vector3{s, s, s});
        co_await NextFrame();
    }
    if (!self)
        co_return;
    // The last frame of the loop falls short of the end of the easing, so the final scale is set
    // exactly before the panel is held for one more second.
    if (GameObject* shown = self->_levelUpSuccessObj.Get())
        shown->transform().SetLocalScale(Vector3{1.2f, 1.2f, 1.2f});
    t0 = Time::realTime();
    while (self && Time::realTime() - t0 < 1.0f)
        co_await NextFrame();
    if (self)
        SetActive(self->_levelUpSuccessObj, false);
}

// Shows the change in fight value for one second while the panel rises from height 0 to 80. It
// takes a handle for the same reason as ShowSuccess.
Routine WuJiangTalentSkillWindow::FightAdd(Handle<WuJiangTalentSkillWindow> self)
{
    if (!self)
        co_return;
    const int32_t now = self->FightNow();
    // The subtraction is done in 64 bits so that two distant int32 values cannot overflow. From
    // 1150 to 1200 the label reads "+50"; a loss brings its own minus sign from to_string.
    const int64_t d = static_cast<int64_t>(now) - self->_oldFightVal;
    SetActive(self->_fightAddPanel, true);
    SetText(self->_fightAdd, (d >= 0 ? "+" : "") + std::to_string(d));
    const float t0 = Time::realTime();
    while (self && Time::realTime() - t0 < 1.0f)
    {
        if (GameObject* panel = self->_fightAddPanel.Get())
            panel->transform().SetLocalPosition(
                Vector3{0, LocalUtils::Animations::MyTween::EaseOutBack(0, 80, Time::realTime() - t0), 0});
        co_await NextFrame();
    }
    if (!self)
        co_return;
    // The baseline moves only when the display ends, and to the value at that moment, so the next
    // level-up is measured from there.
    self->_oldFightVal = self->FightNow();
    SetActive(self->_fightAddPanel, false);
}

// Registers the two click methods under string names; renaming a method does not change the name
// it is found by.
ZEV_REGISTER_TYPE(WuJiangTalentSkillZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &WuJiangTalentSkillZevUIManager::OnCloseBtnZevClick)
    .Handler("OnLevelUpZevClick", &WuJiangTalentSkillZevUIManager::OnLevelUpZevClick);
} // namespace zev
