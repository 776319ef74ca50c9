/*
 * Runs the battle window: the clock, the generals' cards, life bars, floating texts and the damage
 * records. ZevLevelLoaded repacks its message for ZevDoInitShow, which starts the clock and
 * requests the templates; OnTemplatesCached then builds and binds the cards and calls back to
 * start the level. Unit messages are heard from ZevDoActive to ZevDeActive, level messages from
 * ZevDoEnable until ZevDoDisable or ZevDeActive. Units, cards and widgets are held as handles and
 * resolved at each use, since they can vanish while a message or routine is pending.
 */
#include "battle/view/screens/battle_base_zev_ui_manager.h"

#include "api/facade.h"
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/level/level_behaviour.h"
#include "battle/stage/battle_camera.h"
#include "battle/units/soldier.h"
#include "battle/view/hud/zev_fight_wu_jiang.h"
#include "battle/view/screens/battle_screen_hooks.h"
#include "boot/main_scene_hooks.h"
#include "boot/zev_battle_loading.h"
#include "core/debuger.h"
#include "core/format.h"
#include "core/main_city_hooks.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/util/utils.h"
#include "engine/base/rounding.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/sys_info.h"
#include "resources/battle_loading_hooks.h"
#include "resources/object_cache.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/hud/hud_text_manager.h"
#include "ui/hud/hud_title_manager.h"
#include "ui/popups/zev_float_view.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/window_hooks.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zev
{
namespace
{
constexpr const char* BaGuaBuffType = "battleBaGuaBuffProp";

const ObjectListContainer* FirstObjects(const GameObject& window)
{
    return window.GetComponent<ObjectListContainer>();
}

// A missing container and an index past its end both give an empty handle, so a window with fewer
// objects simply leaves those slots unbound.
Handle<GameObject> ObjectIn(const ObjectListContainer* objects, size_t index)
{
    return objects && index < objects->pars.size() ? objects->pars[index] : Handle<GameObject>();
}

// Gives null when the handle no longer leads to a unit; the message handlers below drop such
// messages.
Soldier* UnitOf(const Variant& value)
{
    return value.AsHandle<Soldier>().Get();
}

// The bagua cells take one attribute each through their handler; a cell without one is hidden.
void BindBuffIcons(const std::vector<Handle<GameObject>>& cells, const List<Ref<RandomAttribute>>& attributes)
{
    for (size_t i = 0; i < cells.size(); ++i)
    {
        GameObject* cell = cells[i].Get();
        if (!cell)
            continue;
        // A null list, a list that is too short and a null entry all count as no attribute: with
        // two cells and one attribute the first is shown and the second hidden.
        const Ref<RandomAttribute> attribute = attributes && i < attributes.Count() ? attributes[i] : nullptr;
        cell->SetActive(attribute != nullptr);
        // Sent after the cell is switched on, so the handler works on an active object.
        if (attribute)
            cell->SendMessage("ZevBindValue", Variant::Shared(attribute));
    }
}
} // namespace

// Held in shared static state and not in the window, so the text can be set before a window
// exists; OnSkipZevClick shows it in its question.
void BattleBaseZevUIManager::SetSkipTips(const Text& tips)
{
    BattleScreenStatics::skipTips = tips;
}

const Text& BattleBaseZevUIManager::skipTips()
{
    return BattleScreenStatics::skipTips;
}

bool BattleBaseZevUIManager::IsLuaBattle()
{
    return BattleScreenStatics::IsLuaBattle;
}

void BattleBaseZevUIManager::SetIsLuaBattle(bool value)
{
    BattleScreenStatics::IsLuaBattle = value;
}

// Widgets are found by their index in the window's containers, so reordering a container changes
// what is bound here.
void BattleBaseZevUIManager::ZevInitOther()
{
    BattleWiseskillZevUIManager::ZevInitOther();
    MainCityHooks::setShowShadow();
    hideTopWindow = true;
    GameObject& window = gameObject();
    time = At(window, &UILabelContainer::labels, 0);
    mask = At(window, &UISpriteContainer::sprites, 0);
    startFx1 = At(window, &UI3DFxContainer::ui3dFx, 0);
    startFx2 = At(window, &UI3DFxContainer::ui3dFx, 1);
    const ObjectListContainer* objects = FirstObjects(window);
    wuJiangParent = ObjectIn(objects, 0);
    AddBuffIcons(myBuffList, ObjectIn(objects, 5), ObjectIn(objects, 6));
    // The second pair of icons is taken only if both slots 7 and 8 exist; a container of eight
    // objects would otherwise give half a pair.
    if (objects && objects->pars.size() >= 9)
        AddBuffIcons(enemyBuffList, ObjectIn(objects, 7), ObjectIn(objects, 8));
}

Handle<ui::Label> BattleBaseZevUIManager::LabelAt(size_t index) const
{
    return At(gameObject(), &UILabelContainer::labels, index);
}

Handle<ui::Sprite> BattleBaseZevUIManager::SpriteAt(size_t index) const
{
    return At(gameObject(), &UISpriteContainer::sprites, index);
}

Handle<UI3DFX> BattleBaseZevUIManager::FxAt(size_t index) const
{
    return At(gameObject(), &UI3DFxContainer::ui3dFx, index);
}

Handle<GameObject> BattleBaseZevUIManager::ObjectAt(size_t index) const
{
    return ObjectIn(FirstObjects(gameObject()), index);
}

// The follow-up gets the window that is current after going back, and the lambda holds no pointer
// to this one, which may be gone by then. Without a controller or a current window it is dropped.
void BattleBaseZevUIManager::ReturnBackThen(int32_t level, std::function<void(UIManager& current)> then)
{
    auto after = [then = std::move(then)]
    {
        UIController* controller = UIController::instance();
        if (UIManager* current = controller ? controller->uiManager.Get() : nullptr; current && then)
            then(*current);
    };
    ZevReturnBack(Handle<GameObject>(gameObject()), level, after);
}

void BattleBaseZevUIManager::ShowEnd(const char* window, Pars pars)
{
    ZevShowWindow(Handle<GameObject>(gameObject()), Text(window), pars, false, {});
}

void BattleBaseZevUIManager::AddBuffIcons(std::vector<Handle<GameObject>>& list, const Handle<GameObject>& a,
                                          const Handle<GameObject>& b)
{
    // The bagua buff icons belong to another feature; it registers its behaviour by name.
    const TypeInfo* type = TypeRegistry::FindType(BaGuaBuffType);
    for (const Handle<GameObject>& object : {a, b})
    {
        GameObject* icon = object.Get();
        if (!icon)
            continue;
        list.push_back(object);
        // The icon is already in the list, so BindBuffIcons shows or hides it even without the
        // behaviour. The flag is static, which limits the warning to one for all windows.
        if (type)
            type->AddTo(*icon);
        else if (!BattleScreenStatics::baGuaMissingLogged)
        {
            BattleScreenStatics::baGuaMissingLogged = true;
            Debuger::Log(std::string("BattleBaseZevUIManager: no behaviour named ") + BaGuaBuffType +
                             "; the bagua buff icons stay plain",
                         LogLevel::Warning);
        }
    }
}

void BattleBaseZevUIManager::SubscribeUnits(bool on)
{
    auto* bus = MsgCenter::instance();
    // Repeated calls with the same value do nothing, so a second activation cannot register the
    // handlers twice. Without a bus the flag stays as it was, and a later call can still
    // subscribe.
    if (!bus || on == unitsSubscribed)
        return;
    unitsSubscribed = on;
    // One table serves both directions, so a message added here is also dropped on unsubscribing.
    const std::pair<int32_t, MsgAction> handlers[] = {
        {MsgDef::Notify_SoldierCreate, MsgAction(*this, &BattleBaseZevUIManager::ZevAddPerson)},
        {MsgDef::Notify_SoldierDead, MsgAction(*this, &BattleBaseZevUIManager::ZevPersonDead)},
        {MsgDef::Notify_SoldierVanish, MsgAction(*this, &BattleBaseZevUIManager::PersonVanish)},
        {MsgDef::Notify_DecreaseBlood, MsgAction(*this, &BattleBaseZevUIManager::ZevDecreaseBlood)},
    };
    for (const auto& [id, action] : handlers)
        on ? bus->Subscribe(id, action) : bus->Unsubscribe(id, action);
}

// Has its own flag because these two messages follow enabling, not activation. ZevDeActive may
// call it after ZevDoDisable already did; the second call then has no effect.
void BattleBaseZevUIManager::SubscribeCurrent(bool on)
{
    auto* bus = MsgCenter::instance();
    if (!bus || on == currentSubscribed)
        return;
    currentSubscribed = on;
    const std::pair<int32_t, MsgAction> handlers[] = {
        {MsgDef::Notify_LevelLoaded, MsgAction(*this, &BattleBaseZevUIManager::ZevLevelLoaded)},
        {MsgDef::Notify_BattleEnd, MsgAction(*this, &BattleBaseZevUIManager::ZevBattleEnd)},
    };
    for (const auto& [id, action] : handlers)
        on ? bus->Subscribe(id, action) : bus->Unsubscribe(id, action);
}

void BattleBaseZevUIManager::ZevDoActive()
{
    BattleWiseskillZevUIManager::ZevDoActive();
    // Taken before subscribing, because ZevAddPerson hands this camera to the text and title
    // managers for each new unit.
    if (BattleCamera* camera = BattleCamera::instance())
        if (Camera* engineCamera = camera->engineCamera())
            battleCamera = Handle<Camera>(*engineCamera);
    SubscribeUnits(true);
}

void BattleBaseZevUIManager::ZevDeActive()
{
    BattleWiseskillZevUIManager::ZevDeActive();
    SubscribeUnits(false);
    SubscribeCurrent(false);
}

void BattleBaseZevUIManager::ZevDoEnable()
{
    MainSceneHooks::clearMainScene();
    gameObject().SetActive(true);
    SubscribeCurrent(true);
    WindowHooks::HideTopWindow();
    // Cards outlive a disable, so those from an earlier showing are reset here.
    for (const Handle<ZevFightWuJiang>& card : fightWuJiangs)
        if (card)
            card->ZevReset();
}

void BattleBaseZevUIManager::ZevDoDisable()
{
    // Only the opening effect is stopped by name; the clock routine leaves by itself when it finds
    // the window not enabled.
    StopRoutine(StartRoutineName);
    SubscribeCurrent(false);
    gameObject().SetActive(false);
}

// Expects the list of units at index 0 and the level info at index 1; either may be absent.
// Without a second value the level info from an earlier call stays in use.
void BattleBaseZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    if (pars.Count() > 1)
        levelInfo = pars[1].AsShared<LevelInfo>();
    if (levelInfo)
        ZevInitWiseskillData(*levelInfo);
    // Without level info an empty list is bound, which hides the cells instead of leaving old
    // attributes on them.
    BindBuffIcons(myBuffList, levelInfo ? levelInfo->bgyyIds : List<Ref<RandomAttribute>>());
    BindBuffIcons(enemyBuffList, levelInfo ? levelInfo->oppBgyyIds : List<Ref<RandomAttribute>>());
    std::vector<Handle<Soldier>> generals;
    // Only bosses are considered: of five units with three bosses, one of them an object, two get
    // cards.
    if (pars.Count() > 0)
        for (const Variant& value : pars[0].AsList())
        {
            Soldier* unit = UnitOf(value);
            if (!unit || !unit->IsBoss())
                continue;
            if (unit->IsObj())
                unit->autoReleaseMainSkill = true; // no card: it releases by itself
            else
                generals.emplace_back(*unit);
        }
    ZevStartShowSec();
    // The load may finish after this window is gone and the lambda uses its members, hence the
    // WhileAlive wrapper.
    auto cached = WhileAlive(*this, [this, generals, onFinished = std::move(onFinished)]() mutable
                             { OnTemplatesCached(std::move(generals), std::move(onFinished)); });
    // Without a cache the callback runs at once: no new cards are made, but onFinished is still
    // called, so the level can start.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, GroupName, {}, std::move(cached), {CardTemplate, TextTemplate, BloodTemplate});
    else
        cached();
    if (ui::Sprite* cover = mask.Get())
        cover->gameObject().SetActive(true);
    // Own bagua attributes select a single effect. The empty second name tells ShowStart to lift
    // the mask as soon as the first one ends.
    if (levelInfo && levelInfo->bgyyIds.Count() > 0)
        PlayStart("fx_ui_zdcf2", "");
    else
        PlayStart("fx_ui_zdks1_2", "fx_ui_zdks1_1");
}

void BattleBaseZevUIManager::PlayStart(std::string fx1, std::string fx2)
{
    StartRoutineAlongside(StartRoutineName,
                          ShowStart(Handle<BattleBaseZevUIManager>(*this), std::move(fx1), std::move(fx2)));
}

void BattleBaseZevUIManager::OnTemplatesCached(std::vector<Handle<Soldier>> generals, Action onFinished)
{
    ObjectCache* cache = ObjectCache::instance();
    if (cache)
    {
        cache->WarmupObject(BloodTemplate, 30);
        cache->WarmupObject(TextTemplate, 50);
    }
    const size_t n = generals.size();
    // Removes cards from the back until keep are left, so the remaining ones keep their indexes
    // and still line up with the generals. A handle whose card is already gone is just popped.
    auto destroyFrom = [this](size_t keep)
    {
        while (fightWuJiangs.size() > keep)
        {
            if (ZevFightWuJiang* card = fightWuJiangs.back().Get())
                card->gameObject().world().Destroy(card->gameObject());
            fightWuJiangs.pop_back();
        }
    };
    if (fightWuJiangs.size() > n)
        destroyFrom(n);
    GameObject* first = wuJiangParent.Get();
    GameObject* second = wuJiangParent1.Get();
    if (cache && first && fightWuJiangs.size() < n)
    {
        // Compares the number of missing cards, not of generals, with RowSize. Starting from no
        // cards, RowSize + 1 generals fill the first row and put one card in the second.
        if (second && n - fightWuJiangs.size() > RowSize)
        {
            // One card per general in its row: rebuilding is simpler than moving cards between rows.
            destroyFrom(0);
            for (size_t i = 0; i < n; ++i)
                ZevInitWuJiangs(*cache, i < RowSize ? *first : *second, generals[i]->gameObject().name);
        }
        else
            for (size_t i = fightWuJiangs.size(); i < n; ++i)
                ZevInitWuJiangs(*cache, *first, generals[i]->gameObject().name);
    }
    // Counted from the list and not from n, because a card that could not be created is not in it.
    const size_t count = fightWuJiangs.size();
    for (size_t i = 0; i < count; ++i)
    {
        ZevFightWuJiang* card = fightWuJiangs[i].Get();
        if (!card)
            continue;
        if (i < n && generals[i])
            card->ZevInit(*generals[i]);
        GameObject& object = card->gameObject();
        // With a second parent the cards stack downwards and the row index restarts at RowSize, so
        // that card is back at y 0. With one parent they are lined up to end at its origin: three
        // cards stand at -2, -1 and 0 times CardSpacingX.
        if (second)
        {
            const float row = static_cast<float>(i < RowSize ? i : i - RowSize);
            object.transform().SetLocalPosition({0, -RowSpacingY * row, 0});
        }
        else
            object.transform().SetLocalPosition(
                {CardSpacingX * (static_cast<float>(i) + 1 - static_cast<float>(count)), 0, 0});
        // Cards of both rows take the layer of the first parent.
        if (first)
            LocalUtils::Utils::SetLayer(Handle<GameObject>(object), first->layer());
        object.SetActive(true);
    }
    // Called last, so the cards are bound and placed before the level is told to start.
    if (onFinished)
        onFinished();
}

void BattleBaseZevUIManager::ZevInitWuJiangs(ObjectCache& cache, GameObject& parent, const std::string& name)
{
    GameObject* object = cache.CreateObject(CardTemplate, false, nullptr);
    // Nothing is added to the list on failure, so a card handle there stood for a real object when
    // it was stored.
    if (!object)
        return;
    object->transform().SetParent(&parent.transform(), false);
    object->SetActive(true);
    ZevFightWuJiang* card = object->GetComponent<ZevFightWuJiang>();
    // The component is added only if the template does not bring one, so that an object does not
    // end up with two.
    if (!card)
        card = &object->AddComponent<ZevFightWuJiang>();
    card->wujiangId = name;
    fightWuJiangs.emplace_back(*card);
}

void BattleBaseZevUIManager::ZevStartShowSec()
{
    // An earlier clock is stopped first; otherwise two routines would write to the same label and
    // each could report a time-out.
    StopRoutine(TimerRoutine);
    StartRoutine(TimerRoutine, ShowTime(Handle<BattleBaseZevUIManager>(*this)));
}

std::string BattleBaseZevUIManager::TimeText(int64_t remainingMs, bool withMs)
{
    // Components as a time span gives them: each carries the sign of the whole.
    const int64_t minutes = remainingMs / 60000;
    const int64_t seconds = (remainingMs / 1000) % 60;
    const int64_t ms = remainingMs % 1000;
    // The countdown can overshoot zero, and the tests against 1 keep minus signs out: -1500 gives
    // -1 seconds and -500 ms, shown as 00:00. A normal value such as 83456 gives 01:23, or
    // 01:23:45 with hundredths.
    const int64_t secondsOnes = seconds < 1 ? 0 : seconds % 10;
    if (!withMs)
        return Format("{0}{1}:{2}{3}", {minutes / 10, minutes % 10, seconds / 10, secondsOnes});
    return Format("{0}{1}:{2}{3}:{4}{5}", {minutes / 10, minutes % 10, seconds / 10, secondsOnes,
                                           ms < 1 ? int64_t{0} : ms / 100, ms < 1 ? int64_t{0} : (ms % 100) / 10});
}

Routine BattleBaseZevUIManager::ShowTime(Handle<BattleBaseZevUIManager> self)
{
    int64_t remaining = BattleMs;
    const float start = Time::time();
    float last = start;
    // The handle is resolved again after each wait, since the window can be destroyed while the
    // routine sleeps.
    while (BattleBaseZevUIManager* window = self.Get())
    {
        // Running out of time is reported only while the window is enabled; a disabled one ends
        // its clock silently.
        if (remaining <= 0 || !window->enabled())
        {
            if (window->enabled())
                if (LevelBehaviour* level = LevelBehaviour::instance())
                    level->TimeOut();
            co_return;
        }
        const float now = Time::time();
        // The time really passed is subtracted, not the nominal wait, so late wake-ups do not add
        // up to an error.
        const double elapsed = static_cast<double>(now) - static_cast<double>(last);
        // Seconds are rounded, not cut, so the millisecond part may be negative and corrects them:
        // 0.7 s gives 1 s and -300 ms, together 700 ms.
        const double s = RoundHalfEven(elapsed);
        const double ms = RoundHalfEven((elapsed - s) * 1000);
        remaining -= static_cast<int64_t>(s) * 1000 + static_cast<int64_t>(ms);
        if (ui::Label* label = window->time.Get())
        {
            label->SetText(TimeText(remaining, window->showms));
            // The last stretch begins once the whole seconds reach 10: 11000 ms is still white at
            // size 30, 10999 ms is red at size 32.
            const bool calm = remaining / 60000 > 0 || (remaining / 1000) % 60 > 10;
            const ui::Color colour = calm ? ui::Color::White() : ui::Color{1, 0, 0, 1};
            const int32_t size = calm ? 30 : 32;
            if (!(label->color == colour))
                label->color = colour;
            if (label->fontSize() != size)
                label->SetFontSize(size);
        }
        last = now;
        window->duaration = static_cast<int32_t>(RoundHalfEven(static_cast<double>(now) - start));
        // Hundredths need a new text each frame; whole seconds get by with one update a second.
        if (window->showms)
            co_await NextFrame();
        else
            co_await WaitSeconds(1);
    }
}

Routine BattleBaseZevUIManager::ShowStart(Handle<BattleBaseZevUIManager> self, std::string fx1, std::string fx2)
{
    // Captures the handle and not a pointer, because an effect may call it after the window is
    // gone. Calling it more than once does no harm.
    auto hideMask = [self]
    {
        if (BattleBaseZevUIManager* window = self.Get())
            if (ui::Sprite* cover = window->mask.Get())
                cover->gameObject().SetActive(false);
    };
    co_await WaitSeconds(0.5f);
    if (BattleBaseZevUIManager* window = self.Get())
        if (UI3DFX* first = window->startFx1.Get())
        {
            // With one name the mask lifts when that effect ends. With two, the first starts the
            // second, which then lifts the mask.
            if (fx2.empty())
                first->Play(fx1, hideMask);
            else
                first->Play(fx1,
                            [self, fx2, hideMask]
                            {
                                BattleBaseZevUIManager* owner = self.Get();
                                // If the second effect cannot be played, the mask is lifted here
                                // instead.
                                if (UI3DFX* next = owner ? owner->startFx2.Get() : nullptr)
                                    next->Play(fx2, hideMask);
                                else
                                    hideMask();
                            });
        }
    // A fallback for a missing effect or one that does not report its end: 4.5 s after its start
    // the routine lifts the mask regardless, unless it has been stopped before.
    co_await WaitSeconds(4);
    hideMask();
}

void BattleBaseZevUIManager::ShowAutoReleaseLook(bool autoRelease, ui::Label* label, ui::Sprite* bg, ui::Sprite* icon,
                                                 const ui::Color& offColour)
{
    if (label)
        label->SetText(Localization::Localize(Text(autoRelease ? "beAutoBtn" : "autobtn")).str());
    const ui::Color colour = autoRelease ? ui::Color::White() : offColour;
    if (bg)
        bg->color = colour;
    // Only the tint changes; the icon keeps its own alpha, so a faded icon stays faded.
    if (icon)
        icon->color = {colour.r, colour.g, colour.b, icon->color.a};
}

// The effect runs while automatic release is off. It is started only when not already playing, so
// repeated calls do not restart it.
void BattleBaseZevUIManager::PlayReleaseFx(UI3DFX* fx, bool autoRelease)
{
    if (!fx)
        return;
    if (autoRelease)
        fx->Stop();
    else if (!fx->IsPlaying())
        fx->Play();
}

void BattleBaseZevUIManager::SetAutoRelease(bool autoRelease)
{
    for (const Handle<ZevFightWuJiang>& card : fightWuJiangs)
        if (card)
            card->SetZevAutoRelease(autoRelease);
}

ZevFightWuJiang* BattleBaseZevUIManager::CardOf(const Soldier* unit) const
{
    // Without this test a null unit would match a card that has no soldier bound.
    if (!unit)
        return nullptr;
    for (const Handle<ZevFightWuJiang>& handle : fightWuJiangs)
        if (ZevFightWuJiang* card = handle.Get(); card && card->ZevBindSoldier() == unit)
            return card;
    return nullptr;
}

void BattleBaseZevUIManager::ZevAddPerson(const Variant& msg)
{
    Soldier* unit = UnitOf(msg);
    if (!unit)
        return;
    GameObject& object = unit->gameObject();
    const float height = unit->Height() + 0.3f;
    // Every created unit gets a place for floating texts; the tests below restrict only the life
    // bar.
    if (HUDTextManager* texts = HUDTextManager::instance())
        texts->ZevCreateHudText(battleCamera.Get(), &object, TextTemplate, height, 16);
    if (unit->Camp() != CampType::Black || unit->IsDoor())
        return;
    const LevelBehaviour* level = LevelBehaviour::instance();
    const LevelMode mode = level ? level->GameMode() : LevelMode::None;
    // In these modes each Black unit other than a door gets a bar, in the others only bosses.
    // Without a level the mode is None, so the boss rule applies.
    const bool everyEnemy =
        mode == LevelMode::PVE_LIEZHUAN || mode == LevelMode::PVP || mode == LevelMode::PVP_TONGTIAN;
    if (!unit->IsBoss() && !everyEnemy)
        return;
    if (HudTitleManager* titles = HudTitleManager::instance())
    {
        // The order total life, camp, current life is what the blood title expects on creation.
        List<Variant> values = List<Variant>::New();
        values.Add(Variant(unit->TotalLife()));
        values.Add(Variant(static_cast<int32_t>(unit->Camp())));
        values.Add(Variant(unit->Hp()));
        titles->CreateHudTitle(battleCamera.Get(), &object, BloodTemplate, values, height, "ZevHudBloodTitle");
    }
}

// Only the life bar goes at death. The floating texts stay until PersonVanish, so the number of
// the last hit can still be seen.
void BattleBaseZevUIManager::ZevPersonDead(const Variant& msg)
{
    if (Soldier* unit = UnitOf(msg))
        if (HudTitleManager* titles = HudTitleManager::instance())
            titles->DestroyHudTitle(&unit->gameObject());
}

void BattleBaseZevUIManager::PersonVanish(const Variant& msg)
{
    Soldier* unit = UnitOf(msg);
    if (!unit)
        return;
    if (ZevFightWuJiang* card = CardOf(unit))
        card->ZevStop();
    if (HUDTextManager* texts = HUDTextManager::instance())
        texts->ZevDestroyHudText(&unit->gameObject());
}

void BattleBaseZevUIManager::ZevDecreaseBlood(const Variant& msg)
{
    // The unit is at index 0 and the amount at index 2; shorter messages are ignored.
    const VariantList& values = msg.AsList();
    if (values.size() < 3)
        return;
    Soldier* unit = UnitOf(values[0]);
    if (!unit)
        return;
    const int32_t amount = values[2].AsInt();
    // Most units may have no card, so a null result is normal and only the title is updated then.
    if (ZevFightWuJiang* card = CardOf(unit))
        card->ZevDecreaseBlood(amount);
    if (HudTitleManager* titles = HudTitleManager::instance())
    {
        // One reused list: a hit is the most frequent message of a battle.
        static thread_local List<Variant> update = List<Variant>{Variant(0)};
        (*update)[0] = Variant(amount);
        // The title receives the damage and not the new life. The list must not be kept by the
        // receiver, as the next hit overwrites its single value.
        titles->UpdateValue(&unit->gameObject(), update);
    }
}

Ref<ZevHurtRecord> BattleBaseZevUIManager::ZevGetHurtRecord(const BattleEndInfo& end)
{
    auto record = MakeRef<ZevHurtRecord>();
    // One generic lambda serves both sides, so the player and enemy line types must keep the same
    // field names.
    auto item = [](const auto& line)
    {
        auto hurt = MakeRef<ZevHurtRecordItem>();
        hurt->wuJiangName = Text(line.name);
        hurt->hurt = line.totalDam;
        hurt->star = line.star;
        hurt->breakLevel = line.breakLevel;
        for (int64_t dam : line.skillTotalDams)
            hurt->skillTotalDams.Add(dam);
        hurt->normalDam = line.normalDam;
        hurt->totalTreatmen = line.totalTreatmen;
        return hurt;
    };
    for (const PlayerInfoOnBattleEnd& line : end.playerInfo)
        record->myHurts.Add(item(line));
    // Enemy lines not marked isWujiang are left out, while the player's lines are all taken.
    for (const EnemyInfoOnBattleEnd& line : end.enemyInfo)
        if (line.isWujiang)
            record->enemyHurts.Add(item(line));
    return record;
}

void BattleBaseZevUIManager::ZevBattleEnd(const Variant& msg)
{
    // Stopped first, so the clock cannot report a time-out for a battle that is already over.
    StopRoutine(TimerRoutine);
    for (const Handle<ZevFightWuJiang>& card : fightWuJiangs)
        if (card)
            card->ZevStop();
    // Clears everything at once, including texts and bars of units that have neither died nor
    // vanished.
    if (HUDTextManager* texts = HUDTextManager::instance())
        texts->ZevClear();
    if (HudTitleManager* titles = HudTitleManager::instance())
        titles->Clear();
    info = msg.AsShared<BattleEndInfo>();
    // Records are appended, so several battles in this window build up a list; a message without
    // end info adds none.
    if (info)
        hurtRecords.Add(ZevGetHurtRecord(*info));
}

Variant BattleBaseZevUIManager::HurtRecordsValue() const
{
    VariantList records;
    for (const Ref<ZevHurtRecord>& record : hurtRecords)
        records.push_back(Variant::Shared(record));
    return Variant(std::move(records));
}

Variant BattleBaseZevUIManager::InfoValue() const
{
    return Variant::Shared(info);
}

void BattleBaseZevUIManager::HideBattleLoading()
{
    BattleLoadingHooks::hideBattleLoading();
}

// The payload holds units, start callback and level info in that order. The units and the info
// move to the first two places that ZevDoInitShow reads, and extra values follow from index 2.
void BattleBaseZevUIManager::ZevLevelLoaded(const Variant& msg)
{
    const VariantList& payload = msg.AsList();
    if (payload.size() < 3)
        return;
    Pars pars = Pars::New();
    pars.Add(payload[0]);
    pars.Add(payload[2]);
    for (const Variant& extra : ZevLevelLoadedObj())
        pars.Add(extra);
    const auto start = payload[1].AsShared<std::function<void()>>();
    ZevDoInitShow(pars,
                  [start, reset = WhileAlive(*this,
                                             [this]
                                             {
                                                 for (const Handle<ZevFightWuJiang>& card : fightWuJiangs)
                                                     if (card)
                                                         card->ZevReset();
                                             })]
                  {
                      // The cards are reset after their binding, then the level starts, and the
                      // loading screen goes last so that it covers both steps. The start callback
                      // may be absent.
                      reset();
                      if (start && *start)
                          (*start)();
                      HideBattleLoading();
                  });
}

void BattleBaseZevUIManager::OnSkipZevClick(const Variant&)
{
    ZevHttpWrapper* facade = kit::Facade();
    // Missing player or system data counts as 0. With unlock level 20 a player at 19 gets only the
    // notice, and one at 20 gets the question.
    const int32_t level = facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->Level : 0;
    const int32_t unlock = facade && facade->ZevSysInfo() ? facade->ZevSysInfo()->unlockSkipBtnLevel : 0;
    if (level < unlock)
    {
        if (ZevFloatView* toast = ZevFloatView::instance())
            toast->ZevShow(Text(Format(Localization::Localize(Text("UnLockLevel")), {unlock})), 2, 0.5f);
        return;
    }
    // Captures nothing and looks up the facade and level when the answer comes, since either may
    // have changed while the question was open. A hosted fight is released before the skip.
    auto confirm = []
    {
        if (ZevHttpWrapper* wrapper = kit::Facade(); wrapper && wrapper->PlayerFields().InHostingFight)
            wrapper->StopHosting();
        if (LevelBehaviour* battle = LevelBehaviour::instance())
            battle->SkipGame();
    };
    ZevShowAlertView(Localization::Localize(Text("tip")), skipTips(), Localization::Localize(Text("cancel")), {},
                     Localization::Localize(Text("sure")), confirm, false);
}

bool BattleBaseZevUIManager::ShowHint(const Variant& obj) const
{
    // A value without a live object, or an object without a card, gives false.
    const GameObject* object = obj.AsHandle<GameObject>().Get();
    const ZevFightWuJiang* card = object ? object->GetComponent<ZevFightWuJiang>() : nullptr;
    return card && card->ZevisSkillReady();
}

// The handler is registered under this string, so anything that calls it by name depends on the
// spelling.
ZEV_REGISTER_TYPE(BattleBaseZevUIManager)
    .Base<BattleWiseskillZevUIManager>()
    .Handler("OnSkipZevClick", &BattleBaseZevUIManager::OnSkipZevClick);
} // namespace zev
