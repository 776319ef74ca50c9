/*
 * Keeps the top resource bar in step with the player's data and opens the purchase windows. A
 * player-info message leads to UpdateValue, which compares each value with the number its label
 * shows and either starts a count-up routine or writes at once; the label text itself is thus the
 * only memory of the last shown value. AfterAwake must fill the handles before the rest is of use,
 * and RegisterHooks publishes the bar to other screens through static hooks. Show and Hide switch
 * layers instead of deactivating the bar, and start and stop the power redraw. The spending checks
 * end in the same Add methods as the plus buttons.
 */
#include "city/frame/zev_top_window_content.h"

#include "api/zev_http_wrapper.h"
#include "battle/view/end/battle_end_hooks.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/parse.h"
#include "core/type_binders.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "gamedata/state/state_hooks.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "protocol/messages/player_info.h"
#include "ui/layer_manager.h"
#include "ui/panels/zev_jiangli_ui_base.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/ui_manager.h"
#include "ui/window_hooks.h"

#include <cmath>
#include <string>

namespace zev
{
namespace
{
constexpr float MoveTime = 1.0f; // seconds of real time for one count-up

// Gives null when there is no facade, so callers have to test the result before reading it.
Ref<ZevPlayerInfo> Player()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, nullptr);
    return facade->ZevPlayerInfo();
}

// Null without a controller or without a current window.
UIManager* CurrentWindow()
{
    UIController* controller = UIController::instance();
    return controller ? controller->uiManager.Get() : nullptr;
}

// With "[ffdf7f]" and 120 this gives "[ffdf7f]120[-]". LabelNumber cuts by position, so a colour
// passed here must be exactly eight characters long.
std::string Wrapped(const Text& color, int64_t value)
{
    if (color.IsNullOrEmpty())
        return std::to_string(value);
    return color.str() + std::to_string(value) + "[-]";
}

// Recurses through the whole subtree, because each call to SetLayer here is made for a single
// object.
void SetLayerAll(GameObject& object, int32_t layer)
{
    object.SetLayer(layer);
    for (Transform* child : object.transform().children())
        SetLayerAll(child->gameObject(), layer);
}
} // namespace

void ZevTopWindowContent::AfterAwake()
{
    GameObject& object = gameObject();
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        // Matched by position: the template's label order must be silver, gold, power, maximum
        // power, symbol. With fewer labels the remaining handles keep their value, which is why
        // the writers test a label before using it.
        Handle<ui::Label>* slots[] = {&silver, &gold, &power, &maxPower, &symbol};
        for (std::size_t i = 0; i < std::size(slots) && i < labels->labels.size(); ++i)
            *slots[i] = labels->labels[i];
    }
    if (auto* clicks = object.GetComponent<OnClickContainer>())
    {
        // Also matched by position: silver, gold, power.
        Handle<OnClickWrapper>* slots[] = {&onAddSilverZevClick, &onAddGoldZevClick, &onAddPowerZevClick};
        for (std::size_t i = 0; i < std::size(slots) && i < clicks->onClickWrappers.size(); ++i)
            *slots[i] = clicks->onClickWrappers[i];
    }
    if (auto* panels = object.GetComponent<UIPanelContainer>(); panels && !panels->panels.empty())
        panel = panels->panels[0];
    // OnDestroy builds the same pair of handle and method to unsubscribe; change both together or
    // the subscription stays behind.
    if (auto* bus = MsgCenter::instance())
        bus->Subscribe(MsgDef::Notify_PlayerInfoChanged,
                       MsgAction(Handle<ZevTopWindowContent>(*this), &ZevTopWindowContent::PlayerInfoChanged));
    if (Transform* pay = object.transform().Find(PayBtnPath))
        payBtn = Handle<GameObject>(pay->gameObject());
}

void ZevTopWindowContent::OnDestroy()
{
    if (auto* bus = MsgCenter::instance())
        bus->Unsubscribe(MsgDef::Notify_PlayerInfoChanged,
                         MsgAction(Handle<ZevTopWindowContent>(*this), &ZevTopWindowContent::PlayerInfoChanged));
}

void ZevTopWindowContent::RegisterHooks()
{
    // The hooks are static and can outlive the bar, so each closure is tied to its lifetime. The
    // bool argument selects the Show overload that translates it into a layer.
    WindowHooks::ShowTopWindowContent =
        WhileAlive(*this, [this](bool before3D, int32_t depth) { Show(before3D, depth); });
    WindowHooks::HideTopWindow = Weak(*this, &ZevTopWindowContent::Hide);
    WindowHooks::BindValue = Weak(*this, &ZevTopWindowContent::BindValue);
    WindowHooks::hasTopWindow = WhileAlive(*this, [] { return true; }); // false once the bar is gone
    // The battle-end screens' re-fight asks the bar; without one the server judges.
    BattleEndHooks::checkPower = WhileAliveOr(
        *this, [this](int32_t needPower) { return CheckPower(needPower); }, [](int32_t) { return true; });
    JiangLiHooks::updateTopBar = Weak(*this, &ZevTopWindowContent::UpdateValueWithOutOther);
    JiangLiHooks::bindTopBarUpdate = Weak(*this, &ZevTopWindowContent::BindUpdateOther);
}

// The message's payload is ignored; the values are read afresh from the facade.
void ZevTopWindowContent::PlayerInfoChanged(const Variant&)
{
    UpdateValue();
}

// Activates the direct children but puts everything on the hidden layer: from here on the layer
// decides whether the bar is seen, not the active flag.
void ZevTopWindowContent::Init()
{
    SetLayerAll(gameObject(), LayerManager::NoShow());
    for (Transform* child : gameObject().transform().children())
        child->gameObject().SetActive(true);
}

void ZevTopWindowContent::Show(bool before3D, int32_t depth)
{
    Show(before3D ? LayerManager::Before3DUILayer() : LayerManager::After3DUILayer(), depth);
}

void ZevTopWindowContent::Show(int32_t layer, int32_t depth)
{
    SetLayerAll(gameObject(), layer);
    // Places the bar one step below the given depth and never under 0: depth 5 gives 4, while 1, 0
    // and negative depths give 0.
    if (panel)
        panel->depth = depth < 1 ? 0 : depth - 1;
    UpdateValueWithOutOther();
    // Started under a name so that Hide can stop it by that name.
    if (gameObject().activeInHierarchy())
        StartRoutine("powerAdd", powerAdd(Handle<ZevTopWindowContent>(*this)));
}

void ZevTopWindowContent::Hide()
{
    // The extra callbacks last for one showing; whoever needs them must bind them again after a
    // Hide.
    onUpdateOther = nullptr;
    onUpdateAnother = nullptr;
    SetLayerAll(gameObject(), LayerManager::NoShow());
    if (gameObject().activeInHierarchy())
        StopRoutine("powerAdd");
}

// Writes the values directly, without a count-up, and connects the plus buttons. The buttons are
// connected even when there is no player yet.
void ZevTopWindowContent::BindValue()
{
    if (const Ref<ZevPlayerInfo> player = Player())
    {
        if (silver)
            silver->SetText(std::to_string(player->silver));
        if (gold)
            gold->SetText(std::to_string(player->gold));
        setPowerText();
        if (maxPower)
            maxPower->SetText(std::to_string(player->maxPower));
    }
    const auto bind =
        [this](const Handle<OnClickWrapper>& button, void (ZevTopWindowContent::*add)(const Handle<GameObject>&))
    {
        if (button)
            button->onClick = WhileAlive(*this, [this, add](Handle<GameObject> sender) { (this->*add)(sender); });
    };
    bind(onAddSilverZevClick, &ZevTopWindowContent::AddSilver);
    bind(onAddGoldZevClick, &ZevTopWindowContent::AddGold);
    bind(onAddPowerZevClick, &ZevTopWindowContent::AddPower);
}

// Refreshes the bar's own labels first, then runs the callbacks other screens have bound. Screens
// that must not trigger those callbacks use UpdateValueWithOutOther.
void ZevTopWindowContent::UpdateValue()
{
    UpdateValueWithOutOther();
    if (onUpdateOther)
        onUpdateOther();
    if (onUpdateAnother)
        onUpdateAnother();
}

// A label showing 100 counts up to 150, but goes to 80 at once. An inactive bar also takes the
// direct path, whatever the values. On that path the colour is unused and a given onFinished must
// write the label itself, as setPowerText does; without one the plain number is written. An absent
// label ends the call without onFinished.
void ZevTopWindowContent::CountOrWrite(const Handle<ui::Label>& label, int64_t value, Text color, Action onFinished)
{
    if (!label)
        return;
    if (LabelNumber(label->text()) < value && gameObject().activeInHierarchy())
        StartRoutine(AddCount(label, value, std::move(color), std::move(onFinished)));
    else if (onFinished)
        onFinished();
    else
        label->SetText(std::to_string(value));
}

void ZevTopWindowContent::UpdateValueWithOutOther()
{
    const Ref<ZevPlayerInfo> player = Player();
    if (!player)
        return;
    CountOrWrite(silver, player->silver, Text(), nullptr);
    UpdateGold();
    if (power)
    {
        const Action finish = Weak(*this, &ZevTopWindowContent::setPowerText);
        // Judged by the number on the label before the count, against the current maximum: a label
        // at 130 with a maximum of 120 counts in this colour, one at 100 counts without a tag. The
        // colour lasts only for the count, since setPowerText then writes the final one.
        const bool overMax = LabelNumber(power->text()) > player->maxPower;
        CountOrWrite(power, player->power, overMax ? Text("[58E3FF]") : Text(), finish);
    }
    CountOrWrite(maxPower, player->maxPower, Text(), nullptr);
}

void ZevTopWindowContent::UpdateGold()
{
    if (const Ref<ZevPlayerInfo> player = Player())
        CountOrWrite(gold, player->gold, Text(), nullptr);
}

void ZevTopWindowContent::setPowerText()
{
    const Ref<ZevPlayerInfo> player = Player();
    if (!player || !power)
        return;
    // Strictly above the maximum: 121 of 120 takes the first colour, 120 of 120 the second.
    const char* color = player->power > player->maxPower ? "[ffdf7f]" : "[fff5c8]";
    power->SetText(Wrapped(Text(color), player->power));
}

int64_t ZevTopWindowContent::LabelNumber(std::string_view text)
{
    // A bracket anywhere means the fixed form of 8 + digits + 3 characters. "[ffdf7f]120[-]" has
    // 14, so 3 are taken from position 8, giving "120". A shorter bracketed text becomes empty and
    // reads as 0.
    if (text.find('[') != std::string_view::npos)
        text = text.size() >= 11 ? text.substr(8, text.size() - 11) : std::string_view();
    return ParseInt64Or(text, 0);
}

int32_t ZevTopWindowContent::SecondsComponent(int64_t milliseconds)
{
    // Whole minutes are dropped: 125000 ms gives 5, 60000 ms gives 0. Zero or negative input gives
    // 0.
    return milliseconds <= 0 ? 0 : static_cast<int32_t>((milliseconds / 1000) % 60);
}

// The parameters are taken by value because the routine goes on across frames, after the caller's
// arguments are gone. It needs no bar, only the label.
Routine ZevTopWindowContent::AddCount(Handle<ui::Label> lb, int64_t finalCount, Text color, Action onFinished)
{
    if (!lb)
        co_return;
    const float start = Time::realTime();
    // Read once before the loop, which overwrites this very text.
    const int64_t begin = LabelNumber(lb->text());
    while (Time::realTime() - start < MoveTime)
    {
        // The clock is read again after the loop test and may have passed the limit, hence the
        // clamp. Counting from 100 to 200, a quarter of a second in shows 125.
        const float t = std::clamp((Time::realTime() - start) / MoveTime, 0.0f, 1.0f);
        float x = static_cast<float>(begin) + static_cast<float>(finalCount - begin) * t;
        // Matters when the target is lower than the start: from 200 to 100 the label holds 200 for
        // the second, then jumps to 100.
        if (x < static_cast<float>(begin))
            x = static_cast<float>(begin);
        // The label can vanish between frames. The routine then ends without calling onFinished.
        if (!lb)
            co_return;
        lb->SetText(Wrapped(color, static_cast<int64_t>(x)));
        co_await NextFrame();
    }
    if (!lb)
        co_return;
    // Written from the integer, because the float steps lose exactness for large values and may
    // stop short of the target. It comes before onFinished, so that a callback can replace the
    // text.
    lb->SetText(Wrapped(color, finalCount));
    if (onFinished)
        onFinished();
}

// Only redraws the label; it does not add power itself. It ends when power reaches the maximum,
// and the next Show starts it again.
Routine ZevTopWindowContent::powerAdd(Handle<ZevTopWindowContent> self)
{
    const Ref<ZevPlayerInfo> player = Player();
    while (self && player && player->power < player->maxPower)
    {
        const ZevHttpWrapper* facade = kit::Facade();
        // Waits just the seconds part of the countdown: with 125000 ms left it wakes after 5 s,
        // redraws and asks again.
        const int32_t wait = SecondsComponent(facade ? facade->NextPowerTime() : 0);
        co_await WaitSeconds(static_cast<float>(wait));
        // The bar may have been destroyed during the wait.
        if (!self)
            co_return;
        self->setPowerText();
    }
}

// False also promises that a current window exists, and the Add methods rely on this when they use
// the window without a check of their own.
bool ZevTopWindowContent::AbovePurchaseWindow() const
{
    UIManager* window = CurrentWindow();
    if (!window)
        return true; // nothing to open the purchase window through
    for (std::string_view name : windows)
        if (window->gameObject().name == name)
            return true;
    return false;
}

namespace
{
// The parameters of a purchase window: an action that refreshes the bar when the window returns.
UIManager::Pars RefreshOnReturnPars(Handle<ZevTopWindowContent> bar)
{
    UIManager::Pars pars = UIManager::Pars::New();
    // Holds the bar by handle, since the purchase window may come back after the bar is gone.
    // UpdateValue is used so that the bound callbacks run too.
    pars.Add(ActionPar(
        [bar]
        {
            if (bar)
                bar->UpdateValue();
        }));
    return pars;
}
} // namespace

// The sender is ignored here and in the other Add methods; the purchase window opens from the
// current window. The status check must pass first.
void ZevTopWindowContent::AddSilver(const Handle<GameObject>&)
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckAddSilver(facade->State())) || AbovePurchaseWindow())
        return;
    UIManager* window = CurrentWindow();
    UIManager::Pars pars = RefreshOnReturnPars(Handle<ZevTopWindowContent>(*this));
    window->ZevShowWindowWithOthersHide(Handle<GameObject>(window->gameObject()), Text("ui_win_buysilver"), pars, true,
                                        nullptr);
}

void ZevTopWindowContent::AddGold(const Handle<GameObject>&)
{
    if (AbovePurchaseWindow())
        return;
    // A pay SDK that handles submission itself replaces the pay window. Without a facade or player
    // nothing is submitted, and the window still does not open.
    if (ZevPaySdk* sdk = StateHooks::paySdk; sdk && sdk->is3rdSubmit())
    {
        const ZevHttpWrapper* facade = kit::Facade();
        const Ref<ZevPlayerInfo> player = Player();
        if (facade && player)
            sdk->submit(facade->ZevServerDbName(), facade->ZevServerName(), player->playerId, player->nickName,
                        player->Level, player->VipLevel);
        return;
    }
    UIManager* window = CurrentWindow();
    UIManager::Pars pars = RefreshOnReturnPars(Handle<ZevTopWindowContent>(*this));
    window->ZevShowWindowWithOthersHide(Handle<GameObject>(window->gameObject()), Text("ui_win_pay"), pars, true,
                                        nullptr);
}

void ZevTopWindowContent::AddPower(const Handle<GameObject>&)
{
    if (AbovePurchaseWindow())
        return;
    UIManager* window = CurrentWindow();
    UIManager::Pars pars = RefreshOnReturnPars(Handle<ZevTopWindowContent>(*this));
    // Goes through ZevShowWindow, unlike silver and gold, which ask for the other windows to be
    // hidden.
    window->ZevShowWindow(Handle<GameObject>(window->gameObject()), Text("ui_win_buypower"), pars, true, nullptr);
}

void ZevTopWindowContent::VIPRight(const Handle<GameObject>&)
{
    if (!CityHooks::isPlatformSubmit())
        return;
    UIManager* window = CurrentWindow();
    // Tested here because this path does not go through AbovePurchaseWindow.
    if (!window)
        return;
    UIManager::Pars pars = RefreshOnReturnPars(Handle<ZevTopWindowContent>(*this));
    window->ZevChangeWindow(Handle<GameObject>(window->gameObject()), Text("ui_win_pay"), pars, true, nullptr);
}

// False means only that the resource is short: the alert answers later and the caller's action is
// not resumed. Without a current window no alert appears, but the answer is still false.
bool ZevTopWindowContent::OfferPurchase(bool enough, const char* messageKey, PurchaseWindow open)
{
    if (enough)
        return true;
    if (UIManager* window = CurrentWindow())
    {
        window->ZevShowAlertView(
            kit::Loc("BuyTitle"), kit::Loc(messageKey), kit::Loc("cancel"), nullptr, kit::Loc("sure"),
            WhileAlive(*this, [this, open] { (this->*open)(Handle<GameObject>(gameObject())); }), false);
    }
    return false;
}

void ZevTopWindowContent::OfferPurchaseFrom(UIManager& window, const char* messageKey, PurchaseWindow open)
{
    window.ZevShowAlertView(
        kit::Loc("BuyTitle"), kit::Loc(messageKey), kit::Loc("cancel"), nullptr, kit::Loc("sure"),
        [from = Handle<UIManager>(window), open]
        {
            // Both are looked up at the moment of the click, not when the alert opens; if the bar
            // or the window has gone by then, nothing happens.
            if (ZevTopWindowContent* bar = instance(); bar && from)
                (bar->*open)(Handle<GameObject>(from->gameObject()));
        },
        false);
}

bool ZevTopWindowContent::CheckSilver(int32_t needSilver)
{
    const Ref<ZevPlayerInfo> player = Player();
    // Having exactly the needed amount is enough. A missing player counts as not enough, here and
    // in the two checks below.
    return OfferPurchase(player && player->silver >= static_cast<int64_t>(needSilver), "buy_silver",
                         &ZevTopWindowContent::AddSilver);
}

bool ZevTopWindowContent::CheckGold(int32_t needGold)
{
    const Ref<ZevPlayerInfo> player = Player();
    return OfferPurchase(player && player->gold >= needGold, "buy_gold", &ZevTopWindowContent::AddGold);
}

bool ZevTopWindowContent::CheckPower(int32_t needPower)
{
    const Ref<ZevPlayerInfo> player = Player();
    return OfferPurchase(player && player->power >= needPower, "buy_power", &ZevTopWindowContent::AddPower);
}

ZEV_REGISTER_TYPE(ZevTopWindowContent);
namespace
{
// The game scene set-up adds the bar by name; the hooks follow each new bar.
const bool boundAtCreation = TypeBinders::Register("ZevTopWindowContent",
                                                   [](Component& component)
                                                   {
                                                       // Any other component type gives null and leaves the
                                                       // hooks untouched.
                                                       if (auto* bar = dynamic_cast<ZevTopWindowContent*>(&component))
                                                           bar->RegisterHooks();
                                                   });
} // namespace
} // namespace zev
