/*
 * Builds and feeds the rows of two lists, fight records and fight-power rewards. In both, the list
 * ensures that a row object carries its item component, copies its own settings into that
 * component and then lets ZevListBase bind the value. The settings go first because the items read
 * them while binding. An item's Awake must have resolved its widgets before that, as binding works
 * through those handles.
 */
#include "battle/view/end/zev_fight_record_lists.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"
#include "ui/items/zev_button_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <string>

namespace zev
{
namespace
{
// The container is found by its type and the vector by a member pointer; a missing container or an
// index past the end gives an empty handle, which the setters below skip.
template <class C, class T> Handle<T> At(GameObject& object, std::vector<Handle<T>> C::*field, size_t i)
{
    const C* container = object.GetComponent<C>();
    return container && i < (container->*field).size() ? (container->*field)[i] : Handle<T>();
}

// Reuses a component already on the row, so a recycled row does not collect a second one.
template <class Row> Component& RowOf(GameObject& row)
{
    if (Row* item = row.GetComponent<Row>())
        return *item;
    return row.AddComponent<Row>();
}

void SetLabel(const Handle<ui::Label>& label, const std::string& text)
{
    if (ui::Label* l = label.Get())
        l->SetText(text);
}

template <class W> void SetShown(const Handle<W>& widget, bool on)
{
    if (W* w = widget.Get())
        w->gameObject().SetActive(on);
}
} // namespace

void ZevFightRecordItemProp::Awake()
{
    GameObject& o = gameObject();
    oppName = At(o, &UILabelContainer::labels, 0);
    time = At(o, &UILabelContainer::labels, 1);
    rankChange = At(o, &UILabelContainer::labels, 2);
    winMark = At(o, &UISpriteContainer::sprites, 0);
    loseMark = At(o, &UISpriteContainer::sprites, 1);
    onDetailZevClick = At(o, &OnClickContainer::onClickWrappers, 0);
    onBtnZevClick = At(o, &OnClickContainer::onClickWrappers, 1);
    onRevengeZevClick = At(o, &OnClickContainer::onClickWrappers, 2);
}

void ZevFightRecordItemProp::ZevDoBindValue(const Ref<ZevFightRecord>& value)
{
    if (!value)
    {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    SetLabel(oppName, value->oppInfo ? value->oppInfo->playerName.str() : std::string());
    SetLabel(time, value->time.str());
    SetShown(winMark, value->win);
    SetShown(loseMark, !value->win);
    SetShown(rankChange, isRank);
    // A gain gets an explicit plus sign: 5 reads "+5", while -3 and 0 read "-3" and "0".
    if (isRank)
        SetLabel(rankChange,
                 value->rankChange > 0 ? "+" + std::to_string(value->rankChange) : std::to_string(value->rankChange));
}

Component& ZevFightRecordList::EnsureItem(GameObject& row)
{
    return RowOf<ZevFightRecordItemProp>(row);
}

void ZevFightRecordList::ZevBindValue(const Ref<ZevFightRecord>& val, GameObject& row)
{
    if (auto* item = row.GetComponent<ZevFightRecordItemProp>())
    {
        item->isRank = ZevIsRank;
        // The click handler outlives this call, so it holds a handle and tests it at click time
        // instead of keeping a reference to the list.
        const Handle<ZevFightRecordList> self(*this);
        if (OnClickWrapper* revenge = item->onRevengeZevClick.Get())
            revenge->onClick = [self](Handle<GameObject> sender)
            {
                ZevFightRecordList* list = self.Get();
                GameObject* object = sender.Get();
                // The item is looked up from the clicked object at click time, so a rebound row
                // passes the record it holds then.
                auto* prop = object ? object->GetComponentInParent<ZevFightRecordItemProp>(true) : nullptr;
                if (list && prop && list->OnRevengeAction)
                    list->OnRevengeAction(prop->ZevValue());
            };
    }
    ZevListBase::ZevBindValue(val, row);
}

// All three conditions must hold: with needFight 5000, a topFight of 5000 and one claim left pass,
// while 4999 or no claims left fail.
bool ZevFightRewardItemProp::Claimable(const ZevFightRewardItem& item, int64_t topFight)
{
    return !item.received && topFight >= item.needFight && item.leaveCount >= 1;
}

void ZevFightRewardItemProp::Awake()
{
    GameObject& o = gameObject();
    needFight = At(o, &UILabelContainer::labels, 0);
    btnLabel = At(o, &UILabelContainer::labels, 1);
    onBtnZevClick = At(o, &OnClickContainer::onClickWrappers, 0);
    // The button object is the one that carries the click wrapper.
    if (OnClickWrapper* wrapper = onBtnZevClick.Get())
        button = Handle<GameObject>(wrapper->gameObject());
}

void ZevFightRewardItemProp::ZevDoBindValue(const Ref<ZevFightRewardItem>& value)
{
    if (!value)
    {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    SetLabel(needFight, std::to_string(value->needFight));
    const bool claimable = Claimable(*value, ZevTopFight);
    ZevButtonHelper::ZevSetButtonEnabledYellowExt(button.Get(), claimable, false);
    // The received flag is tested first, so a claimed step reads as received even where claims
    // remain.
    SetZevBtnTitle(Text(value->received ? "gift_RECEIVED" : claimable ? "gift_CAN_RECEIVE" : "gift_CANNOT_RECEIVE"));
}

// Runs the test again on each call, so a ZevTopFight changed after binding counts; a row without a
// value cannot be clicked.
bool ZevFightRewardItemProp::ZevCanClickBtn()
{
    return val && Claimable(*val, ZevTopFight);
}

Component& ZevFightRewardList::EnsureItem(GameObject& row)
{
    return RowOf<ZevFightRewardItemProp>(row);
}

void ZevFightRewardList::ZevBindValue(const Ref<ZevFightRewardItem>& val, GameObject& row)
{
    if (auto* item = row.GetComponent<ZevFightRewardItemProp>())
        item->ZevTopFight = ZevTopFight;
    ZevListBase::ZevBindValue(val, row);
}

ZEV_REGISTER_TYPE(ZevFightRecordItemProp);
ZEV_REGISTER_TYPE(ZevFightRecordList);
ZEV_REGISTER_TYPE(ZevFightRewardItemProp);
ZEV_REGISTER_TYPE(ZevFightRewardList);
} // namespace zev
