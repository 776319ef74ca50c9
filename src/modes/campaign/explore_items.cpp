/*
 * Fills the parts of the exploration window from game tables and server records: the general slots
 * with their map markers, the featured generals, and the rows for chapters, events and rewards.
 * Awake takes handles out of the template's containers by fixed position, and the bind methods
 * then write texts, sprites and visibility through them, so Awake has to run before a bind. Rows
 * and slots can be bound again with other data, which is why the bind methods also reset what an
 * earlier value left behind. Whether a slot is open is decided by comparing the player's VIP level
 * with a table.
 */
#include "modes/campaign/explore_items.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "core/format.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/recruit/wise_skill_rules.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/popups/desc_prop.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <climits>
#include <string>

namespace zev
{
namespace
{
// The member pointer selects both the container component and its list, so callers name neither
// type. A missing container or a list that is too short gives an empty handle, which later code
// tests before use. The positions are a contract with the template: reordering its lists binds the
// wrong part without an error.
template <class C, class T> Handle<T> At(GameObject& object, std::vector<Handle<T>> C::*field, size_t i)
{
    const C* container = object.GetComponent<C>();
    return container && i < (container->*field).size() ? (container->*field)[i] : Handle<T>();
}

void SetActive(const Handle<GameObject>& object, bool on)
{
    if (GameObject* o = object.Get())
        o->SetActive(on);
}

// Switches the whole game object of a label or sprite. A plain Handle<GameObject> still goes to
// the overload above, because a non-template function wins over an equally good template.
template <class W> void SetActive(const Handle<W>& widget, bool on)
{
    if (W* w = widget.Get())
        w->gameObject().SetActive(on);
}

// A null text clears the label instead of leaving the former one in place.
void SetText(const Handle<ui::Label>& label, const Text& text)
{
    if (ui::Label* l = label.Get())
        l->SetText(text.IsNull() ? std::string() : text.str());
}

// Item ids carry their kind as a prefix; a null id matches none.
bool Begins(const Text& id, std::string_view prefix)
{
    return !id.IsNull() && id.str().starts_with(prefix);
}

// Gives 0 until the player info is there, so slots that need a higher VIP level count as locked
// until then.
int32_t VipLevel()
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    return facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->VipLevel : 0;
}

int32_t InitialStars(const Text& wuJiang)
{
    return ResTableFullNameWrapper::GetIntItem(Text("actor"), wuJiang, Text("initialstar"));
}

Text DaGuanCell(int32_t id, const char* column)
{
    return ResTableFullNameWrapper::GetItem(Text("pve_daguan"), ZevPVEHelper::GetDaGuanKey(id), Text(column));
}

/// The table's position of a city; a city the table lacks keeps the reader's far-off value, logged.
Vector3 CityPos(const Text& city, bool marker)
{
    // The general's marker and the map keep separate positions for the same city, and marker
    // selects between them. INT_MIN is a power of two and therefore exact as a float, so comparing
    // with == is reliable here. A miss is only logged and the far-off position is still returned.
    const Vector3 pos = marker ? ZevExploreCityTbl::getWuJiangPos(city) : ZevExploreCityTbl::getMapPos(city);
    if (pos.x == static_cast<float>(INT_MIN) || pos.y == static_cast<float>(INT_MIN))
        LogWarning("explore: no position of city '" + (city.IsNull() ? std::string() : city.str()) + "' in " +
                   ZevExploreCityTbl::tblName);
    return pos;
}

// Shared by locked slots and by open slots without a general.
constexpr const char* BlankFrame = "ui_com_wupinbai2";
} // namespace

Text ZevExploreStartCity()
{
    return CityLoc("explorestartcity");
}

// Formats as hours, minutes and seconds: 3725 gives 1, 2 and 5, so "01:02:05". Negative time
// counts as zero. Hours don't roll over into days, so 100 hours read "100:00:00".
Text ZevExploreClockText(int64_t totalSeconds)
{
    if (totalSeconds < 0)
        totalSeconds = 0;
    const int64_t hours = totalSeconds / 3600;
    const int64_t minutes = totalSeconds % 3600 / 60;
    const int64_t seconds = totalSeconds % 60;
    return Text(ZevExploreEventItemProp::CompleteZero(hours).str() + ":" +
                ZevExploreEventItemProp::CompleteZero(minutes).str() + ":" +
                ZevExploreEventItemProp::CompleteZero(seconds).str());
}

// ---- General slot ----

void ZevExploreAddWuJiangProp::Awake()
{
    GameObject& o = gameObject();
    icon = At(o, &UISpriteContainer::sprites, 0);
    frame = At(o, &UISpriteContainer::sprites, 1);
    onClick = At(o, &OnClickContainer::onClickWrappers, 0);
    addFx = At(o, &UI3DFxContainer::ui3dFx, 0);
    mapWuJiangObj = At(o, &ObjectListContainer::pars, 0);
    lockedObj = At(o, &ObjectListContainer::pars, 1);
}

// Brings the slot into one of three states: locked, open and empty with the add effect playing, or
// open with a general's icon and frame.
void ZevExploreAddWuJiangProp::ZevBindValue(const Text& wuJiang, int32_t slot, std::function<void(int32_t)> clickEvent)
{
    index = slot;
    wuJiangName = wuJiang.IsNull() ? Text("") : wuJiang;
    onAddWuJiangZevClick = std::move(clickEvent);
    if (OnClickWrapper* click = onClick.Get())
    {
        // Assigned rather than added, so binding again doesn't make one click report twice. It is
        // set before the VIP check, which means that locked slots report their clicks too and the
        // callback has to deal with them.
        click->onClick = WhileAlive(*this, [this](Handle<GameObject>) { ZevOnClickEvent(); });
    }
    // Reaching the needed level is enough: with a need of 2, level 2 opens the slot and level 1
    // leaves it locked.
    const int32_t needVip = ZevExploreWuJiangCountTbl::getUnlockVip(slot);
    if (VipLevel() < needVip)
    {
        if (UI3DFX* fx = addFx.Get())
            fx->Stop();
        isUnlock = false;
        SetActive(lockedObj, true);
        if (ui::Sprite* f = frame.Get())
        {
            f->spriteName = BlankFrame;
            f->MakePixelPerfect();
        }
    }
    else
    {
        isUnlock = true;
        SetActive(lockedObj, false);
        if (!HasWuJiang())
        {
            if (ui::Sprite* f = frame.Get())
            {
                f->spriteName = BlankFrame;
                f->MakePixelPerfect();
            }
            // Without this the picture of a general bound earlier would stay in the emptied slot.
            if (ui::Sprite* i = icon.Get())
                i->spriteName.clear();
            // The check keeps a repeated bind from restarting an effect that is already running.
            if (UI3DFX* fx = addFx.Get(); fx && !fx->IsPlaying())
                fx->Play();
        }
        else
        {
            if (UI3DFX* fx = addFx.Get())
                fx->Stop();
            ZevBindIcon(wuJiangName);
            ZevStarHelper::ZevBindHeadFrame(frame.Get(), 0, true);
        }
    }
    // Every bind hides the map marker, whatever the slot's state. ZevUpdateCity must therefore
    // come after the bind to show it.
    SetActive(mapWuJiangObj, false);
}

// Sets the general's picture twice, in the slot and on the first child of the map marker. With no
// marker, or one without children, only the slot gets it.
void ZevExploreAddWuJiangProp::ZevBindIcon(const Text& wuJiang)
{
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), wuJiang, true);
    GameObject* marker = mapWuJiangObj.Get();
    if (!marker || marker->transform().childCount() == 0)
        return;
    if (auto* sprite = marker->transform().GetChild(0)->gameObject().GetComponent<ui::Sprite>())
    {
        ZevAtlasHelper::ZevBindDropSprite(sprite, wuJiang, true);
        // Set after the bind, so the marker's picture ends up at 40 by 40.
        sprite->SetSize(40, 40);
    }
}

// Moves the marker to a city. The word "done" hides it instead, and a null or empty name places it
// at the start city.
void ZevExploreAddWuJiangProp::ZevUpdateCity(const Text& cityName)
{
    GameObject* marker = mapWuJiangObj.Get();
    if (!marker)
        return;
    if (cityName == "done")
    {
        marker->SetActive(false);
        return;
    }
    const Text city = cityName.IsNullOrEmpty() ? ZevExploreStartCity() : cityName;
    if (!marker->activeSelf())
        marker->SetActive(true);
    marker->transform().SetLocalPosition(ZevExploreCityPos(city, true));
}

// Starts the add effect on an open slot without a general. The VIP level is read afresh instead of
// relying on isUnlock, so a level gained since the last bind counts.
void ZevExploreAddWuJiangProp::ZevPlayFx(int32_t slot)
{
    if (VipLevel() < ZevExploreWuJiangCountTbl::getUnlockVip(slot) || HasWuJiang())
        return;
    if (UI3DFX* fx = addFx.Get(); fx && !fx->IsPlaying())
        fx->Play();
}

void ZevExploreAddWuJiangProp::ZevOnClickEvent()
{
    // Passes the slot number from the last bind; a slot bound without a callback ignores the
    // click.
    if (onAddWuJiangZevClick)
        onAddWuJiangZevClick(index);
}

Vector3 ZevExploreCityPos(const Text& city, bool marker)
{
    return CityPos(city, marker);
}

// ---- General of the week and of the day ----

void ZevExploreWuJiangProp::Awake()
{
    GameObject& o = gameObject();
    lbName = At(o, &UILabelContainer::labels, 0);
    icon = At(o, &UISpriteContainer::sprites, 0);
    starRoot = At(o, &ObjectListContainer::pars, 0);
}

void ZevExploreWuJiangProp::ZevBindValue(const Text& wuJiang)
{
    SetText(lbName, ZevDropHelper::ZevDropTitle(wuJiang));
    if (ui::Sprite* i = icon.Get())
    {
        ZevAtlasHelper::ZevBindDropSprite(i, wuJiang, false);
        i->SetSize(73, 73);
    }
    // The stars take their depth from the name label, or 0 when the template has none.
    const int32_t depth = lbName ? lbName->depth : 0;
    ZevStarHelper::ZevShowStar(starRoot.Get(), InitialStars(wuJiang), depth, Vector3{0, 0, 0}, Vector3{12, 0, 0}, 13,
                               true, true);
}

// ---- Chapter list ----

void ZevExploreDaGuanItem::Awake()
{
    GameObject& o = gameObject();
    onDetailZevClick = At(o, &OnClickContainer::onClickWrappers, 0);
    btnLabel = At(o, &UILabelContainer::labels, 0);
    lockSprite = At(o, &ObjectListContainer::pars, 0);
    icon = At(o, &UISpriteContainer::sprites, 0);
    checkObj = At(o, &ObjectListContainer::pars, 1);
}

// A row that has no value yet refuses the click just as a locked chapter does.
bool ZevExploreDaGuanItem::ZevCanClickDetail()
{
    return val && !val->locked;
}

void ZevExploreDaGuanItem::ZevDoBindValue(const Ref<ZevDaGuanIndex>& value)
{
    // A null value leaves the row showing what it had.
    if (!value)
        return;
    SetText(btnLabel, DaGuanCell(value->id, "name"));
    SetActive(lockSprite, value->locked);
    // Locked chapters take their picture from a column of their own, so the lock changes the icon
    // as well as the lock object.
    if (ui::Sprite* sprite = icon.Get())
        sprite->spriteName =
            DaGuanCell(value->id, value->locked ? ZevExploreDaGuanList::pveDaguan_disableicon
                                                : ZevExploreDaGuanList::pveDaguan_icon)
                .str();
}

Component& ZevExploreDaGuanList::EnsureItem(GameObject& row)
{
    // Reuses the component of a row that was set up before; adding blindly would put a second one
    // on the same object.
    if (auto* item = row.GetComponent<ZevExploreDaGuanItem>())
        return *item;
    return row.AddComponent<ZevExploreDaGuanItem>();
}

// ---- Event list ----

void ZevExploreEventItemProp::Awake()
{
    GameObject& o = gameObject();
    time = At(o, &UILabelContainer::labels, 0);
    desp = At(o, &UILabelContainer::labels, 1);
}

Text ZevExploreEventItemProp::CompleteZero(int64_t n)
{
    // Pads to two digits: 7 gives "07", 12 stays "12" and 123 keeps all three. It expects zero or
    // more, which the clock text ensures by clamping first.
    return Text(n < 10 ? "0" + std::to_string(n) : std::to_string(n));
}

// An event id of -1 marks the start of the journey and gives one sentence for each general in
// comboWuJiang. Other ids give a single sentence with the general, the city, the outcome and the
// reward. A null result gives an empty text.
Text ZevExploreEventItemProp::Describe(const Ref<ZevEventResult>& result)
{
    if (!result)
        return Text("");
    const std::string jiangJun = CityLoc("explorejiangjun").str();
    if (result->eventId != -1)
        return Text(Format(CityLoc("exploreeventresult"),
                           {FormatArg(ZevDropHelper::ZevDropTitle(result->wuJiang).str() + jiangJun),
                            FormatArg(result->city), FormatArg(ZevExploreEventTbl::getEventAndResult(
                                                          result->eventId, result->index, result->comboWuJiang)),
                            FormatArg(ZevDropHelper::ZevDropTitle(result->rewardName)),
                            FormatArg(result->rewardCount)}));
    std::string combo = result->comboWuJiang.IsNull() ? std::string() : result->comboWuJiang.str();
    while (!combo.empty() && combo.back() == ',')
        combo.pop_back();
    // Writes the trimmed list back into the shared record, so other holders of this result see it
    // without the trailing commas too.
    result->comboWuJiang = Text(combo);
    std::string text;
    size_t start = 0;
    // For "wujiang_c,wujiang_a" the first comma is at 9, so the first name is taken and start
    // becomes 10; the next search finds none, the rest is the last name and the loop ends. An
    // empty list skips the loop and gives an empty text.
    while (!combo.empty() && start <= combo.size())
    {
        const size_t comma = combo.find(',', start);
        const std::string general = combo.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        text += Format(CityLoc("exploreeventstartresult"),
                       {FormatArg(ZevDropHelper::ZevDropTitle(Text(general)).str() + jiangJun), FormatArg(result->city)});
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    // Line breaks that the format puts after each sentence separate the generals; those after the
    // last one would only add blank space.
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return Text(text);
}

void ZevExploreEventItemProp::ZevDoBindValue(const Ref<ZevEventResult>& result)
{
    if (!result)
        return;
    SetText(time, ZevExploreClockText(result->seconds));
    SetText(desp, Describe(result));
}

Component& ZevExploreEventList::EnsureItem(GameObject& row)
{
    // Keeps the component a reused row already has.
    if (auto* item = row.GetComponent<ZevExploreEventItemProp>())
        return *item;
    return row.AddComponent<ZevExploreEventItemProp>();
}

// ---- Reward list ----

void ZevExploreRewardItemProp::Awake()
{
    GameObject& o = gameObject();
    logo = At(o, &UISpriteContainer::sprites, 0);
    itemFrame = At(o, &UISpriteContainer::sprites, 1);
    soul = At(o, &ObjectListContainer::pars, 0);
    jinengshu = At(o, &UISpriteContainer::sprites, 2);
    starRoot = At(o, &ObjectListContainer::pars, 1);
    count = At(o, &UILabelContainer::labels, 2);
}

// Chooses badge, frame and stars by the prefix of the item id. A null item only sets isNull, which
// makes OnPress ignore the row.
void ZevExploreRewardItemProp::ZevDoBindValue(const Ref<ZevRewardItem>& item)
{
    if (!item)
    {
        isNull = true;
        return;
    }
    itemName = item->itemName;
    isNull = false;
    ZevAtlasHelper::ZevBindDropSprite(logo.Get(), itemName, true);
    SetActive(soul, Begins(itemName, "soul_") || Begins(itemName, "chip_"));
    // Only the branch for generals draws stars, so a reused row has to lose its old ones first.
    ZevStarHelper::ZevClearStar(starRoot.Get());
    if (Begins(itemName, "wujiang_"))
    {
        ZevStarHelper::ZevBindHeadFrame(itemFrame.Get(), 0, true);
        const int32_t logoDepth = logo ? logo->depth : 0;
        ZevStarHelper::ZevShowStar(starRoot.Get(), InitialStars(itemName), logoDepth, Vector3{0, 0, 0},
                                   Vector3{12, 0, 0}, 13, true, true);
    }
    else if (Begins(itemName, "soul_"))
        ZevStarHelper::ZevBindHeadFrame(itemFrame.Get(), 8, true);
    else
        ZevStarHelper::ZevBindItemFrame(itemFrame.Get(), ZevDropHelper::ZevDropColor(itemName), true);
    // Comes after the badge and the frame have been set for the ordinary kinds, because it is
    // handed both of them.
    WiseSkillRules::LoadWiseskillChip(soul.Get(), itemName, itemFrame.Get(), true);
    // The badge is switched off again for other items, since the row may have shown a skill book
    // before.
    if (Begins(itemName, "skill_"))
    {
        SetActive(jinengshu, true);
        if (ui::Sprite* book = jinengshu.Get())
            book->spriteName = ZevDropHelper::ZevjinengshuIcon(itemName).str();
    }
    else
        SetActive(jinengshu, false);
    SetText(count, Text("x" + std::to_string(item->count)));
}

void ZevExploreRewardItemProp::OnPress(bool isDown)
{
    if (isNull)
        return;
    // A negative depth means not worked out yet. The first press takes the controller's offset
    // plus one, so an offset of 40 gives 41, and later presses reuse it.
    if (depth < 0)
    {
        const UIController* controller = UIController::instance();
        depth = (controller ? controller->CalcDepthOffset() : 0) + 1;
    }
    // Press and release both arrive here, and isDown tells the popup which of the two it is.
    if (DescProp* popup = DescProp::instance())
        popup->ShowDetail(&transform(), itemName, isDown, depth, false);
}

Component& ZevExploreRewardItemList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<ZevExploreRewardItemProp>())
        return *item;
    return row.AddComponent<ZevExploreRewardItemProp>();
}

// Covers the list types as well as the items; a new component in this group needs its own line to
// be in the type registry.
ZEV_REGISTER_TYPE(ZevExploreAddWuJiangProp);
ZEV_REGISTER_TYPE(ZevExploreWuJiangProp);
ZEV_REGISTER_TYPE(ZevExploreDaGuanItem);
ZEV_REGISTER_TYPE(ZevExploreDaGuanList);
ZEV_REGISTER_TYPE(ZevExploreEventItemProp);
ZEV_REGISTER_TYPE(ZevExploreEventList);
ZEV_REGISTER_TYPE(ZevExploreRewardItemProp);
ZEV_REGISTER_TYPE(ZevExploreRewardItemList);
} // namespace zev
