/*
 * Draws generals into formation slots and candidate rows, and passes taps on a slot to the screen.
 * In both templates Awake fills the widget handles by position from the containers on the object,
 * and a later bind collects those handles into a temporary FormationLook that writes the parts
 * slots and rows share. The binders handle the differences themselves: an empty slot keeps a
 * placeholder frame and a waiting text, while a filler row hides its frame. Awake has to run
 * before the first bind, since a handle that was never filled gives null and its part is skipped
 * without a message.
 */
#include "generals/formation/formation_widgets.h"

#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "generals/formation/zev_always_attack_formation_wu_jiang_item.h"
#include "generals/formation/zev_formation_wu_jiang_item.h"
#include "generals/formation/zev_melee_pvp_formation_wu_jiang_item.h"
#include "generals/formation/zev_tong_tian_formation_wu_jiang_item.h"
#include "protocol/messages/generals.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/lists/list_of.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <string>

namespace zev
{
namespace
{

// Null is accepted here and in the two helpers below, so a layout that lacks a part still gets the
// rest of its look.
void Shown(GameObject* object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

template <class W> void ShownWidget(W* widget, bool shown)
{
    if (widget)
        widget->gameObject().SetActive(shown);
}

void Write(ui::Label* label, const std::string& text)
{
    if (label)
        label->SetText(text);
}
} // namespace

void FormationLook::Bind(const WuJiangBase& wuJiang) const
{
    ShownWidget(icon, true);
    ShownWidget(talent, true);
    Write(level, std::to_string(wuJiang.level));
    // The star row takes the title's depth, or 0 when there is no title label.
    if (star)
        ZevStarHelper::ZevShowStar(star, wuJiang.star, title ? title->depth : 0, Vector3{0, 0, 0}, Vector3{10, 0, 0},
                                   13, true, true);
    Write(title, ZevDropHelper::ZevGetWuJiangName(wuJiang.name, wuJiang.isAwake).str());
    ZevAtlasHelper::ZevBindDropSprite(icon, wuJiang.name, true);
    ZevStarHelper::ZevBindHeadFrame(frame, wuJiang.breakLevel, true);
    if (talent)
        talent->spriteName = ZevAssetHelper::ZevTalentIcon(wuJiang.name).str();
    // This is the general's own lock. The isLock of a candidate row is separate and drives the
    // row's cover instead.
    Shown(lockObj, wuJiang.isLocked);
}

// Leaves the title and the frame alone, because an empty slot and a filler row want different
// things there; both binders set them after this call.
void FormationLook::Clear() const
{
    Write(level, std::string());
    if (star)
        ZevStarHelper::ZevClearStar(star);
    ShownWidget(icon, false);
    ShownWidget(talent, false);
    Shown(lockObj, false);
}

template <class T> void ZevFormationBaseWuJiang<T>::Awake()
{
    GameObject& object = gameObject();
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        level = At(labels->labels, 0);
        title = At(labels->labels, 1);
    }
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        icon = At(sprites->sprites, 0);
        spItemFrame = At(sprites->sprites, 1);
        talent = At(sprites->sprites, 2);
    }
    if (auto* objects = object.GetComponent<ObjectListContainer>())
    {
        star = At(objects->pars, 0);
        // The lock marker is the second object of a slot but the fourth of a list row, so the two
        // layouts cannot be swapped.
        lockObj = At(objects->pars, 1);
    }
    if (auto* fxs = object.GetComponent<UI3DFxContainer>())
        checkFx = At(fxs->ui3dFx, 0);
    if (auto* clicks = object.GetComponent<OnClickContainer>())
        clickEvent = At(clicks->onClickWrappers, 0);
}

template <class T> void ZevFormationBaseWuJiang<T>::ZevBindValue(const Ref<T>& data, ClickAction onClickEvent)
{
    // Candidate and action are stored before the empty check below, so an empty slot also reports
    // its taps, with a null candidate.
    wuJiang = data;
    onClickAction = std::move(onClickEvent);
    if (OnClickWrapper* click = clickEvent.Get())
    {
        // The lambda holds a bare this, so WhileAlive ties it to the slot's lifetime. Assigning
        // replaces the handler of an earlier bind, so one tap does not run two.
        click->onClick = WhileAlive(*this, [this](Handle<GameObject> sender) { DoOnClick(Variant(sender)); });
    }
    // The values must follow the field order of FormationLook. Level and title share a type, as do
    // the three sprites, so a swap would compile and show up only on screen.
    const FormationLook look{level.Get(),  title.Get(), icon.Get(),   spItemFrame.Get(),
                             talent.Get(), star.Get(),  lockObj.Get()};
    if (!data || !data->wuJiang)
    {
        look.Clear();
        Write(title.Get(), kit::Loc("waitForBattle"));
        if (ui::Sprite* frame = spItemFrame.Get())
        {
            frame->spriteName = "ui_com_wupinbai2";
            // Called after the name is set, because the size it applies comes from the sprite now
            // named.
            frame->MakePixelPerfect();
        }
        return;
    }
    look.Bind(*data->wuJiang);
}

template <class T> Text ZevFormationBaseWuJiang<T>::ZevwuJiangName() const
{
    return wuJiang && wuJiang->wuJiang ? wuJiang->wuJiang->name : Text("");
}

// The flag is kept even when the slot has no effect widget, so ZevisChecked stays right. Checking
// a slot twice does not restart an effect that is already playing.
template <class T> void ZevFormationBaseWuJiang<T>::SetZevisChecked(bool value)
{
    check = value;
    UI3DFX* fx = checkFx.Get();
    if (!fx)
        return;
    if (value && !fx->IsPlaying())
        fx->Play();
    else if (!value)
        fx->Stop();
}

// Hands over the shown candidate together with formationPos, which tells the receiver which slot
// was tapped even when the candidate is null.
template <class T> void ZevFormationBaseWuJiang<T>::DoOnClick(const Variant& sender)
{
    (void)sender;
    // Copies: the action rebinds this slot, which replaces wuJiang and the action itself.
    const Ref<T> shown = wuJiang;
    const ClickAction action = onClickAction;
    if (action)
        action(shown, formationPos);
}

template <class T> void ZevFormationBaseListItem<T>::Awake()
{
    GameObject& object = this->gameObject();
    if (auto* clicks = object.template GetComponent<OnClickContainer>())
        this->onDetailZevClick = At(clicks->onClickWrappers, 0);
    if (auto* sprites = object.template GetComponent<UISpriteContainer>())
    {
        icon = At(sprites->sprites, 0);
        spItemFrame = At(sprites->sprites, 1);
        talent = At(sprites->sprites, 2);
    }
    if (auto* labels = object.template GetComponent<UILabelContainer>())
    {
        level = At(labels->labels, 0);
        title = At(labels->labels, 1);
    }
    if (auto* objects = object.template GetComponent<ObjectListContainer>())
    {
        star = At(objects->pars, 0);
        cover = At(objects->pars, 1);
        selected = At(objects->pars, 2);
        lockObj = At(objects->pars, 3);
    }
}

template <class T> void ZevFormationBaseListItem<T>::ZevDoBindValue(const Ref<FormationWuJiangExt<T>>& val)
{
    const FormationLook look{level.Get(),  title.Get(), icon.Get(),   spItemFrame.Get(),
                             talent.Get(), star.Get(),  lockObj.Get()};
    // Falls to null at the first missing link; a filler from CreateEmptyItem passes these links
    // and is caught by its empty name instead.
    const WuJiangBase* general = val && val->wuJiangEx ? val->wuJiangEx->wuJiang.get() : nullptr;
    if (!general || general->name.IsNullOrEmpty())
    {
        look.Clear();
        ShownWidget(spItemFrame.Get(), false);
        Write(title.Get(), std::string());
        Shown(cover.Get(), false);
        Shown(selected.Get(), false);
        return;
    }
    // Undoes the hiding done when the same row was bound to a filler before.
    ShownWidget(spItemFrame.Get(), true);
    look.Bind(*general);
    // A placed candidate (isSelected) shows cover and mark, one that is merely locked shows the
    // cover alone. Fillers are locked too but returned above with both hidden.
    Shown(cover.Get(), val->isLock || val->isSelected);
    Shown(selected.Get(), val->isSelected);
}

// Builds the whole chain down to an empty general instead of leaving nulls, so code that reads
// wuJiangEx->wuJiang finds an object; the missing name marks the row as a filler.
template <class T> Ref<FormationWuJiangExt<T>> ZevFormationBaseList<T>::CreateEmptyItem()
{
    auto filler = MakeRef<FormationWuJiangExt<T>>();
    filler->wuJiangEx = MakeRef<T>();
    filler->wuJiangEx->wuJiang = MakeRef<WuJiangBase>();
    filler->isLock = true;
    return filler;
}

template <class T, class Item> Component& FormationListOf<T, Item>::EnsureItem(GameObject& row)
{
    return CellOf<Item>(row);
}

// The template bodies are visible only here, so a new entry type needs a line in each of these
// groups or its users fail to link. The last group also pairs each entry type with its row class.
template class ZevFormationBaseWuJiang<FormationWuJiangEx>;
template class ZevFormationBaseWuJiang<TongTianWuJiangEx>;
template class ZevFormationBaseWuJiang<AlwaysAttackWuJiangEx>;
template class ZevFormationBaseWuJiang<ZevMeleePVPWuJiangEx>;
template class ZevFormationBaseListItem<FormationWuJiangEx>;
template class ZevFormationBaseListItem<TongTianWuJiangEx>;
template class ZevFormationBaseListItem<AlwaysAttackWuJiangEx>;
template class ZevFormationBaseListItem<ZevMeleePVPWuJiangEx>;
template class ZevFormationBaseList<FormationWuJiangEx>;
template class ZevFormationBaseList<TongTianWuJiangEx>;
template class ZevFormationBaseList<AlwaysAttackWuJiangEx>;
template class ZevFormationBaseList<ZevMeleePVPWuJiangEx>;
template class FormationListOf<FormationWuJiangEx, ZevFormationWuJiangItem>;
template class FormationListOf<TongTianWuJiangEx, ZevTongTianFormationWuJiangItem>;
template class FormationListOf<AlwaysAttackWuJiangEx, ZevAlwaysAttackFormationWuJiangItem>;
template class FormationListOf<ZevMeleePVPWuJiangEx, ZevMeleePVPFormationWuJiangItem>;
} // namespace zev
