/*
 * Shows one convoy type as a card and lets two arrows step through its grades. BindValue stores
 * the choices, settles the current one and the selection mark, then calls UpdateValue, which
 * redraws texts, pictures and arrows from currentItem. The arrow handlers move currentItem by one
 * position and call UpdateValue again, without telling the owner; the owner learns of the choice
 * when the card itself is clicked, or by asking CurrentItem.
 */
#include "nationwar/escort/zev_hu_song_item_prop.h"

#include "city/city_hooks.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "nationwar/escort/escort_widgets.h"
#include "protocol/messages/nation_war_escort.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <string>
#include <utility>

namespace zev
{
using Card = ZevHuSongItemProp;

namespace
{
constexpr const char* CardAtlas = "atlas_hdlt";

void Tint(const Handle<ui::Label>& label, const ui::Color& color)
{
    if (ui::Label* l = label.Get())
        l->color = color;
}

void PlayUnlessPlaying(const Handle<UI3DFX>& fx)
{
    PlayFxOnce(fx.Get());
}

void StopFx(const Handle<UI3DFX>& fx)
{
    if (UI3DFX* f = fx.Get())
        f->Stop();
}

void Wire(const Handle<OnClickWrapper>& wrapper, std::function<void(Handle<GameObject>)> action)
{
    if (OnClickWrapper* w = wrapper.Get())
        w->onClick = std::move(action);
}

// Type and grade together form the row key, so stepping to another grade changes the name,
// description and both pictures.
Text HuBaoCell(const ZevHuSongItem& item, const char* column)
{
    return ResTableFullNameWrapper::GetItem(Text(ZevHuBaoTbl::HuBao_tbl), ZevHuBaoTbl::GetKey(item.type, item.grade),
                                            Text(column));
}

using escort_widgets::SetActive;
} // namespace

void Card::Awake()
{
    const GameObject& o = gameObject();
    itemName = At(o, &UILabelContainer::labels, 0);
    desp = At(o, &UILabelContainer::labels, 1);
    husongLabel = At(o, &UILabelContainer::labels, 2);
    hourLabel = At(o, &UILabelContainer::labels, 3);
    hour = At(o, &UILabelContainer::labels, 4);
    icon = At(o, &UISpriteContainer::sprites, 0);
    rewardIcon = At(o, &UISpriteContainer::sprites, 1);
    onClick = At(o, &OnClickContainer::onClickWrappers, 0);
    selectedObj = At(o, &ObjectListContainer::pars, 0);
    leftObj = At(o, &ObjectListContainer::pars, 1);
    rightObj = At(o, &ObjectListContainer::pars, 2);
    leftFx = At(o, &UI3DFxContainer::ui3dFx, 0);
    rightFx = At(o, &UI3DFxContainer::ui3dFx, 1);
    leftClick = At(o, &OnClickContainer::onClickWrappers, 1);
    rightClick = At(o, &OnClickContainer::onClickWrappers, 2);
    // The arrows act on the card alone and are wired once; the card's own click is wired on each
    // bind, together with the owner's callback.
    Wire(leftClick, WhileAlive(*this, [this](Handle<GameObject> sender) { OnLeftZevClick(Variant(sender)); }));
    Wire(rightClick, WhileAlive(*this, [this](Handle<GameObject> sender) { OnRightZevClick(Variant(sender)); }));
}

void Card::BindValue(const List<Ref<ZevHuSongItem>>& gradeItems, int32_t currentType, ClickEvent clickEvent)
{
    Wire(onClick, WhileAlive(*this, [this](Handle<GameObject> sender) { OnClickEvent(Variant(sender)); }));
    onHuSongZevClick = std::move(clickEvent);
    // A null list becomes an empty one, so the counts and loops below need no null test.
    items = gradeItems ? gradeItems : List<Ref<ZevHuSongItem>>::New();
    // Only a card without a choice takes the default, the last entry. Later binds keep the
    // player's choice, even though that record may belong to an earlier list.
    if (!currentItem && items.Count() > 0)
        currentItem = items[items.Count() - 1];
    const bool selected = currentItem && currentItem->type == currentType;
    // Has to precede UpdateValue, which reads this object's active state to decide whether arrows
    // are shown.
    SetActive(selectedObj, selected);
    const ui::Color tint = selected ? SelectedTint : OtherTint;
    for (const auto& label : {hour, hourLabel, husongLabel})
        Tint(label, tint);
    UpdateValue();
}

void Card::UpdateValue()
{
    if (!currentItem)
        return;
    SetText(itemName, HuBaoCell(*currentItem, ZevHuBaoTbl::HuBao_name).str());
    SetText(desp, HuBaoCell(*currentItem, ZevHuBaoTbl::HuBao_desp).str());
    if (ui::Sprite* s = icon.Get())
        ZevAtlasHelper::ZevBindSprite(s, Text(CardAtlas), HuBaoCell(*currentItem, ZevHuBaoTbl::HuBao_icon), true);
    if (ui::Sprite* s = rewardIcon.Get())
        ZevAtlasHelper::ZevBindSprite(s, Text(CardAtlas), HuBaoCell(*currentItem, ZevHuBaoTbl::HuBao_rewardIcon),
                                      true);
    SetText(hour, std::to_string(currentItem->hour));
    const GameObject* chosen = selectedObj.Get();
    // activeInHierarchy also depends on the parents, so a selected card under an inactive parent
    // hides its arrows too, until the next UpdateValue.
    if (!chosen || !chosen->activeInHierarchy())
    {
        SetActive(leftObj, false);
        SetActive(rightObj, false);
        StopFx(leftFx);
        StopFx(rightFx);
        return;
    }
    const int32_t index = CurrentIndex();
    // With three choices last is 2: index 0 shows only the right arrow, 1 shows both and 2 only
    // the left.
    const int32_t last = static_cast<int32_t>(items.Count()) - 1;
    // The first position is tested first: a single choice shows the right arrow, which then does nothing.
    if (index == 0)
    {
        SetActive(leftObj, false);
        SetActive(rightObj, true);
        StopFx(leftFx);
        PlayRightFx();
    }
    else if (index != last)
    {
        SetActive(leftObj, true);
        SetActive(rightObj, true);
        PlayLeftFx();
        PlayRightFx();
    }
    else
    {
        SetActive(leftObj, true);
        SetActive(rightObj, false);
        PlayLeftFx();
        StopFx(rightFx);
    }
}

// Matches by grade and not by identity, because currentItem can come from an older list. With
// grades 1, 2, 3 in a fresh list, a kept record of grade 2 still gives index 1.
int32_t Card::CurrentIndex() const
{
    if (!currentItem)
        return -1;
    for (size_t i = 0; i < items.Count(); ++i)
        if (items[i] && items[i]->grade == currentItem->grade)
            return static_cast<int32_t>(i);
    return -1;
}

void Card::OnClickEvent(const Variant&)
{
    if (onHuSongZevClick)
        onHuSongZevClick(currentItem);
}

void Card::OnLeftZevClick(const Variant&)
{
    const int32_t index = CurrentIndex();
    // Covers both the first position and -1, where the current grade is not in the list; index - 1
    // below is then never negative.
    if (index <= 0)
        return;
    currentItem = items[static_cast<size_t>(index - 1)];
    UpdateValue();
}

void Card::OnRightZevClick(const Variant&)
{
    const int32_t index = CurrentIndex();
    // With three choices the limit is 2, so index 2 stops here and index 1 moves on to 2. The
    // count is cast to signed before the subtraction, so an empty list gives -1 and not a huge
    // unsigned value.
    if (index < 0 || index >= static_cast<int32_t>(items.Count()) - 1)
        return;
    currentItem = items[static_cast<size_t>(index) + 1];
    UpdateValue();
}

void Card::PlayLeftFx()
{
    PlayUnlessPlaying(leftFx);
}

void Card::PlayRightFx()
{
    PlayUnlessPlaying(rightFx);
}

// Only the arrow handlers are registered by name here; OnClickEvent is reached through the closure
// that BindValue sets.
ZEV_REGISTER_TYPE(ZevHuSongItemProp)
    .Handler("OnLeftZevClick", &ZevHuSongItemProp::OnLeftZevClick)
    .Handler("OnRightZevClick", &ZevHuSongItemProp::OnRightZevClick);
} // namespace zev
