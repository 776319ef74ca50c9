// The strategist window's intensify window (eight material cells, three request modes) and advancing.

#include "api/city/inventory_api.h"
#include "api/generals/wise_skill_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "generals/recruit/wise_skill_intensify_success_panel.h"
#include "generals/recruit/wise_skill_parts.h"
#include "generals/recruit/wise_skill_zev_ui_manager.h"
#include "generals/recruit/zev_wise_skill_intesify_item.h"
#include "generals/recruit/zev_wiseskill_advance_success_panel.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/wise_skills.h"
#include "resources/object_cache.h"
#include "ui/widget_setters.h"

namespace zev
{

namespace
{
using kit::Facade;

// A skill has no material record of its own for its fragment, so one is built here in the shape of
// the shared materials. `withExp` is false where just the item id matters, as when counting what
// the player holds.
Ref<ZevIntensifyItem> Fragment(const ZevWiseSkill& skill, bool withExp)
{
    auto fragment = MakeRef<ZevIntensifyItem>();
    fragment->itemId = skill.fragmentItemId;
    if (withExp)
        fragment->exp = skill.fragmentExp;
    return fragment;
}

/// The skill's fragment first, then the shared materials of the reply in their order.
List<Ref<ZevIntensifyItem>> Materials(const ZevHttpWrapper& facade, const Text& skillId, bool withExp)
{
    // A new list on every call, so adding the fragment doesn't alter the reply's own list. The
    // order matters: ZevLoadIntensifyWindowData gives entry i to cell i, which puts the fragment
    // in the first cell.
    auto materials = List<Ref<ZevIntensifyItem>>::New();
    materials.Add(Fragment(*ZevGetWiseSkill(facade, skillId), withExp));
    if (const Ref<ZevInitWiseSkillResp>& resp = ZevCheckWiseSkillResp(facade))
        for (const auto& item : resp->intensifyItems)
            if (item)
                materials.Add(item);
    return materials;
}
} // namespace

// Builds the cells once. A list that already has cells ends the call at once, so calling it again
// doesn't stack a second set on the same parent.
void WiseSkillZevUIManager::ZevInitIntensifyItemsObj()
{
    ObjectCache* cache = ObjectCache::instance();
    GameObject* parent = _intemsifyItemsParent.Get();
    if (!cache || !parent || !_wiseSkillIntesifyItems.empty())
        return;
    for (const auto& position : IntensifyCellPositions)
    {
        GameObject* cell = cache->CreateObject("ui_item_wiseSkillIntesify", true, &parent->transform());
        if (!cell)
            return;
        // Scale and position are set after the parent because both are relative to it.
        cell->transform().SetParent(&parent->transform(), false);
        cell->transform().SetLocalScale(Vector3::one());
        cell->transform().SetLocalPosition(Vector3{position[0], position[1], 0});
        auto* item = cell->GetComponent<ZevWiseSkillIntesifyItem>();
        if (!item)
            item = &cell->AddComponent<ZevWiseSkillIntesifyItem>();
        // Set whether the component was found or just added, so both kinds of cell report to this
        // window. The weak binding keeps a cell from calling a window that is gone.
        item->DoOnIntensifyItemZevClick = Weak(*this, &WiseSkillZevUIManager::OnIntensifyItemZevClick);
        _wiseSkillIntesifyItems.emplace_back(*item);
    }
}

void WiseSkillZevUIManager::ZevShowIntensifyWindow(bool show)
{
    SetActive(_intensifyWindow, show);
    if (show)
        ZevLoadIntensifyWindowData(_currentSkill);
}

// Rebinds the cells from the current materials. It runs on opening and again after the bulk modes,
// whose spending may touch several materials. A null record leaves the cells as they are.
void WiseSkillZevUIManager::ZevLoadIntensifyWindowData(const Ref<ZevWiseSkillData>& record)
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!record)
        return;
    const List<Ref<ZevIntensifyItem>> materials = Materials(*facade, record->skillId, true);
    for (size_t i = 0; i < _wiseSkillIntesifyItems.size(); ++i)
    {
        ZevWiseSkillIntesifyItem* cell = _wiseSkillIntesifyItems[i].Get();
        if (!cell)
            continue;
        // Cells beyond the materials stay hidden; materials beyond the eighth are not shown.
        const bool used = i < materials.Count();
        // With a fragment and two shared materials, cells 0 to 2 are switched on and the rest off.
        // Switching both ways matters because the cells are reused for another skill with a
        // shorter or longer list.
        cell->gameObject().SetActive(used);
        if (used)
            cell->ZevDoBindValue(materials[i]);
    }
}

// The cell travels with its material so that the reply can refresh this one cell instead of the
// whole window.
void WiseSkillZevUIManager::OnIntensifyItemZevClick(const Ref<ZevIntensifyItem>& material,
                                                    ZevWiseSkillIntesifyItem& cell)
{
    ZevIntensifyWiseSkill(EIntensifyReqType::Single, material, &cell);
}

// Sends one request for any of the three modes and handles its reply. Single names a material and
// its cell; the other two modes come with both null. The reply is worked through in a fixed order:
// toast, level gain, skill record, cells, and last whether the window may stay open.
void WiseSkillZevUIManager::ZevIntensifyWiseSkill(EIntensifyReqType mode, const Ref<ZevIntensifyItem>& material,
                                                  ZevWiseSkillIntesifyItem* cell)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!_currentSkill)
        return;
    // An empty id is what the bulk modes send, since they name no single material.
    const Text itemId = material ? material->itemId : Text("");
    // Read before the request goes out, so it keeps the value from before the reply changes the
    // skill.
    oldFight = ZevTopFight(*facade);
    // The reply may come after the cell has been destroyed, so a handle is captured, not the raw
    // pointer; it then yields null and the refresh is skipped.
    Handle<ZevWiseSkillIntesifyItem> clicked = cell ? Handle<ZevWiseSkillIntesifyItem>(*cell) : nullptr;
    // Copied now because the player may select another skill while the request is under way. The
    // passive lookup below must still match the skill that was fed.
    const Text skillId = _currentSkill->skillId;
    ZevSendIntensifyWiseSkillReq(
        *facade, skillId, itemId, static_cast<int32_t>(mode),
        WhileAlive(*this,
                   [this, clicked, mode, material, skillId](const Ref<ZevIntensifyWiseSkillResp>& reply)
                   {
                       // Without a reply nothing changes: no toast, and the window and its cells
                       // stay as they were.
                       if (!reply)
                           return;
                       kit::ToastText(kit::LocFormat("wiseSkillIntensify_totalAddExp", FormatArg(reply->totalAddExp)));
                       const Ref<ZevWiseSkillData>& data = reply->wiseSkillData;
                       // Experience alone isn't a level gain. Coming from level 2, a reply with
                       // level 3 enters this block, while one with level 2 and more experience
                       // gets just the toast and the refresh.
                       if (data && data->intensifyLevel > oldLevel)
                       {
                           if (reply->wiseSkillPassiveInfo)
                               for (const auto& passive : _wiseSkillPassiveInfo)
                                   if (passive && passive->skillId == skillId)
                                   {
                                       // Copied into the existing record instead of swapping the
                                       // reference, so whoever shares that record sees the new
                                       // passive values too.
                                       passive->CopyFrom(reply->wiseSkillPassiveInfo);
                                       break;
                                   }
                           if (WiseSkillIntensifySuccessPanel* panel = _intensifySuccessPanel.Get())
                           {
                               panel->gameObject().SetActive(true);
                               panel->ZevBindValue(data->skillId);
                           }
                           PlayOnce(intensifySkeleton);
                           ZevShowFightAdd();
                       }
                       ZevUpdateWiseSkillInfo(data);
                       // A single feed spends one known material, so rebinding its cell is enough.
                       // The other modes reload every cell.
                       if (mode == EIntensifyReqType::Single)
                       {
                           if (ZevWiseSkillIntesifyItem* item = clicked.Get())
                               item->ZevDoBindValue(material);
                       }
                       else
                           ZevLoadIntensifyWindowData(_currentSkill);
                       // Read after ZevUpdateWiseSkillInfo has taken in the reply, so the new
                       // state counts. A reply with state 2 closes the window, while state 1
                       // leaves it open for more feeding.
                       if (!_currentSkill || _currentSkill->state != 1)
                           ZevShowIntensifyWindow(false);
                   }));
}

// True as soon as one of the materials is held, even a single piece. It doesn't ask whether that
// is enough for a level. An empty list gives false.
bool WiseSkillZevUIManager::ZevCheckIsOneZevKeyIntensifyItemsNumEnough(const List<Ref<ZevIntensifyItem>>& materials)
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    for (const auto& material : materials)
        if (material && ZevGetPackageItemNum(*facade, material->itemId) > 0)
            return true;
    return false;
}

// Gate in front of the two bulk modes. Holding nothing gives a toast, holding a fragment sends at
// once, and holding shared materials alone asks the player first.
void WiseSkillZevUIManager::ZevSendOneZevKeyIntensifyWiseSkillReq(EIntensifyReqType mode)
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!_currentSkill)
        return;
    const Ref<ZevWiseSkill> skill = ZevGetWiseSkill(*facade, _currentSkill->skillId);
    const int32_t fragments = ZevGetPackageItemNum(*facade, skill->fragmentItemId);
    // Must come before the fragment test: otherwise a player with no material at all would be
    // asked to confirm spending shared ones.
    if (!ZevCheckIsOneZevKeyIntensifyItemsNumEnough(Materials(*facade, _currentSkill->skillId, false)))
    {
        kit::Toast("wiseSkill_materialLack");
        return;
    }
    // One fragment is enough to skip the question, whatever shared materials are held beside it.
    if (fragments >= 1)
    {
        ZevIntensifyWiseSkill(mode, nullptr, nullptr);
        return;
    }
    // Only shared materials: the player confirms spending them.
    const char* content =
        mode == EIntensifyReqType::LevelUpOnce ? "wiseSkill_levelUpOnceTips" : "wiseSkill_oneKeyIntensifyTips";
    // Cancel closes the intensify window as well as the question, so the player has to open it
    // again to go on. Both actions are tied to this window's lifetime because the alert may be
    // answered after it is gone. `mode` is captured so that the confirmed request is the one that
    // was asked about.
    ZevShowAlertView(kit::Loc("wiseSkill_tips"), kit::Loc(content), kit::Loc("cancel"),
                     WhileAlive(*this, [this] { ZevShowIntensifyWindow(false); }), kit::Loc("sure"),
                     WhileAlive(*this, [this, mode] { ZevIntensifyWiseSkill(mode, nullptr, nullptr); }), false);
}

void WiseSkillZevUIManager::OnIntensifyBtnZevClick(const Variant&)
{
    ZevShowIntensifyWindow(true);
}

void WiseSkillZevUIManager::OnCloseIntesifyWindowBtnZevClick(const Variant&)
{
    ZevShowIntensifyWindow(false);
}

void WiseSkillZevUIManager::OnIntesifyWindowShadeBtnZevClick(const Variant&)
{
    ZevShowIntensifyWindow(false);
}

void WiseSkillZevUIManager::OnLevelUpOnceBtnZevClick(const Variant&)
{
    ZevSendOneZevKeyIntensifyWiseSkillReq(EIntensifyReqType::LevelUpOnce);
}

void WiseSkillZevUIManager::OnOneKeyIntensifyBtnZevClick(const Variant&)
{
    ZevSendOneZevKeyIntensifyWiseSkillReq(EIntensifyReqType::OneKeyIntensify);
}

void WiseSkillZevUIManager::OnIntesifySuccessShadeBtnZevClick(const Variant&)
{
    if (WiseSkillIntensifySuccessPanel* panel = _intensifySuccessPanel.Get())
        panel->gameObject().SetActive(false);
}

void WiseSkillZevUIManager::OnLevelupCloseZevClick(const Variant& sender)
{
    OnIntesifySuccessShadeBtnZevClick(sender);
}

// Checks the cost locally, sends the request and opens the success panel on the reply. No request
// leaves when the cost is missing or not covered.
void WiseSkillZevUIManager::OnAdvanceBtnZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!_currentSkill)
        return;
    // No cost for the current stage means there is nothing further to advance to, so the tap ends
    // with a log line and no toast.
    const Ref<ZevAdvanceConsume> cost = ZevGetWiseSkillAdvanceConsume(*facade, _currentSkill);
    if (!cost)
    {
        LogInfo("Max advance level");
        return;
    }
    // Either cost falling short is enough to refuse. With a cost of 5 chips and 100 gold, holding
    // 5 and 99 stops here, while holding exactly 5 and 100 goes on.
    if (ZevGetPackageItemNum(*facade, cost->consume1Id) < cost->consume1Num ||
        ZevGetPackageItemNum(*facade, cost->consume2Id) < cost->consume2Num)
    {
        kit::Toast("e_tips_materialLack");
        return;
    }
    // A copy, not another reference: the reply is written into the cached record, and a shared
    // reference would make the before and after sides of the success panel equal.
    auto before = MakeRef<ZevWiseSkillData>();
    before->CopyFrom(_currentSkill);
    ZevSendAdvanceWiseSkillReq(*facade, _currentSkill->skillId,
                               WhileAlive(*this,
                                          [this, before](const Ref<ZevAdvanceWiseSkillResp>& reply)
                                          {
                                              if (!reply)
                                                  return;
                                              // Has to precede BindValue, which takes
                                              // _currentSkill as the later side of the comparison.
                                              ZevUpdateWiseSkillInfo(reply->wiseSkillData);
                                              SetActive(_advanceSuccessPanel, true);
                                              PlayOnce(upgradeSkeleton);
                                              GameObject* panelObject = _advanceSuccessPanel.Get();
                                              if (!panelObject)
                                                  return;
                                              auto* panel =
                                                  panelObject->GetComponent<ZevWiseskillAdvanceSuccessPanel>();
                                              // Added on the first success if the panel object has
                                              // none; later successes find it and reuse it.
                                              if (!panel)
                                                  panel = &panelObject->AddComponent<ZevWiseskillAdvanceSuccessPanel>();
                                              panel->BindValue(before, _currentSkill);
                                          }));
}
} // namespace zev
