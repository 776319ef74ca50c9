/*
 * Runs the campaign map window: it requests the campaign state, binds it to stage slots, a chapter
 * list and three difficulty popups, and passes a clicked stage on to the detail window.
 * ZevInitOther finds the widgets, ZevDoInitShow sends the request, and Shown loads the assets
 * before it binds anything. pveInfo keeps the reply, and its currentDaGuan is the chapter on
 * screen; changing chapter or difficulty swaps that detail and binds again. The static cursors
 * outlive the window, so an opening without parameters resumes where the last one ended. A fight
 * starts from a broadcast message that is followed only while the window is enabled.
 */
#include "modes/campaign/pve_zev_ui_manager.h"

#include "api/generals/formation_api.h"
#include "api/modes/campaign_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/view/screens/battle_screen_hooks.h"
#include "boot/main_scene_hooks.h"
#include "boot/zev_battle_loading.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "core/hook_registry.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/campaign/pve_chapter_reward_zev_ui_manager.h"
#include "modes/campaign/reward_cells.h"
#include "modes/campaign/zev_pve_da_guan_item.h"
#include "modes/campaign/zev_pve_da_guan_list.h"
#include "modes/campaign/zev_pve_popup_pro.h"
#include "modes/campaign/zev_pve_xiao_guan_item.h"
#include "modes/ensure_component.h"
#include "modes/fight_team.h"
#include "modes/mode_kit.h"
#include "modes/mode_reads.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "ui/controls/finger_move.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"

#include <set>
#include <span>
#include <string>

namespace zev
{
using modekit::ParAt;
using modekit::PlayerLevel;
using rewardcells::FxOf;

namespace
{
// The cursors are state of the process: each Engine starts from the first values and leaves them so.
struct PveCursors
{
    // A static cursor that is missing from this list would carry its value from one Engine into
    // the next.
    static auto Members()
    {
        return ZEV_HOOKS(pveZevUIManager::currentDaGuan, pveZevUIManager::currentXiaoGuan,
                         pveZevUIManager::currentModel, pveZevUIManager::showDaguan, pveZevUIManager::currentHardDaGuan,
                         pveZevUIManager::chapterRewardIdDic);
    }
};
// The variable is never read; its initializer does the registration when the program starts.
[[maybe_unused]] const bool cursorsReset = ResetWithEngine<PveCursors>("PveCursors");

using kit::Facade;

using modekit::Ensure;

// ZevPlayFX runs again after each chapter change and each unhide, so an effect that is already
// playing is left alone and does not start over.
void PlayUnlessPlaying(const Handle<GameObject>& object)
{
    if (UI3DFX* fx = FxOf(object); fx && !fx->IsPlaying())
        fx->Play();
}

void StopFx(const Handle<GameObject>& object)
{
    if (UI3DFX* fx = FxOf(object))
        fx->Stop();
}
} // namespace

// With both cursors at 0 the next opening without parameters names no chapter or stage in its
// request. The difficulty needs no reset here, since each opening takes it from the reply.
void pveZevUIManager::ZevClearStage()
{
    currentDaGuan = 0;
    currentXiaoGuan = 0;
}

// Moves the stage cursor one stage back, across a chapter border if needed. On normal with f = 2,
// a cursor of 2-6 becomes 2-5 and 3-1 becomes 2-10. On hard or hell with currentHardDaGuan = 102,
// 102-3 becomes 102-2 and 102-1 becomes 101-4. A cursor in an earlier chapter, such as 1-3 with f
// = 2, stays where it is.
void pveZevUIManager::BackXiaoGuan()
{
    if (currentModel == 1 || currentModel == 2)
    {
        if (currentDaGuan == currentHardDaGuan && currentXiaoGuan == 1)
        {
            --currentDaGuan;
            currentXiaoGuan = 4;
        }
        else if (currentDaGuan == currentHardDaGuan && currentXiaoGuan >= 2)
            --currentXiaoGuan;
        return;
    }
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    const int32_t f = facade->ZevCurrentDaGuanIndex();
    if (currentDaGuan == f + 1 && currentXiaoGuan == 1)
    {
        currentDaGuan = f;
        currentXiaoGuan = 10;
    }
    else if (currentDaGuan == f && currentXiaoGuan >= 2)
        --currentXiaoGuan;
}

// Moves the cursor on when a fight starts. Hard and hell chapters step up to stage 4 and stay
// there. On normal only a fight on the frontier moves it: with the frontier at 2-5, a cursor of
// 2-5 becomes 2-6, while a repeated 1-3 stays. After stage 10 the cursor does not enter the next
// chapter; showDaguan is set instead, and only if a further chapter exists.
void pveZevUIManager::ZevMoveCursorForward(int32_t frontierDaGuan, int32_t frontierXiaoGuan, int32_t daGuanCount)
{
    if (currentModel == 1 || currentModel == 2)
    {
        if (currentXiaoGuan <= 3)
            ++currentXiaoGuan;
        return;
    }
    if (currentDaGuan != frontierDaGuan || currentXiaoGuan != frontierXiaoGuan)
        return;
    if (currentXiaoGuan != 10)
        ++currentXiaoGuan;
    else if (currentDaGuan < daGuanCount)
        showDaguan = true;
}

// The flag alone is not enough: the cursor must also stand on the chapter that the facade now
// reports as current.
bool pveZevUIManager::ZevCheckShowDialog() const
{
    const ZevHttpWrapper* facade = Facade();
    return showDaguan && facade && currentDaGuan == facade->ZevCurrentDaGuanIndex();
}

namespace
{
// Builds a new list on each call, in the order of the reply and sharing its records. Before a
// reply has arrived the result is an empty list, never null, so callers can loop over it directly.
List<Ref<ZevDaGuanIndex>> OfDifficulty(const Ref<ZevInitPVEResp>& info, int32_t difficulty)
{
    List<Ref<ZevDaGuanIndex>> out = List<Ref<ZevDaGuanIndex>>::New();
    if (!info || !info->daguans)
        return out;
    for (const Ref<ZevDaGuanIndex>& d : *info->daguans)
        if (d && d->difficulty == difficulty)
            out.Add(d);
    return out;
}
} // namespace

// currentModel is itself the difficulty value: 0 is normal, 1 hard and 2 hell.
List<Ref<ZevDaGuanIndex>> pveZevUIManager::ZevGetDaGuans() const
{
    return OfDifficulty(pveInfo, currentModel);
}
List<Ref<ZevDaGuanIndex>> pveZevUIManager::ZevgetNormalDaguans() const
{
    return OfDifficulty(pveInfo, 0);
}
List<Ref<ZevDaGuanIndex>> pveZevUIManager::ZevgetHardDaguans() const
{
    return OfDifficulty(pveInfo, 1);
}
List<Ref<ZevDaGuanIndex>> pveZevUIManager::ZevgetHellDaguans() const
{
    return OfDifficulty(pveInfo, 2);
}

// No hint while the chapter reward window is showing.
bool pveZevUIManager::ShowHint(const Variant&)
{
    return !PveChapterRewardZevUIManager::IsShowing();
}

// Searches the chapters of all difficulties, so a caller that steps from one id to the next must
// mind the borders between them itself.
Ref<ZevDaGuanIndex> pveZevUIManager::FindDaGuan(int32_t id) const
{
    return pveInfo ? pveInfo->FindDaGuanIndex(id) : nullptr;
}

// Takes the last open chapter in list order, not the highest id, and gives 0 if none is open. With
// 101 open and 102 locked the result is 101.
int32_t pveZevUIManager::LastUnlocked(int32_t model) const
{
    int32_t last = 0;
    const List<Ref<ZevDaGuanIndex>> chapters = OfDifficulty(pveInfo, model);
    for (const Ref<ZevDaGuanIndex>& d : chapters)
        if (!d->locked)
            last = d->id;
    return last;
}

// Finds the widgets by their position in the packed template, so the indices here and the order in
// the template must change together. The callbacks are bound weakly because the widgets must not
// keep the window alive.
void pveZevUIManager::ZevInitOther()
{
    resetTopWindow = true;
    const GameObject& root = gameObject();
    daGuanList = Ensure<ZevPVEDaGuanList>(ParAt(root, 0));
    normalLayer = ParAt(root, 1);
    eliteLayer = ParAt(root, 2);
    fingerMove = Ensure<FingerMove>(ParAt(root, 3));
    dropDown = ParAt(root, 4);
    leftFx = ParAt(root, 5);
    rightFx = ParAt(root, 6);
    activeFx = ParAt(root, 7);
    soulFx = ParAt(root, 8);
    activityObj = ParAt(root, 9);
    soulWeekActivity = ParAt(root, 10);
    passRewardBtn = ParAt(root, 11);
    if (const auto* labels = root.GetComponent<UILabelContainer>(); labels && !labels->labels.empty())
        titleLabel = labels->labels[0];
    if (const auto* textures = root.GetComponent<UITextureContainer>(); textures && !textures->textures.empty())
        background = textures->textures[0];

    const auto onStage = Weak(*this, &pveZevUIManager::OnXiaoGuanZevClick);
    normalSlots.clear();
    eliteSlots.clear();
    // The slots start at index 12 and the popups at 26, so the two slot counts together may not
    // exceed 14. Normal slots come first, then the elite ones.
    for (int32_t i = 0; i < NormalSlots + EliteSlots; ++i)
    {
        const Handle<ZevPVEXiaoGuanItem> slot = Ensure<ZevPVEXiaoGuanItem>(ParAt(root, 12 + static_cast<size_t>(i)));
        if (ZevPVEXiaoGuanItem* s = slot.Get())
            s->onClick = onStage;
        (i < NormalSlots ? normalSlots : eliteSlots).push_back(slot);
    }
    popups.clear();
    for (int32_t i = 0; i < 3; ++i)
    {
        const Handle<ZevPvePopupPro> popup = Ensure<ZevPvePopupPro>(ParAt(root, 26 + static_cast<size_t>(i)));
        if (ZevPvePopupPro* p = popup.Get())
        {
            // The position in the template decides the difficulty of a popup; the later code
            // compares this number with currentModel.
            p->difficulty = i;
            p->onSelect = Weak(*this, &pveZevUIManager::ZevOnSelectChange);
        }
        popups.push_back(popup);
    }
    if (ZevPVEDaGuanList* list = daGuanList.Get())
        list->SetOnDetailZevClick(Weak(*this, &pveZevUIManager::OnDaGuanDetailZevClick));
    InitRewardWidgets();
    if (FingerMove* finger = fingerMove.Get())
    {
        // A swipe to the left brings the next chapter, as the arrow on the right does.
        finger->onSlideLeft = Weak(*this, &pveZevUIManager::ZevMoveRight);
        finger->onSlideRight = Weak(*this, &pveZevUIManager::ZevMoveLeft);
    }
}

// Sends the request that fills the map. onFinished travels with the callback and is called only
// after everything is bound, so a request that fails leaves the opening unfinished, and ending it
// is up to the window manager.
void pveZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    pveInfo = nullptr;
    const size_t count = pars ? pars.Count() : 0;
    if (count >= 1)
    {
        // One parameter chooses a chapter and clears the stage; two choose a stage as well and
        // open its detail later. With none, the cursors of the last opening stay in force.
        currentDaGuan = pars[0].AsInt();
        currentXiaoGuan = count >= 2 ? pars[1].AsInt() : 0;
    }
    ZevHttpWrapper* facade = Facade();
    if (!facade)
    {
        LogWarning("pveZevUIManager: no facade to read the campaign from");
        return;
    }
    if (facade->ZevSysInfo())
        daGuanRewards = facade->ZevSysInfo()->daGuanRewards;
    // Remembered so that ZevDoEnable can tell whether the player has gained a level since.
    playerLevel = PlayerLevel();
    const bool openStage = count >= 2;
    ZevInitPVE(*facade, currentDaGuan, currentXiaoGuan,
               WhileAlive(*this, [this, openStage, onFinished](const Ref<ZevInitPVEResp>& info)
                          { Shown(info, openStage, onFinished); }),
               nullptr);
}

// Collects the list row asset and the logo of each open chapter, then binds the map once they are
// cached. A logo that several chapters share is requested once. Locked chapters are left out
// because they cannot be shown.
void pveZevUIManager::Shown(const Ref<ZevInitPVEResp>& info, bool openStage, Action onFinished)
{
    pveInfo = info;
    if (!pveInfo)
        return;
    std::vector<std::string> assets;
    ZevAddAsset(assets, Text("ui_item_pvedaguan"));
    std::set<std::string> seen;
    for (const Ref<ZevDaGuanIndex>& d : *pveInfo->daguans)
    {
        if (!d || d->locked)
            continue;
        const Text logo =
            ResTableFullNameWrapper::GetItem(Text("pve_daguan"), ZevPVEHelper::GetDaGuanKey(d->id), Text("logo"));
        if (!logo.IsNullOrEmpty() && seen.insert(logo.str()).second)
            ZevAddAsset(assets, logo);
    }
    // The order matters: ZevInitPopupListValue sets currentModel from the reply, and ZevLoadValue
    // uses it to choose the list rows and the layer. pveInfo is tested again because time may pass
    // while the assets load.
    auto loaded = WhileAlive(*this,
                             [this, openStage, onFinished]
                             {
                                 if (!pveInfo)
                                     return;
                                 LoadHint();
                                 ZevInitPopupListValue();
                                 ZevLoadValue();
                                 ZevLoadNextRewardInfo();
                                 // Takes the first id above 100, and below it the first above 200,
                                 // as the left ends of hard and hell. This relies on the reply
                                 // listing chapters by rising id: 1, 2, 3, 101, 102, 201 gives 101
                                 // and 201.
                                 for (const Ref<ZevDaGuanIndex>& d : *pveInfo->daguans)
                                     if (d && d->id > 100)
                                     {
                                         startHardPvEDaguan = d->id;
                                         break;
                                     }
                                 for (const Ref<ZevDaGuanIndex>& d : *pveInfo->daguans)
                                     if (d && d->id > 200)
                                     {
                                         startHellPvEDaguan = d->id;
                                         break;
                                     }
                                 // The opening is reported as finished first, since the routine
                                 // below waits until the window manager is no longer showing a
                                 // window.
                                 if (onFinished)
                                     onFinished();
                                 if (openStage)
                                     StartRoutine("ClickCurrent", ClickCurrentWhenShown());
                                 OpenChapterRewardWhenDue();
                             });
    // Without a cache the map is bound at once, and ZevLoadDaGuanDetail then leaves the background
    // texture as it is.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(loaded), std::move(assets));
    else
        loaded();
}

// Makes the difficulty follow the chapter in the reply, not the other way round, and marks the
// matching popup. It runs at the opening and after each chapter change from the list.
void pveZevUIManager::ZevInitPopupListValue()
{
    if (!pveInfo || !pveInfo->currentDaGuan || !pveInfo->currentDaGuan->info)
        return;
    currentModel = pveInfo->currentDaGuan->info->difficulty;
    for (const Handle<ZevPvePopupPro>& p : popups)
        if (ZevPvePopupPro* popup = p.Get())
        {
            popup->selected = popup->difficulty == currentModel;
            popup->ZevBindValue(pveInfo, popup->difficulty);
        }
    ZevloadCurrentModelValue();
}

// Hard and hell share currentHardDaGuan, so it has to be set again at each switch between them.
// BackXiaoGuan compares the cursor with it.
void pveZevUIManager::ZevloadCurrentModelValue()
{
    ZevHttpWrapper* facade = Facade();
    if (currentModel == 1 || currentModel == 2)
    {
        currentHardDaGuan = LastUnlocked(currentModel);
        // Nothing in this window waits for the answer, so no callbacks are passed. A value of 0
        // means no chapter is open and asks for nothing.
        if (facade && currentHardDaGuan > 0)
            ZevLoadPVEDaGuanDetail(*facade, currentHardDaGuan, nullptr, nullptr);
    }
    SetActive(activityObj, facade && facade->ZevShowPVEActivity(currentModel));
}

void pveZevUIManager::ZevLoadValue()
{
    const ZevHttpWrapper* facade = Facade();
    SetActive(activityObj, facade && facade->ZevShowPVEActivity(currentModel));
    SetActive(soulWeekActivity, facade && facade->ZevShowPVEDoubleSoulActivity());
    ZevLoadDaGuan();
    ZevLoadCurrentModelXiaoGuan();
}

// Fills the list with the chapters of the current difficulty and marks the shown one. Should the
// list still report the mark as a click, OnDaGuanDetailZevClick ignores it because that chapter is
// already on screen.
void pveZevUIManager::ZevLoadDaGuan()
{
    ZevPVEDaGuanList* list = daGuanList.Get();
    if (!list || !pveInfo || !pveInfo->currentDaGuan || !pveInfo->currentDaGuan->info)
        return;
    list->UpdateList(ZevGetDaGuans(), 0, false);
    list->Reposition();
    if (Ref<ZevDaGuanIndex> shown = FindDaGuan(pveInfo->currentDaGuan->info->id))
    {
        // Marking the shown chapter from code is no chapter change.
        list->checkedValue = shown;
        list->SetZevCheckedValue(shown);
        for (const Handle<GameObject>& row : list->ZevItems())
            if (GameObject* o = row.Get())
                if (auto* item = o->GetComponent<ZevPVEDaGuanItem>())
                    item->SetZevChecked(item->ZevValue() == shown);
    }
}

// Binds stage i of the shown chapter to slot i and places it by the x and y of its table row. It
// reads only pveInfo, so it can run again at any time to refresh the slots.
void pveZevUIManager::BindSlots(const std::vector<Handle<ZevPVEXiaoGuanItem>>& slots, bool elite)
{
    if (!pveInfo || !pveInfo->currentDaGuan)
        return;
    const Ref<ZevDaGuanDetail>& detail = pveInfo->currentDaGuan;
    const int32_t shownId = detail->info ? detail->info->id : 0;
    // Holds a stage id, not an index, and stays 0 if all stages are locked, which marks no slot as
    // current.
    int32_t lastOpenStage = 0;
    for (const Ref<ZevXiaoGuan>& s : *detail->xiaoGuans)
        if (s && !s->locked)
            lastOpenStage = s->id;
    const Text table("pve_xiaoguan");
    for (size_t i = 0; i < slots.size(); ++i)
    {
        ZevPVEXiaoGuanItem* slot = slots[i].Get();
        if (!slot)
            continue;
        // A chapter with fewer stages than slots leaves the rest hidden: they would show another chapter's.
        const bool has = i < detail->xiaoGuans.Count() && detail->xiaoGuans[i];
        slot->gameObject().SetActive(has);
        if (!has)
            continue;
        const Ref<ZevXiaoGuan>& stage = detail->xiaoGuans[i];
        const Text key = ZevPVEHelper::GetXiaoGuanKey(stage->daguanID, stage->id);
        slot->transform().SetLocalPosition(
            {static_cast<float>(ResTableFullNameWrapper::GetIntItem(table, key, Text("x"))),
             static_cast<float>(ResTableFullNameWrapper::GetIntItem(table, key, Text("y"))), 0});
        // At most the frontier stage is current. On normal the reply names it, so with the
        // frontier at 2-5 nothing is marked while chapter 1 is shown. For hard and hell it is
        // worked out here: the last open stage of the last unlocked chapter.
        const bool current = elite
                                 ? shownId == LastUnlocked(currentModel) && stage->id == lastOpenStage
                                 : shownId == pveInfo->currentDaGuanIndex && stage->id == pveInfo->currentXiaoGuanIndex;
        slot->ZevBindValue(stage, current);
    }
}

// Hard and hell use the same elite layer and slots; only the bound data differs. currentModel must
// be up to date before this call.
void pveZevUIManager::ZevLoadCurrentModelXiaoGuan()
{
    const bool normal = currentModel == 0;
    SetActive(normalLayer, normal);
    SetActive(passRewardBtn, normal);
    SetActive(eliteLayer, !normal);
    BindSlots(normal ? normalSlots : eliteSlots, !normal);
    ZevLoadDaGuanDetail();
}

void pveZevUIManager::ZevLoadDaGuanDetail()
{
    if (!pveInfo || !pveInfo->currentDaGuan || !pveInfo->currentDaGuan->info)
        return;
    // The chapter cursor takes the chapter that really arrived, which may differ from the one
    // asked for, as when the cursor was 0. Arrows, swipes and the side effects all count from it.
    // The stage cursor is left alone.
    currentDaGuan = pveInfo->currentDaGuan->info->id;
    const Text key = ZevPVEHelper::GetDaGuanKey(currentDaGuan);
    if (ui::Label* title = titleLabel.Get())
        title->SetText(ResTableFullNameWrapper::GetItem(Text("pve_daguan"), key, Text("title")).str());
    const Text logo = ResTableFullNameWrapper::GetItem(Text("pve_daguan"), key, Text("logo"));
    ObjectCache* cache = ObjectCache::instance();
    if (ui::TextureWidget* texture = background.Get(); texture && cache && !logo.IsNullOrEmpty())
        texture->mainTexture = cache->SharedTexture2D(logo.str());
    ZevLoadStarRewards();
    if (currentModel == 0)
        ZevLoadChapterRewardBtn();
}

// Shows by the two side effects whether there is a chapter to move to. It must run after
// ZevLoadDaGuanDetail, which sets the cursor read here.
void pveZevUIManager::ZevPlayFX()
{
    const int32_t c = currentDaGuan;
    // The left end depends on the difficulty: chapter 1 on normal, otherwise the first hard or
    // hell id found at the opening.
    const int32_t first = currentModel == 0 ? 1 : currentModel == 1 ? startHardPvEDaguan : startHellPvEDaguan;
    if (c <= first)
        StopFx(leftFx);
    else
        PlayUnlessPlaying(leftFx);
    // The right end needs no such limit: after the last chapter the next id is either not found or
    // locked, and both stop the effect.
    const Ref<ZevDaGuanIndex> next = FindDaGuan(c + 1);
    if (!next || next->locked)
        StopFx(rightFx);
    else
        PlayUnlessPlaying(rightFx);
}

// Each chapter change inside a difficulty ends here, whether from a row, an arrow or a swipe. A
// click on the shown chapter is dropped, which saves a request. Nothing on screen changes until
// the detail has arrived.
void pveZevUIManager::OnDaGuanDetailZevClick(const Ref<ZevDaGuanIndex>& daGuan)
{
    if (!daGuan || !pveInfo ||
        (pveInfo->currentDaGuan && pveInfo->currentDaGuan->info && pveInfo->currentDaGuan->info->id == daGuan->id))
        return;
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevLoadPVEDaGuanDetail(*facade, daGuan->id,
                           WhileAlive(*this,
                                      [this](const Ref<ZevDaGuanDetail>& detail)
                                      {
                                          if (!pveInfo || !detail)
                                              return;
                                          // The detail must be swapped first, as the calls below
                                          // all read it from pveInfo. The list is not filled
                                          // again, since the new chapter has the same difficulty
                                          // as its rows.
                                          pveInfo->currentDaGuan = detail;
                                          ZevLoadCurrentModelXiaoGuan();
                                          ZevLoadNextRewardInfo();
                                          ZevInitPopupListValue();
                                          ZevPlayFX();
                                      }),
                           nullptr);
}

// Does not load the chapter itself but checks it in the list, and the list's click callback then
// asks for the detail. This way the marked row and the map change together.
void pveZevUIManager::ZevMoveLeft()
{
    const int32_t c = currentDaGuan;
    // Covers chapter 1 as well as a cursor of 0, before any chapter is shown.
    if (c < 2)
        return;
    if (currentModel == 1 && !(startHardPvEDaguan < c))
        return;
    if (currentModel == 2 && !(startHellPvEDaguan < c))
        return;
    if (const Ref<ZevDaGuanIndex> previous = FindDaGuan(c - 1); previous && !previous->locked)
        if (ZevPVEDaGuanList* list = daGuanList.Get())
            list->SetZevCheckedValue(previous);
}

void pveZevUIManager::ZevMoveRight()
{
    if (const Ref<ZevDaGuanIndex> next = FindDaGuan(currentDaGuan + 1); next && !next->locked)
        if (ZevPVEDaGuanList* list = daGuanList.Get())
            list->SetZevCheckedValue(next);
}

void pveZevUIManager::OnLeftBtnZevClick(const Variant&)
{
    ZevMoveLeft();
}

void pveZevUIManager::OnRightBtnZevClick(const Variant&)
{
    ZevMoveRight();
}

// Marks the clicked popup at once, but the difficulty itself changes only when the detail arrives.
// A click on the difficulty already shown sends no request.
void pveZevUIManager::ZevOnSelectChange(ZevPvePopupPro& clicked, int32_t daGuanId)
{
    const int32_t model = clicked.difficulty;
    for (const Handle<ZevPvePopupPro>& p : popups)
        if (ZevPvePopupPro* popup = p.Get())
        {
            popup->selected = popup->difficulty == model;
            popup->ZevBindValue(pveInfo, popup->difficulty);
        }
    ZevHttpWrapper* facade = Facade();
    if (model != currentModel && facade)
    {
        ZevLoadPVEDaGuanDetail(*facade, daGuanId,
                               WhileAlive(*this,
                                          [this](const Ref<ZevDaGuanDetail>& detail)
                                          {
                                              // A chapter that arrives locked leaves the shown one.
                                              if (!pveInfo || !detail || !detail->info || detail->info->locked)
                                                  return;
                                              // Detail and difficulty are set together before
                                              // anything is bound: the list rows, the layer and
                                              // the left end of the arrows all depend on
                                              // currentModel. ZevPlayFX comes last because it
                                              // needs the new chapter cursor.
                                              pveInfo->currentDaGuan = detail;
                                              currentModel = detail->info->difficulty;
                                              ZevLoadDaGuan();
                                              ZevLoadCurrentModelXiaoGuan();
                                              ZevloadCurrentModelValue();
                                              ZevPlayFX();
                                          }),
                               nullptr);
    }
    SetActive(dropDown, true);
}

// Opens the detail of a stage or says why it stays closed. The lock is tested before the level, so
// a locked stage shows only the lock message. ZevClickCurrent comes through here too, so a stage
// named in the opening parameters gets the same checks.
void pveZevUIManager::OnXiaoGuanZevClick(const Ref<ZevXiaoGuan>& stage)
{
    if (!stage)
        return;
    if (stage->locked)
    {
        kit::Toast("pvexiaoguanlocked");
        return;
    }
    if (PlayerLevel() < stage->level)
    {
        kit::ToastText(kit::LocFormat("UnLockLevel", FormatArg(stage->level)));
        return;
    }
    // Set only after both checks, so a refused click leaves the cursor on its old stage. The fight
    // later reads its stage from here.
    currentXiaoGuan = stage->id;
    const ZevHttpWrapper* facade = Facade();
    const Ref<ZevFormation> formation = facade ? BattleFormation(*facade) : nullptr;
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_pvexiaoguandetail"),
                  Pars{Variant::Shared(stage), Variant::Shared(formation)}, false, nullptr);
}

Routine pveZevUIManager::ClickCurrentWhenShown()
{
    // The window manager takes one change at a time: the detail opens once this window's opening ended.
    while (UIController::instance() && UIController::instance()->IsShowingWindow())
        co_await NextFrame();
    ZevClickCurrent();
}

void pveZevUIManager::ZevClickCurrent()
{
    if (!pveInfo || !pveInfo->currentDaGuan)
        return;
    // Looks for the cursor's stage in the shown chapter. If it is not there, for example because
    // the stage cursor is 0, no detail opens and the map simply stays.
    for (const Ref<ZevXiaoGuan>& s : *pveInfo->currentDaGuan->xiaoGuans)
        if (s && s->daguanID == currentDaGuan && s->id == currentXiaoGuan)
        {
            OnXiaoGuanZevClick(s);
            return;
        }
}

void pveZevUIManager::ZevStartFightClick(const Variant& payload)
{
    ZevDoStartFightClick(payload);
}

// Builds the start record from the cursors and the team in the message, then replaces the map with
// the battle window.
void pveZevUIManager::ZevDoStartFightClick(const Variant& payload)
{
    MainSceneHooks::showMainScene(false);
    const ZevHttpWrapper* facade = Facade();
    auto start = MakeRef<ZevStartPVEPB>();
    // The record must be filled before the cursor moves on: for a fight on 2-5 it has to carry 5,
    // while the cursor already says 6 afterwards.
    start->daguanID = currentDaGuan;
    start->xiaoguanID = currentXiaoGuan;
    ReadFightTeam(payload, start->wuJiangs, start->wiseSkillIds);
    const Ref<ZevFormation> formation = facade ? BattleFormation(*facade) : nullptr;
    // Without a formation the fight gets an empty boss id.
    start->bossID = formation ? formation->bossID : Text("");
    BattleScreenStatics::star = 0;
    ZevMoveCursorForward(pveInfo ? pveInfo->currentDaGuanIndex : 0, pveInfo ? pveInfo->currentXiaoGuanIndex : 0,
                         facade ? ZevDaGuanCount(*facade) : 0);
    ZevTransTo(Handle<GameObject>(gameObject()), Text("ui_win_BattleTemp"), Pars{Variant::Shared(start), Variant(true)},
               true, nullptr);
}

// ZevDoEnable and ZevDoDisable call this as a pair, so a start message sent while another window
// covers the map starts no fight from here.
void pveZevUIManager::Follow(bool on)
{
    FollowMessage(following, on, MsgDef::Notify_StartFightClick,
                  MsgAction(Handle<pveZevUIManager>(*this), &pveZevUIManager::ZevStartFightClick));
}

void pveZevUIManager::ZevDoEnable()
{
    BaseZevUIManager::ZevDoEnable();
    Follow(true);
    ZevPlayChapterRewardBtnFx();
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // The list is filled again only if the level has risen since it was last noted, for example
    // from 30 to 31. The unlock flag is cleared in either case, so it is handled once.
    if (facade->PlayerFields().ZevHasNewDaGuanUnlock)
    {
        if (PlayerLevel() > playerLevel)
        {
            ZevLoadDaGuan();
            playerLevel = PlayerLevel();
        }
        facade->ClearNewDaGuanUnlock();
    }
}

void pveZevUIManager::ZevDoDisable()
{
    BaseZevUIManager::ZevDoDisable();
    Follow(false);
}

void pveZevUIManager::ZevDoShowUI()
{
    BaseZevUIManager::ZevDoShowUI();
    ZevPlayFX();
    PlayUnlessPlaying(activeFx);
    PlayUnlessPlaying(soulFx);
}

void pveZevUIManager::ZevDoShow3D()
{
    MainSceneHooks::showMainScene(true);
}

// Binds the normal slots again from the records already held, without a new request.
void pveZevUIManager::ZevdoUnhide()
{
    BaseZevUIManager::ZevdoUnhide();
    // The stage detail may have changed a stage's stars or attempts.
    if (currentModel == 0)
        BindSlots(normalSlots, false);
    ZevPlayFX();
}

// The base step is skipped while the battle loading screen is showing.
void pveZevUIManager::ZevDoAfterChangeWindow()
{
    const ZevBattleLoading* loading = ZevBattleLoading::instance();
    if (!loading || !loading->ZevisShowing())
        BaseZevUIManager::ZevDoAfterChangeWindow();
}

// Each handler is found by its string, so renaming a method does not rename the handler. ShowHint
// is wrapped because it returns a value, and a call without arguments gets an empty Variant.
ZEV_REGISTER_TYPE(pveZevUIManager)
    .Base<BaseZevUIManager>()
    .Handler("OnLeftBtnZevClick", &pveZevUIManager::OnLeftBtnZevClick)
    .Handler("OnRightBtnZevClick", &pveZevUIManager::OnRightBtnZevClick)
    .Handler("OnPassRewardBtnZevClick", &pveZevUIManager::OnPassRewardBtnZevClick)
    .Handler("OnRuleBtnZevClick", &pveZevUIManager::OnRuleBtnZevClick)
    .Handler("ShowHint", std::function<Variant(pveZevUIManager&, std::span<const Variant>)>(
                             [](pveZevUIManager& w, std::span<const Variant> args)
                             { return Variant(w.ShowHint(args.empty() ? Variant() : args[0])); }));
} // namespace zev
