/*
 * Drives the two rows of strategist-skill items on the battle screen, from setup to cast
 * animation. ZevInitOther has to run first, as it collects the items; ZevInitWiseskillData then
 * stores the prefixed ids and fills the items once the skill reply arrives. A cast message is
 * looked up in the stored ids, and the position found there is also the item's position in its
 * row, so ids and items must keep the same order. A finished slide leaves the icon grey until
 * ZevResetWiseskillInfo restores its colour and place.
 */
#include "battle/view/hud/battle_wiseskill_zev_ui_manager.h"

#include "api/facade.h"
#include "api/generals/wise_skill_api.h"
#include "api/zev_http_wrapper.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/general_tables.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/battle_units.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/wise_skills.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"

#include <algorithm>

namespace zev
{
namespace
{
// Null when the child is missing as well as when it lacks the component.
template <class T> T* ChildOf(GameObject& item, std::string_view name)
{
    Transform* child = LocalUtils::Utils::Find(Handle<Transform>(item.transform()), name);
    return child ? child->gameObject().GetComponent<T>() : nullptr;
}

void Tint(GameObject& item, const ui::Color& colour)
{
    if (auto* icon = ChildOf<ui::Sprite>(item, "Sprite_icon"))
        icon->color = colour;
}

// Neither Mix clamps t; the slide passes values already held to 0..1.
ui::Color Mix(const ui::Color& a, const ui::Color& b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Vector3 Mix(Vector3 a, Vector3 b, float t)
{
    return a + (b - a) * t;
}
} // namespace

void BattleWiseskillZevUIManager::ZevInitOther()
{
    // Emptied first so that a repeated call doesn't append the same items again.
    _myWiseskillItems.clear();
    _enemyWiseskillItems.clear();
    std::vector<const ObjectListContainer*> lists;
    // The containers are told apart by component order alone: the rows sit in the second one.
    for (Component* c : gameObject().Components())
        if (const auto* list = dynamic_cast<const ObjectListContainer*>(c))
            lists.push_back(list);
    if (lists.size() > 1)
    {
        const auto& pars = lists[1]->pars;
        for (size_t i = 0; i < pars.size() && i < RowSize; ++i)
            _myWiseskillItems.push_back(pars[i]);
        // Entries 3 to 5 are the enemy's. With five entries that row gets two items, with three or
        // fewer it stays empty.
        if (pars.size() > RowSize)
            for (size_t i = RowSize; i < pars.size() && i < 2 * RowSize; ++i)
                _enemyWiseskillItems.push_back(pars[i]);
    }
    ZevResetWiseskillInfo();
}

void BattleWiseskillZevUIManager::ZevDoActive()
{
    if (auto* bus = MsgCenter::instance())
        bus->Subscribe(MsgDef::Notify_WiseSkill, MsgAction(*this, &BattleWiseskillZevUIManager::ZevTriggerWiseskill));
}

void BattleWiseskillZevUIManager::ZevDeActive()
{
    // Has to name the same message and handler as the subscription in ZevDoActive.
    if (auto* bus = MsgCenter::instance())
        bus->Unsubscribe(MsgDef::Notify_WiseSkill, MsgAction(*this, &BattleWiseskillZevUIManager::ZevTriggerWiseskill));
}

void BattleWiseskillZevUIManager::ZevResetWiseskillInfo()
{
    for (const auto* row : {&_myWiseskillItems, &_enemyWiseskillItems})
        for (const Handle<GameObject>& handle : *row)
            if (GameObject* item = handle.Get())
            {
                Tint(*item, START_COLOR);
                // The address of the row being walked tells which side the item belongs to.
                ZevInitwiseskillItemsPos(*item, row == &_enemyWiseskillItems);
            }
    // Otherwise a running slide would go on moving and tinting its item after the reset.
    StopRoutine(std::string_view(SlideRoutine));
}

void BattleWiseskillZevUIManager::ZevInitwiseskillItemsPos(GameObject& item, bool isEnemy) const
{
    // One axis is changed and the others keep the template's layout. Own items slide vertically in
    // a LimitBoss battle and horizontally elsewhere, so currentBattleType must be set first. The
    // values are the same ones ZevTriggerWiseskill starts from.
    Vector3 p = item.transform().localPosition();
    if (isEnemy)
        p.x = ENEMY_WISESKILL_ITEM_START_POS_X;
    else if (currentBattleType == ZevBattleType::LimitBoss)
        p.y = MY_LIMITBOSS_WISESKILL_ITEM_START_POS_Y;
    else
        p.x = MY_WISESKILL_ITEM_START_POS_X;
    item.transform().SetLocalPosition(p);
}

std::string BattleWiseskillZevUIManager::ZevGetWiseskillFullName(const std::string& skillName)
{
    return WISE_SKILL_PRE + skillName;
}

std::vector<std::string> BattleWiseskillZevUIManager::ZevGetWiseskillIdsByWiseSkillInfo(const WiseSkillInfo& info)
{
    std::vector<std::string> ids;
    // Null entries are dropped, so the skills after them move up one item.
    for (const Ref<SkillData>& skill : info.skill)
        if (skill)
            ids.push_back(ZevGetWiseskillFullName(skill->name.IsNull() ? std::string() : skill->name.str()));
    return ids;
}

void BattleWiseskillZevUIManager::ZevInitWiseskillData(const LevelInfo& level)
{
    std::vector<std::string> own;
    if (level.playerWiseSkill)
        own = ZevGetWiseskillIdsByWiseSkillInfo(*level.playerWiseSkill);
    std::vector<std::string> enemy;
    if (level.enemyWiseSkill)
        enemy = ZevGetWiseskillIdsByWiseSkillInfo(*level.enemyWiseSkill);
    else
        LogInfo("enemyWiseSkill is null");
    // Outside Pvp the enemy ids are dropped and the enemy row is left untouched.
    if (currentBattleType == ZevBattleType::Pvp)
        ZevInitWiseskillData(std::move(own), std::move(enemy));
    else
        ZevInitWiseskillData(std::move(own));
}

void BattleWiseskillZevUIManager::ZevInitWiseskillData(std::vector<std::string> ownIds,
                                                       std::vector<std::string> enemyIds)
{
    _myWiseskillIds = std::move(ownIds);
    _enemyWiseskillIds = std::move(enemyIds);
    ZevInitWiseskillData(_myWiseskillItems, _myWiseskillIds);
    ZevInitWiseskillData(_enemyWiseskillItems, _enemyWiseskillIds);
}

void BattleWiseskillZevUIManager::ZevInitWiseskillData(std::vector<std::string> ownIds)
{
    _myWiseskillIds = std::move(ownIds);
    ZevInitWiseskillData(_myWiseskillItems, _myWiseskillIds);
}

void BattleWiseskillZevUIManager::ZevInitWiseskillData(const std::vector<Handle<GameObject>>& items,
                                                       const std::vector<std::string>& ids)
{
    // Hides the items beyond the ids, last first: three items and one id hide items 2 and 1.
    // Comparing before the decrement lets an empty id list reach item 0 with an unsigned index.
    for (size_t i = items.size(); i-- > ids.size();)
        if (GameObject* item = items[i].Get())
            item->SetActive(false);
    // Surplus ids are only logged; the loop in the reply stops at the shorter of the two lists.
    for (size_t i = items.size(); i < ids.size(); ++i)
        LogWarning("strategist skill " + ids[i] + " has no item left in its row of " + std::to_string(items.size()));
    ZevHttpWrapper* facade = kit::Facade();
    // Comes after the hiding, so an empty list still clears the row.
    if (ids.empty() || !facade)
        return;
    ZevCheckWiseSkillResp(
        *facade,
        [items, ids](const Ref<ZevInitWiseSkillResp>& reply)
        {
            for (size_t i = 0; i < ids.size() && i < items.size(); ++i)
            {
                GameObject* item = items[i].Get();
                // The item may have been destroyed while the request was under way.
                if (!item)
                    continue;
                item->SetActive(true);
                const Text id(ids[i]);
                ZevAtlasHelper::ZevBindWiseSkillIconSprite(id, ChildOf<ui::Sprite>(*item, "Sprite_icon"), false);
                // Feeds the warning alone: the item is shown with icon, frame and name even if the
                // reply is null or lacks the skill.
                bool owned = false;
                if (reply)
                    for (const Ref<ZevWiseSkillData>& data : reply->wiseSkillDatas)
                        owned = owned || (data && data->skillId == id);
                if (!owned)
                    LogWarning("the strategist-skill reply has no record of " + ids[i]);
                ZevStarHelper::ZevBindWiseSkillFrame(ChildOf<ui::Sprite>(*item, "Sprite_frame"),
                                                     ZevWiseSkillTbl::getFrameColor(id), false);
                if (auto* name = ChildOf<ui::Label>(*item, "Label_skillName"))
                    name->SetText(ZevWiseSkillTbl::getName(id).str());
            }
        });
}

void BattleWiseskillZevUIManager::ZevTriggerWiseskill(const Variant& msg)
{
    // The message holds the skill name without prefix, then whether the own side cast it.
    const VariantList& objs = msg.AsList();
    if (objs.size() < 2)
    {
        LogError("error params count,objs.Length = " + std::to_string(objs.size()));
        return;
    }
    const bool mine = objs[1].AsBool();
    const std::string id = ZevGetWiseskillFullName(objs[0].AsString());
    LogInfo(std::string("isMyselfTrigger = ") + (mine ? "True" : "False") + " wiseskillId = " + id);
    const auto& ids = mine ? _myWiseskillIds : _enemyWiseskillIds;
    const auto& items = mine ? _myWiseskillItems : _enemyWiseskillItems;
    const auto at = std::find(ids.begin(), ids.end(), id);
    const auto index = static_cast<size_t>(at - ids.begin());
    // The end test is needed besides the range test: with one id and three items, a failed lookup
    // gives index 1, which is a valid item but not the skill's.
    GameObject* item = at != ids.end() && index < items.size() ? items[index].Get() : nullptr;
    if (!item)
    {
        LogError("wrong wiseskillId : " + id);
        return;
    }
    const Vector3 p = item->transform().localPosition();
    // Only the sliding axis is replaced below, by fixed start and end values, so a cast during an
    // earlier slide doesn't take a half-way position as its start.
    Vector3 start = p;
    Vector3 end = p;
    if (!mine)
    {
        start.x = ENEMY_WISESKILL_ITEM_START_POS_X;
        end.x = ENEMY_WISESKILL_ITEM_END_POS_X;
    }
    else if (currentBattleType == ZevBattleType::LimitBoss)
    {
        start.y = MY_LIMITBOSS_WISESKILL_ITEM_START_POS_Y;
        end.y = MY_LIMITBOSS_WISESKILL_ITEM_END_POS_Y;
    }
    else
    {
        start.x = MY_WISESKILL_ITEM_START_POS_X;
        end.x = MY_WISESKILL_ITEM_START_END_X;
    }
    StartRoutineAlongside(SlideRoutine, WiseskillItemTranslate(Handle<Transform>(item->transform()), start, end,
                                                               START_COLOR, GRAY_COLOR));
}

Routine BattleWiseskillZevUIManager::WiseskillItemTranslate(Handle<Transform> item, Vector3 start, Vector3 end,
                                                            ui::Color from, ui::Color to)
{
    ui::Sprite* icon = item ? ChildOf<ui::Sprite>(item->gameObject(), "Sprite_icon") : nullptr;
    // Kept as a handle because the sprite can disappear between frames.
    Handle<ui::Sprite> iconHandle = icon ? Handle<ui::Sprite>(*icon) : Handle<ui::Sprite>();
    for (float timer = 0; timer <= MOVING_TIME;)
    {
        timer += Time::deltaTime();
        // Halfway through, t = 0.5 puts an own item at x 102.5, between 65 and 140. The loop ends
        // only after timer has passed MOVING_TIME, and the clamp makes that last step land exactly
        // on end.
        if (Transform* t = item.Get())
            t->SetLocalPosition(Mix(start, end, std::clamp(timer / MOVING_TIME, 0.0f, 1.0f)));
        co_await NextFrame();
    }
    for (float timer = 0; timer <= MAINTAIN_TIME;)
    {
        timer += Time::deltaTime();
        co_await NextFrame();
    }
    for (float timer = 0; timer <= MOVING_TIME;)
    {
        timer += Time::deltaTime();
        const float t = std::clamp(timer / MOVING_TIME, 0.0f, 1.0f);
        if (Transform* moved = item.Get())
            moved->SetLocalPosition(Mix(end, start, t));
        // The icon fades during the way back, so it keeps its full colour while the item slides
        // out and holds.
        if (ui::Sprite* tinted = iconHandle.Get())
            tinted->color = Mix(from, to, t);
        co_await NextFrame();
    }
}

ZEV_REGISTER_TYPE(BattleWiseskillZevUIManager).Base<UIManager>();
} // namespace zev
