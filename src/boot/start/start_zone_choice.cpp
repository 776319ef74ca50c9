// The start window's zone area: the current zone, the agreement tick and the zone login.
#include "api/facade.h"
#include "api/session_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "boot/start/home_window.h"
#include "boot/start/start_zev_ui_manager.h"
#include "boot/start/zev_login_wrapper.h"
#include "boot/start/zone_groups.h"
#include "boot/start/zone_hooks.h"
#include "core/global_delegate.h"
#include "core/settings.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/prefs/local_prefs.h"
#include "protocol/messages/login.h"
#include "protocol/messages/zone.h"
#include "protocol/transport/http_behaviour.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"

namespace zev
{
namespace
{
// Passes the code on to the facade; with no facade nothing is shown and the caller simply carries
// on.
void ShowError(const Text& code)
{
    if (ZevHttpWrapper* facade = kit::Facade())
        facade->ZevShowError(code, nullptr, true);
}
} // namespace

// Rebuilds the zone state from a fresh list. curZoneIndex is a position in the sorted zoneInfo,
// not in zones, so the sort has to run before the pick.
void startZevUIManager::ZevCheckZoneInfo(const List<Ref<ZoneStatus>>& list)
{
    zones = list;
    zoneInfo = SortZonesNewestFirst(list);
    curZoneIndex = PickCurrentZone(zoneInfo, lastZone);
    // Cleared before the index check, so that a list without a pick leaves no name from an earlier
    // list behind.
    currentZone = Text("");
    curZoneName = Text("");
    if (curZoneIndex < 0)
        return;
    const ZoneStatus& zone = *zoneInfo[static_cast<std::size_t>(curZoneIndex)];
    currentZone = zone.name;
    curZoneName = zone.chName;
    ZevShowCurrentZone();
}

void startZevUIManager::ZevShowCurrentZone()
{
    // The index can be -1, for example after ZevclickRight finds no zone of the clicked name.
    if (curZoneIndex < 0 || static_cast<std::size_t>(curZoneIndex) >= zoneInfo.size())
        return;
    const ZoneStatus& zone = *zoneInfo[static_cast<std::size_t>(curZoneIndex)];
    if (ui::Label* label = zoneName.Get())
        label->SetText(ZoneText(zone).str());
    // A status without a sprite of its own leaves the mark on its previous sprite.
    if (ui::Sprite* mark = zoneStatus.Get())
        if (const auto sprite = ZoneStatusSprite(zone.status))
            mark->spriteName = std::string(*sprite);
}

// Makes the clicked zone current and closes the popup. Null and entries with a negative zoneId,
// which are fillers, change nothing and leave the popup open.
void startZevUIManager::ZevclickRight(const Ref<ZoneStatus>& val)
{
    if (!val || val->zoneId < 0)
        return;
    currentZone = val->name;
    curZoneName = val->chName;
    curZoneIndex = -1;
    // Matches by name, not by reference; the first match wins. Without a match the index stays -1
    // and OngotoGameZevClick then sends no request.
    for (std::size_t i = 0; i < zoneInfo.size(); ++i)
        if (zoneInfo[i]->name.view() == val->name.view())
        {
            curZoneIndex = static_cast<int32_t>(i);
            break;
        }
    if (ui::Panel* popup = zoneListPanel.Get())
        popup->gameObject().SetActive(false);
    ZevShowCurrentZone();
}

void startZevUIManager::ZevCheckPrivacy()
{
    SetActive(agreeArrow, Prefs::GetInt(privacyKey.view(), 0) != 0);
}

void startZevUIManager::OnselectBtnZevClick(const Variant&)
{
    // Flips the stored value first and redraws from it, so the arrow shows the same value that
    // OngotoGameZevClick tests.
    Prefs::SetInt(privacyKey.view(), Prefs::GetInt(privacyKey.view(), 0) == 0 ? 1 : 0);
    ZevCheckPrivacy();
}

void startZevUIManager::OntipsSureZevClick(const Variant&)
{
    SetActive(privacyTips, false);
}

void startZevUIManager::OngotoGameZevClick(const Variant&)
{
    if (Prefs::GetInt(privacyKey.view(), 0) == 0)
    {
        SetActive(privacyTips, true);
        return;
    }
    if (curZoneIndex < 0)
        return; // a login without zones leaves nothing to enter
    // The copy keeps the zone that was asked for, even if another click changes currentZone before
    // the reply comes.
    const Text zone = currentZone;
    ZevLoginWrapper::ZevChooseGenZone(
        zone, WhileAlive(*this, [this, zone](const Text& error, const Ref<ZevLoginZoneResponse>& reply)
                         { ZevAfterChooseZone(zone, error, reply); }));
}

// Both refusals come before any change: after an error, a null reply or an unusable address, the
// server address, LASTZONE and the stored zone name stay as they were.
void startZevUIManager::ZevAfterChooseZone(const Text& zone, const Text& error, const Ref<ZevLoginZoneResponse>& reply)
{
    if (!error.IsNullOrEmpty() || !reply)
    {
        ShowError(error.IsNullOrEmpty() ? Text(std::to_string(HttpBehaviour::EmptyReplyCode)) : error);
        return;
    }
    // The reply moves every later request to another server: only a plain web address is followed.
    if (!IsZoneServerAddress(reply->url.view()))
    {
        LogError("startZevUIManager: the zone login gave an unusable server address; the zone is not entered");
        ShowError(Text(std::to_string(HttpBehaviour::ExceptionConst::InvalidURL)));
        return;
    }
    GenSDKHelper* bridge = GenSDKHelper::instance();
    if (bridge)
        bridge->selectServer(zone);
    LogInfo("startZevUIManager: zone server " + reply->url.str());
    ZevEnterZone(reply->url, zone, curZoneName);
    // Zone "9" stores 9. Zone "8-test" yields no number, so a stored 3 stays 3, while the zone
    // name is stored in both cases.
    if (const auto number = ZoneNumber(zone.view()))
        LocalPrefs::SetInt("LASTZONE", *number);
    else
        LogInfo("startZevUIManager: zone " + zone.str() + " is not a number; LASTZONE keeps its value");
    LocalPlayerData::SetCurrentZoneName(zone);

    // A new role goes to the prologue or naming window and returns here, without the guide check
    // or the main city. Without the SDK helper the channel is "os" and there is no prologue.
    if (reply->needNickName)
    {
        const Text channel = bridge ? bridge->Channel() : Text("os");
        GlobalDelegate::clearDebateStatus();
        // The parameter hides the member of the same name; this-> picks the widget.
        SetActive(this->zone, false);
        SetActive(register_, false);
        const bool prologue = bridge && bridge->HasPrologue();
        ZevOpenRoleWindow(Text(prologue ? "ui_win_prologue" : "ui_win_nickname"), {zone, channel});
        return;
    }
    // The guide check may call back at once or much later, so it gets a weak callback instead of a
    // plain this.
    auto enter = Weak(*this, &startZevUIManager::ZevEnterMain);
    ZoneHooks::checkGuide(enter, nullptr);
}

void startZevUIManager::ZevEnterMain()
{
    const HomeWindow home = HomeWindowFor(currentZone);
    // The system notice is requested only for the ordinary home window, and before GoHome switches
    // to it.
    if (!IsConfiguredHome(currentZone))
        ZoneHooks::setShowSysNotice();
    GoHome(home);
}

void startZevUIManager::ZevOpenRoleWindow(const Text& window, const std::vector<Text>& pars)
{
    ZoneHooks::openWindow(window, pars);
}

// Brings back the zone area that ZevAfterChooseZone hid before it opened the role window.
void startZevUIManager::ZevOnNickBack(const Variant&)
{
    SetActive(zone, true);
    SetActive(register_, false);
}
} // namespace zev
