#pragma once

#include "core/hook_registry.h"
#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/net/http_client.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace zev
{
class AbstractWWWAdapter; // protocol/transport/www_adapter.h
class GameObject;
class ParticleSystem;
struct ZevPlayerInfo; // protocol/messages/player_info.h: the cached player record of the facade
class ResRoot; // the table root of ResTableContainer (game data), which names it ResTableContainer::ResRoot
class Transform;
class UIManager; // the window base of the window framework

/// Hooks through which lower layers call services higher up (dialogs, the busy indicator, texts, the
/// platform bridge, HTTP). A hook holds nothing until start-up fills it; filling it again replaces the
/// callback. Callers test hooks that may run before their stage (the transport's device getters,
/// `calcSign`, `HitHttpTag`). Main thread only; filled and called without locks.
class SysDelegate final
{
public:
    SysDelegate() = default;

    using LoadResRoot = Hook<Ref<ResRoot>(const Text& tblName, bool decode)>;
    using PlayFxLocal = Hook<Handle<GameObject>(
        const Text& fxFullName, Handle<Transform> parent,
        std::function<void(Handle<GameObject>, const List<Handle<ParticleSystem>>&)> onStart,
        std::function<bool()> userHalt, std::function<void()> onFinish)>;
    using ShowAlertView = Hook<void(const Text& title, const Text& content, const Text& canceltitle,
                                             std::function<void()> OnCancelClickMethod, const Text& suretitle,
                                             std::function<void()> OnSureClickMethod, bool is3DFX, bool bBlackDown,
                                             bool forced, std::function<void()> _OnCloseClickMethod)>;
    using ShowBuyCountAlertView = Hook<void(const Text& title, const Text& content, int32_t cost,
                                                     const Text& canceltitle, std::function<void()> OnCancelClickMethod,
                                                     const Text& suretitle, std::function<void()> OnSureClickMethod,
                                                     bool is3DFX, const Text& iconSpriteName, const Text& atlasName)>;
    using ShowWarning = Hook<void(const Text& title, const Text& content, const Text& suretitle,
                                           std::function<void()> OnSureClickMethod, bool is3DFX)>;
    using WidgetEvent = Hook<void(Handle<GameObject> object, const Text& name)>;
    /// Starts a POST of exactly `bytes` with the headers in the map's order; null when it cannot start.
    using WWWPost = Hook<Ref<AbstractWWWAdapter>(const std::string& url, std::span<const uint8_t> bytes,
                                                          const HttpHeaders& headers)>;
    using WWWGet = Hook<Ref<AbstractWWWAdapter>(const std::string& url)>;
    using TextGetter = Hook<Text()>;
    using BoolGetter = Hook<bool()>;
    using Action = Hook<void()>;

    // Notices, sounds and effects.
    inline static Action hideFloatHint;
    inline static Hook<void(const Text& sound)> playUISound;
    inline static PlayFxLocal playLocalFx;

    // Widget events, routed to the active window.
    inline static WidgetEvent OnHover;
    inline static WidgetEvent OnLeave;
    inline static WidgetEvent OnPress;
    inline static WidgetEvent OnRelease;
    inline static WidgetEvent OnClick;
    inline static WidgetEvent OnSubmit;
    inline static WidgetEvent OnDoubleClick;
    inline static Hook<void(Handle<GameObject>, const Text& name, bool selected)> OnSelect;
    inline static Hook<void(Handle<GameObject>, const Text& name, const Text& text)> OnInput;
    inline static Hook<void(Handle<GameObject>, const Text& name, int32_t keyCode)> OnKey;

    // Dialogs, busy indicator, bars and loading screens.
    inline static ShowAlertView showAlertView;
    inline static Action showLoading; // counted: each show needs a hide
    inline static Action hideLoading; // the count never goes below zero
    inline static Action hideLoadAll;
    inline static Action showLoadCollider;
    inline static Action hideLoadCollider;
    inline static BoolGetter isLoadShow;
    inline static Hook<void(bool before3D, int32_t depth)> ShowTopWindowContent;
    inline static Action HideTopWindow;
    inline static BoolGetter hasTopWindow;
    inline static Hook<void(float progress)> onBattleLoading; // 0 to 1
    inline static Action hideBattleLoading;
    inline static Hook<void(bool show)> showMainScene;
    /// As a battle screen opens: the city backdrop hides, or is freed on memory-saving devices.
    inline static Action clearMainScene;
    /// The battle loading screen switches the flat city backdrop off.
    inline static Action deactivateMainBackground;
    inline static Action closeBattleCam;
    inline static Hook<void(bool before3D, int32_t depth)> showShadow;
    inline static Action hideShadow;
    inline static ShowWarning showWarning;
    inline static Hook<Text(const Text& key)> getLocalStr;
    inline static ShowBuyCountAlertView showBuyCountAlertView;
    inline static Action BindValue;
    inline static BoolGetter hasNewGuide;
    inline static Hook<void(UIManager* window)> changeWindow;

    // Tables, clean-up and the server.
    inline static LoadResRoot loadResRoot;
    inline static Action clearAtlas;
    inline static Action clearStarResource;
    /// The start-up's memory-saving mode (a device below "minClearMemSize" MB); unfilled, false.
    inline static BoolGetter NeedSaveMem;
    /// The `type` of the player's strategist skill of that id (0 for one not held); unfilled, 0.
    inline static Hook<int32_t(int32_t skillId)> getWiseSkillType;
    /// Sets the conquest map window's map-dragging flag (`ConquerZevUIManager::isEnabelMapMove`).
    inline static Hook<void(bool enabled)> setEnabelMapMove;
    // The facade's player caches, as the item detail popup reads them; unfilled, nothing is owned.
    inline static Hook<Ref<ZevPlayerInfo>()> getPlayerInfo;
    inline static Hook<int32_t(const Text& wujiangName)> getJiangLingCount;
    inline static Hook<int32_t(const Text& wujiangName)> getJiangHunCount;
    inline static Hook<int32_t(const Text& itemName)> getPackageItemNum;
    inline static Action clearStatus; // the logout reset
    inline static Action clearHudText;
    inline static WWWPost wwwPost;
    inline static WWWGet wwwGet;
    inline static Action ReportInstall;
    inline static TextGetter playerId;
    inline static TextGetter serverDbName;
    inline static Hook<Text(const Text& session, const Text& zoneTag, const Text& key)> calcSign;
    inline static TextGetter channel;
    inline static TextGetter subChannel;
    inline static TextGetter platform;
    inline static TextGetter idfa;
    inline static TextGetter androidid;
    inline static TextGetter zoneTag;
    inline static TextGetter googleParam;
    inline static TextGetter imei;
    inline static BoolGetter allowBackUpdate;
    inline static TextGetter udid;
    inline static Hook<void(bool show, int32_t channel)> ShowChatWindow;
    inline static Action HideChatWindow;
    inline static BoolGetter hasChatWindow;
    inline static BoolGetter showAuditWindow;
    inline static Hook<void(const Text& url)> DownFromAppStore;
    inline static Action HideGoToEffect;
    /// The publisher bridge's achievement hook, told of every received item's identifier.
    inline static Hook<void(const Text& dropName)> logUnlockedAchievementItem;
    inline static Action HitHttpTag; // a request has ended

    /// Empties every hook: the process's start state.
    static void Clear();
    /// Every hook, tied; hooks filled under an Engine end with it.
    static auto Members();

private:
    static bool RegisterWithEngine();
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
