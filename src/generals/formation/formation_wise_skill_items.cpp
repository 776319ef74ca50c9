/*
 * Draws the strategist slots, the boss slot, the rows of the strategist list and the small skill
 * and beast icons of a team row. Player level, open levels and the feed state are read from
 * ZevHttpWrapper at each bind or tap and not stored, so a slot drawn earlier keeps its old look
 * until it is bound again, while a tap already follows the new values. The two slot classes look
 * up their widgets and attach their click in InitUi on the first bind; the other items do so in
 * Awake. Choosing skills is left to the owner, which a strategist slot reaches through
 * OnAddBtnZevClickAction.
 */
#include "generals/formation/formation_wise_skill_items.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "core/format.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "gamedata/tables/general_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/recruit/wise_skill_rules.h"
#include "generals/recruit/wise_skill_sprites.h"
#include "generals/recruit/zev_wiseskill_des_panel_offset.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/wise_skills.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <string>

namespace zev
{
namespace
{
// An index past the end gives an empty handle: with two sprites in the container, At(list, 2)
// returns H(), and users of that handle skip the part.
template <class H> H At(const std::vector<H>& list, size_t i)
{
    return i < list.size() ? list[i] : H();
}

void Shown(const Handle<GameObject>& object, bool shown)
{
    if (GameObject* o = object.Get())
        o->SetActive(shown);
}

// Gives 0 until the player info is there, which keeps slots with a positive open level closed.
int32_t PlayerLevel()
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    return facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->Level : 0;
}

// Gives 0 without system info. No level is below 0, so the boss slot then counts as open.
int32_t BossOpenLevel()
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    return facade && facade->ZevSysInfo() ? facade->ZevSysInfo()->unlockTherionBossLevel : 0;
}

bool FeedLow()
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    return facade && facade->ZevTherionFeedLow();
}

/// The open level of a strategist slot; -1 when the reply names none for it.
int32_t OpenLevel(int32_t index)
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade || !facade->ZevCheckWiseSkillResp() || index < 0)
        return -1;
    const List<int32_t>& levels = facade->ZevGetWiseSkillOpenLevels();
    // With levels 1, 20 and 40, index 2 gives 40 and index 3 gives -1.
    return levels && static_cast<size_t>(index) < levels->size() ? (*levels)[static_cast<size_t>(index)] : -1;
}

/// A click wrapper on the object that calls back the component found through its handle.
template <class C> void AddClick(C& component)
{
    GameObject& object = component.gameObject();
    OnClickWrapper* click = object.template GetComponent<OnClickWrapper>();
    if (!click)
        click = &object.template AddComponent<OnClickWrapper>();
    // The callback keeps a handle and not the reference, so a tap that arrives after the component
    // is gone does nothing.
    const Handle<C> self(component);
    click->onClick = [self](Handle<GameObject>)
    {
        if (C* item = self.Get())
            item->OnClick();
    };
}

void Toast(const Text& text)
{
    CityToast(text);
}
} // namespace

bool ZevFormationAddWiseSkillItem::IsOpen(int32_t index)
{
    const int32_t level = OpenLevel(index);
    // The test for -1 has to stay: any player level is at least -1, so a slot without an open
    // level would otherwise count as open.
    return level >= 0 && PlayerLevel() >= level;
}

// Runs its body once, on the first bind. Until then the slot has neither widgets nor this click
// handler.
void ZevFormationAddWiseSkillItem::InitUi()
{
    if (_hasInitUi)
        return;
    _hasInitUi = true;
    GameObject& object = gameObject();
    if (auto* objects = object.GetComponent<ObjectListContainer>())
    {
        _open = At(objects->pars, 0);
        _notOpen = At(objects->pars, 1);
    }
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        _icon = At(sprites->sprites, 0);
        _frame = At(sprites->sprites, 1);
    }
    AddClick(*this);
}

// Draws one of three states: closed shows the closed marker, open without a skill the add sign,
// open with a skill its icon. Index must be set before this call, because it decides which open
// level applies.
void ZevFormationAddWiseSkillItem::ZevDoBindValue(const Ref<ZevWiseSkillData>& data)
{
    InitUi();
    // Kept for the tap: the formation screen reads Data to know which skill to take out.
    Data = data;
    const bool open = IsOpen(Index);
    Shown(_notOpen, !open);
    Shown(_open, open && !data);
    // A closed slot hides its icon even when it is given a skill.
    if (ui::Sprite* icon = _icon.Get())
        icon->gameObject().SetActive(open && data);
    // An empty slot takes frame colour 0, so the colour of a removed skill does not stay behind.
    ZevStarHelper::ZevBindWiseSkillFrame(_frame.Get(), data ? ZevWiseSkillTbl::getFrameColor(data->skillId) : 0, true);
    if (data)
        WiseSkillSprites::BindIcon(data->skillId, _icon.Get(), true);
}

void ZevFormationAddWiseSkillItem::OnClick()
{
    // Checked again at the tap, so a level gained since the last bind opens the slot without a
    // redraw.
    if (IsOpen(Index))
    {
        if (OnAddBtnZevClickAction)
            OnAddBtnZevClickAction(*this);
        return;
    }
    Toast(CityLocFormat("wiseSkill_openLevel", FormatArg(OpenLevel(Index))));
}

void ZevFormationAddBossItem::InitUi()
{
    if (_hasInitUi)
        return;
    _hasInitUi = true;
    GameObject& object = gameObject();
    // The closed marker is the first object here, while in a strategist slot it is the second,
    // after the add sign.
    if (auto* objects = object.GetComponent<ObjectListContainer>())
        _notOpen = At(objects->pars, 0);
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        _icon = At(sprites->sprites, 0);
        _frame = At(sprites->sprites, 1);
    }
    AddClick(*this);
}

// Shows the add sign without a boss, the normal head for a fed one, and the grey head with a
// marker while the feed is low.
void ZevFormationAddBossItem::ZevDoBindValue(const Text& bossID)
{
    InitUi();
    boss = bossID;
    // Reaching the level is enough: with an open level of 30, a player at 30 sees no marker and
    // one at 29 does.
    Shown(_notOpen, PlayerLevel() < BossOpenLevel());
    // Hidden first on each bind, so a marker from an earlier low feed does not stay on an empty
    // slot or a fed boss; the low feed path below shows it again.
    if (ui::Sprite* marker = flag.Get())
        marker->gameObject().SetActive(false);
    if (bossID.IsNullOrEmpty())
    {
        ZevAtlasHelper::ZevBindSprite(_icon.Get(), Text("atlas_general"), Text("ui_com_jiahao"), false);
        ZevStarHelper::ZevBindHeadFrame(_frame.Get(), 0, true);
        return;
    }
    const int32_t quality = ResTableFullNameWrapper::GetIntItem(Text("actor"), bossID, Text("qualitycolor"));
    if (!FeedLow())
    {
        ZevAtlasHelper::ZevBindDropSprite(_icon.Get(), bossID, true);
        ZevStarHelper::ZevBindHeadFrame(_frame.Get(), quality, true);
        return;
    }
    // The marker is created on the first low feed and then kept in flag, so later binds reuse it
    // instead of stacking new ones.
    if (!flag)
    {
        GameObject& marker = gameObject().world().CreateObject("hgd");
        marker.transform().SetParent(&gameObject().transform(), false);
        // Set after the parent, so the offset counts from the slot.
        marker.transform().SetLocalPosition(Vector3{-38, 38, 0});
        auto& sprite = marker.AddComponent<ui::Sprite>();
        // One above the frame, so the marker draws over it: a frame at depth 5 gives 6, and a slot
        // without a frame gives 1.
        sprite.depth = _frame ? _frame->depth + 1 : 1;
        ZevAtlasHelper::ZevBindSprite(&sprite, Text("atlas_wujiangDetail"), Text("ui_com_hgd05"), false);
        flag = Handle<ui::Sprite>(sprite);
    }
    flag->gameObject().SetActive(true);
    ZevAtlasHelper::ZevBindSprite(_icon.Get(), Text("atlas_headGray"),
                                  ResTableFullNameWrapper::GetItem(Text("actor"), bossID, Text("headFullName")), false);
    ZevAtlasHelper::ZevBindSprite(_frame.Get(), Text("atlas_headGray"), ZevStarHelper::ZevGetHeadFrameName(quality),
                                  false);
}

// The order of the tests picks the message: level first, then the missing boss, then the feed. An
// open slot with a fed boss does nothing.
void ZevFormationAddBossItem::OnClick()
{
    if (PlayerLevel() < BossOpenLevel())
        Toast(CityLocFormat("TherionBoss_openLevel", FormatArg(BossOpenLevel())));
    else if (boss.IsNullOrEmpty())
        Toast(CityLoc("TherionBoss_Goto"));
    else if (FeedLow())
        Toast(CityLoc("TherionBoss_FeedLow"));
}

void ZevWiseSkillFormationItem::Awake()
{
    GameObject& object = gameObject();
    if (auto* objects = object.GetComponent<ObjectListContainer>())
    {
        checkObj = At(objects->pars, 0);
        obj = At(objects->pars, 1);
        _shade = At(objects->pars, 2);
        _levelObj = At(objects->pars, 3);
        locked = At(objects->pars, 4);
    }
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        _icon = At(sprites->sprites, 0);
        _frame = At(sprites->sprites, 1);
        _type = At(sprites->sprites, 2);
    }
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        _name = At(labels->labels, 0);
        _des = At(labels->labels, 1);
        _level = At(labels->labels, 2);
    }
    // The row itself takes the tap; a wrapper already on it is reused, and the list reaches it
    // through onDetailZevClick.
    OnClickWrapper* click = object.GetComponent<OnClickWrapper>();
    if (!click)
        click = &object.AddComponent<OnClickWrapper>();
    onDetailZevClick = Handle<OnClickWrapper>(*click);
}

// Filler rows carry a record with an empty id and not null, so both have to be tested.
bool ZevWiseSkillFormationItem::ZevCanClickDetail()
{
    return val && !val->skillId.IsNullOrEmpty();
}

void ZevWiseSkillFormationItem::ZevDoBindValue(const Ref<ZevWiseSkillData>& data)
{
    const bool has = data && !data->skillId.IsNullOrEmpty();
    // Only the content object is hidden. The row stays active, so a filler still holds its place
    // in the list.
    Shown(obj, has);
    if (!has)
        return;
    WiseSkillSprites::BindIcon(data->skillId, _icon.Get(), false);
    ZevStarHelper::ZevBindWiseSkillFrame(_frame.Get(), ZevWiseSkillTbl::getFrameColor(data->skillId), false);
    WiseSkillSprites::BindType(data->skillId, _type.Get(), false);
    if (ui::Label* name = _name.Get())
        name->SetText(ZevWiseSkillTbl::getName(data->skillId).str());
    // State 0 means the skill cannot be used yet: shade and lock replace the level display. The
    // formation screen refuses a tap on such a row by the same test.
    const bool inactive = data->state == 0;
    Shown(_shade, inactive);
    Shown(locked, inactive);
    Shown(_levelObj, !inactive);
    if (ui::Label* level = _level.Get())
        level->SetText(std::to_string(data->intensifyLevel));
}

// Looks for an existing component first, so a row that comes through here twice keeps a single
// one.
Component& ZevWiseSkillFormationItemList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<ZevWiseSkillFormationItem>())
        return *item;
    return row.AddComponent<ZevWiseSkillFormationItem>();
}

// An empty record and not null; the missing id makes ZevDoBindValue hide the content and
// ZevCanClickDetail refuse the tap.
Ref<ZevWiseSkillData> ZevWiseSkillFormationItemList::CreateEmptyItem()
{
    return MakeRef<ZevWiseSkillData>();
}

// Takes the frame first and the icon second, the reverse of the slots and list rows above.
void FormationWiseSkillItem::Awake()
{
    if (auto* sprites = gameObject().GetComponent<UISpriteContainer>())
    {
        m_WiseSkillFrame = At(sprites->sprites, 0);
        m_WiseSkillIcon = At(sprites->sprites, 1);
    }
}

// Switches the whole object by the id and reports whether anything is shown, so that the callers
// attach a press helper only to a visible skill.
bool FormationWiseSkillItem::Show(const Text& skillId)
{
    if (skillId.IsNullOrEmpty())
    {
        gameObject().SetActive(false);
        return false;
    }
    gameObject().SetActive(true);
    WiseSkillSprites::BindIcon(skillId, m_WiseSkillIcon.Get(), false);
    ZevStarHelper::ZevBindWiseSkillFrame(m_WiseSkillFrame.Get(), ZevWiseSkillTbl::getFrameColor(skillId), false);
    return true;
}

void FormationWiseSkillItem::BindValue(const Text& skillId)
{
    if (Show(skillId))
        if (ui::Sprite* frame = m_WiseSkillFrame.Get())
            WiseSkillRules::AddPressHelper(skillId, &frame->gameObject(),
                                           ZevWiseskillDesPanelOffset::LegionWarAssignTeamItem);
}

// Differs from the id form in what the press helper receives: the full record, not just the id. A
// null record hides the item.
void FormationWiseSkillItem::BindValue(const Ref<ZevWiseSkillData>& wiseskillData)
{
    if (Show(wiseskillData ? wiseskillData->skillId : Text("")))
        if (ui::Sprite* frame = m_WiseSkillFrame.Get())
            WiseSkillRules::AddPressHelper(wiseskillData, &frame->gameObject(),
                                           ZevWiseskillDesPanelOffset::LegionWarAssignTeamItem);
}

void FormationTherionItem::Awake()
{
    if (auto* sprites = gameObject().GetComponent<UISpriteContainer>())
    {
        m_TherionFrame = At(sprites->sprites, 0);
        m_TherionIcon = At(sprites->sprites, 1);
    }
}

// An empty id hides the item. Otherwise the frame follows the quality from the actor table, and
// the head comes from the grey or the normal atlas depending on the feed.
void FormationTherionItem::BindValue(const Text& therionId)
{
    if (therionId.IsNullOrEmpty())
    {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    const Text head = ResTableFullNameWrapper::GetItem(Text("actor"), therionId, Text("headFullName"));
    ui::Sprite* frame = m_TherionFrame.Get();
    // Runs before the feed test because the grey branch reads back the sprite name this call has
    // put on the frame.
    ZevStarHelper::ZevBindHeadFrame(
        frame, ResTableFullNameWrapper::GetIntItem(Text("actor"), therionId, Text("qualitycolor")), true);
    if (FeedLow())
    {
        ZevAtlasHelper::ZevBindSprite(m_TherionIcon.Get(), Text("atlas_headGray"), head, false);
        // Keeps the frame's sprite name and changes only the atlas, so the grey frame still
        // matches the quality.
        if (frame)
            ZevAtlasHelper::ZevBindSprite(frame, Text("atlas_headGray"), Text(frame->spriteName), false);
    }
    else
        ZevAtlasHelper::ZevBindSprite(m_TherionIcon.Get(), Text("atlas_head"), head, false);
}

ZEV_REGISTER_TYPE(FormationWiseSkillItem);
ZEV_REGISTER_TYPE(FormationTherionItem);
ZEV_REGISTER_TYPE(ZevFormationAddWiseSkillItem);
ZEV_REGISTER_TYPE(ZevFormationAddBossItem);
ZEV_REGISTER_TYPE(ZevWiseSkillFormationItem);
ZEV_REGISTER_TYPE(ZevWiseSkillFormationItemList);
} // namespace zev
