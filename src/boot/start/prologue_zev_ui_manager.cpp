/*
 * Runs the prologue window: it starts the scripted level, mirrors battle messages onto cards and
 * moves on to the naming window. ZevDoInitShow stores the zone and channel, ZevDoShowUI starts the
 * level behind the loading screen, and Notify_LevelLoaded reveals the battle. While enabled, the
 * window listens through one table; unit messages add or look up entries in fightWuJiangs, and
 * Notify_PrologueEnd starts ShowEnd, which leads to ScrollStory. Both exits, the skip button and
 * the end screen's click, meet in ToNaming. Callbacks given to the cache, the loading screen and
 * the end effect check that the window still lives.
 */
#include "boot/start/prologue_zev_ui_manager.h"

#include "boot/start/prologue_hooks.h"
#include "boot/zev_battle_loading.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/util/utils.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/hud/hud_text_manager.h"
#include "ui/hud/hud_title_manager.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"

#include <memory>

namespace zev
{
namespace
{

// Missing parameters, a short list and a value that is no string all come out as empty text.
Text ParAt(const UIManager::Pars& pars, std::size_t index)
{
    if (pars.IsNull() || index >= pars.Count())
        return Text("");
    const Variant& v = pars[index];
    return v.kind() == Variant::Kind::String ? Text(v.AsString()) : Text("");
}

// A free function, so that the loading screen can be taken down even when the window that raised
// it is gone.
void HideLoading()
{
    if (ZevBattleLoading* loading = ZevBattleLoading::instance())
        loading->ZevHide();
}

/// The element of an object-array payload, or null.
Variant Element(const Variant& info, std::size_t index)
{
    // A null result lets listeners judge a malformed payload by its kind: for a list of two,
    // Element(info, 2) is null and OnDecreaseBlood stops there.
    if (info.kind() != Variant::Kind::List)
        return {};
    const VariantList& list = info.AsList();
    return index < list.size() ? list[index] : Variant();
}

// The listeners, by message id; subscribed and unsubscribed by identity.
using Listener = void (prologueZevUIManager::*)(const Variant&);
// OnEnable and OnDisable both walk this table, so a new row is subscribed and unsubscribed
// together.
constexpr std::pair<int32_t, Listener> Listeners[] = {
    {MsgDef::Notify_SoldierCreate, &prologueZevUIManager::OnSoldierCreate},
    {MsgDef::Notify_SoldierVanish, &prologueZevUIManager::OnSoldierVanish},
    {MsgDef::Notify_DecreaseBlood, &prologueZevUIManager::OnDecreaseBlood},
    {MsgDef::Notify_SoldierDead, &prologueZevUIManager::OnSoldierDead},
    {MsgDef::Notify_LevelLoaded, &prologueZevUIManager::OnLevelLoaded},
    {MsgDef::Notify_PrologueSkillReady, &prologueZevUIManager::OnSkillReady},
    {MsgDef::Notify_PrologueSkillReleased, &prologueZevUIManager::OnSkillReleased},
    {MsgDef::Notify_PrologueEnd, &prologueZevUIManager::OnPrologueEnd},
};
} // namespace

// Positions carry the meaning here: index 0 of the object container is battleWindow, index 3 is
// hintObj, and the labels work likewise. Reordering `fields` or the template's list alone would
// wire the wrong objects. A container the template lacks leaves its handles as they were.
void prologueZevUIManager::ZevInitOther()
{
    GameObject& self = gameObject();
    if (const auto* objects = self.GetComponent<ObjectListContainer>())
    {
        Handle<GameObject>* fields[] = {&battleWindow, &wuJiangParent, &endWindow, &hintObj, &back};
        for (std::size_t i = 0; i < std::size(fields); ++i)
            *fields[i] = At(objects->pars, i);
    }
    if (const auto* labels = self.GetComponent<UILabelContainer>())
    {
        content = At(labels->labels, 0);
        continueLabel = At(labels->labels, 1);
    }
    if (const auto* textures = self.GetComponent<UITextureContainer>())
        background = At(textures->textures, 0);
    if (const auto* effects = self.GetComponent<UI3DFxContainer>())
        fx = At(effects->ui3dFx, 0);
    hideTopWindow = true;
}

// Only keeps the two values for ToNaming. Nothing has to load, so onFinished, when given, runs
// before this returns.
void prologueZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    zone = ParAt(pars, 0);
    channel = ParAt(pars, 1);
    if (onFinished)
        onFinished();
}

void prologueZevUIManager::ZevDoEnable()
{
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_login", true, 2, 1);
}

void prologueZevUIManager::ZevDoDisable()
{
    gameObject().SetActive(false);
}

void prologueZevUIManager::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    ZevBattleLoading* loading = ZevBattleLoading::instance();
    if (!loading)
    {
        StartRoutine("StartLevelNextFrame", StartLevelNextFrame());
        return;
    }
    // The first callback serves a window that still exists when the loading screen calls back, the
    // second one that has gone; without the second, the screen would stay up with no level to end
    // it.
    loading->ZevResetShow(WhileAliveOr(
        *this, [this] { StartRoutine("StartLevelNextFrame", StartLevelNextFrame()); }, [] { HideLoading(); }));
}

// Suspends for one frame, so the level starts on a later frame than the call that asked for it.
Routine prologueZevUIManager::StartLevelNextFrame()
{
    co_await WaitFrames(1);
    PrologueHooks::startPrologueLevel();
}

// A listener is identified by its handle and member function, which lets OnDisable build equal
// MsgActions from the same pairs.
void prologueZevUIManager::OnEnable()
{
    UIManager::OnEnable();
    if (auto* bus = MsgCenter::instance())
        for (const auto& [id, listener] : Listeners)
            bus->Subscribe(id, MsgAction(Handle<prologueZevUIManager>(*this), listener));
}

// The window's listeners come off first, so nothing sent during the teardown reaches them. The
// camera then closes before the recycle message goes out, an order the window's test checks.
// Singletons that no longer exist are skipped.
void prologueZevUIManager::OnDisable()
{
    if (auto* bus = MsgCenter::instance())
    {
        for (const auto& [id, listener] : Listeners)
            bus->Unsubscribe(id, MsgAction(Handle<prologueZevUIManager>(*this), listener));
        PrologueHooks::closeBattleCamera();
        bus->Broadcast(SysMsgDef::Notify_Battle_Recyle);
    }
    if (HUDTextManager* texts = HUDTextManager::instance())
        texts->ZevClear();
    if (HudTitleManager* titles = HudTitleManager::instance())
        titles->Clear();
    UIManager::OnDisable();
}

void prologueZevUIManager::OnSoldierCreate(const Variant& soldier)
{
    const std::optional<PrologueSoldier> unit = PrologueHooks::describeSoldier(soldier);
    // All conditions must hold, and the name needs only to contain the key: "wujiang_zhaoyun_2"
    // passes, "wujiang_guanyu" doesn't.
    if (!unit || !unit->red || !unit->boss || unit->objectName.find(CardSoldierKey) == std::string::npos)
        return;
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
        return;
    const Text wujiangId = unit->name;
    // The card is made only once its template is cached. The callback keeps its own copies of the
    // unit and the id, because the message's reference may be dead by then, and it does nothing if
    // the window has gone.
    cache->CacheAssets(false, ZevgroupName().str(), nullptr,
                       WhileAlive(*this, [this, soldier, wujiangId]() { AddCard(soldier, wujiangId); }),
                       {CardTemplate});
}

void prologueZevUIManager::AddCard(const Variant& soldier, const Text& wujiangId)
{
    ObjectCache* cache = ObjectCache::instance();
    GameObject* parent = wuJiangParent.Get();
    GameObject* card =
        cache ? cache->CreateObject(CardTemplate, true, parent ? &parent->transform() : nullptr) : nullptr;
    // Leaving before cnt rises means a failed card takes no place in the row.
    if (!card)
        return;
    // The window's own layer, whichever camera draws it: a card on another layer takes no finger's tap.
    if (parent)
        LocalUtils::Utils::SetLayer(Handle<GameObject>(*card), parent->layer());
    card->SetActive(true);
    // With startX -400 the first card sits at -400 and the second at -520. cnt doesn't go down
    // again, so a place isn't reused after a unit vanishes.
    card->transform().SetLocalPosition(Vector3{startX + static_cast<float>(cnt) * CardSpacing, 0, 0});
    ++cnt;
    PrologueHooks::bindCard(*card, soldier, wujiangId);
    // The stored unit is what later messages are compared with to find this card. The entry stays
    // even after the card stops.
    fightWuJiangs.push_back({Handle<GameObject>(*card), soldier});
}

// Returns the first entry whose unit equals the payload and whose card still exists, or null. The
// pointer leads into fightWuJiangs, so use it before another AddCard can make the vector
// reallocate.
prologueZevUIManager::Card* prologueZevUIManager::CardOf(const Variant& soldier)
{
    for (Card& c : fightWuJiangs)
        if (c.soldier == soldier && c.card)
            return &c;
    return nullptr;
}

void prologueZevUIManager::OnSoldierVanish(const Variant& soldier)
{
    if (Card* c = CardOf(soldier))
        PrologueHooks::stopCard(*c->card);
}

void prologueZevUIManager::OnDecreaseBlood(const Variant& info)
{
    // For {"second", 0, 35} the unit is element 0 and the loss element 2. A missing or non-integer
    // loss ends here, before any card is looked up.
    const Variant lost = Element(info, 2);
    if (lost.kind() != Variant::Kind::Int && lost.kind() != Variant::Kind::Int64)
        return;
    if (Card* c = CardOf(Element(info, 0)))
        PrologueHooks::decreaseBlood(*c->card, lost.AsInt());
}

void prologueZevUIManager::OnSoldierDead(const Variant&) {}

void prologueZevUIManager::OnLevelLoaded(const Variant& info)
{
    // The loading screen goes last, so the camera, battle window and guide are set up while it
    // still covers them.
    PrologueHooks::openBattleCamera(false);
    SetActive(battleWindow, true);
    PrologueHooks::guideChangeWindow(Text(name()));
    // Both tests are needed: the payload may hold no function, and calling an empty std::function
    // throws.
    if (const auto start = Element(info, 1).AsShared<std::function<void()>>(); start && *start)
        (*start)();
    HideLoading();
}

void prologueZevUIManager::OnSkillReady(const Variant&)
{
    SetActive(hintObj, true);
}

void prologueZevUIManager::OnSkillReleased(const Variant&)
{
    SetActive(hintObj, false);
}

void prologueZevUIManager::StopCards()
{
    // A card can be destroyed while its entry remains, hence the check of each handle.
    for (Card& c : fightWuJiangs)
        if (GameObject* card = c.card.Get())
            PrologueHooks::stopCard(*card);
}

// Cards stop at once; the end screen follows a second later from the routine.
void prologueZevUIManager::OnPrologueEnd(const Variant&)
{
    StopCards();
    StartRoutine("ShowEnd", ShowEnd());
}

Routine prologueZevUIManager::ShowEnd()
{
    co_await WaitSeconds(1);
    SetActive(endWindow, true);
    // Either handed to the effect as its callback or called directly below. The guard matters in
    // the first case, as the window may close before the effect calls back.
    auto played = WhileAlive(*this,
                             [this]()
                             {
                                 SetActive(back, true);
                                 StartRoutine("ScrollStory", ScrollStory());
                             });
    UI3DFX* effect = fx.Get();
    if (effect && !effect->fxName.empty())
        effect->Play(played);
    else
        played(); // nothing to play: the end screen goes on at once
}

// Holds the text at 0 for a short wait, then scrolls it and finally shows the continue hint. The
// position comes from elapsed real time, not from a fixed step per frame, so a slow frame makes
// the text jump but doesn't stretch the scroll.
Routine prologueZevUIManager::ScrollStory()
{
    ui::Label* label = content.Get();
    if (!label)
        co_return;
    label->gameObject().SetActive(true);
    Transform& moved = label->gameObject().transform();
    Vector3 at = moved.localPosition();
    at.y = 0;
    moved.SetLocalPosition(at);
    co_await WaitRealSeconds(0.2f);
    // Taken after the wait, so the 0.2 s don't count towards the ten seconds.
    const double begin = Time::realTimeAsDouble();
    for (;;)
    {
        const auto elapsed = static_cast<float>(Time::realTimeAsDouble() - begin);
        if (elapsed >= ScrollSeconds)
            break;
        // The label may have been destroyed while the routine was suspended; `moved` refers to its
        // transform and must not be touched then.
        if (!content)
            co_return;
        at = moved.localPosition();
        // After 5 s this gives 15 + 291 * 5 / 10 = 160.5. Only y is replaced; x and z keep what
        // was just read.
        at.y = ScrollStartY + (ScrollEndY - ScrollStartY) * elapsed / ScrollSeconds;
        moved.SetLocalPosition(at);
        co_await WaitFrames(1);
    }
    if (ui::Label* hint = continueLabel.Get())
        hint->gameObject().SetActive(true);
}

// Doesn't look at the scroll, so a click before its end leaves as well.
void prologueZevUIManager::Onbackground1ZevClick(const Variant&)
{
    ToNaming();
}

void prologueZevUIManager::OnSkipBtnZevClick(const Variant&)
{
    // The level's routines stop before the general is destroyed, so none of them goes on working
    // with it.
    PrologueHooks::stopLevelRoutines();
    if (GameObject* general = gameObject().world().Find("wujiang_zhaoyun"))
        general->world().Destroy(*general);
    ToNaming();
}

void prologueZevUIManager::ToNaming()
{
    Pars pars = Pars::New();
    pars.Add(Variant(zone.str()));
    pars.Add(Variant(channel.str()));
    // Captures the parameters by value and nothing of this window, since it runs as part of
    // leaving it.
    auto open = [pars]
    {
        UIController* windows = UIController::instance();
        if (!windows)
            return;
        const UIManager* current = windows->uiManager.Get();
        // The sender is whichever window is current at that moment, or an empty handle when there
        // is none.
        const Handle<GameObject> sender = current ? Handle<GameObject>(current->gameObject()) : Handle<GameObject>();
        windows->ShowWindow(sender, Text("ui_win_nickname"), pars, true, nullptr);
    };
    // Checked before leaving: without a controller nothing could open the next window, so this one
    // stays.
    if (!UIController::instance())
        return;
    ZevReturnBack(Handle<GameObject>(gameObject()), open);
}

// An empty or expired handle answers false without asking the hook.
bool prologueZevUIManager::ShowZhangfei(const Handle<GameObject>& obj) const
{
    GameObject* card = obj.Get();
    return card && PrologueHooks::isSkillReady(*card);
}

// Handlers are reached by these strings, as the tests do through Invoke, so renaming one breaks
// whoever calls it by name. The startX property gives the template its say over where the row of
// cards begins.
ZEV_REGISTER_TYPE(prologueZevUIManager)
    .Base<UIManager>()
    .Property("startX", &prologueZevUIManager::startX)
    .Handler("OnSkipBtnZevClick", &prologueZevUIManager::OnSkipBtnZevClick)
    .Handler("Onbackground1ZevClick", &prologueZevUIManager::Onbackground1ZevClick);
} // namespace zev
