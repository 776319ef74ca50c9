/*
 * Keeps a test scene's HUD in step with a battle by turning bus messages into text hosts, blood
 * titles and cards. Init prepares the services, subscribes the handlers and starts DoCombo, which
 * then runs beside them frame by frame. AddPerson hands a general to AddCard once the card's
 * assets are in, and DecreaseBlood later finds that card through CardOf. The handlers and the
 * routine share the card list, the combo count and the time of the last hit.
 */
#include "battle/view/hud/test_battle_zev_ui_manager.h"

#include "battle/level/level_behaviour.h"
#include "battle/stage/battle_camera.h"
#include "battle/units/soldier.h"
#include "battle/view/hud/zev_fight_wu_jiang.h"
#include "core/list.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "gamedata/tables/res_table_container.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "ui/controls/my_ui_root.h"
#include "ui/dialog/dialog_manager.h"
#include "ui/hud/hud_text_manager.h"
#include "ui/hud/hud_title_manager.h"
#include "ui/scale_manager.h"

#include <string>

namespace zev
{
namespace
{
Soldier* TestBattleUnitOf(const Variant& msg)
{
    return msg.AsHandle<Soldier>().Get();
}
} // namespace

// The managers are used only if they exist, so a scene without sound or dialogs still starts.
// comboRoot has to be assigned before the call, or it is not hidden here.
void TestBattleZevUIManager::Init()
{
    if (ScaleManager* scale = ScaleManager::instance())
        scale->Init();
    if (Transform* parent = transform().parent(); parent && !parent->gameObject().GetComponent<MyUIRoot>())
        parent->gameObject().AddComponent<MyUIRoot>();
    if (DialogManager* dialogs = DialogManager::instance())
        dialogs->InitDialog();
    ResTableContainer::LoadTables();
    if (AudioManager* audio = AudioManager::instance())
        audio->InitAudios({});
    // Without a battle camera the field keeps what it held, so a caller may also set it by hand
    // after Init.
    if (BattleCamera* camera = BattleCamera::instance())
        if (Camera* engineCamera = camera->engineCamera())
            battleCamera = Handle<Camera>(*engineCamera);
    Subscribe(true);
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, GroupName, {},
                           []
                           {
                               if (ObjectCache* loaded = ObjectCache::instance())
                               {
                                   loaded->WarmupObject("ui_item_hudblood", TitleWarmup);
                                   loaded->WarmupObject("ui_item_decreasebloodtext", TextWarmup);
                               }
                           },
                           {"ui_item_decreasebloodtext", "ui_item_hudblood", "ui_item_battlewujiang", "ui_item_hudtext",
                            "ui_item_hudtitle"});
    if (GameObject* root = comboRoot.Get())
        root->SetActive(false);
    StartRoutine("DoCombo", DoCombo(Handle<TestBattleZevUIManager>(*this)));
}

// Asking for the present state does nothing, so no handler is added twice. The flag changes only
// when there is a bus, and one list serves both directions, so a message added to it is also
// unsubscribed.
void TestBattleZevUIManager::Subscribe(bool on)
{
    auto* bus = MsgCenter::instance();
    if (!bus || on == subscribed)
        return;
    subscribed = on;
    const std::pair<int32_t, MsgAction> handlers[] = {
        {MsgDef::Notify_SoldierCreate, MsgAction(*this, &TestBattleZevUIManager::AddPerson)},
        {MsgDef::Notify_SoldierDead, MsgAction(*this, &TestBattleZevUIManager::PersonDead)},
        {MsgDef::Notify_SoldierVanish, MsgAction(*this, &TestBattleZevUIManager::PersonVanish)},
        {MsgDef::Notify_DecreaseBlood, MsgAction(*this, &TestBattleZevUIManager::DecreaseBlood)},
        {MsgDef::Notify_BattleEnd, MsgAction(*this, &TestBattleZevUIManager::battleEnd)},
    };
    for (const auto& [id, action] : handlers)
    {
        if (on)
            bus->Subscribe(id, action);
        else
            bus->Unsubscribe(id, action);
    }
}

void TestBattleZevUIManager::OnDisable()
{
    Subscribe(false);
}

void TestBattleZevUIManager::AddPerson(const Variant& msg)
{
    Soldier* unit = TestBattleUnitOf(msg);
    if (!unit)
        return;
    const float height = unit->Height() + 0.2f;
    GameObject& object = unit->gameObject();
    if (HUDTextManager* texts = HUDTextManager::instance())
        texts->ZevCreateHudText(battleCamera.Get(), &object, "ui_item_decreasebloodtext", height, 16);
    if (HudTitleManager* titles = HudTitleManager::instance())
    {
        // The title gets its values by position: total life, camp, then present life.
        List<Variant> pars = List<Variant>::New();
        pars.Add(Variant(unit->TotalLife()));
        pars.Add(Variant(static_cast<int32_t>(unit->Camp())));
        pars.Add(Variant(unit->Hp()));
        titles->CreateHudTitle(battleCamera.Get(), &object, "ui_item_hudblood", pars, height, "ZevHudBloodTitle");
    }
    if (unit->Camp() != CampType::Red || !unit->IsBoss())
        return;
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
        return;
    // The load may finish later, so the callback holds handles and makes no card if the HUD or the
    // unit has gone by then.
    cache->CacheAssets(false, GroupName, {},
                       [self = Handle<TestBattleZevUIManager>(*this), unitHandle = Handle<Soldier>(*unit)]
                       {
                           if (self && unitHandle)
                               self->AddCard(*unitHandle);
                       },
                       {"ui_item_battlewujiang"});
}

// Cards run leftwards: with startX at 300 the first three stand at 300, 180 and 60. cnt grows only
// when a card was made, and battleEnd does not set it back. The object is parented and activated
// before ZevReset, which starts its routines only on an object active in its hierarchy.
void TestBattleZevUIManager::AddCard(Soldier& unit)
{
    ObjectCache* cache = ObjectCache::instance();
    GameObject* parent = wuJiangParent.Get();
    GameObject* object = cache ? cache->CreateObject("ui_item_battlewujiang", true, nullptr) : nullptr;
    if (!object)
        return;
    if (parent)
        object->transform().SetParent(&parent->transform(), false); // takes the parent's scale
    object->SetActive(true);
    ZevFightWuJiang* card = object->GetComponent<ZevFightWuJiang>();
    if (!card)
        card = &object->AddComponent<ZevFightWuJiang>();
    card->wujiangId = unit.gameObject().name;
    card->SetZevIsPrologue(false);
    card->ZevInit(unit);
    object->transform().SetLocalPosition({startX - CardSpacing * static_cast<float>(cnt), 0, 0});
    ++cnt;
    card->ZevReset();
    fightWuJiangs.emplace_back(*card);
}

// Without the early return, a null unit could match a card whose own soldier is gone.
ZevFightWuJiang* TestBattleZevUIManager::CardOf(const Soldier* unit) const
{
    if (!unit)
        return nullptr;
    for (const Handle<ZevFightWuJiang>& handle : fightWuJiangs)
        if (ZevFightWuJiang* card = handle.Get(); card && card->ZevBindSoldier() == unit)
            return card;
    return nullptr;
}

// Takes the unit from slot 0 and the damage from slot 2, and ignores a shorter list. A unit
// without a card still gets its title updated, and a hit on the Black camp adds one to the combo
// whatever its damage.
void TestBattleZevUIManager::DecreaseBlood(const Variant& msg)
{
    const VariantList& values = msg.AsList();
    if (values.size() < 3)
        return;
    Soldier* unit = TestBattleUnitOf(values[0]);
    if (!unit)
        return;
    const int32_t damage = values[2].AsInt();
    if (ZevFightWuJiang* card = CardOf(unit))
        card->ZevDecreaseBlood(damage);
    if (HudTitleManager* titles = HudTitleManager::instance())
    {
        List<Variant> pars = List<Variant>::New();
        pars.Add(Variant(damage));
        titles->UpdateValue(&unit->gameObject(), pars);
    }
    if (unit->Camp() == CampType::Black)
    {
        ++comboCount;
        lastTime = Time::time();
    }
}

// Only the title goes at death; the text host stays until the unit vanishes, so numbers can still
// rise over the fallen.
void TestBattleZevUIManager::PersonDead(const Variant& msg)
{
    if (Soldier* unit = TestBattleUnitOf(msg))
        if (HudTitleManager* titles = HudTitleManager::instance())
            titles->DestroyHudTitle(&unit->gameObject());
}

void TestBattleZevUIManager::Vanish(Soldier* unit)
{
    if (unit)
        if (HUDTextManager* texts = HUDTextManager::instance())
            texts->ZevDestroyHudText(&unit->gameObject());
}

void TestBattleZevUIManager::PersonVanish(const Variant& msg)
{
    Vanish(TestBattleUnitOf(msg));
}

void TestBattleZevUIManager::battleEnd(const Variant&)
{
    if (const LevelBehaviour* level = LevelBehaviour::instance())
    {
        for (const Handle<Soldier>& unit : level->GetUs(CampType::Red))
            Vanish(unit.Get());
        for (Soldier* unit : level->GetEnemies(CampType::Red))
            Vanish(unit);
    }
    if (GameObject* parent = wuJiangParent.Get())
    {
        // The children are gathered first, so that destroying them cannot disturb the list being
        // walked. Everything under wuJiangParent goes, whether or not it is in fightWuJiangs.
        std::vector<GameObject*> cards;
        for (Transform* child : parent->transform().children())
            cards.push_back(&child->gameObject());
        for (GameObject* card : cards)
            card->world().Destroy(*card);
    }
    fightWuJiangs.clear();
}

// DoCombo calls this on every frame past the limit, so a root already hidden is left alone.
void TestBattleZevUIManager::DisableCombo()
{
    if (GameObject* root = comboRoot.Get(); root && root->activeSelf())
        root->SetActive(false);
}

// Resolves its handle anew after each frame, so the loop ends when the component is destroyed. The
// limit is strict: after a hit at 10 s the count still stands at 13 s and is cleared on the first
// frame later. Disabling also ends the loop, and only Init starts another.
Routine TestBattleZevUIManager::DoCombo(Handle<TestBattleZevUIManager> self)
{
    while (TestBattleZevUIManager* hud = self.Get())
    {
        if (!hud->enabled())
            co_return;
        if (Time::time() - hud->lastTime > ComboResetSec)
        {
            hud->comboCount = 0;
            hud->DisableCombo();
        }
        co_await NextFrame();
    }
}

ZEV_REGISTER_TYPE(TestBattleZevUIManager).Property("startX", &TestBattleZevUIManager::startX);
} // namespace zev
