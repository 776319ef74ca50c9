/*
 * Draws one stage slot and passes clicks on it to an outside callback. Awake finds the child
 * widgets once and hooks the click; ZevBindValue then redraws the slot from the stage it is given
 * and can run again for another stage. Awake has to come first, because the bind reaches the
 * widgets through the handles it fills. The effect starts in a routine one frame after the bind.
 */
#include "modes/campaign/zev_pve_xiao_guan_item.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/mode_reads.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/player_info.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"
#include "ui/widget_setters.h"

#include <cstdint>

namespace zev
{
using modekit::ClickOf;
using modekit::PlayerLevel;

namespace
{
template <class T> Handle<T> Child(GameObject& root, std::string_view path)
{
    // Either lookup can fail: a missing path and a missing component both give an empty handle, so
    // users test Get() first.
    Transform* t = root.transform().Find(path);
    T* component = t ? t->gameObject().GetComponent<T>() : nullptr;
    return component ? Handle<T>(*component) : Handle<T>();
}

Handle<GameObject> ChildObject(GameObject& root, std::string_view path)
{
    Transform* t = root.transform().Find(path);
    return t ? Handle<GameObject>(t->gameObject()) : Handle<GameObject>();
}
} // namespace

void ZevPVEXiaoGuanItem::Awake()
{
    GameObject& o = gameObject();
    icon = Child<ui::Sprite>(o, "icon");
    nameObj = ChildObject(o, "name");
    nameLabel = Child<ui::Label>(o, "name");
    fx = ChildObject(o, "fx");
    star1 = ChildObject(o, "stars/star1");
    star2 = ChildObject(o, "stars/star2");
    star3 = ChildObject(o, "stars/star3");
    ClickOf(o).onClick = WhileAlive(*this, [this](Handle<GameObject>) { OnSlotZevClick(); });
}

void ZevPVEXiaoGuanItem::ZevBindValue(const Ref<ZevXiaoGuan>& stage, bool current)
{
    xiaoGuan = stage;
    isCurrent = current;
    // A null stage is stored and nothing is redrawn; OnSlotZevClick then finds no stage and
    // reports nothing.
    if (!stage)
        return;
    const Text key = ZevPVEHelper::GetXiaoGuanKey(stage->daguanID, stage->id);
    const Text table("pve_xiaoguan");
    if (ui::Label* label = nameLabel.Get())
        label->SetText(Format(kit::Loc("pve_xiaoguanTitleFormat"),
                              {FormatArg(ResTableFullNameWrapper::GetItem(table, key, Text("ID"))),
                               FormatArg(ResTableFullNameWrapper::GetItem(table, key, Text("title")))}));
    // Closed by its own flag or by level: an unlocked stage of level 30 is still closed at player
    // level 29 and opens at 30.
    const bool closed = stage->locked || PlayerLevel() < stage->level;
    const Text iconCell = ResTableFullNameWrapper::GetItem(table, key, Text("icon"));
    // An empty icon cell selects the two shared sprites; the disableicon cell is read only for a
    // closed stage that has its own icon.
    const bool plain = iconCell.IsNullOrEmpty();
    if (ui::Sprite* sprite = icon.Get())
    {
        if (closed)
            sprite->spriteName =
                plain ? "ui_com_guanqia2" : ResTableFullNameWrapper::GetItem(table, key, Text("disableicon")).str();
        else
            sprite->spriteName = plain ? "ui_com_guanqia1" : iconCell.str();
        sprite->MakePixelPerfect();
    }
    SetActive(nameObj, !closed);
    // Cancels a start still waiting from an earlier bind, so a slot rebound within that frame to a
    // closed or non-current stage does not play the effect after Stop.
    StopRoutine("StartFx");
    if (GameObject* effect = fx.Get())
        if (auto* player = effect->GetComponent<UI3DFX>())
        {
            if (!closed && current)
                StartRoutine("StartFx", StartFxNextFrame());
            else
                player->Stop();
        }
    SetActive(star1, stage->star > 0);
    SetActive(star2, stage->star > 1);
    SetActive(star3, stage->star > 2);
    // One star in the middle, two either side of it, three with the first in the middle.
    const auto place = [](const Handle<GameObject>& star, float x)
    {
        // Moves x and keeps y and z. A rebind has to place the stars again because star1 sits at 0
        // for one or three stars but at -14 for two.
        if (GameObject* s = star.Get())
        {
            Vector3 p = s->transform().localPosition();
            p.x = x;
            s->transform().SetLocalPosition(p);
        }
    };
    if (stage->star == 1)
        place(star1, 0);
    else if (stage->star == 2)
    {
        place(star1, -14);
        place(star2, 14);
    }
    else if (stage->star >= 3)
    {
        place(star1, 0);
        place(star2, -28);
        place(star3, 28);
    }
}

Routine ZevPVEXiaoGuanItem::StartFxNextFrame()
{
    co_await NextFrame();
    // Fetched again after the wait, as the effect object may be gone by the next frame.
    if (GameObject* effect = fx.Get())
        if (auto* player = effect->GetComponent<UI3DFX>())
            player->Play();
}

void ZevPVEXiaoGuanItem::OnSlotZevClick()
{
    if (xiaoGuan && onClick)
        onClick(xiaoGuan);
}

ZEV_REGISTER_TYPE(ZevPVEXiaoGuanItem);
} // namespace zev
