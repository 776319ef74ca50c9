/*
 * Paints the campaign map's chapter rows, stage slots and difficulty buttons and turns their
 * clicks into callbacks. Each part resolves its widgets in Awake and is later bound to a record.
 * Locks, levels and stars come from that record, while names and icons are looked up in the
 * pve_daguan and pve_xiaoguan tables by a key made from its ids. Rows and slots count as open when
 * they are unlocked and the player's level is high enough; the buttons look at the lock alone.
 * Slots and buttons do not change the map themselves but report to onClick and onSelect.
 */
#include "modes/campaign/pve_map_items.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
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
#include "protocol/messages/campaign.h"
#include "protocol/messages/player_info.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

namespace zev
{
namespace
{
// The member pointer selects which vector of the container is read. A missing container or an
// index past the end gives an empty handle, and the code using these handles skips empty ones, so
// a template may lack a part.
template <class C, class T> Handle<T> At(GameObject& object, std::vector<Handle<T>> C::*field, size_t i)
{
    const C* container = object.GetComponent<C>();
    return container && i < (container->*field).size() ? (container->*field)[i] : Handle<T>();
}

// Gives an empty handle both when the path is not found and when the object there lacks the
// component.
template <class T> Handle<T> Child(GameObject& root, std::string_view path)
{
    Transform* t = root.transform().Find(path);
    T* component = t ? t->gameObject().GetComponent<T>() : nullptr;
    return component ? Handle<T>(*component) : Handle<T>();
}

Handle<GameObject> ChildObject(GameObject& root, std::string_view path)
{
    Transform* t = root.transform().Find(path);
    return t ? Handle<GameObject>(t->gameObject()) : Handle<GameObject>();
}

void SetActive(const Handle<GameObject>& object, bool on)
{
    if (GameObject* o = object.Get())
        o->SetActive(on);
}

// Counts as 0 without a facade or player info, so whatever needs a higher level stays closed until
// the info is there.
int32_t PlayerLevel()
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    return facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->Level : 0;
}

Text DaGuanCell(int32_t id, const char* column)
{
    return ResTableFullNameWrapper::GetItem(Text("pve_daguan"), ZevPVEHelper::GetDaGuanKey(id), Text(column));
}

// Reuses a wrapper the object already has, so a second one is not added beside it.
OnClickWrapper& ClickOf(GameObject& object)
{
    if (auto* wrapper = object.GetComponent<OnClickWrapper>())
        return *wrapper;
    return object.AddComponent<OnClickWrapper>();
}
} // namespace

// ---- Chapter rows ----

void ZevPVEDaGuanItem::Awake()
{
    GameObject& o = gameObject();
    nameLabel = At(o, &UILabelContainer::labels, 0);
    levelLabel = At(o, &UILabelContainer::labels, 1);
    icon = At(o, &UISpriteContainer::sprites, 0);
    lockObj = At(o, &ObjectListContainer::pars, 0);
    hintObj = At(o, &ObjectListContainer::pars, 1);
    // checkObj and onDetailZevClick are inherited from the checked-item base; this class declares
    // neither.
    checkObj = At(o, &ObjectListContainer::pars, 2);
    onDetailZevClick = Handle<OnClickWrapper>(ClickOf(o));
}

// Reaching the level exactly is enough: level 30 opens a row with unLockLevel 30. The level is
// read at each call, so clicks follow a level-up even before the row is bound again.
bool ZevPVEDaGuanItem::IsOpen() const
{
    return val && !val->locked && PlayerLevel() >= val->unLockLevel;
}

void ZevPVEDaGuanItem::ZevDoBindValue(const Ref<ZevDaGuanIndex>& value)
{
    if (!value)
        return;
    if (ui::Label* label = nameLabel.Get())
        label->SetText(DaGuanCell(value->id, "name").str());
    // IsOpen reads the inherited val, not the argument, so val has to hold this chapter before
    // this method runs.
    const bool closed = !IsOpen();
    const bool levelShort = PlayerLevel() < value->unLockLevel;
    SetActive(lockObj, closed);
    if (ui::Label* label = levelLabel.Get())
    {
        // The level text appears only when the level is what is lacking. With unLockLevel 30, a
        // level 25 player sees it; a level 30 player facing a locked chapter sees just the lock.
        label->gameObject().SetActive(closed && levelShort);
        if (levelShort)
            label->SetText(CityLocFormat("UnLockLevel", FormatArg(value->unLockLevel)).str());
    }
    // One box with status 1 is enough for the hint: 2, 1, 0 lights it and 2, 2, 0 does not.
    bool canTake = false;
    if (value->boxStatusList)
        for (int32_t status : *value->boxStatusList)
            canTake = canTake || status == 1;
    SetActive(hintObj, canTake);
    // The icon depends on the chapter as well as on the check, so a rebound row has to pick it
    // again.
    ZevafterCheck(isChecked);
}

void ZevPVEDaGuanItem::ZevafterCheck(bool checked)
{
    // The check state can change while no chapter is bound, and then there is no id to look an
    // icon up with.
    if (!val)
        return;
    if (ui::Sprite* sprite = icon.Get())
        sprite->spriteName = DaGuanCell(val->id, checked ? "icon" : "disableicon").str();
}

Component& ZevPVEDaGuanList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<ZevPVEDaGuanItem>())
        return *item;
    return row.AddComponent<ZevPVEDaGuanItem>();
}

// ---- Stage slots ----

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

// A null stage clears xiaoGuan, which makes clicks do nothing, but leaves the slot's picture as it
// was.
void ZevPVEXiaoGuanItem::ZevBindValue(const Ref<ZevXiaoGuan>& stage, bool current)
{
    xiaoGuan = stage;
    isCurrent = current;
    if (!stage)
        return;
    const Text key = ZevPVEHelper::GetXiaoGuanKey(stage->daguanID, stage->id);
    const Text table("pve_xiaoguan");
    if (ui::Label* label = nameLabel.Get())
        label->SetText(Format(CityLoc("pve_xiaoguanTitleFormat"),
                              {FormatArg(ResTableFullNameWrapper::GetItem(table, key, Text("ID"))),
                               FormatArg(ResTableFullNameWrapper::GetItem(table, key, Text("title")))}));
    const bool closed = stage->locked || PlayerLevel() < stage->level;
    const Text iconCell = ResTableFullNameWrapper::GetItem(table, key, Text("icon"));
    // A stage without an icon of its own uses the shared pair, guanqia1 open and guanqia2 closed;
    // the disableicon column is read only for stages that have one.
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
    // Cancels a start still waiting from an earlier binding. Without this, a slot bound twice in
    // one frame, first as current and then not, would start its effect after being stopped.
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
        if (GameObject* s = star.Get())
        {
            // Only x is replaced, so the star keeps its height and depth from the template.
            Vector3 p = s->transform().localPosition();
            p.x = x;
            s->transform().SetLocalPosition(p);
        }
    };
    // Positions are set at each binding because a reused slot keeps the old ones: going from three
    // stars to two moves star2 from -28 to 14. With no stars all three are hidden, so none is
    // moved.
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
    // Resolved after the wait, since the effect object may have gone during that frame.
    if (GameObject* effect = fx.Get())
        if (auto* player = effect->GetComponent<UI3DFX>())
            player->Play();
}

void ZevPVEXiaoGuanItem::OnSlotZevClick()
{
    if (xiaoGuan && onClick)
        onClick(xiaoGuan);
}

// ---- Difficulty buttons ----

void ZevPvePopupPro::Awake()
{
    GameObject& o = gameObject();
    background = At(o, &UISpriteContainer::sprites, 0);
    label = At(o, &UILabelContainer::labels, 0);
    ClickOf(o).onClick = WhileAlive(*this, [this](Handle<GameObject>) { OnPopupZevClick(); });
}

// Decides the button's look only; a click goes by TargetDaGuan. Difficulty 0 is available even
// before any info is bound.
bool ZevPvePopupPro::IsAvailable() const
{
    if (difficulty == 0)
        return true;
    if (!pveInfo || !pveInfo->daguans)
        return false;
    const int32_t from = difficulty == 1 ? 100 : 200;
    for (const Ref<ZevDaGuanIndex>& d : *pveInfo->daguans)
        if (d && d->id >= from && !d->locked)
            return true;
    return false;
}

int32_t ZevPvePopupPro::TargetDaGuan() const
{
    int32_t found = 0;
    if (!pveInfo || !pveInfo->daguans)
        return 0;
    for (const Ref<ZevDaGuanIndex>& d : *pveInfo->daguans)
    {
        if (!d || d->locked)
            continue;
        const bool inRange = difficulty == 0   ? d->id >= 1 && d->id <= 99
                             : difficulty == 1 ? d->id >= 101 && d->id <= 199
                                               : d->id >= 201;
        // There is no break, so later matches replace earlier ones: with 101 and 102 unlocked and
        // 103 locked, the result is 102.
        if (inRange)
            found = d->id;
    }
    return found;
}

void ZevPvePopupPro::ZevBindValue(const Ref<ZevInitPVEResp>& info, int32_t model)
{
    pveInfo = info;
    difficulty = model;
    if (ui::Label* l = label.Get())
    {
        l->SetText(CityLoc(("pveModel_" + std::to_string(model)).c_str()).str());
        // selected is read but not set here, so it has to be up to date before binding for the
        // colour and the background to match.
        l->color = selected && IsAvailable() ? ui::Color{235 / 255.f, 198 / 255.f, 154 / 255.f, 1}
                                             : ui::Color{229 / 255.f, 212 / 255.f, 199 / 255.f, 1};
    }
    if (ui::Sprite* sprite = background.Get())
        sprite->spriteName = selected && IsAvailable() ? "ui_com_btn9" : "ui_com_btn10";
}

void ZevPvePopupPro::OnPopupZevClick()
{
    const int32_t target = TargetDaGuan();
    // Zero means no unlocked chapter in range. Difficulties 1 and 2 then explain themselves with a
    // toast, while difficulty 0 stays silent.
    if (target == 0)
    {
        if (difficulty == 1)
            CityToast(CityLoc("pvelocked_hard"));
        else if (difficulty == 2)
            CityToast(CityLoc("pvelocked_hell"));
        return;
    }
    if (onSelect)
        onSelect(*this, target);
}

ZEV_REGISTER_TYPE(ZevPVEDaGuanItem);
ZEV_REGISTER_TYPE(ZevPVEDaGuanList);
ZEV_REGISTER_TYPE(ZevPVEXiaoGuanItem);
ZEV_REGISTER_TYPE(ZevPvePopupPro);
} // namespace zev
