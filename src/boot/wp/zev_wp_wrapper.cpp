/*
 * Passes logins, payments and user switches between the host and the game. Outward, BeginLogin,
 * Pay and EnterGame call the WPHostHooks that SetHostActions bound. Inward, the static Do methods
 * leave a value in one of three slots, each with its own lock, and Update on the main thread
 * empties at most one slot a frame: login first, then payment, then user switch. The answers go to
 * afterLogin and afterPay, so those must be set before a value is taken.
 */
#include "boot/wp/zev_wp_wrapper.h"

#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "boot/wp/wp_host_hooks.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/per_engine.h"
#include "engine/type_registry.h"
#include "protocol/messages/account.h"
#include "ui/ui_controller.h"
#include "ui/ui_manager.h"

#include <mutex>
#include <optional>
#include <utility>

namespace zev
{
namespace
{
// Each kind has one slot, not a queue: a value posted before the last one was taken replaces it.
// Separate locks let the host post one kind while another is being taken.
struct WrapperStatics
{
    std::mutex jovLoginLock;
    std::optional<JovLoginRec> jovLogin;
    std::mutex jovPayLock;
    std::optional<JovPayResult> jovPay;
    std::mutex toChangeUserLock;
    bool toChangeUser = false;
    detail::EngineTie tie;
};

WrapperStatics& WrapperStaticsOf()
{
    // A function-local static is initialised once even if two threads arrive together, so the
    // host's thread may be the first to get here.
    static WrapperStatics statics;
    return statics;
}

void TieWrapperToEngine()
{
    WrapperStaticsOf().tie.Tie(
        []
        {
            WrapperStatics& st = WrapperStaticsOf();
            {
                // Each lock is released before the next is taken, so no two are held at once and
                // their order cannot cause a deadlock.
                const std::lock_guard hold(st.jovLoginLock);
                st.jovLogin.reset();
            }
            {
                const std::lock_guard hold(st.jovPayLock);
                st.jovPay.reset();
            }
            const std::lock_guard hold(st.toChangeUserLock);
            st.toChangeUser = false;
        });
}

/// Takes the pending value and clears it in one hold of its lock.
template <class T> std::optional<T> Take(std::mutex& lock, std::optional<T>& pending)
{
    const std::lock_guard hold(lock);
    return std::exchange(pending, std::nullopt);
}
} // namespace

void ZevWPWrapper::SetHostActions(std::function<void()> doLogin,
                                  std::function<void(const std::string&, const std::string&, const std::string&)> doPay,
                                  std::function<void()> doEnterGame, HookBinder where)
{
    TieWrapperToEngine();
    // The caller's place is passed on to each hook, so the hook listing names the line that called
    // SetHostActions and not this one.
    WPHostHooks::doLogin.Bind(std::move(doLogin), where);
    WPHostHooks::doPay.Bind(std::move(doPay), where);
    WPHostHooks::doEnterGame.Bind(std::move(doEnterGame), where);
}

void ZevWPWrapper::DoJovLogin(const std::string& userId, const std::string& token, const std::string& loginTime)
{
    WrapperStatics& s = WrapperStaticsOf();
    // The strings are copied before the lock is taken, which leaves only a move inside it.
    JovLoginRec rec{userId, token, loginTime};
    const std::lock_guard hold(s.jovLoginLock);
    s.jovLogin = std::move(rec);
}

void ZevWPWrapper::DoJovPay(const JovPayResult& rec)
{
    WrapperStatics& s = WrapperStaticsOf();
    const std::lock_guard hold(s.jovPayLock);
    s.jovPay = rec;
}

void ZevWPWrapper::DoChangeUser()
{
    WrapperStatics& s = WrapperStaticsOf();
    const std::lock_guard hold(s.toChangeUserLock);
    s.toChangeUser = true;
}

void ZevWPWrapper::AfterAwake()
{
    SingletonBehaviour<ZevWPWrapper>::AfterAwake();
    TieWrapperToEngine();
}

void ZevWPWrapper::BeginLogin(AfterLogin onLogin)
{
    // The host is not given this callback. Its answer returns through DoJovLogin and Update, and
    // whatever afterLogin holds when the reply arrives is run, so a second call replaces the
    // first.
    afterLogin = std::move(onLogin);
    WPHostHooks::doLogin(); // a host without one: the empty hook says so, and nothing starts
}

void ZevWPWrapper::Pay(const std::string& gameZone, const std::string& userId, const std::string& goodId,
                       AfterPay afterJovPay)
{
    afterPay = std::move(afterJovPay);
    WPHostHooks::doPay(gameZone, userId, goodId); // a host without one: the empty hook says so
}

void ZevWPWrapper::EnterGame()
{
    WPHostHooks::doEnterGame();
}

void ZevWPWrapper::Update()
{
    WrapperStatics& s = WrapperStaticsOf();
    if (std::optional<JovLoginRec> login = Take(s.jovLoginLock, s.jovLogin))
    {
        SendJovLogin(*login);
        return;
    }
    if (std::optional<JovPayResult> pay = Take(s.jovPayLock, s.jovPay))
    {
        // The payment is already out of its slot, so without a callback it is gone, and the frame
        // is used up either way.
        if (afterPay)
        {
            const AfterPay back = afterPay; // the callback may start the next payment
            back(*pay);
        }
        return;
    }
    bool changeUser = false;
    {
        const std::lock_guard hold(s.toChangeUserLock);
        changeUser = s.toChangeUser;
        // Cleared before the window is looked at, so a switch that arrives on the start window is
        // dropped rather than kept for later. Several requests before this frame count as one.
        s.toChangeUser = false;
    }
    if (!changeUser)
        return;
    UIController* windows = UIController::instance();
    // With no controller or no current window this is null, and the reset goes ahead.
    const UIManager* current = windows ? windows->uiManager.Get() : nullptr;
    if (current && current->gameObject().name == "ui_win_start")
        return;
    // The session is reset even when there is no window controller; only the return to the start
    // window needs one.
    GenSDKHelper::ResetSession();
    if (windows)
        windows->ResetMain(Text("ui_win_start"), true, nullptr);
}

void ZevWPWrapper::SendJovLogin(const JovLoginRec& rec)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
    {
        LogError("ZevWPWrapper: no facade for the Jov login; it is dropped");
        return;
    }
    auto req = MakeRef<ZevJOVLoginReq>();
    req->userId = Text(rec.userId);
    req->token = Text(rec.token);
    req->loginTime = Text(rec.loginTime);
    // The reply may come after this component is destroyed. WhileAlive guards the captured this;
    // the refusal handler captures nothing and needs no guard.
    facade->ZevJovLogin(req,
                        WhileAlive(*this,
                                   [this](const Ref<UserLoginResponse>& reply)
                                   {
                                       if (afterLogin)
                                       {
                                           // Copied because the callback may call BeginLogin,
                                           // which would replace the function while it runs.
                                           // afterLogin stays set afterwards.
                                           const AfterLogin back = afterLogin;
                                           back(reply);
                                       }
                                   }),
                        [] { LogWarning("ZevWPWrapper: the Jov login was refused"); });
}

// The hooks live in a header, so this one definition ties them to the Engine's end and gives the
// group its name in the hook listing.
const bool WPHostHooks::resetWithEngine = ResetWithEngine<WPHostHooks>("WPHostHooks");

ZEV_REGISTER_TYPE(ZevWPWrapper);
} // namespace zev
