#pragma once

#include "core/hook_registry.h"
#include "core/ref.h"
#include "core/singleton.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
struct UserLoginResponse;

/// A Jov login result waiting for the main thread.
struct JovLoginRec
{
    std::string userId;
    std::string token;
    std::string loginTime;
};

/// A Jov payment result waiting for the main thread.
struct JovPayResult
{
    int32_t errCode = 0;
    std::string errMsg;
    std::string gameId;
    std::string goodId;
    std::string goodName;
    std::string goodPrice;
    std::string orderId;
    std::string playerId;
};

/// The Jov login and payment hand-over of a Windows Phone host. The host stores its results from its own thread
/// (DoJovLogin, DoJovPay, DoChangeUser), each pending value under its own lock; the frame step takes at most one
/// a frame, login before payment before user switch, reading and clearing it in one hold of its lock, and runs
/// it with no lock held. A newer value of a kind replaces one not yet taken.
class ZevWPWrapper final : public SingletonBehaviour<ZevWPWrapper>
{
public:
    using AfterLogin = std::function<void(const Ref<UserLoginResponse>&)>;
    using AfterPay = std::function<void(const JovPayResult&)>;

    /// Binds the host's entry points (`WPHostHooks`: start a login, start a payment of zone, user id and goods id,
    /// the player entered the game) under the current Engine, which ends them, recording the caller's line. Main
    /// thread.
    static void SetHostActions(std::function<void()> doLogin,
                               std::function<void(const std::string&, const std::string&, const std::string&)> doPay,
                               std::function<void()> doEnterGame, HookBinder where = HookBinder::Here());

    // Called by the host on its own thread.
    static void DoJovLogin(const std::string& userId, const std::string& token, const std::string& loginTime);
    static void DoJovPay(const JovPayResult& rec);
    static void DoChangeUser();

    AfterLogin afterLogin;
    AfterPay afterPay;

    void BeginLogin(AfterLogin onLogin);
    void Pay(const std::string& gameZone, const std::string& userId, const std::string& goodId, AfterPay afterJovPay);
    void EnterGame();

    void AfterAwake() override;
    void Update() override;

private:
    void SendJovLogin(const JovLoginRec& rec);
};
} // namespace zev
