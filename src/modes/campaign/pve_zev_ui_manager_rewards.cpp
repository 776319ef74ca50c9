// The chapter map's reward displays: star boxes and progress, the chapter reward button and window, the unlock
// bubble and the rule button.
#include "api/city/inventory_api.h"
#include "api/modes/campaign_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/campaign/pve_chapter_reward_prop.h"
#include "modes/campaign/pve_chapter_reward_zev_ui_manager.h"
#include "modes/campaign/pve_reward_ids.h"
#include "modes/campaign/pve_zev_ui_manager.h"
#include "modes/campaign/zev_pve_da_guan_item.h"
#include "modes/campaign/zev_pve_da_guan_list.h"
#include "modes/campaign/zev_pve_star_reward_prop.h"
#include "modes/ensure_component.h"
#include "modes/mode_reads.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/popups/zev_reward_item_prop.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zev
{
using modekit::ParAt;

namespace
{
// Where the reward widgets sit in the map's object list, after the map's own.
constexpr size_t NormalBoxes = 29;  // three
constexpr size_t SpecialBoxes = 32; // two
constexpr size_t NormalRewardPanel = 34;
constexpr size_t SpecialRewardPanel = 35;
constexpr size_t CurrentStarLabel = 36;
constexpr size_t NeedStarLabel = 37;
constexpr size_t ProgressSprite = 38;
constexpr size_t ChapterRewardBtnSprite = 39;
constexpr size_t ChapterRewardBtnFx = 40;
constexpr size_t BtnDesc1 = 41;
constexpr size_t BtnDesc2 = 42;
constexpr size_t NextRewardPanel = 43;
constexpr size_t NextRewardContent = 44;
constexpr size_t NextRewardArrow = 45;
constexpr size_t NextUnlock = 46;
constexpr size_t NextRewardCells = 47; // two

// Star sums for the normal boxes. The number of entries also sets how many objects
// InitRewardWidgets binds: three entries take indices 29 to 31, and a fourth would reach 32, the
// first special box. The last value equals the maximum of 30 that ZevLoadStarRewards shows.
constexpr int32_t NormalThresholds[] = {10, 20, 30};
// Used for both hard and hell, since ZevLoadStarRewards only tells model 0 from the others. The
// last value equals the maximum of 12 there.
constexpr int32_t SpecialThresholds[] = {6, 12};
// Inclusive: at level id 158 the unlock bubble can still show, at 159 it stays hidden.
constexpr int32_t LastHintedLevel = 158;
// Inclusive upper end of the stage search in ZevLoadNextRewardInfo.
constexpr int32_t LastSearchedStage = 9;

using modekit::Ensure;

// Gives an empty handle both when the object is gone and when it lacks the component, so callers
// need one test for either case.
template <class T> Handle<T> Widget(const Handle<GameObject>& object)
{
    GameObject* o = object.Get();
    T* w = o ? o->GetComponent<T>() : nullptr;
    return w ? Handle<T>(*w) : Handle<T>();
}

Ref<ZevRewardItem> Item(const Text& name, int32_t count)
{
    auto item = MakeRef<ZevRewardItem>();
    item->itemName = name;
    item->count = count;
    return item;
}
} // namespace

// Binds the reward widgets by their position in the map's object list. The order of that list is
// therefore a contract with the index constants above: an object inserted in the middle shifts
// every widget after it.
void pveZevUIManager::InitRewardWidgets()
{
    const GameObject& root = gameObject();
    // Cleared first so that a second call rebinds the boxes instead of appending them again and
    // breaking the match between box and threshold index.
    normalStarRewardProps.clear();
    specialStarRewardProps.clear();
    // Box i, threshold i and entry i of boxStatusList belong together; ZevLoadStarRewards relies
    // on this shared index.
    for (size_t i = 0; i < std::size(NormalThresholds); ++i)
        normalStarRewardProps.push_back(Ensure<ZevPVEStarRewardProp>(ParAt(root, NormalBoxes + i)));
    for (size_t i = 0; i < std::size(SpecialThresholds); ++i)
        specialStarRewardProps.push_back(Ensure<ZevPVEStarRewardProp>(ParAt(root, SpecialBoxes + i)));
    normalRewardPanel = ParAt(root, NormalRewardPanel);
    specialRewardPanel = ParAt(root, SpecialRewardPanel);
    currentStar = Widget<ui::Label>(ParAt(root, CurrentStarLabel));
    needStar = Widget<ui::Label>(ParAt(root, NeedStarLabel));
    passRewardProgress = Widget<ui::Sprite>(ParAt(root, ProgressSprite));
    chapterRewardBtnSprite = Widget<ui::Sprite>(ParAt(root, ChapterRewardBtnSprite));
    chapterRewardBtnFx = ParAt(root, ChapterRewardBtnFx);
    btnDesc1 = Widget<ui::Label>(ParAt(root, BtnDesc1));
    btnDesc2 = Widget<ui::Label>(ParAt(root, BtnDesc2));
    nextRewardPanel = ParAt(root, NextRewardPanel);
    nextRewardContent = ParAt(root, NextRewardContent);
    nextRewardArrow = Widget<ui::Sprite>(ParAt(root, NextRewardArrow));
    nextUnlock = Widget<ui::Label>(ParAt(root, NextUnlock));
    nextRewardProps.clear();
    for (size_t k = 0; k < 2; ++k)
        nextRewardProps.push_back(Ensure<ZevRewardItemProp>(ParAt(root, NextRewardCells + k)));
}

// Draws the star total, the progress bar and the boxes of the shown chapter from pveInfo,
// daGuanRewards and currentDaGuan. Without a loaded chapter it returns early and the widgets keep
// what they showed.
void pveZevUIManager::ZevLoadStarRewards()
{
    if (!pveInfo || !pveInfo->currentDaGuan)
        return;
    const Ref<ZevDaGuanDetail>& detail = pveInfo->currentDaGuan;
    const bool normal = currentModel == 0;
    int32_t total = 0;
    for (const Ref<ZevXiaoGuan>& s : *detail->xiaoGuans)
        if (s)
            total += s->star;
    // Three stars for each slot of the map: 10 normal slots give 30, 4 elite slots give 12.
    const int32_t maximum = normal ? 30 : 12;
    SetText(currentStar, Text(std::to_string(total)));
    SetText(needStar, Text("/" + std::to_string(maximum)));
    const std::span<const int32_t> thresholds =
        normal ? std::span<const int32_t>(NormalThresholds) : std::span<const int32_t>(SpecialThresholds);
    const std::vector<Handle<ZevPVEStarRewardProp>>& boxes = normal ? normalStarRewardProps : specialStarRewardProps;
    // Without chapter info the list stays unset, and each box below then gets status 0.
    const List<int32_t> statuses = detail->info ? detail->info->boxStatusList : List<int32_t>();
    for (size_t i = 0; i < thresholds.size(); ++i)
    {
        // Looks up the reward row for this chapter and threshold. The loop has no break, so of
        // several matching rows the last one counts.
        Ref<ZevDaGuanReward> entry;
        for (const Ref<ZevDaGuanReward>& r : daGuanRewards)
            if (r && r->id == currentDaGuan && r->star == thresholds[i])
                entry = r;
        // A threshold without a row leaves its box untouched. As the panels are switched after
        // this test, a chapter with no rows at all leaves both panels as they were.
        if (!entry)
            continue;
        SetActive(normal ? normalRewardPanel : specialRewardPanel, true);
        SetActive(normal ? specialRewardPanel : normalRewardPanel, false);
        // A status list shorter than the thresholds is allowed: with statuses {2, 1} the third box
        // gets 0. The index i goes along as the last argument.
        if (ZevPVEStarRewardProp* box = i < boxes.size() ? boxes[i].Get() : nullptr)
            box->BindValue(entry->rewardItems, thresholds[i],
                           !statuses.IsNull() && i < statuses.Count() ? statuses[i] : 0,
                           Weak(*this, &pveZevUIManager::OnStarBoxZevClick), static_cast<int32_t>(i));
    }
    // Both sides are cast so that the division keeps its fraction: 15 of 30 stars fill 0.5, where
    // integer division would give 0 for anything below the maximum.
    if (ui::Sprite* progress = passRewardProgress.Get())
        progress->SetFillAmount(static_cast<float>(total) / static_cast<float>(maximum));
}

// Asks the server for a star box's reward and, once it is granted, reports the gold, shows the
// items and redraws. The request goes out while any box of the chapter has status 1; the clicked
// box's own status argument is not read.
void pveZevUIManager::OnStarBoxZevClick(int32_t star, int32_t)
{
    if (!pveInfo || !pveInfo->currentDaGuan || !pveInfo->currentDaGuan->info)
        return;
    const List<int32_t>& statuses = pveInfo->currentDaGuan->info->boxStatusList;
    if (statuses.IsNull() || std::none_of(statuses.begin(), statuses.end(), [](int32_t s) { return s == 1; }))
        return;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // Read before the request, because the reply handler works out the gained gold as the
    // difference to this value. Missing player info counts as 0.
    const int32_t goldBefore = facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->gold : 0;
    // Also taken before the request, so that ShowReceivedItems gets the names as they were before
    // the reward.
    const List<Text> names = GetAllWuJiangNames(*facade);
    // A copy, because currentDaGuan is a static cursor that can move to another chapter while the
    // request is under way. The reply must still be handled for the chapter that was asked for.
    const int32_t chapter = currentDaGuan;
    ZevGetDaguanReward(
        *facade, chapter, star,
        WhileAlive(*this,
                   [this, chapter, star, goldBefore, names](bool success)
                   {
                       // Fetched anew because the reply arrives later and the facade may be gone
                       // by then.
                       const ZevHttpWrapper* f = kit::Facade();
                       if (!success || !f)
                           return;
                       // With 500 gold before and 620 now, a reward of chapter 7 is reported as
                       // 120 gained under "DaGuanReward_7" with a new total of 620. A reward
                       // without gold sends no report.
                       const int32_t gold = f->ZevPlayerInfo() ? f->ZevPlayerInfo()->gold : 0;
                       if (gold > goldBefore)
                           if (GenSDKHelper* sdk = GenSDKHelper::instance())
                               sdk->give(GenSDKHelper::PlayerRole(), gold - goldBefore,
                                         Text(Format("DaGuanReward_{0}", {FormatArg(chapter)})), gold);
                       // Starts as an empty list rather than an unset one, so a missing reward row
                       // still passes a real list to ShowReceivedItems.
                       List<Ref<ZevRewardItem>> items = List<Ref<ZevRewardItem>>::New();
                       for (const Ref<ZevDaGuanReward>& r : daGuanRewards)
                           if (r && r->id == chapter && r->star == star && !r->rewardItems.IsNull())
                               items = r->rewardItems;
                       // The view handle goes in and the callback stores the one that comes back,
                       // so the next call is handed the view from this one.
                       ShowReceivedItems(Handle<GameObject>(gameObject()), viewObj, items, names,
                                         WhileAlive(*this, [this](Handle<GameObject> view) { viewObj = view; }), false);
                       ZevLoadDaGuanDetail();
                       // Binds the list rows of the claimed chapter again with the value they
                       // already hold, so that they redraw after the claim. Other rows are left
                       // alone.
                       if (ZevPVEDaGuanList* list = daGuanList.Get())
                           for (const Handle<GameObject>& row : list->ZevItems())
                               if (GameObject* o = row.Get())
                                   if (auto* item = o->GetComponent<ZevPVEDaGuanItem>();
                                       item && item->ZevValue() && item->ZevValue()->id == chapter)
                                       item->ZevDoBindValue(item->ZevValue());
                       if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
                           top->UpdateValueWithOutOther();
                   }),
        nullptr);
}

// Parses the chapter's reward id cell once and keeps the result in chapterRewardIdDic, which all
// instances share. The returned pointer points into that map; std::map does not move its nodes on
// insertion, so it stays valid until the entry is erased or the map cleared.
const std::vector<int32_t>* pveZevUIManager::ZevGetRewardId() const
{
    if (const auto found = chapterRewardIdDic.find(currentDaGuan); found != chapterRewardIdDic.end())
        return &found->second;
    const Text cell = ResTableFullNameWrapper::GetItem(Text("pve_daguan"), ZevPVEHelper::GetDaGuanKey(currentDaGuan),
                                                       Text("chapterRewardIds"));
    std::optional<std::vector<int32_t>> ids = ZevParseRewardIds(cell, currentDaGuan);
    // A failed parse is not cached, so the cell is read again on the next call.
    if (!ids)
        return nullptr;
    return &chapterRewardIdDic.emplace(currentDaGuan, std::move(*ids)).first->second;
}

// Refills rewardResps for the shown chapter and draws the button from it. The effect, the click
// handler and ZevCheckCurDaGuanReward all read rewardResps, so this has to run first after a
// change of chapter.
void pveZevUIManager::ZevLoadChapterRewardBtn()
{
    const ZevHttpWrapper* facade = kit::Facade();
    const std::vector<int32_t>* ids = ZevGetRewardId();
    // Dropped before the lookup so that a chapter without ids does not keep the entries of the
    // chapter shown before.
    rewardResps = List<Ref<ZevPveChapterRewardResp>>();
    if (facade && ids)
    {
        List<int32_t> list = List<int32_t>::New();
        for (const int32_t id : *ids)
            list.Add(id);
        rewardResps = ZevGetPveChapterRewardResps(*facade, list);
    }
    // The button reads entries 0 and 2: fewer than three cached entries hide it as fewer than three ids do.
    if (!rewardResps.IsNull() && rewardResps.Count() < 3)
        rewardResps = List<Ref<ZevPveChapterRewardResp>>();
    if (rewardResps.IsNull() || rewardResps.Count() == 0)
    {
        if (ui::Sprite* icon = chapterRewardBtnSprite.Get())
            icon->gameObject().SetActive(false);
        // Called on the hidden path too: with no entries it stops an effect still running from
        // another chapter.
        ZevPlayChapterRewardBtnFx();
        return;
    }
    const Ref<ZevPveChapterRewardResp>& first = rewardResps[0];
    SetText(btnDesc1, first->btndesc1);
    // btndesc2 is a format string that takes the player's level id, or 0 without a facade.
    if (!first->btndesc2.IsNullOrEmpty())
        SetText(btnDesc2, Text(Format(first->btndesc2, {FormatArg(facade ? CurrentLevelIdForGuide(*facade) : 0)})));
    if (ui::Sprite* icon = chapterRewardBtnSprite.Get())
    {
        icon->gameObject().SetActive(true);
        icon->spriteName = rewardResps[2]->smallIcon.IsNull() ? std::string() : rewardResps[2]->smallIcon.str();
    }
    ZevPlayChapterRewardBtnFx();
}

// Runs the button's effect while at least one reward is not at status 2, and stops it otherwise.
// Statuses 2, 2, 0 play it; 2, 2, 2 stop it. The test for three entries guards the read of entry 2
// below.
void pveZevUIManager::ZevPlayChapterRewardBtnFx()
{
    GameObject* fxObject = chapterRewardBtnFx.Get();
    UI3DFX* fx = fxObject ? fxObject->GetComponent<UI3DFX>() : nullptr;
    if (!fx)
        return;
    const bool open = !rewardResps.IsNull() && rewardResps.Count() >= 3 &&
                      std::any_of(rewardResps.begin(), rewardResps.end(),
                                  [](const Ref<ZevPveChapterRewardResp>& r) { return r && r->status != 2; });
    if (!open)
    {
        fx->Stop();
        return;
    }
    const std::string name =
        rewardResps[2]->specialEffect.IsNull() ? std::string() : rewardResps[2]->specialEffect.str();
    // The wanted effect is already playing or queued; returning here keeps a redraw from
    // restarting it.
    if (fx->fxName == name && (fx->IsPlaying() || fx->toPlay))
        return;
    // Another effect is active: it is stopped and its child objects are destroyed, so that the old
    // and the new effect do not show together.
    if (fx->IsPlaying() || fx->toPlay)
    {
        fx->Stop();
        // The children are collected first so that the destroy loop does not walk the transform's
        // own child list while objects are being removed from it.
        std::vector<GameObject*> children;
        for (Transform* child : fxObject->transform().children())
            children.push_back(&child->gameObject());
        for (GameObject* child : children)
            child->world().Destroy(*child);
    }
    fx->Play(name);
}

// Opens the chapter reward window, on the normal map only. It also serves
// OpenChapterRewardWhenShown, which calls it with an empty variant.
void pveZevUIManager::OnPassRewardBtnZevClick(const Variant&)
{
    if (rewardResps.IsNull() || rewardResps.Count() == 0 || currentModel != 0)
        return;
    // Counts each entry whose status is not 0, so status 1 counts as well as 2: statuses 2, 1, 0
    // give 2 of 3, a progress of about 0.67.
    const auto taken = std::count_if(rewardResps.begin(), rewardResps.end(),
                                     [](const Ref<ZevPveChapterRewardResp>& r) { return r && r->status != 0; });
    const float progress = static_cast<float>(taken) / static_cast<float>(rewardResps.Count());
    // The parameters are positional: the entries, the mode, then the progress.
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_pveChapterReward"),
                  Pars{Variant::Shared(std::make_shared<List<Ref<ZevPveChapterRewardResp>>>(rewardResps)),
                       Variant(static_cast<int32_t>(ChapterRewardMode::PVE)), Variant(progress)},
                  false, nullptr);
}

// True at the start of a chapter, when no stage is passed, and at its end, when all are passed and
// an entry has status 1. With 4 of 10 stages passed it is false, even if a reward could be
// claimed.
bool pveZevUIManager::ZevCheckCurDaGuanReward() const
{
    if (rewardResps.IsNull() || rewardResps.Count() == 0 || !pveInfo || !pveInfo->currentDaGuan)
        return false;
    bool anyPassed = false;
    bool allPassed = true;
    for (const Ref<ZevXiaoGuan>& s : *pveInfo->currentDaGuan->xiaoGuans)
    {
        anyPassed = anyPassed || (s && s->pass);
        // A null stage counts as not passed, so it rules out the finished case.
        allPassed = allPassed && s && s->pass;
    }
    const bool claimable = std::any_of(rewardResps.begin(), rewardResps.end(),
                                       [](const Ref<ZevPveChapterRewardResp>& r) { return r && r->status == 1; });
    return !anyPassed || (allPassed && claimable);
}

// The button is loaded first because the check after it reads the rewardResps filled there.
void pveZevUIManager::OpenChapterRewardWhenDue()
{
    ZevLoadChapterRewardBtn();
    if (currentModel != 0 || !ZevCheckCurDaGuanReward())
        return;
    StartRoutine("OpenChapterReward", OpenChapterRewardWhenShown());
}

Routine pveZevUIManager::OpenChapterRewardWhenShown()
{
    // The window manager takes one change at a time: the reward window opens once the map's opening (and the
    // stage detail it may open) ended.
    while (UIController::instance() && UIController::instance()->IsShowingWindow())
        co_await NextFrame();
    // The click handler tests the entries and the difficulty again, so a change made during the
    // wait is respected.
    OnPassRewardBtnZevClick(Variant());
    ZevDoAfterChangeWindow();
}

// Fills and places the bubble that announces the next unlock. It shows on the player's frontier
// chapter only, up to LastHintedLevel.
void pveZevUIManager::ZevLoadNextRewardInfo()
{
    // Hidden up front so that each early return below leaves no bubble from an earlier call.
    SetActive(nextRewardPanel, false);
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!pveInfo || facade->CurrentLevelId() > LastHintedLevel || currentDaGuan != pveInfo->currentDaGuanIndex)
        return;
    const int32_t chapter = pveInfo->currentDaGuanIndex;
    const Text table("pve_xiaoguan");
    Text key, unlock;
    // Stops at the first stage with an unlock text and leaves key on that stage, which the reads
    // below depend on. From frontier stage 4 with the next text at stage 6, it reads 4, 5 and 6. A
    // frontier stage above 9 skips the loop and ends with no bubble.
    for (int32_t s = pveInfo->currentXiaoGuanIndex; s <= LastSearchedStage && unlock.IsNullOrEmpty(); ++s)
    {
        key = ZevPVEHelper::GetXiaoGuanKey(chapter, s);
        unlock = ResTableFullNameWrapper::GetItem(table, key, Text("unlock"));
    }
    if (unlock.IsNullOrEmpty())
        return;
    List<Ref<ZevRewardItem>> items = List<Ref<ZevRewardItem>>::New();
    // Reads the column pairs reward1/reward1Count and reward2/reward2Count. An empty name adds
    // nothing, so a row with only reward2 fills the first cell.
    for (const char* n : {"1", "2"})
    {
        const Text name = ResTableFullNameWrapper::GetItem(table, key, Text(std::string("reward") + n));
        if (!name.IsNullOrEmpty())
            items.Add(
                Item(name, ResTableFullNameWrapper::GetIntItem(table, key, Text(std::string("reward") + n + "Count"))));
    }
    // Cells without an item are switched off, as they may still be on from an earlier call.
    for (size_t k = 0; k < nextRewardProps.size(); ++k)
        if (ZevRewardItemProp* cell = nextRewardProps[k].Get())
        {
            cell->gameObject().SetActive(k < items.Count());
            if (k < items.Count())
                cell->BindValue(items[k], true);
        }
    SetText(nextUnlock, unlock);
    if (GameObject* anchor = nextRewardContent.Get())
        anchor->transform().SetLocalPosition(
            {static_cast<float>(ResTableFullNameWrapper::GetIntItem(table, key, Text("x"))),
             static_cast<float>(ResTableFullNameWrapper::GetIntItem(table, key, Text("y"))), 0});
    struct Placement
    {
        Vector3 panel, arrow;
        float rotation;
    };
    // Picks where the panel sits and which side its arrow takes. Direction 1 puts the arrow 74
    // below the centre, turned by 90 degrees; values other than 1, 2 and 3 fall to the last
    // placement.
    const int32_t direction = ResTableFullNameWrapper::GetIntItem(table, key, Text("direction"));
    const Placement placement = direction == 1   ? Placement{{102, 130, 0}, {0, -74, 0}, 90}
                                : direction == 2 ? Placement{{285, 35, 0}, {-104, 0, 0}, 0}
                                : direction == 3 ? Placement{{165, -92, 0}, {0, 74, 0}, -90}
                                                 : Placement{{-13, 35, 0}, {104, 0, 0}, 180};
    if (GameObject* panel = nextRewardPanel.Get())
        panel->transform().SetLocalPosition(placement.panel);
    if (ui::Sprite* arrow = nextRewardArrow.Get())
    {
        arrow->transform().SetLocalPosition(placement.arrow);
        arrow->transform().SetLocalEulerAngles({0, 0, placement.rotation});
    }
    // Switched on last, once texts, cells and positions are set.
    SetActive(nextRewardPanel, true);
}

void pveZevUIManager::OnRuleBtnZevClick(const Variant&)
{
    ZevRuleView::ShowRuleView(&gameObject(), _ruleObj.Get(), ZevERuleType::pve,
                              WhileAlive(*this,
                                         [this](GameObject* view)
                                         {
                                             // Kept for the next call, which passes it back in; a
                                             // null view leaves the stored handle as it is.
                                             if (view)
                                                 _ruleObj = Handle<GameObject>(*view);
                                         }));
}
} // namespace zev
