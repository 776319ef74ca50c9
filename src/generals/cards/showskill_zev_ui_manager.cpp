/*
 * Presents a general's three skills as icons and texts while the chosen one is played in a battle
 * preview. ZevDoInitShow requests assets and starts loadValue, which fills the widgets, starts the
 * show through SkillShowHooks and waits for ZevLevelLoaded to set loaded. Soldiers reported by
 * message while the window is active gather in hudObj, and SetHudText then gives them their HUD
 * items. Skill and grade changes all end in ZevShowSkill, working on wuJiangName, nowSkillId and
 * nowGrade. Level and grade messages stay subscribed from ZevInitOther to OnDestroy, soldier
 * messages from ZevDoActive to ZevDeActive.
 */
#include "generals/cards/showskill_zev_ui_manager.h"

#include "battle/stage/battle_camera.h"
#include "battle/units/soldier.h"
#include "city/main/main_zev_ui_manager.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/skill_show_hooks.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "generals/cards/page_widgets.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/hud/hud_text_manager.h"
#include "ui/hud/hud_title_manager.h"
#include "ui/items/zev_star_helper.h"
#include "ui/ui_controller.h"

namespace zev
{
namespace
{
using ShowSkillWindow = showskillZevUIManager;
using namespace page_widgets;

// Both names are used for caching, for warming up and for creating the HUD items, so the three
// steps must keep to the same constants.
constexpr const char* DecreaseBloodText = "ui_item_decreasebloodtext";
constexpr const char* HudBlood = "ui_item_hudblood";

// Gives empty text when the table or the row is missing, so a skill that is not found leaves its
// labels blank.
std::string ShowSkillCell(const char* table, const Text& key, const char* column)
{
    const Ref<IResTable> t = ResTableContainer::GetTable(Text(table));
    return t && t->HasKey(key) ? t->Get(key, Text(column)).str() : std::string();
}

// Reads one field of a message. A payload that is no list, or too short, gives an empty Variant,
// so the handlers need no length checks of their own.
Variant Element(const Variant& info, size_t i)
{
    if (info.kind() != Variant::Kind::List)
        return {};
    const VariantList& list = info.AsList();
    return i < list.size() ? list[i] : Variant();
}

// The label of the first descendant, depth first from root itself, that has one.
ui::Label* FirstLabel(Transform& root)
{
    if (auto* label = root.gameObject().GetComponent<ui::Label>())
        return label;
    for (Transform* child : root.children())
        if (ui::Label* found = FirstLabel(*child))
            return found;
    return nullptr;
}

// Searches depth first, starting with root itself, and the first match wins. A second object of
// the same name further down is never reached.
Transform* FindNamed(Transform& root, std::string_view name)
{
    if (root.gameObject().name == name)
        return &root;
    for (Transform* child : root.children())
        if (Transform* found = FindNamed(*child, name))
            return found;
    return nullptr;
}
} // namespace

// Serves both directions, so that subscribing and unsubscribing build the action from the same
// handle and method. Without a message bus it does nothing.
void ShowSkillWindow::Subscribe(int32_t id, void (ShowSkillWindow::*handler)(const Variant&), bool on)
{
    auto* bus = MsgCenter::instance();
    if (!bus)
        return;
    MsgAction action(Handle<ShowSkillWindow>(*this), handler);
    if (on)
        bus->Subscribe(id, action);
    else
        bus->Unsubscribe(id, action);
}

void ShowSkillWindow::ZevInitOther()
{
    hideTopWindow = true;
    const GameObject& root = gameObject();
    // The slots in the three containers are a contract with the window object: objects 0 to 2 are
    // selection markers and 3 to 5 detail panels, while sprites alternate between icon and frame
    // for each skill.
    activeSkillSelected = ObjectAt(root, 0);
    autoSkill1Selected = ObjectAt(root, 1);
    autoSkill2Selected = ObjectAt(root, 2);
    activeSkillDetail = ObjectAt(root, 3);
    autoSkill1Detail = ObjectAt(root, 4);
    autoSkill2Detail = ObjectAt(root, 5);
    activeSkillIcon = SpriteAt(root, 0);
    activeSkillFrame = SpriteAt(root, 1);
    autoSkill1Icon = SpriteAt(root, 2);
    autoSkill1Frame = SpriteAt(root, 3);
    autoSkill2Icon = SpriteAt(root, 4);
    autoSkill2Frame = SpriteAt(root, 5);
    // The position in this array is the label's slot. Each skill takes five in the same order:
    // name, effect, detail name, detail description, detail effect. autoSkill1DetailName, for
    // example, is slot 7, so inserting an entry shifts all labels after it.
    Handle<ui::Label>* labels[] = {
        &activeSkillName, &activeSkillEffect, &activeSkillDetailName, &activeSkillDetailDesp, &activeSKillDetailEffect,
        &autoSkill1Name,  &autoSkill1Effect,  &autoSkill1DetailName,  &autoSkill1DetailDesp,  &autoSkill1DetailEffect,
        &autoSkill2Name,  &autoSkill2Effect,  &autoSkill2DetailName,  &autoSkill2DetailDesp,  &autoSkill2DetailEffect};
    for (size_t i = 0; i < std::size(labels); ++i)
        *labels[i] = LabelAt(root, i);
    // Subscribed here and not on activation, so these messages are received for as long as the
    // window exists. OnDestroy has to undo each of the three.
    Subscribe(MsgDef::Notify_LevelLoaded, &ShowSkillWindow::ZevLevelLoaded, true);
    Subscribe(MsgDef::Notify_GradeUp, &ShowSkillWindow::ZevGradeUp, true);
    Subscribe(MsgDef::Notify_GradeClear, &ShowSkillWindow::ZevGradeClear, true);
}

void ShowSkillWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    wuJiangName = pars && pars.Count() > 0 ? Text(pars[0].AsString()) : Text("");
    // Without a second parameter isMainWindow keeps the value it had, whereas a missing name is
    // reset to empty.
    if (pars && pars.Count() > 1)
        isMainWindow = pars[1].AsBool();
    std::vector<std::string> assets;
    // Skill assets can be listed only for a general with warrior data. The two HUD items are
    // requested in either case.
    if (SkillShowHooks::hasWarriorData(wuJiangName))
        SkillShowHooks::prepareSkillAssets(wuJiangName, assets);
    ZevAddAsset(assets, Text(DecreaseBloodText));
    ZevAddAsset(assets, Text(HudBlood));
    if (ObjectCache* cache = ObjectCache::instance())
    {
        // Caching may finish later, so the callback holds a handle and checks it, in place of a
        // raw pointer to the cache.
        Handle<ObjectCache> cacheHandle(*cache);
        cache->CacheAssets(
            false, Group, nullptr,
            [cacheHandle]
            {
                if (ObjectCache* c = cacheHandle.Get())
                {
                    c->WarmupObject(HudBlood, 30);
                    c->WarmupObject(DecreaseBloodText, 50);
                }
            },
            std::move(assets));
    }
    // Started without waiting for the caching callback above, so the texts can be filled while
    // assets are still loading.
    StartRoutine("loadValue", loadValue(std::move(onFinished)));
}

// Runs as a routine because the level loads over time. onFinished is called on both ways out: at
// once when no show starts, otherwise after the level has loaded.
Routine ShowSkillWindow::loadValue(Action onFinished)
{
    const Text name = wuJiangName;
    loadSkill(Text(ShowSkillCell("wujiangskill", name, "activeskill")), activeSkillIcon, activeSkillFrame,
              activeSkillName, activeSkillEffect, activeSkillDetailName, activeSkillDetailDesp,
              activeSKillDetailEffect);
    loadSkill(Text(ShowSkillCell("wujiangskill", name, "autoskill1")), autoSkill1Icon, autoSkill1Frame, autoSkill1Name,
              autoSkill1Effect, autoSkill1DetailName, autoSkill1DetailDesp, autoSkill1DetailEffect);
    loadSkill(Text(ShowSkillCell("wujiangskill", name, "autoskill2")), autoSkill2Icon, autoSkill2Frame, autoSkill2Name,
              autoSkill2Effect, autoSkill2DetailName, autoSkill2DetailDesp, autoSkill2DetailEffect);
    ZevselectSkill(ZevSkillType::Skill_Active);
    // Must be cleared before showSkill. Cleared afterwards, it could wipe out a level-loaded
    // message that had already come, and the wait below would not end.
    loaded = false;
    maxGrade = SkillShowHooks::getMaxGrade(name);
    nowGrade = 0;
    nowSkillId = 0;
    Transform* button = FindNamed(transform(), "GradeBtn");
    gradeBtn = button ? Handle<GameObject>(button->gameObject()) : Handle<GameObject>();
    // A maximum of 0 means there is just one grade, so there is nothing to switch.
    if (button && maxGrade == 0)
        button->gameObject().SetActive(false);
    if (ui::Label* label = button ? FirstLabel(*button) : nullptr)
        gradeLabel = Handle<ui::Label>(*label);
    // Starts with skill 0 at grade 0, matching the nowSkillId and nowGrade set above.
    const bool started = SkillShowHooks::showSkill(name, 0, 0);
    if (!started)
    {
        // Without warrior data no preview level loads: waiting for it would hold the window until the
        // window manager gives up on it.
        LogWarning("showskillZevUIManager: no preview for " + name.str());
        SetActive(gradeBtn, false);
        if (onFinished)
            onFinished();
        co_return;
    }
    auto isLoaded = [this] { return loaded; };
    // ZevLevelLoaded sets the flag when the level message arrives.
    co_await WaitUntil(isLoaded);
    if (onFinished)
        onFinished();
    // Comes after the wait so that the soldiers reported during loading are already in hudObj.
    SetHudText();
}

// Fills one skill's widgets from its row in table "skill". Title and effect are each written
// twice, to the overview and to the detail panel, while the description appears in the detail
// panel alone.
void ShowSkillWindow::loadSkill(const Text& skill, const Handle<ui::Sprite>& icon, const Handle<ui::Sprite>& frame,
                                const Handle<ui::Label>& name, const Handle<ui::Label>& effect,
                                const Handle<ui::Label>& detailName, const Handle<ui::Label>& detailDesp,
                                const Handle<ui::Label>& detailEffect)
{
    ZevAtlasHelper::ZevBindSkillSprite(icon.Get(), skill, true);
    ZevStarHelper::ZevBindItemFrame(frame.Get(), 5, true);
    const std::string title = ShowSkillCell("skill", skill, "title");
    const std::string effectText = ShowSkillCell("skill", skill, "effect");
    SetText(name, title);
    SetText(detailName, title);
    SetText(effect, effectText);
    SetText(detailEffect, effectText);
    SetText(detailDesp, ShowSkillCell("skill", skill, "desp1"));
}

void ShowSkillWindow::ZevDoActive()
{
    // Collection stays off from activation until ZevDoDisable, not just until ZevDeActive, so the
    // two calls must remain paired across those methods.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->SetEnableGC(false);
    // Remembered for SetHudText, which attaches the HUD items to this camera.
    if (BattleCamera* camera = BattleCamera::instance())
        if (Camera* c = camera->engineCamera())
            battleCamera = Handle<Camera>(*c);
    // Guards against a second activation without ZevDeActive in between. Subscribed twice, one
    // soldier could enter hudObj twice and get two sets of HUD items.
    if (!busSubscribed)
    {
        Subscribe(MsgDef::Notify_SoldierCreate, &ShowSkillWindow::ZevAddPerson, true);
        Subscribe(MsgDef::Notify_DecreaseBlood, &ShowSkillWindow::ZevDecreaseBlood, true);
        busSubscribed = true;
    }
}

void ShowSkillWindow::ZevDeActive()
{
    // Unsubscribed first, so that no message adds a soldier while the list and the HUD are being
    // cleared.
    Subscribe(MsgDef::Notify_SoldierCreate, &ShowSkillWindow::ZevAddPerson, false);
    Subscribe(MsgDef::Notify_DecreaseBlood, &ShowSkillWindow::ZevDecreaseBlood, false);
    // Lets the next ZevDoActive subscribe again and tells OnDestroy that nothing is left to undo.
    busSubscribed = false;
    hudObj.clear();
    if (HUDTextManager* texts = HUDTextManager::instance())
        texts->ZevClear();
    if (HudTitleManager* titles = HudTitleManager::instance())
        titles->Clear();
    if (BattleCamera* camera = BattleCamera::instance())
        camera->Close();
    SkillShowHooks::stopShowSkill();
}

void ShowSkillWindow::ZevDoDisable()
{
    if (ObjectCache* cache = ObjectCache::instance())
        cache->SetEnableGC(true);
    UIManager::ZevDoDisable();
    // The next opening then begins at the lowest grade.
    nowGrade = 0;
}

void ShowSkillWindow::OnDestroy()
{
    hudObj.clear();
    Subscribe(MsgDef::Notify_LevelLoaded, &ShowSkillWindow::ZevLevelLoaded, false);
    Subscribe(MsgDef::Notify_GradeUp, &ShowSkillWindow::ZevGradeUp, false);
    Subscribe(MsgDef::Notify_GradeClear, &ShowSkillWindow::ZevGradeClear, false);
    // Covers a window destroyed while still active, where ZevDeActive has not removed these two.
    if (busSubscribed)
    {
        Subscribe(MsgDef::Notify_SoldierCreate, &ShowSkillWindow::ZevAddPerson, false);
        Subscribe(MsgDef::Notify_DecreaseBlood, &ShowSkillWindow::ZevDecreaseBlood, false);
    }
    UIManager::OnDestroy();
}

void ShowSkillWindow::ZevLevelLoaded(const Variant& info)
{
    loaded = true;
    if (BattleCamera* camera = BattleCamera::instance())
        camera->Open(false);
    // The second field of the message may carry a function to run once the level is up. Both the
    // shared pointer and the function in it can be empty, so both are checked, and it runs after
    // the camera has been opened.
    if (const auto start = Element(info, 1).AsShared<std::function<void()>>(); start && *start)
        (*start)();
}

void ShowSkillWindow::ZevAddPerson(const Variant& info)
{
    // Only collects the soldier; its HUD items are made later by SetHudText, when the level has
    // loaded.
    if (const Handle<Soldier> soldier = info.AsHandle<Soldier>())
        hudObj.push_back(soldier);
}

void ShowSkillWindow::SetHudText()
{
    HUDTextManager* texts = HUDTextManager::instance();
    HudTitleManager* titles = HudTitleManager::instance();
    for (const Handle<Soldier>& handle : hudObj)
    {
        Soldier* soldier = handle.Get();
        // A soldier may have gone between its message and this call, which is why hudObj holds
        // handles.
        if (!soldier)
            continue;
        GameObject& object = soldier->gameObject();
        // Places the items 0.3 above the soldier's own height; a soldier 2 high gets them at 2.3.
        const float height = soldier->Height() + 0.3f;
        if (texts)
            texts->ZevCreateHudText(battleCamera.Get(), &object, DecreaseBloodText, height, 16);
        // Every soldier gets the text item, but only a boss gets the blood title. ZevDecreaseBlood
        // applies the same test.
        if (titles && soldier->IsBoss())
        {
            // The values are passed by position: total life, camp, current life. The title named
            // in the call below receives them in this order.
            HudTitleManager::Pars values = HudTitleManager::Pars::New();
            values.Add(Variant(soldier->TotalLife()));
            values.Add(Variant(static_cast<int32_t>(soldier->Camp())));
            values.Add(Variant(soldier->Hp()));
            titles->CreateHudTitle(battleCamera.Get(), &object, HudBlood, values, height, "ZevHudBloodTitle");
        }
    }
}

void ShowSkillWindow::ZevDecreaseBlood(const Variant& info)
{
    // Field 0 is the soldier and field 2 the number handed to the title. Soldiers that are no boss
    // are dropped, as SetHudText made no title for them.
    Soldier* soldier = Element(info, 0).AsHandle<Soldier>().Get();
    if (!soldier || !soldier->IsBoss())
        return;
    if (HudTitleManager* titles = HudTitleManager::instance())
    {
        HudTitleManager::Pars values = HudTitleManager::Pars::New();
        values.Add(Variant(Element(info, 2).AsInt()));
        titles->UpdateValue(&soldier->gameObject(), values);
    }
}

// Plays the given skill at the given grade and updates the grade label. It leaves nowSkillId and
// nowGrade alone, so callers keep those in step.
void ShowSkillWindow::ZevShowSkill(const Text& name, int32_t skillId, int32_t grade)
{
    // Grades count from 0 but are shown from 1, so grade 0 reads as 1. With a single grade the
    // label is not touched.
    if (maxGrade > 0)
        if (const Localization* texts = Localization::instance())
            SetText(gradeLabel, texts->GetString(Text("show_grade"), {grade + 1}).str());
    (void)SkillShowHooks::showSkill(name, skillId, grade);
}

void ShowSkillWindow::OnGradeBtnZevClick(const Variant&)
{
    // Steps through 0 to maxGrade inclusive and then starts over: with a maximum of 2 the presses
    // give 1, 2, 0.
    nowGrade = nowGrade < maxGrade ? nowGrade + 1 : 0;
    ZevShowSkill(wuJiangName, nowSkillId, nowGrade);
}

void ShowSkillWindow::ZevGradeUp(const Variant& info)
{
    // The message brings the new grade itself, so the next button press continues from there:
    // after a message with 1, a press goes to 2 if maxGrade allows it.
    nowGrade = info.AsInt();
    ZevShowSkill(wuJiangName, nowSkillId, nowGrade);
}

void ShowSkillWindow::ZevGradeClear(const Variant&)
{
    // Returns to the lowest grade but stays on the skill that is selected.
    nowGrade = 0;
    ZevShowSkill(wuJiangName, nowSkillId, nowGrade);
}

void ShowSkillWindow::Select(ZevSkillType type, int32_t skillId)
{
    // Choosing the skill that is already current does nothing, so its show is not started over.
    if (curType == static_cast<int32_t>(type))
        return;
    curType = static_cast<int32_t>(type);
    ZevselectSkill(type);
    // The grade carries over to the new skill: switching at grade 2 plays the new skill at grade 2
    // too.
    ZevShowSkill(wuJiangName, skillId, nowGrade);
    nowSkillId = skillId;
}

void ShowSkillWindow::OnActiveSkillZevClick(const Variant&)
{
    // The ids passed by the three click handlers, 0, 1 and 2, are those showSkill receives; 0 is
    // also what loadValue starts with.
    Select(ZevSkillType::Skill_Active, 0);
}

void ShowSkillWindow::OnAutoSkill1ZevClick(const Variant&)
{
    Select(ZevSkillType::Skill_Auto1, 1);
}

void ShowSkillWindow::OnAutoSkill2ZevClick(const Variant&)
{
    Select(ZevSkillType::Skill_Auto2, 2);
}

void ShowSkillWindow::ZevselectSkill(ZevSkillType type)
{
    // Picks the address of the matching member, so the loop can compare pointers and exactly one
    // marker ends up lit. A type other than the first two falls to the third marker.
    const Handle<GameObject>* shown = type == ZevSkillType::Skill_Active  ? &activeSkillSelected
                                      : type == ZevSkillType::Skill_Auto1 ? &autoSkill1Selected
                                                                          : &autoSkill2Selected;
    // SetActive is called only where the state really changes.
    for (const Handle<GameObject>* marker : {&activeSkillSelected, &autoSkill1Selected, &autoSkill2Selected})
        if (GameObject* o = marker->Get(); o && o->activeSelf() != (marker == shown))
            o->SetActive(marker == shown);
}

// Each skill has a press and release pair like this one, so its detail panel is visible only while
// the button is held.
void ShowSkillWindow::OnSkillDetailZevPress(const Variant&)
{
    SetActive(activeSkillDetail, true);
}
void ShowSkillWindow::OnSkillDetailZevRelease(const Variant&)
{
    SetActive(activeSkillDetail, false);
}
void ShowSkillWindow::OnSkillDetail1ZevPress(const Variant&)
{
    SetActive(autoSkill1Detail, true);
}
void ShowSkillWindow::OnSkillDetail1ZevRelease(const Variant&)
{
    SetActive(autoSkill1Detail, false);
}
void ShowSkillWindow::OnSkillDetail2ZevPress(const Variant&)
{
    SetActive(autoSkill2Detail, true);
}
void ShowSkillWindow::OnSkillDetail2ZevRelease(const Variant&)
{
    SetActive(autoSkill2Detail, false);
}

void ShowSkillWindow::OnCloseBtnZevClick(const Variant&)
{
    // Copied before closing, because the callback runs afterwards and must not depend on this
    // window still existing.
    const bool toSignIn = isMainWindow;
    ZevReturnBack(Handle<GameObject>(gameObject()),
                  [toSignIn]
                  {
                      if (!toSignIn)
                          return;
                      UIController* controller = UIController::instance();
                      // The window now current has to be the main one, as the login handler
                      // belongs to it. With another window the step is skipped and logged.
                      auto* main = controller ? dynamic_cast<mainZevUIManager*>(controller->uiManager.Get()) : nullptr;
                      if (!main)
                      {
                          LogWarning("showskillZevUIManager: the window after the skill show is not the main window");
                          return;
                      }
                      main->OnLoginZevClick(Variant(Handle<GameObject>(main->gameObject())));
                  });
}

// Handlers are registered under their names, so renaming a method here also means changing
// whatever calls it by that string.
ZEV_REGISTER_TYPE(showskillZevUIManager)
    .Base<UIManager>()
    .Handler("OnGradeBtnZevClick", &showskillZevUIManager::OnGradeBtnZevClick)
    .Handler("OnActiveSkillZevClick", &showskillZevUIManager::OnActiveSkillZevClick)
    .Handler("OnAutoSkill1ZevClick", &showskillZevUIManager::OnAutoSkill1ZevClick)
    .Handler("OnAutoSkill2ZevClick", &showskillZevUIManager::OnAutoSkill2ZevClick)
    .Handler("OnSkillDetailZevPress", &showskillZevUIManager::OnSkillDetailZevPress)
    .Handler("OnSkillDetailZevRelease", &showskillZevUIManager::OnSkillDetailZevRelease)
    .Handler("OnSkillDetail1ZevPress", &showskillZevUIManager::OnSkillDetail1ZevPress)
    .Handler("OnSkillDetail1ZevRelease", &showskillZevUIManager::OnSkillDetail1ZevRelease)
    .Handler("OnSkillDetail2ZevPress", &showskillZevUIManager::OnSkillDetail2ZevPress)
    .Handler("OnSkillDetail2ZevRelease", &showskillZevUIManager::OnSkillDetail2ZevRelease)
    .Handler("OnCloseBtnZevClick", &showskillZevUIManager::OnCloseBtnZevClick);
} // namespace zev
