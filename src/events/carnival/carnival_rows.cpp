/*
 * Finds the widgets of the carnival's row templates and fills them from records. Each row class
 * works in two steps: Awake looks its widgets up by index and keeps handles, then ZevDoBindValue
 * writes one record into them and leaves the row as it is when the record is null. The list
 * classes at the end attach the matching row component. Exchange rows go one level deeper: their
 * material cells compare what the player holds with what is needed, and the row derives its button
 * state and the result's position from those cells.
 */
#include "events/carnival/carnival_rows.h"

#include "api/zev_http_wrapper.h"
#include "core/format.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/scroll_view.h"
#include "events/rows/row_widgets.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"
#include "ui/items/zev_star_helper.h"
#include "ui/items/zev_wise_skill_chip.h"

#include <string>
#include <string_view>

namespace zev
{
using namespace events;

namespace
{
// Returns the row's component, adding it only when absent, so asking twice for the same object
// does not stack a second one.
template <class Row> Component& Ensure(GameObject& row)
{
    if (auto* item = row.GetComponent<Row>())
        return *item;
    return row.AddComponent<Row>();
}

// The same find-or-add step for a child object. A missing object gives an empty handle, which is
// why the code using these cells tests Get() before each use.
template <class Cell> Handle<Cell> CellOn(const Handle<GameObject>& object)
{
    GameObject* o = object.Get();
    if (!o)
        return {};
    if (auto* cell = o->GetComponent<Cell>())
        return Handle<Cell>(*cell);
    return Handle<Cell>(o->AddComponent<Cell>());
}

void TakeSlots(GameObject& root, CarnivalRewardSlots& slots)
{
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i] = CellOn<ZevPayGiftItemRewardProp>(services::ObjectAt(root, i));
}

// Slots without a reward are switched off, so a row with one reward shows slot 0 alone. Rewards
// past the fourth are ignored.
void BindSlots(const CarnivalRewardSlots& slots, const List<Ref<ZevRewardItem>>& rewards)
{
    for (std::size_t i = 0; i < slots.size(); ++i)
    {
        ZevPayGiftItemRewardProp* slot = slots[i].Get();
        if (!slot)
            continue;
        if (i < rewards.Count())
            slot->ZevBindValue(rewards[i], true);
        else
            slot->gameObject().SetActive(false);
    }
}

// A short list fits its view: dragging on its cells must not scroll it.
void SetDragForwarders(GameObject* cell, bool enabled)
{
    if (!cell)
        return;
    if (auto* forwarder = cell->GetComponent<ui::ScrollForwarder>())
        forwarder->SetEnabled(enabled);
}

// Works for reward slots and material cells alike; empty handles are passed over.
template <class Cell, std::size_t N> void SetDrag(const std::array<Handle<Cell>, N>& cells, bool enabled)
{
    for (const auto& cell : cells)
        if (Cell* c = cell.Get())
            SetDragForwarders(&c->gameObject(), enabled);
}

std::string GoalTitle(const Text& target, int32_t have, int32_t need)
{
    return Format(Localized("jianianhuaGiftDesp"), {FormatArg(target), FormatArg(have), FormatArg(need)});
}
} // namespace

// Goal rows

void firstActivityItemProp::Awake()
{
    GameObject& root = gameObject();
    onBtnZevClick = ClickAt(root, 0);
    title = services::LabelAt(root, 0);
    gotoLabel = services::LabelAt(root, 1);
    received = services::LabelAt(root, 2);
    face = services::SpriteAt(root, 0);
    button = ButtonAt(root, 0);
    // Binding a goal row never touches this label again, so it stays hidden. Task rows share the
    // template and do show it.
    Show(gotoLabel, false);
    TakeSlots(root, slots);
}

void firstActivityItemProp::ZevDoBindValue(const Ref<FirstSingleActivity>& row)
{
    if (!row)
        return;
    BindSlots(slots, row->rewardItemList);
    // Hidden before the switch because only status 2 shows it; otherwise a row bound again could
    // keep the text of its previous record.
    Show(received, false);
    // Status 2 shows the received text with the button off, 1 is the only state that can be
    // claimed, and 0 leaves the button off. Another value keeps the face and button of the
    // previous bind, though the title below is still written.
    switch (row->ReceivedStatus)
    {
    case 2:
        SetSprite(face, "", false);
        Show(received, true);
        SetButton(button, false);
        break;
    case 1:
        SetSprite(face, "ui_yj_lingjiangli", true);
        SetButton(button, true);
        break;
    case 0:
        SetSprite(face, " ", false);
        SetButton(button, false);
        break;
    default:
        break;
    }
    SetText(title, GoalTitle(row->activityTarget, row->havaCount, row->needCount));
    // Set on every bind in both directions, so a reused row follows its current record.
    // FitShortList is what clears isSlider for short lists.
    SetDrag(slots, row->isSlider);
}

// Task rows

void FifthActivityItemProp::Awake()
{
    GameObject& root = gameObject();
    onBtnZevClick = ClickAt(root, 0);
    title = services::LabelAt(root, 0);
    gotoLabel = services::LabelAt(root, 1);
    face = services::SpriteAt(root, 0);
    button = ButtonAt(root, 0);
    // Hidden until a bind finds an unfinished task that has a screen to go to.
    Show(gotoLabel, false);
    TakeSlots(root, slots);
}

void FifthActivityItemProp::ZevDoBindValue(const Ref<FifthSingleActivity>& row)
{
    if (!row)
        return;
    BindSlots(slots, row->rewarItemList);
    // The status counts only once the goal is reached. With 3 of 5 done the row takes the go-to
    // branch whatever its status says; with 5 of 5 the status picks the face and the button.
    if (row->havaCount >= row->needCount)
    {
        switch (row->ReceivedStatus)
        {
        case 2:
            SetSprite(face, "ui_jl_yilingqu", true);
            Show(gotoLabel, false);
            SetButton(button, false);
            break;
        case 1:
            SetSprite(face, "ui_yj_lingjiangli", true);
            Show(gotoLabel, false);
            SetButton(button, true);
            break;
        case 0:
            SetSprite(face, " ", false);
            Show(gotoLabel, false);
            SetButton(button, false);
            break;
        default:
            break;
        }
    }
    else
    {
        // Two lookups in a row: the task type's number gives a typeName in act_target_task, and
        // that name gives the uiStr in target_task.
        const Text typeName = ResTableFullNameWrapper::GetItem(Text("act_target_task"), Text(std::to_string(row->taskType)),
                                                               Text("typeName"));
        const Text uiStr = ResTableFullNameWrapper::GetItem(Text("target_task"), typeName, Text("uiStr"));
        // An empty uiStr means there is nowhere to go, so face, label and button are all switched
        // by this one value.
        const bool canGo = !uiStr.IsNullOrEmpty();
        SetSprite(face, canGo ? "ui_com_qianwang" : " ", true);
        Show(gotoLabel, canGo);
        SetButton(button, canGo);
    }
    SetText(title, GoalTitle(row->activityTarget, row->havaCount, row->needCount));
}

// Ranking rows

void secondActivityItemProp::Awake()
{
    GameObject& root = gameObject();
    onDetailZevClick = ClickAt(root, 0);
    rankLabel = services::LabelAt(root, 0);
    nameLabel = services::LabelAt(root, 1);
    badge = services::SpriteAt(root, 0);
    head = services::SpriteAt(root, 1);
    TakeSlots(root, slots);
    // Index 4 follows the four reward slots in the same object list, so adding a slot would shift
    // it.
    headHolder = services::ObjectAt(root, 4);
}

void secondActivityItemProp::ZevDoBindValue(const Ref<SecondSingleActivity>& row)
{
    if (!row)
        return;
    BindSlots(slots, row->rewardItemList);
    // Badge and number exclude each other: rank 2 shows the sprite ui_paihangbang_two and hides
    // the label, rank 4 hides the badge and shows "4".
    const bool top = row->rank <= 3;
    Show(badge, top);
    Show(rankLabel, !top);
    if (top)
        SetSprite(badge, std::string("ui_paihangbang_") + (row->rank == 1 ? "one" : row->rank == 2 ? "two" : "three"),
                  false);
    else
        SetText(rankLabel, std::to_string(row->rank));
    SetText(nameLabel, row->nickName);
    const bool hasHead = !row->head.IsNullOrEmpty();
    // The whole holder is hidden when the record names no head, so an icon from an earlier record
    // cannot remain visible.
    Show(headHolder, hasHead);
    if (hasHead)
        ZevAtlasHelper::ZevBindDropSprite(head.Get(), row->head, true);
    SetDrag(slots, row->isSlider);
}

// Exchange materials

void DuiHuanItemRewardProp::Awake()
{
    GameObject& root = gameObject();
    labelCount = services::LabelAt(root, 2);
    logo = services::SpriteAt(root, 0);
    spItemFrame = services::SpriteAt(root, 1);
    soul = services::ObjectAt(root, 0);
    starRoot = services::ObjectAt(root, 1);
}

// The id's prefix picks the source: horses and forage come from JiaNianHuaData::current, gold and
// silver from the player record, and everything else from the package items. A source that is
// absent, or has no matching entry, counts as 0.
int64_t DuiHuanItemRewardProp::OwnedCount(const Text& itemId)
{
    const std::string_view id = itemId.view();
    const RightData* data = JiaNianHuaData::current.get();
    if (id.starts_with("horse_"))
    {
        const auto horse = data ? data->FindHorse(itemId) : nullptr;
        return horse ? horse->count : 0;
    }
    if (id.starts_with("forage"))
    {
        const auto food = data ? data->FindFood(itemId) : nullptr;
        return food ? food->count : 0;
    }
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return 0;
    if (id.starts_with("money_gold"))
        return facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->gold : 0;
    if (id.starts_with("money_silver"))
        return facade->ZevPlayerInfo() ? static_cast<int32_t>(facade->ZevPlayerInfo()->silver) : 0;
    int64_t owned = 0;
    facade->ZevlistPackageItems(
        [&owned, &itemId](const Ref<ZevPackagePlayerItems>& all)
        {
            if (!all)
                return;
            // The first entry with the id supplies the count; later entries with the same id are
            // not added to it.
            for (const auto& entry : all->items)
                if (entry && entry->itemId == itemId)
                {
                    owned = entry->count;
                    return;
                }
        },
        nullptr);
    return owned;
}

void DuiHuanItemRewardProp::BindValue(const Ref<ZevRewardItem>& item, int32_t logoSize)
{
    // A missing item, an empty name or a count below 1 hides the cell. The exchange row later
    // reads this active flag to place its result.
    if (!item || item->itemName.IsNullOrEmpty() || item->count < 1)
    {
        isNull = true;
        gameObject().SetActive(false);
        return;
    }
    isNull = false;
    gameObject().SetActive(true);
    const Text id = item->itemName;
    // Size 77 keeps the sprites' natural size; other sizes are applied explicitly at the end of
    // this method.
    const bool natural = logoSize == 77;
    ZevAtlasHelper::ZevBindDropSprite(logo.Get(), id, natural);
    ZevStarHelper::ZevBindItemFrame(spItemFrame.Get(), ZevDropHelper::ZevDropColor(id), natural);
    itemName = id;

    const std::string_view name = id.view();
    const bool currency = name.starts_with("horse_") || name.starts_with("forage") || name.starts_with("money_gold") ||
                          name.starts_with("money_silver");
    const int64_t owned = OwnedCount(id);
    const int64_t needed = item->count;
    // The shown amount is capped at the need: holding 8 of 5 reads "5/5" with isGet true, holding
    // 3 reads "3/5" with isGet false.
    isGet = owned >= needed;
    SetText(labelCount, isGet ? std::to_string(needed) + "/" + std::to_string(needed)
                              : std::to_string(owned) + "/" + std::to_string(needed));
    // Horses, forage, gold and silver stop here, because the star, head frame and chip steps below
    // concern other kinds of item.
    if (currency)
    {
        Show(soul, false);
        return;
    }
    // Clears what an earlier item left, since only the general's branch below draws stars.
    ZevStarHelper::ZevClearStar(starRoot.Get());
    if (name.starts_with("soul_") || name.starts_with("wujiang_"))
    {
        const bool isSoul = name.starts_with("soul_");
        Show(soul, isSoul);
        if (!isSoul)
        {
            // A general shows its initial stars, one depth above the frame so that they are not
            // covered, and no count. isGet was settled above and still holds.
            const int32_t stars = ResTableFullNameWrapper::GetIntItem(Text("actor"), id, Text("initialstar"));
            const ui::Sprite* frame = spItemFrame.Get();
            ZevStarHelper::ZevShowStar(starRoot.Get(), stars, frame ? frame->depth + 1 : 1, Vector3{0, 0, 0},
                                       Vector3{12, 0, 0}, 13, true, true);
            SetText(labelCount, "");
        }
        // Replaces the item frame bound earlier for souls and generals, so it has to come after
        // that call.
        ZevStarHelper::ZevBindHeadFrame(spItemFrame.Get(), 8);
    }
    else
        Show(soul, name.starts_with("chip_"));
    ZevWiseSkillChip::LoadWiseskillChip(soul.Get(), id, spItemFrame.Get(), natural);
    // The frame is made 7 larger than the icon: a size of 60 gives a 60 by 60 icon in a 67 by 67
    // frame.
    if (!natural)
    {
        if (ui::Sprite* icon = logo.Get())
            icon->SetSize(logoSize, logoSize);
        if (ui::Sprite* frame = spItemFrame.Get())
            frame->SetSize(logoSize + 7, logoSize + 7);
    }
}

// Exchange rows

void thirdActivityItemProp::Awake()
{
    GameObject& root = gameObject();
    onBtnZevClick = ClickAt(root, 0);
    itemWord = services::LabelAt(root, 0);
    nameLabel = services::LabelAt(root, 1);
    for (std::size_t i = 0; i < materials.size(); ++i)
        materials[i] = CellOn<DuiHuanItemRewardProp>(services::ObjectAt(root, i));
    result = CellOn<ZevPayGiftItemRewardProp>(services::ObjectAt(root, 4));
    button = ButtonAt(root, 0);
}

// The last entry of rewardItemList is the result and those before it are the materials. Three
// entries bind cells 0 and 1 and put entry 2 in the result slot.
void thirdActivityItemProp::ZevDoBindValue(const Ref<ThirdSingleActivity>& row)
{
    if (!row)
        return;
    const std::size_t n = row->rewardItemList.Count();
    int32_t bound = 0;
    for (std::size_t k = 0; k < materials.size(); ++k)
    {
        DuiHuanItemRewardProp* cell = materials[k].Get();
        if (!cell)
            continue;
        // Written as k + 1 < n because n is unsigned: n - 1 would wrap around for an empty list
        // and let every cell index past its end.
        if (k + 1 < n)
        {
            cell->BindValue(row->rewardItemList[k], 77);
            ++bound;
        }
        else
        {
            cell->gameObject().SetActive(false);
            // Cleared so that a cell used by an earlier record is not counted below as a material
            // the player holds.
            cell->isGet = false;
        }
    }
    // Counted in a second pass, once the cells are settled, because BindValue may hide a cell it
    // was given.
    int32_t active = 0;
    int32_t owned = 0;
    for (const auto& material : materials)
        if (const DuiHuanItemRewardProp* cell = material.Get())
        {
            active += cell->gameObject().activeSelf() ? 1 : 0;
            owned += cell->isGet ? 1 : 0;
        }
    if (ZevPayGiftItemRewardProp* slot = result.Get())
    {
        // The result moves 100 to the right for each visible material: two give x = 0, four give x
        // = 200.
        slot->gameObject().transform().SetLocalPosition(Vector3{static_cast<float>(active * 100 - 200), 0, 0});
        if (n > 0)
            slot->ZevBindValue(row->rewardItemList[n - 1], true);
    }
    SetText(itemWord, row->itemWord);
    // Needs both the record's permission and enough of the materials: with two bound and one held
    // in sufficient number, 1 >= 2 fails and the button is off.
    ZevButtonHelper::ZevSetButtonEnabledOrangeExt(button.Get(), row->isCan && owned >= bound, false);
    SetDrag(materials, row->isSlider);
    if (ZevPayGiftItemRewardProp* slot = result.Get())
        SetDragForwarders(&slot->gameObject(), row->isSlider);
}

// Offer rows

void fourthActivityItemProp::Awake()
{
    GameObject& root = gameObject();
    onBtnZevClick = ClickAt(root, 0);
    yuanjia = services::LabelAt(root, 0);
    xianjia = services::LabelAt(root, 1);
    cishu = services::LabelAt(root, 2);
    quanfu = services::LabelAt(root, 3);
    face = services::SpriteAt(root, 0);
    slot = CellOn<ZevPayGiftItemRewardProp>(services::ObjectAt(root, 0));
    bottomLeft = services::ObjectAt(root, 1);
    buyHolder = services::ObjectAt(root, 2);
    button = ButtonAt(root, 0);
}

void fourthActivityItemProp::ZevDoBindValue(const Ref<FourthSingleActivity>& row)
{
    if (!row)
        return;
    // An offer shows only its first reward. With an empty list the slot keeps what it had.
    if (ZevPayGiftItemRewardProp* cell = slot.Get(); cell && row->rewardItemList.Count() > 0)
        cell->ZevBindValue(row->rewardItemList[0], true);
    if (ui::Button* b = button.Get())
        ZevButtonHelper::ZevSetButtonEnabled(&b->gameObject(), row->isBuy, Text("ui_com_anniu1"), Text("ui_com_anniu2"),
                                             false);
    SetText(yuanjia, row->yuanjia);
    SetText(xianjia, row->xianjia);
    SetText(cishu, row->cishu);
    SetText(quanfu, row->quanfu);
    // An empty zone-wide text hides the bottom-left group and moves the buy button's holder 55 to
    // the left, leaving y and z alone.
    if (row->quanfu.IsNullOrEmpty())
    {
        Show(bottomLeft, false);
        // Moved once: a moved holder is no longer at 45.
        if (GameObject* holder = buyHolder.Get(); holder && holder->transform().localPosition().x == 45.0f)
        {
            Transform& t = holder->transform();
            const Vector3 p = t.position();
            t.SetPosition(Vector3{p.x - 55.0f, p.y, p.z});
        }
    }
    if (ZevPayGiftItemRewardProp* cell = slot.Get())
        SetDragForwarders(&cell->gameObject(), row->isSlider);
}

// Each list names its row class here, and Ensure reuses the component if the row object already
// has it.
Component& firstActivityList::EnsureItem(GameObject& row)
{
    return Ensure<firstActivityItemProp>(row);
}
Component& secondActivityList::EnsureItem(GameObject& row)
{
    return Ensure<secondActivityItemProp>(row);
}
Component& thirdActivityList::EnsureItem(GameObject& row)
{
    return Ensure<thirdActivityItemProp>(row);
}
Component& fourthActivityList::EnsureItem(GameObject& row)
{
    return Ensure<fourthActivityItemProp>(row);
}
// Uses the same template as firstActivityList but attaches the task row class, so the component,
// not the template, decides how the row behaves.
Component& fifthActivityList::EnsureItem(GameObject& row)
{
    return Ensure<FifthActivityItemProp>(row);
}

ZEV_REGISTER_TYPE(firstActivityItemProp);
ZEV_REGISTER_TYPE(secondActivityItemProp);
ZEV_REGISTER_TYPE(DuiHuanItemRewardProp).Base<ZevItemBase>();
ZEV_REGISTER_TYPE(thirdActivityItemProp);
ZEV_REGISTER_TYPE(fourthActivityItemProp);
ZEV_REGISTER_TYPE(FifthActivityItemProp);
ZEV_REGISTER_TYPE(firstActivityList);
ZEV_REGISTER_TYPE(secondActivityList);
ZEV_REGISTER_TYPE(thirdActivityList);
ZEV_REGISTER_TYPE(fourthActivityList);
ZEV_REGISTER_TYPE(fifthActivityList);
} // namespace zev
