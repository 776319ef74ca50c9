#pragma once

#include "core/singleton.h"
#include "core/text.h"
#include "engine/base/handle.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
class GameObject;

/// The adapter to a Windows Phone host, with the duties of the Android SDK bridge: channel and device getters,
/// login, pay, quit, game centre and update, and the host's callbacks delivered by name to a scene object, one a
/// frame. The host binds its entry points once (SetCallback) and posts callbacks from its own thread
/// (SendMsgToGame); the rest runs on the main thread. Nothing in the Android build binds it.
class ZevWPAdaBehaviour final : public SingletonBehaviour<ZevWPAdaBehaviour>
{
public:
    enum class CallbackId : int32_t
    {
        onLogin = 0,
        onPayback = 1,
        onLogout = 2,
        onQuit = 3,
    };
    struct CallbackRec
    {
        CallbackId id = CallbackId::onLogin;
        std::string msg;
    };

    using Getter = std::function<std::string()>;
    using TextAction = std::function<void(const std::string&)>;
    /// Server id, server name, player id, player name, level, VIP level, order, product id, product name,
    /// money, point, IP.
    using PayType = std::function<void(const std::string&, const std::string&, const std::string&, const std::string&,
                                       int32_t, int32_t, const std::string&, const std::string&, const std::string&,
                                       const std::string&, const std::string&, const std::string&)>;
    using GameCenterAction =
        std::function<void(const std::string&, const std::string&, const std::string&, const std::string&)>;

    /// The host's entry points; any may be empty. Bound under the current Engine, which ends them.
    static void SetCallback(TextAction _login, PayType _pay, GameCenterAction _toGameCenter,
                            std::function<void()> _gameQuit, TextAction _gameUpdate, Getter _getChannel,
                            Getter _getSubChannel, Getter _getPlatform, Getter _getUdid, Getter _checkOrderURL,
                            Getter _loginURL, Getter _chooseZoneURL);
    /// The host's way back, from any thread: queued for the frame step.
    static void SendMsgToGame(int32_t id, const std::string& msg);
    /// The callbacks still queued.
    [[nodiscard]] static std::size_t QueuedCallbacks();

    Handle<GameObject> gb;
    std::string onLogin;
    std::string onPayback;
    std::string onLogout;
    std::string onGameQuit;

    void InitWP(const Handle<GameObject>& target, std::string loginMethod, std::string paybackMethod,
                std::string logoutMethod, std::string gameQuitMethod);
    void Login(const std::string& ip);
    /// Hands only the product id to the host (message 3); the other values stay in the game.
    void Pay(const Text& serverid, const Text& serverName, const Text& playerId, const Text& playerName, int32_t level,
             int32_t vipLevel, const Text& order, const Text& pid, const Text& pName, const Text& money,
             const Text& point, const Text& ip);
    void GameQuit();
    void ToGameCenter(const Text& serverid, const Text& serverName, const Text& playerId, const Text& playerName);
    void GameUpdate(const Text& url);

    [[nodiscard]] Text Channel() const;
    [[nodiscard]] Text SubChannel() const;
    [[nodiscard]] Text Platform() const;
    [[nodiscard]] Text Udid() const;
    [[nodiscard]] Text LoginURL() const;
    [[nodiscard]] Text ChooseZoneURL() const;
    /// Always "checkMicrosoftOrder": the host's own getter is not asked.
    [[nodiscard]] Text CheckOrderURL() const;
    [[nodiscard]] bool IsSelfLogin() const { return true; }
    [[nodiscard]] bool Is3rdPay() const { return false; }
    [[nodiscard]] bool IsTestMode() const { return IsTestModeValue; }
    void SetIsTestMode(bool value) { IsTestModeValue = value; }

    void AfterAwake() override;
    /// Delivers the oldest queued callback, at most one a frame.
    void Update() override;

private:
    bool IsTestModeValue = false;
};
} // namespace zev
