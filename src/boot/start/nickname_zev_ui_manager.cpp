/*
 * Runs the naming step of a new role as a chain of callbacks. Opening sends the create-role
 * request, its reply starts the caching of the name lists, and the cached lists give the first
 * proposal and finish the opening. Confirming checks the name locally, sends it, reports the new
 * role to the SDK helper and runs the guide check, whose outcome decides where Leave goes. Replies
 * are wrapped in WhileAlive because the window may be gone when they arrive.
 */
#include "boot/start/nickname_zev_ui_manager.h"

#include "api/city/session_windows_api.h"
#include "api/facade.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "boot/start/home_window.h"
#include "boot/start/nick_names.h"
#include "boot/start/zev_login_wrapper.h"
#include "boot/start/zone_hooks.h"
#include "core/anim/time_source.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/assets/asset.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/zone.h"
#include "resources/object_cache.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"

namespace zev
{
namespace
{
constexpr const char* FirstParts = "name1";
constexpr const char* SecondParts = "name2";

// A missing parameter, or one that is not a string, reads as empty text.
Text Par(const UIManager::Pars& pars, std::size_t index)
{
    if (pars.IsNull() || index >= pars.Count())
        return Text("");
    const Variant& v = pars[index];
    return v.kind() == Variant::Kind::String ? Text(v.AsString()) : Text("");
}

std::string_view AssetText(ObjectCache& cache, const char* name)
{
    // An asset that is not cached gives an empty view, which SplitNameLines turns into an empty
    // list.
    if (!cache.IsCached(name))
        return {};
    const std::shared_ptr<const TextAsset> asset = cache.SharedTextAsset(name);
    return asset ? asset->text() : std::string_view();
}
} // namespace

void nicknameZevUIManager::ZevInitOther()
{
    // Without a label the handle stays unset, so each later use tests it first.
    if (const auto* labels = gameObject().GetComponent<UILabelContainer>(); labels && !labels->labels.empty())
        label = labels->labels.front();
}

void nicknameZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    zone = Par(pars, 0);
    channel = Par(pars, 1);
    ZevHttpWrapper* facade = kit::Facade();
    if (!facade)
    {
        // onFinished is not called on this path, so the opening stays unfinished.
        LogError("nicknameZevUIManager: no facade for EnterCreateRole; the window does not open");
        return;
    }
    auto request = MakeRef<ZevEnterCreateRoleReq>();
    request->zone = zone;
    request->channel = channel;
    // The content of the reply is not used; its arrival alone moves the opening on.
    std::function<void(const Ref<ServerAccept>&)> onReply =
        WhileAlive(*this, [this, onFinished](const Ref<ServerAccept>&) { ZevAfterEnterCreateRole(onFinished); });
    ZevEnterCreateRole(*facade, request, std::move(onReply));
}

void nicknameZevUIManager::ZevAfterEnterCreateRole(Action onFinished)
{
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
    {
        LogError("nicknameZevUIManager: no object cache; no names are proposed");
        // The opening still finishes without a cache; the lists stay empty and the label starts
        // with an empty name.
        ZevAfterNamesCached(onFinished);
        return;
    }
    cache->CacheAssets(false, "ui_win_nickname", nullptr,
                       WhileAlive(*this, [this, onFinished]() { ZevAfterNamesCached(onFinished); }),
                       {FirstParts, SecondParts});
}

void nicknameZevUIManager::ZevAfterNamesCached(const Action& onFinished)
{
    if (ObjectCache* cache = ObjectCache::instance())
    {
        lineArray1 = SplitNameLines(AssetText(*cache, FirstParts));
        lineArray2 = SplitNameLines(AssetText(*cache, SecondParts));
    }
    // Only the first list is reported, since a name can do without a second part but not without a
    // first.
    if (lineArray1.empty())
        LogError("nicknameZevUIManager: the text asset name1 holds no name parts");
    if (ui::Label* l = label.Get())
        l->SetText(ZevGetNickName().str());
    if (onFinished)
        onFinished();
}

Text nicknameZevUIManager::ZevGetNickName() const
{
    return RandomNickName(lineArray1, lineArray2, CurrentGeneralRandom());
}

void nicknameZevUIManager::OnRandomNickNameZevClick(const Variant&)
{
    if (ui::Label* l = label.Get())
        l->SetText(ZevGetNickName().str());
}

void nicknameZevUIManager::OnConfirmNickNameZevClick(const Variant&)
{
    const ui::Label* l = label.Get();
    const Text name(l ? l->text() : std::string());
    // A null failure means the name passed. "Cao Cao" is only 7 wide but holds a blank, so it is
    // warned about and no request is sent.
    if (const Text failure = NickNameFailure(name); !failure.IsNull())
    {
        Warn(Localization::Localize(failure));
        return;
    }
    // The name is captured by value, so the role is later reported under the name that was sent,
    // even if the label has changed meanwhile.
    ZevLoginWrapper::ZevSetNickName(
        name, WhileAlive(*this, [this, name](const Text& error, const Ref<ZevSetNicknameResponse>& reply)
                         { ZevAfterSetNickName(name, error, reply); }));
}

void nicknameZevUIManager::ZevAfterSetNickName(const Text& name, const Text& error,
                                               const Ref<ZevSetNicknameResponse>& reply)
{
    // A missing reply without an error text gets the general connection warning.
    if (!error.IsNullOrEmpty() || !reply)
    {
        Warn(Localization::Localize(error.IsNullOrEmpty() ? Text("networking_cannotConnect") : error));
        return;
    }
    if (reply->nicknameUsed)
    {
        // The window stays open after this warning, so another name can be tried.
        Warn(Localization::Localize(Text("warning_nick_name_is_used")));
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    if (facade)
        facade->SetRegTime(reply->regTime);
    if (GenSDKHelper* bridge = GenSDKHelper::instance())
    {
        SdkRole role;
        // Without a facade, the zone the window was opened with stands in for the server's
        // database name.
        role.serverId = facade ? facade->ZevServerDbName() : zone;
        role.serverName = facade ? facade->ZevServerName() : Text("");
        role.userId = bridge->userId;
        role.playerId = bridge->playerId;
        role.playerName = name;
        bridge->createRole(role, reply->regTime);
    }
    // Both outcomes leave this window: a passed check goes home, a failed one to the zone choice.
    auto checked = WhileAlive(*this, [this]() { Leave(false); });
    auto failed = WhileAlive(*this, [this]() { Leave(true); });
    ZoneHooks::checkGuide(checked, failed);
}

void nicknameZevUIManager::Leave(bool toZoneChoice)
{
    // The home is worked out now and captured by value, because the continuation is handed to
    // ZevReturnBack along with this window's object and must not depend on the window itself.
    const HomeWindow home = HomeWindowFor(zone);
    auto then = [toZoneChoice, home]
    {
        if (!toZoneChoice)
            GoHome(home);
        else if (auto* bus = MsgCenter::instance())
            bus->Broadcast(ZevWorkMsg::Notify_ResetZone);
    };
    // With no window controller there is nothing to return through, so the next step runs at once.
    if (!UIController::instance())
    {
        then();
        return;
    }
    ZevReturnBack(Handle<GameObject>(gameObject()), then);
}

void nicknameZevUIManager::Warn(const Text& localizedText)
{
    ZevShowWarning(Localization::Localize(Text("tip")), localizedText, Localization::Localize(Text("sure")), nullptr,
                   false);
}

// Handlers are registered under these strings, so renaming a method must leave the string as its
// callers use it.
ZEV_REGISTER_TYPE(nicknameZevUIManager)
    .Base<UIManager>()
    .Handler("OnRandomNickNameZevClick", &nicknameZevUIManager::OnRandomNickNameZevClick)
    .Handler("OnConfirmNickNameZevClick", &nicknameZevUIManager::OnConfirmNickNameZevClick);
} // namespace zev
