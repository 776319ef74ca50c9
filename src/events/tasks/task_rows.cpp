/*
 * Fills the rows for daily tasks, goal day tabs, goal tasks and discounted goods from protocol
 * records and table cells. A row collects its widgets by position in Awake and writes them when a
 * value is bound; the lists add the row component where it is missing. The task and goods lists
 * hand their current day to the row before binding, because button states depend on it, and both
 * kinds of row pass rewards on to a shared reward cell. The tabs' red dots are set in a separate
 * pass that reads the whole goal state.
 */
#include "events/tasks/task_rows.h"

#include "core/format.h"
#include "engine/type_registry.h"
#include "events/rows/row_widgets.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/signin.h"
#include "resources/atlas_manager.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/items/zev_wise_skill_chip.h"

#include <string>
#include <string_view>

namespace zev
{
using namespace events;

namespace
{
Text Cell(const char* table, const Text& row, const char* column)
{
    return ResTableFullNameWrapper::GetItem(Text(table), row, Text(column));
}

// Strips spaces at both ends and returns an owned string, so the result stays valid after a
// temporary `text` is gone.
std::string Trimmed(const Text& text)
{
    std::string_view v = text.view();
    while (!v.empty() && v.front() == ' ')
        v.remove_prefix(1);
    while (!v.empty() && v.back() == ' ')
        v.remove_suffix(1);
    return std::string(v);
}

// Reuses the component a row already has, so a second call for the same row adds no duplicate.
template <class Row> Component& Ensure(GameObject& row)
{
    if (auto* item = row.GetComponent<Row>())
        return *item;
    return row.AddComponent<Row>();
}

// Does the same for a nested cell, but an empty or dead object handle yields an empty handle.
// Users therefore test Get() before binding.
template <class Cell> Handle<Cell> CellOn(const Handle<GameObject>& object)
{
    GameObject* o = object.Get();
    if (!o)
        return {};
    if (auto* cell = o->GetComponent<Cell>())
        return Handle<Cell>(*cell);
    return Handle<Cell>(o->AddComponent<Cell>());
}

// A null reward gives an empty title, so the callers can format it without a check of their own.
std::string RewardTitle(const Ref<ZevTaskContent::ZevReward>& reward)
{
    return reward ? ZevDropHelper::ZevDropTitle(reward->id).str() : std::string();
}
} // namespace

// Daily tasks

void ZevDailyTaskContentProp::Awake()
{
    // The indexes are the contract with the row template: if a widget changes its place there, its
    // index here must change too.
    GameObject& root = gameObject();
    onDetailZevClick = ClickAt(root, 0);
    onBtnZevClick = ClickAt(root, 1);
    title = services::LabelAt(root, 0);
    desc = services::LabelAt(root, 1);
    time = services::LabelAt(root, 2);
    rewards = services::LabelAt(root, 3);
    activityPower = services::LabelAt(root, 4);
    gotoLb = services::LabelAt(root, 5);
    logo = services::SpriteAt(root, 0);
    lingjiangObj = services::ObjectAt(root, 0);
    gotoObj = services::ObjectAt(root, 1);
}

void ZevDailyTaskContentProp::ZevDoBindValue(const Ref<ZevTaskContent>& task)
{
    if (!task)
        return;
    const Text id = task->taskId;
    SetText(title, Format("[ffe5d2]{0}[-]", {FormatArg(Cell("DailyTask", id, "title"))}));
    // The description cell is itself a format string; its {0} takes the total the task asks for.
    const std::string description = Format(Cell("DailyTask", id, "desc"), {FormatArg(task->totalTime)});
    SetText(desc, Format("[ffe5d2]{0}[-]", {FormatArg(description)}));
    // Tasks worth less than 1 point hide the label, and its text is then left alone.
    Show(activityPower, task->activityPower >= 1);
    if (task->activityPower >= 1)
        SetText(activityPower, Localized("activityPower").str() + std::to_string(task->activityPower));

    const Text uiStr = Cell("DailyTask", id, "uiStr");
    const Text icon = Cell("DailyTask", id, "icon");
    // Such a task without an icon of its own shows the picture of the drop named in param1. Other
    // tasks take their sprite from the task atlas.
    if (uiStr == "ui_win_liezhuan" && icon.IsNullOrEmpty())
        ZevAtlasHelper::ZevBindDropSprite(logo.Get(), Cell("DailyTask", id, "param1"), true);
    else if (AtlasManager* atlases = AtlasManager::instance())
    {
        // The callback may run after this method has returned, so it holds a handle to the sprite
        // and a copy of the icon name instead of references to locals.
        const Handle<ui::Sprite> target = logo;
        atlases->LoadAtlas(Text("atlas_task"), [target, icon](const std::shared_ptr<const Atlas>&)
                           { SetSprite(target, icon.str(), true); });
    }

    // Two rewards share one line, as in "A x5  B x1"; a null entry shows no name and a count of 0.
    const auto& list = task->rewards;
    if (list.Count() == 2)
        SetText(rewards, Format("{0} x{1}  {2} x{3}", {FormatArg(RewardTitle(list[0])), FormatArg(list[0] ? list[0]->count : 0),
                                                        FormatArg(RewardTitle(list[1])), FormatArg(list[1] ? list[1]->count : 0)}));
    else if (list.Count() == 1)
        SetText(rewards, Format("{0} x{1}", {FormatArg(RewardTitle(list[0])), FormatArg(list[0] ? list[0]->count : 0)}));

    // Reaching or passing the total counts as finished: 5 of 5 and 6 of 5 show the claim mark, 4
    // of 5 shows the progress.
    const bool finished = task->curTime >= task->totalTime;
    Show(time, !finished);
    Show(lingjiangObj, finished);
    // Going needs an unfinished task that names a window. The claim mark and the go button thus
    // never show together, and an unfinished task without a window shows progress only.
    const bool canGo = !finished && !uiStr.IsNullOrEmpty();
    Show(gotoObj, canGo);
    Show(gotoLb, canGo);
    if (!finished)
        SetText(time, Format("[ffe5d2][ff3917]{0}[-]/{1}[-]", {FormatArg(task->curTime), FormatArg(task->totalTime)}));
}

Component& ZevDailyTaskContentList::EnsureItem(GameObject& row)
{
    return Ensure<ZevDailyTaskContentProp>(row);
}

// Goal day tabs

void ZevGoalItemProp::Awake()
{
    GameObject& root = gameObject();
    onDetailZevClick = ClickAt(root, 0);
    checkObj = services::ObjectAt(root, 0);
    hint = services::ObjectAt(root, 1);
    finished = services::ObjectAt(root, 2);
    title = services::LabelAt(root, 0);
}

void ZevGoalItemProp::ZevDoBindValue(const int32_t& day)
{
    // Day 3 takes its title from the text "goaltitle_3".
    SetText(title, Localized("goaltitle_" + std::to_string(day)));
}

// Sums up the tasks of this tab's day. Statuses 3, 3 and 1 make the day claimable but not
// finished; 3, 3 and 3 set the finished mark without a dot.
bool ZevGoalItemProp::ZevLoadHint(const Ref<ZevGoalTaskResp>& resp)
{
    if (!resp)
        return false;
    bool claimable = false;
    bool allDone = true;
    for (const auto& task : resp->tasks)
    {
        // `val` is the day bound to the tab, so the tab must be bound before its hint is loaded.
        if (!task || task->day != val)
            continue;
        claimable = claimable || task->status == 1;
        allDone = allDone && task->status == 3;
    }
    // A claimable reward of day 4 shows no dot while the current day is 3. From day 10 on no tab
    // shows a dot, though the finished mark is still updated.
    const bool dot = resp->currentDay >= val && claimable && resp->currentDay < 10;
    Show(hint, dot);
    Show(finished, allDone);
    return dot;
}

Component& ZevGoalList::EnsureItem(GameObject& row)
{
    return Ensure<ZevGoalItemProp>(row);
}

bool ZevGoalList::ZevLoadHint(const Ref<ZevGoalTaskResp>& resp)
{
    bool any = false;
    // The call stands left of `||` on purpose of evaluation: with `any` first, the tabs after the
    // first red dot would be skipped and keep their old marks.
    for (const Handle<GameObject>& row : items)
        if (GameObject* r = row.Get())
            if (auto* tab = r->GetComponent<ZevGoalItemProp>())
                any = tab->ZevLoadHint(resp) || any;
    return any;
}

// Goal rewards

void ZevGoalTaskItemRewardProp::Awake()
{
    GameObject& root = gameObject();
    labelCount = services::LabelAt(root, 2);
    logo = services::SpriteAt(root, 0);
    spItemFrame = services::SpriteAt(root, 1);
    soul = services::ObjectAt(root, 0);
    starRoot = services::ObjectAt(root, 1);
}

void ZevGoalTaskItemRewardProp::ZevBindValue(const Ref<ZevRewardItem>& item)
{
    // A null reward, one without a name or one with a count below 1 hides the whole cell, and
    // `isNull` records that it holds nothing.
    if (!item || item->itemName.IsNullOrEmpty() || item->count < 1)
    {
        isNull = true;
        gameObject().SetActive(false);
        return;
    }
    isNull = false;
    const Text id = item->itemName;
    itemName = id;
    // An earlier bind without a reward may have switched the cell off, so it is switched on again
    // here.
    gameObject().SetActive(true);
    ZevAtlasHelper::ZevBindDropSprite(logo.Get(), id, true);
    SetText(labelCount, "x" + std::to_string(item->count));
    // Old stars are removed for every kind of item, because only the "wujiang_" branch draws new
    // ones and the others would keep those of the previous item.
    ZevStarHelper::ZevClearStar(starRoot.Get());
    const std::string_view name = id.view();
    // The prefix of the id picks mark, frame and stars; an id that matches neither of the first
    // two prefixes is framed by its drop colour.
    if (name.starts_with("soul_"))
    {
        Show(soul, true);
        ZevStarHelper::ZevBindHeadFrame(spItemFrame.Get(), 8);
    }
    else if (name.starts_with("wujiang_"))
    {
        Show(soul, false);
        const int32_t stars = ResTableFullNameWrapper::GetIntItem(Text("actor"), id, Text("initialstar"));
        // Stars are drawn one depth above the frame so that it does not cover them: a frame at
        // depth 5 puts them at 6, and without a frame they get depth 1.
        const ui::Sprite* frame = spItemFrame.Get();
        ZevStarHelper::ZevShowStar(starRoot.Get(), stars, frame ? frame->depth + 1 : 1, Vector3{0, 0, 0},
                                   Vector3{12, 0, 0}, 13, true, true);
        // Clears the count written above, so an item of this kind shows stars in place of "x1".
        SetText(labelCount, "");
        ZevStarHelper::ZevBindHeadFrame(spItemFrame.Get(), 0);
    }
    else
    {
        // The soul mark doubles as the mark for chips; other items in this branch hide it, which
        // also clears it after a soul was shown.
        Show(soul, name.starts_with("chip_"));
        ZevStarHelper::ZevBindItemFrame(spItemFrame.Get(), ZevDropHelper::ZevDropColor(id));
    }
    // Runs for all three kinds, with the mark and the frame already set by the branch.
    ZevWiseSkillChip::LoadWiseskillChip(soul.Get(), id, spItemFrame.Get(), true);
}

// Goal tasks

void ZevGoalTaskItemProp::Awake()
{
    GameObject& root = gameObject();
    onBtnZevClick = ClickAt(root, 0);
    title = services::LabelAt(root, 0);
    count = services::LabelAt(root, 1);
    GotoLB = services::LabelAt(root, 2);
    exception = services::LabelAt(root, 3);
    btn = ButtonAt(root, 0);
    btnIcon = services::SpriteAt(root, 0);
    // The size of `cells` decides how many objects are looked up, here 0 and 1. CellOn adds the
    // reward component where it is missing.
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = CellOn<ZevGoalTaskItemRewardProp>(services::ObjectAt(root, i));
}

void ZevGoalTaskItemProp::ZevDoBindValue(const Ref<ZevGoalTaskItem>& task)
{
    if (!task)
        return;
    const Text format = Cell("target_task", task->taskType, "desc");
    const Text uiStr = Cell("target_task", task->taskType, "uiStr");
    const int32_t v = task->val;
    if (task->taskType == "pve")
    {
        // `val` counts stages in tens from zero. For 1234 the chapter is 1234 / 10 + 1 = 124, the
        // stage within it 4 + 1 = 5, and the mode text "pveModel_1".
        const int32_t chapter = v / 10 + 1;
        const std::string stage = Trimmed(Cell("pve_daguan", ZevPVEHelper::GetDaGuanKey(chapter), "name")) + " " +
                                  Cell("pve_xiaoguan", ZevPVEHelper::GetXiaoGuanKey(chapter, v % 10 + 1), "title").str();
        SetText(title, Format(format, {FormatArg(Localized("pveModel_" + std::to_string(v / 1000))), FormatArg(stage)}));
    }
    else if (task->taskType == "tongtianta")
        SetText(title, Format(format, {FormatArg(v)}));
    else
        SetText(title, Format(format, {FormatArg(task->needCount)}));

    const int32_t day = ZevCurrentDay;
    bool enabled = false;
    std::string icon;
    std::string state;
    std::string go;
    bool natural = false;
    // The order of the tests matters. The limit of day 10 outranks everything and leaves only a
    // state text, tasks of later days come next, and the status decides only for days already
    // reached.
    if (day >= 10)
        state = Localized(task->status == 3 ? "goalstatus_3" : "Expired").str();
    else if (task->day > day)
        enabled = true;
    else if (task->status == 0)
    {
        // Without a target window the defaults stand, so an open task that leads nowhere gets a
        // disabled button and no go text.
        if (!uiStr.IsNullOrEmpty())
        {
            enabled = true;
            icon = "ui_com_qianwang";
            go = Localized("goto").str();
            natural = true;
        }
    }
    else if (task->status == 1)
    {
        enabled = true;
        icon = "ui_yj_lingjiangli";
        natural = true;
    }
    else
        state = Localized("goalstatus_3").str();
    // Button, icon, state and go text are written on every bind, empty values included, so a row
    // that is bound again keeps none of these from its previous task.
    SetButton(btn, enabled);
    SetSprite(btnIcon, icon, natural);
    SetText(exception, state);
    SetText(GotoLB, go);

    SetText(count, Format("[ff3917]{0}[-][ffe5d2]/{1}[-]", {FormatArg(task->currentCount), FormatArg(task->needCount)}));
    // Stops at the shorter of the two lists: with three rewards, only the first two are shown.
    for (std::size_t i = 0; i < task->rewards.Count() && i < cells.size(); ++i)
        if (ZevGoalTaskItemRewardProp* cell = cells[i].Get())
            cell->ZevBindValue(task->rewards[i]);
}

Component& ZevGoalTaskList::EnsureItem(GameObject& row)
{
    return Ensure<ZevGoalTaskItemProp>(row);
}

void ZevGoalTaskList::ZevBindValue(const Ref<ZevGoalTaskItem>& val, GameObject& row)
{
    // The day has to be in the row before the base class binds the value, because the button state
    // is worked out from it during the bind.
    if (auto* item = row.GetComponent<ZevGoalTaskItemProp>())
        item->ZevCurrentDay = ZevCurrentDay;
    ZevListBase::ZevBindValue(val, row);
}

// Discounted goods

void ZevGoalTaskOnSaleItemProp::Awake()
{
    GameObject& root = gameObject();
    onBtnZevClick = ClickAt(root, 0);
    btnBg = services::SpriteAt(root, 0);
    cell = CellOn<ZevGoalTaskItemRewardProp>(services::ObjectAt(root, 0));
    countLabel = services::LabelAt(root, 0);
    times = services::LabelAt(root, 1);
    disCount = services::LabelAt(root, 2);
    totalPrice = services::LabelAt(root, 3);
    nameLabel = services::LabelAt(root, 4);
    buyBtn = ButtonAt(root, 0);
}

void ZevGoalTaskOnSaleItemProp::ZevDoBindValue(const Ref<ZevGoalTaskLimitBuyItem>& goods)
{
    if (!goods)
        return;
    // By its use here, `canBuyTimes` counts purchases already made: 2 of 5 leaves the button
    // enabled, 5 of 5 disables it. Goods of day 3 can be bought from day 3 through day 9.
    const bool canBuy = ZevCurrentDay >= goods->day && ZevCurrentDay < 10 && goods->canBuyTimes < goods->maxTimes;
    ZevButtonHelper::ZevSetButtonEnabledOrange(buyBtn.Get(), canBuy, false);
    // The goods are wrapped in a reward record made for this call, so the cell of the goal tasks
    // can draw them as well.
    auto item = MakeRef<ZevRewardItem>();
    item->itemName = goods->itemId;
    item->count = goods->count;
    if (ZevGoalTaskItemRewardProp* c = cell.Get())
        c->ZevBindValue(item);
    if (goods->itemId.IsNullOrEmpty() || goods->count < 1)
        return;
    gameObject().SetActive(true);
    SetText(countLabel, std::to_string(goods->count));
    // Shows what is left, not what was bought: with 2 of 5 used, the values are 3 and 5.
    SetText(times, Format(Localized("goaltime_timescount"),
                          {FormatArg(goods->maxTimes - goods->canBuyTimes), FormatArg(goods->maxTimes)}));
    SetText(disCount, Format(Localized("disCount"), {FormatArg(goods->discount)}));
    SetText(totalPrice, std::to_string(goods->price));
    SetText(nameLabel, ZevDropHelper::ZevDropTitle(goods->itemId));
}

Component& ZevGoalTaskOnSaleList::EnsureItem(GameObject& row)
{
    return Ensure<ZevGoalTaskOnSaleItemProp>(row);
}

void ZevGoalTaskOnSaleList::ZevBindValue(const Ref<ZevGoalTaskLimitBuyItem>& val, GameObject& row)
{
    // As in the task list, the day goes in first; here the purchase check reads it.
    if (auto* item = row.GetComponent<ZevGoalTaskOnSaleItemProp>())
        item->ZevCurrentDay = ZevCurrentDay;
    ZevListBase::ZevBindValue(val, row);
}

ZEV_REGISTER_TYPE(ZevDailyTaskContentProp);
ZEV_REGISTER_TYPE(ZevDailyTaskContentList);
ZEV_REGISTER_TYPE(ZevGoalItemProp);
ZEV_REGISTER_TYPE(ZevGoalList);
// The one type in this group registered with its base, which ties it to ZevItemBase in the
// registry.
ZEV_REGISTER_TYPE(ZevGoalTaskItemRewardProp).Base<ZevItemBase>();
ZEV_REGISTER_TYPE(ZevGoalTaskItemProp);
ZEV_REGISTER_TYPE(ZevGoalTaskList);
ZEV_REGISTER_TYPE(ZevGoalTaskOnSaleItemProp);
ZEV_REGISTER_TYPE(ZevGoalTaskOnSaleList);
} // namespace zev
