/*
 * Runs the strategist window's selection, its activation request and the rising fight label.
 * ZevInitOther collects the widgets; ZevDoInitShow then waits for the cell templates, takes the
 * lists from the cached reply, sorts the skills and selects the first. Later clicks and activation
 * replies go through SetCurrentWiseSkill, which pairs a record with its passive info and rebinds
 * the selected panel. The lists belong to the facade's cache, so changes made here show there too.
 * oldFight has to be read before a request goes out, because ZevShowFightAdd works out the gain
 * from it.
 */
#include "generals/recruit/wise_skill_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/generals/wise_skill_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/anim/my_tween.h"
#include "core/fail.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "gamedata/tables/general_tables.h"
#include "generals/cards/page_widgets.h"
#include "generals/recruit/wise_skill_intensify_success_panel.h"
#include "generals/recruit/wise_skill_list.h"
#include "generals/recruit/wise_skill_parts.h"
#include "generals/recruit/zev_selected_wise_skill_panel.h"
#include "generals/recruit/zev_wise_skill_intesify_item.h"
#include "generals/recruit/zev_wise_skill_item.h"
#include "generals/recruit/zev_wiseskill_active_success_panel.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/wise_skills.h"
#include "resources/object_cache.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <algorithm>
#include <string>

namespace zev
{

int32_t WiseSkillRankID(const ZevWiseSkillData& data)
{
    return ZevWiseSkillTbl::getRank(data.skillId);
}

namespace
{
using kit::Facade;

using page_widgets::Attach;

Handle<SkeletonPlayer> SkeletonAt(GameObject& root, std::string_view path)
{
    return wiseparts::Child<SkeletonPlayer>(root, path);
}
} // namespace

void WiseSkillZevUIManager::ZevInitOther()
{
    resetTopWindow = true;
    GameObject& root = gameObject();
    if (auto* objects = root.GetComponent<ObjectListContainer>())
    {
        const auto& pars = objects->pars;
        _wiseSkillList = Attach<WiseSkillList>(At(pars, 0));
        // A cell click comes back through this callback, which makes the clicked record the
        // current one.
        if (WiseSkillList* list = _wiseSkillList.Get())
            list->SetOnDetailZevClick(Weak(*this, &WiseSkillZevUIManager::OnWiseSkillItemZevClick));
        _selectedWiseSkillPanel = Attach<ZevSelectedWiseSkillPanel>(At(pars, 1));
        _intensifyWindow = At(pars, 2);
        _intemsifyItemsParent = At(pars, 3);
        _activeSuccessPanel = At(pars, 4);
        _advanceSuccessPanel = At(pars, 5);
        _intensifySuccessPanel = Attach<WiseSkillIntensifySuccessPanel>(At(pars, 6));
        fightAddPanel = At(pars, 7);
    }
    if (auto* labels = root.GetComponent<UILabelContainer>())
        fightAdd = At(labels->labels, 0);
    // The paths start at the window's root and must follow the template's hierarchy. If a child or
    // its component is not found, the handle stays empty and PlayOnce does nothing.
    activeSkeleton = SkeletonAt(root, "Window/ActiveSuccessPanel/Window/content/Activelog/Activelog");
    upgradeSkeleton = SkeletonAt(root, "Window/AdvanceSuccessPanel/Window/Upgradelog/Upgradelog");
    intensifySkeleton = SkeletonAt(root, "Window/IntensifySuccessPanel/success/content/LevelUp/Uplog");
    // Hidden here whatever state the template was saved in.
    SetActive(_intensifyWindow, false);
}

// The whole set-up sits in ready, because the list and the intensify cells need their templates
// loaded first. With no object cache, ready runs at once, so onFinished is still called.
void WiseSkillZevUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    // The cache may call this later, so the captured this is wrapped in WhileAlive.
    auto ready =
        WhileAlive(*this,
                   [this, onFinished]
                   {
                       const ZevHttpWrapper* facade = Facade();
                       const Ref<ZevInitWiseSkillResp> resp = facade ? ZevCheckWiseSkillResp(*facade) : nullptr;
                       // The cache's own lists: sorting and the reply copies act on the cache.
                       _wiseSkillPassiveInfo = resp ? resp->wiseSkillPassDatas : List<Ref<WiseSkillPassiveInfo>>::New();
                       this->_wiseSkillDatas = resp ? resp->wiseSkillDatas : List<Ref<ZevWiseSkillData>>::New();
                       // Sorting comes before the selection, so index 0 below is the lowest rank:
                       // ranks 3, 1, 2 open on the skill of rank 1.
                       InitData();
                       // A reply without skills opens with nothing selected.
                       if (this->_wiseSkillDatas.Count() > 0)
                       {
                           const Ref<ZevWiseSkillData> first = this->_wiseSkillDatas[0];
                           SetCurrentWiseSkill(first);
                           // SetCurrentWiseSkill does not touch the list, so the checked cell is
                           // set separately.
                           if (WiseSkillList* list = _wiseSkillList.Get())
                               list->SetZevCheckedValue(first);
                       }
                       LogInfo("_wiseSkillDatas.Count = " + std::to_string(this->_wiseSkillDatas.Count()));
                       ZevInitIntensifyItemsObj();
                       // Called last, once the list, the selection and the intensify cells have
                       // been set up.
                       if (onFinished)
                           onFinished();
                   });
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, ZevgroupName().str(), nullptr, std::move(ready),
                           {"ui_item_WiseSkill", "ui_item_wiseSkillIntesify"});
    else
        ready();
}

// An earlier selection is kept when the window is enabled again. Only when there is none is the
// list taken from the cache again and its first record used, in the order the list has at that
// moment. Going through the click handler then refreshes oldLevel and the selected panel.
void WiseSkillZevUIManager::ZevDoEnable()
{
    BaseZevUIManager::ZevDoEnable();
    if (!_currentSkill)
    {
        const ZevHttpWrapper* facade = Facade();
        const Ref<ZevInitWiseSkillResp> resp = facade ? ZevCheckWiseSkillResp(*facade) : nullptr;
        if (resp)
            _wiseSkillDatas = resp->wiseSkillDatas;
        if (_wiseSkillDatas.Count() > 0)
            _currentSkill = _wiseSkillDatas[0];
    }
    if (_currentSkill)
        OnWiseSkillItemZevClick(_currentSkill);
}

// A null record clears both halves of the info, and the panel is still bound, with the empty
// result.
void WiseSkillZevUIManager::SetCurrentWiseSkill(const Ref<ZevWiseSkillData>& record)
{
    _currentSkill = record;
    _curWiseSkillInfo.skillData = record;
    // Cleared before the search; otherwise a skill without passive info would keep that of the
    // skill selected before.
    _curWiseSkillInfo.skillPassiveInfo = nullptr;
    if (record)
        for (const auto& passive : _wiseSkillPassiveInfo)
            if (passive && passive->skillId == record->skillId)
            {
                _curWiseSkillInfo.skillPassiveInfo = passive;
                break;
            }
    if (ZevSelectedWiseSkillPanel* panel = _selectedWiseSkillPanel.Get())
        panel->ZevDoBindValue(_curWiseSkillInfo);
}

void WiseSkillZevUIManager::OnWiseSkillItemZevClick(const Ref<ZevWiseSkillData>& record)
{
    // A null record leaves the present selection as it is.
    if (!record)
        return;
    oldLevel = record->intensifyLevel;
    SetCurrentWiseSkill(record);
}

void WiseSkillZevUIManager::InitData()
{
    // Null records count as rank 0. std::sort is not stable, so skills of equal rank may change
    // places from one call to the next.
    if (!_wiseSkillDatas.IsNull())
        std::sort(_wiseSkillDatas->begin(), _wiseSkillDatas->end(),
                  [](const Ref<ZevWiseSkillData>& a, const Ref<ZevWiseSkillData>& b)
                  { return (a ? WiseSkillRankID(*a) : 0) < (b ? WiseSkillRankID(*b) : 0); });
    if (WiseSkillList* list = _wiseSkillList.Get())
    {
        list->UpdateList(_wiseSkillDatas, 0, false);
        list->Reposition();
    }
}

// The list is sorted and refilled even when record is null; only the selection and oldLevel then
// stay as they were.
void WiseSkillZevUIManager::ZevUpdateWiseSkillInfo(const Ref<ZevWiseSkillData>& record)
{
    InitData();
    if (!record)
        return;
    oldLevel = record->intensifyLevel;
    SetCurrentWiseSkill(record);
}

// A state other than 0 is refused whatever the stock. For state 0 the count owned must reach the
// count needed: with 10 needed, 10 passes and 9 does not.
bool WiseSkillZevUIManager::CheckWiseSkillIsCanActive(const Ref<ZevWiseSkillData>& record) const
{
    const ZevHttpWrapper* facade = Facade();
    if (!record || record->state != 0 || !facade)
        return false;
    return ZevGetWiseSkillActiveItemNum(*facade, record->skillId) >=
           ZevGetWiseSkill(*facade, record->skillId)->activateItemNum;
}

// Picks the first cell whose skill can be activated and falls back to the first cell when none
// can. The result is null without a list or cells, and may be null if the first cell's handle is
// empty. The caller gets a plain pointer and does not own the object.
GameObject* WiseSkillZevUIManager::CheckWiseSkillObj() const
{
    const WiseSkillList* list = _wiseSkillList.Get();
    if (!list)
        return nullptr;
    const std::vector<Handle<GameObject>> cells = list->ZevItems();
    for (const auto& cell : cells)
        if (GameObject* object = cell.Get())
            if (auto* item = object->GetComponent<ZevWiseSkillItem>();
                item && CheckWiseSkillIsCanActive(item->ZevValue()))
                return object;
    return cells.empty() ? nullptr : cells.front().Get();
}

void WiseSkillZevUIManager::OnActiveBtnZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!_currentSkill)
        return;
    // Kept as a copy, because the player may select another skill before the reply arrives; the
    // passive info and the success panel must still use the id that was sent.
    const Text skillId = _currentSkill->skillId;
    // Checked before the request, so too few items end in a toast and nothing is sent.
    if (ZevGetWiseSkillActiveItemNum(*facade, skillId) < ZevGetWiseSkill(*facade, skillId)->activateItemNum)
    {
        kit::Toast("e_tips_materialLack");
        return;
    }
    // Read before sending: once the reply has been handled, the value from before the activation
    // could no longer be compared.
    oldFight = ZevTopFight(*facade);
    ZevSendActiveWiseSkillReq(*facade, skillId,
                              WhileAlive(*this,
                                         [this, skillId](const Ref<ZevActivateWiseSkillResp>& reply)
                                         {
                                             // Without a reply nothing is changed and no panel
                                             // opens.
                                             if (!reply)
                                                 return;
                                             if (reply->wiseSkillPassiveInfo)
                                                 for (const auto& passive : _wiseSkillPassiveInfo)
                                                     if (passive && passive->skillId == skillId)
                                                     {
                                                         // Copied into the existing record rather than
                                                         // swapping the reference, so everyone holding that
                                                         // record sees the new values. It has to happen
                                                         // before ZevUpdateWiseSkillInfo, which binds the
                                                         // selected panel with this passive info.
                                                         passive->CopyFrom(reply->wiseSkillPassiveInfo);
                                                         break;
                                                     }
                                             ZevUpdateWiseSkillInfo(reply->wiseSkillData);
                                             SetActive(_activeSuccessPanel, true);
                                             PlayOnce(activeSkeleton);
                                             if (reply->wiseSkillData)
                                                 oldLevel = reply->wiseSkillData->intensifyLevel;
                                             ZevShowFightAdd();
                                             if (auto panel =
                                                     Attach<ZevWiseskillActiveSuccessPanel>(_activeSuccessPanel))
                                                 panel->ZevBindValue(skillId);
                                         }));
}

void WiseSkillZevUIManager::OnAddBtnZevClick(const Variant&)
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!_currentSkill)
        return;
    // No action is passed, so the guide has nothing to run after a sweep started from it.
    wiseparts::OpenDropGuide(ZevGetWiseSkill(*facade, _currentSkill->skillId)->activateItemId, 0, nullptr);
}

// Serves both the activation and the advance panel, hiding the two without asking which is open.
// The intensify success panel is not touched here.
void WiseSkillZevUIManager::OnConfirmBtnZevClick(const Variant&)
{
    SetActive(_activeSuccessPanel, false);
    SetActive(_advanceSuccessPanel, false);
}

// The view handed back is remembered and passed in again on the next click. A null view leaves the
// remembered one in place.
void WiseSkillZevUIManager::OnRuleBtnZevClick(const Variant&)
{
    ZevRuleView::ShowRuleView(&gameObject(), _ruleObj.Get(), ZevERuleType::wiseSkill,
                              WhileAlive(*this,
                                         [this](GameObject* view)
                                         {
                                             if (view)
                                                 _ruleObj = Handle<GameObject>(*view);
                                         }));
}

// Shows a rise only: from 1200 to 1350 the label reads "+150", while an equal or lower value shows
// nothing. Without a facade newFight takes the value of oldFight, which also ends here.
void WiseSkillZevUIManager::ZevShowFightAdd()
{
    const ZevHttpWrapper* facade = Facade();
    newFight = facade ? ZevTopFight(*facade) : oldFight;
    if (newFight <= oldFight)
        return;
    // An animation still running is stopped first, so that two routines do not move the same
    // panel.
    StopRoutine("FightAdd");
    StartRoutine("FightAdd", FightAdd(Handle<WiseSkillZevUIManager>(*this)));
}

// Static, with the handle passed by value: the coroutine keeps its own copy and can notice that
// the window is gone instead of relying on this.
Routine WiseSkillZevUIManager::FightAdd(Handle<WiseSkillZevUIManager> self)
{
    if (!self)
        co_return;
    // Worked out once at the start, so later changes to either value do not alter the label during
    // the animation.
    const int64_t gain = self->newFight - self->oldFight;
    SetActive(self->fightAddPanel, true);
    if (ui::Label* label = self->fightAdd.Get())
        label->SetText("+" + std::to_string(gain));
    const float start = Time::realTime();
    // Tested again after each suspended frame, as the window may be destroyed in between.
    while (self)
    {
        // Taken from the clock and not from a frame count, so the length does not depend on the
        // frame rate. The first frame at 1.0 or later hides the panel and ends the routine.
        const float elapsed = Time::realTime() - start;
        GameObject* panel = self->fightAddPanel.Get();
        if (elapsed >= 1.0f)
        {
            if (panel)
                panel->SetActive(false);
            co_return;
        }
        // Here elapsed lies between 0 and 1 and serves directly as the progress. The height goes
        // from 0 to 80, and this kind of easing overshoots the target a little before settling; x
        // and z are held at 0.
        if (panel)
            panel->transform().SetLocalPosition(
                Vector3{0, LocalUtils::Animations::MyTween::EaseOutBack(0, 80, elapsed), 0});
        co_await NextFrame();
    }
}

// Plays the player's own configured animation. An empty handle or an empty animation name is
// skipped.
void WiseSkillZevUIManager::PlayOnce(const Handle<SkeletonPlayer>& player)
{
    if (SkeletonPlayer* p = player.Get(); p && !p->animationName.empty())
        p->Play(0, p->animationName, false);
}

// Handlers are registered under plain strings, which do not follow when a method is renamed; keep
// each string equal to the name used to look it up.
ZEV_REGISTER_TYPE(WiseSkillZevUIManager)
    .Base<BaseZevUIManager>()
    .Handler("OnActiveBtnZevClick", &WiseSkillZevUIManager::OnActiveBtnZevClick)
    .Handler("OnAddBtnZevClick", &WiseSkillZevUIManager::OnAddBtnZevClick)
    .Handler("OnConfirmBtnZevClick", &WiseSkillZevUIManager::OnConfirmBtnZevClick)
    .Handler("OnRuleBtnZevClick", &WiseSkillZevUIManager::OnRuleBtnZevClick)
    .Handler("OnIntensifyBtnZevClick", &WiseSkillZevUIManager::OnIntensifyBtnZevClick)
    .Handler("OnCloseIntesifyWindowBtnZevClick", &WiseSkillZevUIManager::OnCloseIntesifyWindowBtnZevClick)
    .Handler("OnIntesifyWindowShadeBtnZevClick", &WiseSkillZevUIManager::OnIntesifyWindowShadeBtnZevClick)
    .Handler("OnLevelUpOnceBtnZevClick", &WiseSkillZevUIManager::OnLevelUpOnceBtnZevClick)
    .Handler("OnOneKeyIntensifyBtnZevClick", &WiseSkillZevUIManager::OnOneKeyIntensifyBtnZevClick)
    .Handler("OnIntesifySuccessShadeBtnZevClick", &WiseSkillZevUIManager::OnIntesifySuccessShadeBtnZevClick)
    .Handler("OnLevelupCloseZevClick", &WiseSkillZevUIManager::OnLevelupCloseZevClick)
    .Handler("OnAdvanceBtnZevClick", &WiseSkillZevUIManager::OnAdvanceBtnZevClick);
} // namespace zev
