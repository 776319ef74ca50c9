/*
 * Starts a battle from whatever parameters the window is opened with, then hands over to the
 * screen that fits the mode. ZevDoInitShow frees cached objects and sorts the parameters: bytes go
 * to the facade as a script battle, anything else goes through StartLevel. When the level reports
 * itself loaded, ZevLevelLoaded picks the window from the same stored values (objs, req, ext1 to
 * ext6, count), so these must stay unchanged between the two steps. Whatever fits no start or no
 * window ends in StepBack.
 */
#include "battle/view/screens/battle_temp_zev_ui_manager.h"

#include "api/facade.h"
#include "api/zev_http_wrapper.h"
#include "battle/level/level_behaviour.h"
#include "battle/level/level_behaviour_requests.h"
#include "battle/stage/battle_camera.h"
#include "battle/view/screens/battle_base_zev_ui_manager.h"
#include "battle/view/screens/battle_recycle.h"
#include "battle/view/screens/battle_screen_hooks.h"
#include "battle/view/screens/battle_start_requests.h"
#include "core/debuger.h"
#include "core/main_city_hooks.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/social.h"
#include "resources/object_cache.h"
#include "ui/ui3d/zev_ui3d_helper.h"

#include <functional>
#include <memory>
#include <span>
#include <utility>

namespace zev
{
namespace
{
template <class T> bool IsATempArg(const Variant& value)
{
    return value.AsShared<T>() != nullptr;
}

bool IsInt(const Variant& value)
{
    return value.kind() == Variant::Kind::Int;
}

// An empty list passes, because no entry fails the test; one entry that is not a LevelInfo rejects
// the whole list.
bool IsLevelList(const Variant& value)
{
    if (value.kind() != Variant::Kind::List)
        return false;
    for (const Variant& entry : value.AsList())
        if (!IsATempArg<LevelInfo>(entry))
            return false;
    return true;
}

void SetSkipText(const char* key)
{
    BattleBaseZevUIManager::SetSkipTips(Localization::Localize(Text(key)));
}
} // namespace

void BattleTempZevUIManager::ZevDoEnable()
{
    // The flag pairs one subscription with one unsubscription, so a repeated enable cannot make a
    // loaded level open its window twice.
    if (auto* bus = MsgCenter::instance(); bus && !subscribed)
    {
        subscribed = true;
        bus->Subscribe(MsgDef::Notify_LevelLoaded, MsgAction(*this, &BattleTempZevUIManager::ZevLevelLoaded));
    }
}

void BattleTempZevUIManager::ZevDoDisable()
{
    if (auto* bus = MsgCenter::instance(); bus && subscribed)
    {
        subscribed = false;
        bus->Unsubscribe(MsgDef::Notify_LevelLoaded, MsgAction(*this, &BattleTempZevUIManager::ZevLevelLoaded));
    }
}

void BattleTempZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    MainCityHooks::clear(false);
    if (ObjectCache* cache = ObjectCache::instance())
    {
        const ZevUI3DHelper* ui3d = ZevUI3DHelper::instance();
        cache->ClearGroup(ui3d ? ui3d->UI3DGroup() : std::string_view("UI3DGroup"), true);
        cache->ClearGroup("UIWindow", true);
        cache->ClearWaitGroup();
        cache->ForceClearUseless();
        cache->SetEnableGC(false); // until the battle is recycled
    }
    // The default text; StartLevel replaces it with the row's own key, while script battles,
    // special levels, friend battles and local levels keep this one.
    SetSkipText("skipTips");
    const bool script = pars.Count() > 0 && pars[0].kind() == Variant::Kind::Bytes;
    BattleBaseZevUIManager::SetIsLuaBattle(script);
    UIManager::ZevDoInitShow(pars, std::move(onFinished));

    if (script)
    {
        // A filled objs is what later tells ZevLevelLoaded that this is a script battle, so it is
        // rebuilt from the second parameter here and emptied again if the request name is
        // unusable.
        objs.clear();
        if (pars.Count() > 1)
            for (const Variant& value : pars[1].AsList())
                objs.push_back(value);
        ZevHttpWrapper* facade = kit::Facade();
        if (objs.empty() || objs[0].kind() != Variant::Kind::String || !facade)
        {
            objs.clear();
            StepBack("a script battle without its request name");
            return;
        }
        facade->ZevSatrtLevelForLua(Text(objs[0].AsString()), pars[0].AsBytes());
        return;
    }
    count = static_cast<int32_t>(pars.Count());
    Variant* fields[] = {&req, &ext1, &ext2, &ext3, &ext4, &ext5, &ext6};
    // Fields past the given parameters are emptied, so no value from an earlier show can influence
    // the choice of window.
    for (size_t i = 0; i < std::size(fields); ++i)
        *fields[i] = i < pars.Count() ? pars[i] : Variant();
    if (!StartLevel())
        StepBack("no battle starts from these parameters (" + std::to_string(count) + " of them)");
}

// The friend row is not searched, so "FriendBattle" ends in the error log and false even with its
// own record.
bool BattleTempZevUIManager::StartServerLevel(const Text& url, const Variant& request)
{
    if (!LevelBehaviour::instance())
    {
        Debuger::Log("BattleTempZevUIManager: no battle level to start \"" + url.str() + "\"", LogLevel::Error);
        return false;
    }
    // The name picks the row, and so the descriptor that sends; the record must be that row's.
    for (const auto& rows : {EarlyStartRequests(), LateStartRequests()})
        for (const BattleStartRequest& row : rows)
            if (url.str() == row.url && row.matches(request))
            {
                row.start(request);
                return true;
            }
    Debuger::Log("BattleTempZevUIManager: \"" + url.str() + "\" carries no battle start request", LogLevel::Error);
    return false;
}

// Tries a special level's id first, then the early rows, the friend battle, the late rows and last
// a plain LevelInfo; the first match decides. A friend request with five values fails the count
// test, matches no later case and returns false, which makes the caller step back.
bool BattleTempZevUIManager::StartLevel()
{
    LevelBehaviour* level = LevelBehaviour::instance();
    if (IsInt(req))
    {
        if (level)
            level->StartSpecLevel(req.AsInt());
        return level != nullptr;
    }
    for (const BattleStartRequest& row : EarlyStartRequests())
        if (row.matches(req))
        {
            SetSkipText(row.skipKey);
            row.start(req);
            return true;
        }
    if (const BattleStartRequest& friendRow = FriendStartRequest(); count == 4 && friendRow.matches(req))
    {
        // Straight to the level: a friend battle does not reload the main data.
        friendRow.start(req);
        return level != nullptr;
    }
    for (const BattleStartRequest& row : LateStartRequests())
        if (row.matches(req))
        {
            SetSkipText(row.skipKey);
            row.start(req);
            return true;
        }
    const auto levelInfo = req.AsShared<LevelInfo>();
    if (!levelInfo || !level)
        return false;
    // Six values are a series when the last two are a bool and a list of LevelInfo, or two ints;
    // six values of another shape start nothing.
    const bool series = (ext4.kind() == Variant::Kind::Bool && IsLevelList(ext5)) || (IsInt(ext4) && IsInt(ext5));
    if (count == 6 && series)
    {
        level->StartSeqLevel(levelInfo, true);
        return true;
    }
    if (count == 4 || count == 5)
    {
        level->StartLocalLevel(levelInfo);
        return true;
    }
    return false;
}

void BattleTempZevUIManager::StepBack(const std::string& why)
{
    Debuger::Log("BattleTempZevUIManager: " + why + "; back one window", LogLevel::Warning);
    ZevReturnBack(Handle<GameObject>(gameObject()), {});
}

void BattleTempZevUIManager::ZevLevelLoaded(const Variant& msg)
{
    const VariantList& payload = msg.AsList();
    if (payload.size() < 3)
        return;
    const Variant& units = payload[0];
    // The shared pointer is copied into the callbacks below, which keeps the start function alive
    // after the message itself is gone.
    const auto start = payload[1].AsShared<std::function<void()>>();
    const Variant& level = payload[2];
    auto open = [this, start](const std::string& window, Pars pars)
    {
        // Runs as the new screen's completion: the battle starts first, then the loading screen is
        // hidden, even if there is no start function.
        auto started = [start]
        {
            if (start && *start)
                (*start)();
            BattleBaseZevUIManager::HideBattleLoading();
        };
        ZevTransTo(Handle<GameObject>(gameObject()), Text(window), pars, true, started);
    };
    // Units and level come first in the new window's parameters and the opener's extras follow, so
    // an arena battle opened with four values passes on five: units, level, ext1, ext2, ext3.
    auto list = [&units, &level](std::initializer_list<const Variant*> extras)
    {
        Pars pars = Pars::New();
        pars.Add(units);
        pars.Add(level);
        for (const Variant* extra : extras)
            pars.Add(*extra);
        return pars;
    };
    // A script's first two values, request name and window name, give their places to units and
    // level, and the rest keep their positions: ["luaReq", "ui_win_script", 7] becomes [units,
    // level, 7]. Without a window name control drops to the release at the end. For other battles
    // the request's type is tested before the count, so a special level with five values still
    // opens "ui_win_battle".
    if (!objs.empty())
    {
        windowName = objs.size() > 1 && objs[1].kind() == Variant::Kind::String ? objs[1].AsString() : std::string();
        VariantList values = objs;
        values[0] = units;
        if (values.size() > 1)
            values[1] = level;
        else
            values.push_back(level);
        if (!windowName.empty())
        {
            open(windowName, Pars(std::move(values)));
            return;
        }
    }
    else if (IsInt(req))
        return open("ui_win_battle", list({&ext1}));
    else if (IsATempArg<TiaozhanShouchengData>(req))
        return open("ui_win_shouchengbattle", list({&ext1, &ext2}));
    else if (IsATempArg<TiaozhanGuajiData>(req))
        return open("ui_win_guajibossbattle", list({&ext1, &ext2}));
    else if (IsATempArg<ZevStartLegionBossReq>(req) || IsATempArg<ZevStartLimitBossReq>(req))
        return open("ui_win_limitbossbattle", list({&ext1}));
    else if (count == 2)
        return open("ui_win_battle", list({&ext1}));
    else if (count == 4)
        return open("ui_win_pvpbattle", list({&ext1, &ext2, &ext3}));
    else if (count == 5)
        return open("ui_win_pvpbattle", list({&ext1, &ext2, &ext3, &ext4}));
    else if (count == 6)
        return open("ui_win_pvpbattle", list({&ext1, &ext2, &ext3, &ext4, &ext5}));
    else if (count == 7)
    {
        // The tower request switches the stored auto-release choice off before its screen opens.
        if (IsATempArg<ZevTongTianBattleReq>(req))
            LocalPlayerData::SetBool(PVPAutoReleaseKey, false);
        return open("ui_win_pvpbattle", list({&ext1, &ext2, &ext3, &ext4, &ext5, &ext6}));
    }
    // A loaded battle nobody shows would leave the player stuck: release it and step back.
    CloseCameraAndRecycleBattle();
    StepBack("a loaded level that fits no battle window");
}

ZEV_REGISTER_TYPE(BattleTempZevUIManager).Base<UIManager>();
} // namespace zev
