/*
 * Registers on the adapter class what scripts can read and call: fixed flags, payload decoders,
 * resource checks, texts, window openers and hooks. Flag, Decoder and Member wrap plain C++ into
 * the adapter's function types, and Member adds the facade as first argument, so a script passes
 * only the rest. The resource checks answer at once from cached state or through the top bar.
 * ChangeToJiaNianHua and ReqGlobalPveInfo send a request first and open their window from the
 * reply callback, after the script's call has returned. Windows opened here go through
 * OpenFromCurrent.
 */
#include "scripting/script_checks.h"

#include "api/generals/formation_api.h"
#include "api/script_fields_api.h"
#include "api/shop/gift_hints_api.h"
#include "api/shop/store_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "city/main/main_zev_ui_manager.h"
#include "core/crypto/base64.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "generals/cards/skill_desc_values.h"
#include "protocol/codec.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/envelope.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/tower.h"
#include "protocol/requests/campaign.h"
#include "scripting/http_adapter.h"
#include "scripting/lua_binding.h"
#include "scripting/script_cache_accessor_adapter.h"
#include "ui/popups/zev_float_view.h"
#include "ui/ui_controller.h"
#include "ui/ui_manager.h"
#include "ui/zev_loading.h"

#include <functional>
#include <string>
#include <vector>

namespace zev::Client::Library
{
namespace
{
using W = ZevHttpWrapper;
using Bytes = std::vector<uint8_t>;
using Action = std::function<void()>;
using Pars = UIController::Pars;

// Lends a raw pointer that is null while no player is loaded. The checks below use it within one
// expression; don't keep it, since it holds no share in the record.
const ZevPlayerInfo* Player(const W& facade)
{
    return facade.ZevPlayerInfo().get();
}

// Having exactly the needed amount is enough. Without a player the answer is false, even for a
// need of 0.
bool GoldEnough(const W& facade, int32_t needGold)
{
    const ZevPlayerInfo* player = Player(facade);
    return player && player->gold >= needGold;
}

// Silver is compared in 64 bits because a player can hold more than an int32_t can express;
// narrowing the player's side instead would give wrong answers for large sums.
bool SilverEnough(const W& facade, int32_t needSilver)
{
    const ZevPlayerInfo* player = Player(facade);
    return player && player->silver >= static_cast<int64_t>(needSilver);
}

bool PowerEnough(const W& facade, int32_t needPower)
{
    const ZevPlayerInfo* player = Player(facade);
    return player && player->power >= needPower;
}

/// Opens from the window manager's active window.
void OpenFromCurrent(const Text& windowName, const Pars& pars, bool before3D, bool transfer)
{
    // Without a controller the call ends with a warning that names the window, and the script sees
    // no error.
    UIController* controller = UIController::instance();
    if (!controller)
    {
        LogWarning("HttpAdapter: no window manager to open " + windowName.str());
        return;
    }
    UIManager* current = controller->uiManager.Get();
    // With no active window the sender is an empty handle, and the window is still requested.
    const Handle<GameObject> sender(current ? &current->gameObject() : nullptr);
    if (transfer)
        controller->TransTo(sender, windowName, pars, before3D, nullptr);
    else
        controller->ShowWindow(sender, windowName, pars, before3D, nullptr);
}

// The window receives the values by position, so their order at each call is part of the agreement
// with that window.
Pars ParsOf(std::initializer_list<Variant> values)
{
    auto pars = Pars::New();
    for (const Variant& v : values)
        pars->push_back(v);
    return pars;
}

// Asks for the activity list first and opens the window only if the list has an entry of this
// type. With a list holding only type 3, asking for 3 opens the window with the reply and 3 as its
// parameters, while asking for 4 shows the "not open" toast.
void ChangeToJiaNianHua(int32_t activityType)
{
    mainZevUIManager::SendActivityListRequest(
        [activityType](const Ref<TotalDataResp>& reply)
        {
            // Stays false for a missing reply, a missing leftdata or null entries, so those cases
            // end in the toast as well.
            bool listed = false;
            if (reply && reply->leftdata)
                for (const Ref<LeftSingledata>& entry : *reply->leftdata->leftsingledata)
                    listed = listed || (entry && entry->activityType == activityType);
            if (!listed)
            {
                if (ZevFloatView* toast = ZevFloatView::instance())
                    toast->ZevShow(kit::Loc("huodongNotOpen"), 2.0f, 0.5f);
                return;
            }
            OpenFromCurrent(Text("ui_win_jianianhua"), ParsOf({Variant::Shared(reply), Variant(activityType)}), false,
                            true);
        });
}

// The hint decides whether there is a gift to show; without it the call does nothing and the
// script gets no sign of that.
void ShowTomorrowGift(const W& facade)
{
    if (!ZevTomarrowGiftHint(facade))
        return;
    OpenFromCurrent(Text("ui_win_TomorrowGift"), ParsOf({Variant::Shared(ZevGetTomarrowGift(facade))}), true, false);
}

void ReqGlobalPveInfo(W& facade, int32_t activityID)
{
    auto req = MakeRef<ZevGlobalPVEInfoReq>();
    req->activityID = activityID;
    // The callback holds a handle and no reference, as the facade may be gone by the time the
    // reply arrives; Get then gives null and no window opens.
    Handle<W> self(facade);
    // A read, yet not replayed: kept as the server expects.
    facade.ZevHttpRequest<ZevGlobalPVEInfoReq, ZevGlobalPVEInfoResp>(
        Requests::InitGeneralBattle, std::move(req),
        [self](const Ref<ZevGlobalPVEInfoResp>& reply)
        {
            const W* w = self.Get();
            if (!reply || !w)
                return;
            // The formation is read now, when the reply is in, and not when the request was sent,
            // so the window gets the current one.
            OpenFromCurrent(Text("ui_win_globalpvedetail"),
                            ParsOf({Variant::Shared(reply), Variant::Shared(BattleFormation(*w))}), true, false);
        },
        nullptr);
}

// Binds a function that turns a script's bytes into a T record. It only decodes and stores
// nothing; bytes that can't be read raise an error in the script.
template <class T> void Decoder(AdapterClass& cls, const char* name)
{
    cls.Function(name, std::function<Ref<T>(HttpAdapter&, Bytes)>([](HttpAdapter&, Bytes datas)
                                                                  { return accessors::Decode<T>(datas); }));
}

// Registers a getter without a setter, so a script that assigns to the flag gets an error. The
// value is captured by copy and stays fixed for the life of the binding.
void Flag(AdapterClass& cls, const char* name, bool value)
{
    cls.Getter(name, std::function<bool(HttpAdapter&)>([value](HttpAdapter&) { return value; }));
}

// Adapts a function that takes the facade first. The parameter types are decayed, so a function
// declared with const references still receives arguments that the wrapper owns for the length of
// the call.
template <class R, class... A> void Member(AdapterClass& cls, const char* name, R (*f)(W&, A...))
{
    cls.Function(name, std::function<R(HttpAdapter&, std::decay_t<A>...)>(
                           [f](HttpAdapter& a, std::decay_t<A>... args) -> R { return f(a.Facade(), args...); }));
}

// A reply of our own, "Liu Bei" at level 30: the scripts' check that a packaged reply decodes.
constexpr std::string_view SamplePlayerReply = "CgsSB0xpdSBCZWlAHhgALQAAAAA=";

void APITest()
{
    const auto bytes = Base64Decode(SamplePlayerReply);
    ZevObjPackage<ZevPlayerInfo> package;
    // The order of the tests matters: bytes may be dereferenced only once it is known to hold a
    // value, and obj is looked at only after a successful parse.
    if (!bytes || !ParseInto(package, *bytes) || !package.obj)
    {
        LogError("APITest: the built-in reply does not read");
        return;
    }
    LogError("APITest: the sample player's level is " + std::to_string(package.obj->Level));
}
} // namespace

void BindScriptChecks(AdapterClass& cls)
{
    Flag(cls, "IsGeneralSDK", true);
    Flag(cls, "EnableEnginePay", false);
    Flag(cls, "EnableLifeCard", true);
    Flag(cls, "Tolvey_Wennick", false);
    Flag(cls, "NewGuide", true);
    Flag(cls, "ENGINE_EDITOR", false);
    Flag(cls, "EnableFacebook", false);
    Flag(cls, "ENGINE_ANDROID", true);
    Flag(cls, "ENGINE_IOS", false);

    Decoder<FirstActivity>(cls, "GetFirstSingleActivity");
    Decoder<SecondActivity>(cls, "GetSecondSingleActivity");
    Decoder<ThirdActivity>(cls, "GetThirdSingleActivity");
    Decoder<FourthActivity>(cls, "GetFourthSingleActivity");
    Decoder<FifthActivity>(cls, "GetFifthSingleActivity");
    Decoder<SixthActivity>(cls, "GetSixthActivity");
    Decoder<DuiHuanHorse>(cls, "GetDuiHuanHorse");

    // Resource checks: the top bar makes the purchase offer; without one the figures alone answer.
    Member(
        cls, "GetGoldEnough", +[](W& w, int32_t need) { return GoldEnough(w, need); });
    Member(
        cls, "GetSilverEnough", +[](W& w, int32_t need) { return SilverEnough(w, need); });
    // Takes only the verdict from the check's result. CheckSaodangling below also accepts a
    // callback and passes the result through Passes.
    Member(
        cls, "CheckSaodanglingEnough",
        +[](W& w, int32_t need) { return ZevCheckStatusHelper::ZevCheckSaodanglingEnough(w.State(), need).ok; });
    Member(
        cls, "CheckPower",
        +[](W& w, int32_t need)
        {
            if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
                return top->CheckPower(need);
            return PowerEnough(w, need);
        });
    Member(
        cls, "CheckGold",
        +[](W& w, int32_t need)
        {
            if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
                return top->CheckGold(need);
            return GoldEnough(w, need);
        });
    Member(
        cls, "CheckSilver",
        +[](W& w, int32_t need)
        {
            if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
                return top->CheckSilver(need);
            return SilverEnough(w, need);
        });
    Member(
        cls, "CheckSaodangling",
        +[](W& w, Action onUpdate, int32_t count)
        {
            return ZevCheckStatusHelper::Passes(
                ZevCheckStatusHelper::ZevCheckSaodangling(w.State(), std::move(onUpdate), count));
        });

    // Texts.
    Member(
        cls, "LevelIdTitle", +[](W&, int32_t levelId) { return ZevCheckStatusHelper::ZevLevelTitle(levelId); });
    Member(
        cls, "CheckSkillDesp",
        +[](W&, std::string skill, int32_t level) { return ZevSkillUpgradeDesp::checkSkillDesp(skill, level); });

    // Window openers.
    Member(
        cls, "ChangeToJiaNianHua", +[](W&, int32_t activityType) { ChangeToJiaNianHua(activityType); });
    Member(
        cls, "ShowTomorrowGift", +[](W& w) { ShowTomorrowGift(w); });
    Member(
        cls, "ReqGlobalPveInfo", +[](W& w, int32_t activityID) { ReqGlobalPveInfo(w, activityID); });
    // No reply carries the reward general's offer: the event's script names it; the claimed status stays the server's.
    Member(
        cls, "SetRewardWuJiangOffer",
        +[](W& w, std::string soulName, int32_t totalDay, int32_t dailyCount, int32_t validity)
        {
            // The reference is const but the record behind it isn't: the four fields are written
            // into the record the facade already holds, and its other fields keep their values.
            const Ref<ZevRewardWuJiangInitResp>& offer = w.ZevGetRewardWuJiangInit();
            offer->soulName = Text(std::move(soulName));
            offer->totalDay = totalDay;
            offer->dailyCount = dailyCount;
            offer->validity = validity;
        });
    Member(
        cls, "DropSingleGuide",
        +[](W&, Text name, int32_t num, Action onUpdate, bool before3D)
        {
            // The guide window gets name, number and callback in this order; the name goes as a
            // plain string, not as a Text.
            OpenFromCurrent(Text("ui_win_dropguide"),
                            ParsOf({Variant(name.str()), Variant(num), ActionPar(std::move(onUpdate))}), before3D,
                            false);
        });

    // Hooks.
    Member(
        cls, "BindBackgroundClickAction",
        +[](W&, std::function<void(GameObject*)> onClick)
        {
            // Without a shade nothing is bound, and the call isn't repeated once one appears.
            if (ZevShadow* shade = ZevShadow::instance())
                shade->BindBackgroundClickAction(
                    [onClick](Handle<GameObject> clicked)
                    {
                        // An empty callback is accepted when binding and skipped on each click.
                        // The script may receive null if the clicked object is already gone.
                        if (onClick)
                            onClick(clicked.Get());
                    });
        });
    // These three already take the facade first, so they are bound directly without a lambda.
    Member(cls, "ClearHostingFight", &ClearHosting);
    Member(cls, "UpdateTherionBossFeedNum", &SetTherionBossFeedNum);
    Member(cls, "UpdateTherionBossStatus", &SetTherionBossStatus);
    Member(
        cls, "ShowWeekActivity", +[](W& w, int32_t activityType) { return w.ZevShowWeekActivity(activityType); });
    Member(
        cls, "LuaTestInterFace", +[](W&) {});
    // The bytes are accepted and ignored; the test works on its built-in sample alone.
    Member(
        cls, "APITest", +[](W&, Bytes) { APITest(); });
}
} // namespace zev::Client::Library
