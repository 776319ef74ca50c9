/*
 * Gives scripts a FuncAdapter class whose functions forward to the client's UI, window, loading
 * and record helpers. The binding table at the end is where a script call enters: it calls either
 * a helper directly or one of the free functions above it. These functions keep no state of their
 * own; they reach the program through singletons that may be absent. Facade and Controller throw
 * in that case, while the other instance() lookups are tested and the call then does less or
 * nothing. Callbacks that run later hold scene objects by Handle or look them up again.
 */
#include "scripting/func_adapter.h"

#include "api/generals/generals_api.h"
#include "api/generals/wise_skill_api.h"
#include "api/session_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "boot/zev_battle_loading.h"
#include "city/frame/zev_top_window_content.h"
#include "city/main/main_zev_ui_manager.h"
#include "core/format.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/type_registry.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/wu_jiang_item.h"
#include "generals/skills/wise_skill_rules.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "modes/campaign/zev_drop_item_list.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/wise_skills.h"
#include "resources/object_cache.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "scripting/lua_binding.h"
#include "scripting/lua_state.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/name_map_helper.h"
#include "ui/picking/zev_spin_with_mouse.h"
#include "ui/popups/zev_float_view.h"
#include "ui/popups/zev_received_item_view.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/ui_controller.h"
#include "ui/ui_manager.h"
#include "ui/window_hooks.h"
#include "ui/zev_loading.h"

#include <algorithm>
#include <cctype>
#include <lua.hpp>
#include <string>
#include <vector>

namespace zev::lua
{
/// A point crosses as the table {x, y, z} that engine values use.
template <> struct Value<Vector3>
{
    // Any table passes, whatever its fields; Get then turns what it cannot read as a number into
    // 0.
    static bool Is(lua_State* L, int i) { return lua_istable(L, i); }
    static Vector3 Get(lua_State* L, int i)
    {
        // A relative index such as -1 counts from the top, so it would name another value once
        // something is pushed; the absolute one keeps meaning the table throughout the loop.
        const int table = lua_absindex(L, i);
        Vector3 v{};
        float* parts[] = {&v.x, &v.y, &v.z};
        const char* names[] = {"x", "y", "z"};
        LuaState* owner = LuaState::Of(L);
        for (int n = 0; n < 3; ++n)
        {
            // Both branches leave one value on the stack for the read and the pop below. Without
            // an owner that value is nil, which lua_tonumber reads as 0, so the point is (0, 0,
            // 0).
            if (owner)
                owner->GetField(table, names[n]);
            else
                lua_pushnil(L);
            *parts[n] = static_cast<float>(lua_tonumber(L, -1));
            lua_pop(L, 1);
        }
        return v;
    }
    static void Push(lua_State* L, Vector3 v) { PushPoint(L, v); }
};
} // namespace zev::lua

namespace zev::Client::Library
{
namespace
{
using Action = std::function<void()>;
using Pars = UIController::Pars;
using F = FuncAdapter;

// For the calls that need the facade; the others ask for instance() themselves and accept null. It
// throws rather than returning null, so callers use the result unchecked.
ZevHttpWrapper& Facade()
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        throw std::runtime_error("FuncAdapter: the API facade does not exist");
    return *facade;
}

// The throwing form, used by the calls that open or change windows. CurrentWindow below is the
// lenient one, for calls that merely do nothing when there is no window.
UIController& Controller()
{
    UIController* controller = UIController::instance();
    if (!controller)
        throw std::runtime_error("FuncAdapter: the window manager does not exist");
    return *controller;
}

// Null both when there is no controller and when it has no current window, so callers need one
// test for both.
UIManager* CurrentWindow()
{
    UIController* controller = UIController::instance();
    return controller ? controller->uiManager.Get() : nullptr;
}

Pars ParsOf(const std::vector<Variant>& args)
{
    auto pars = Pars::New();
    for (const Variant& v : args)
        pars->push_back(v);
    return pars;
}

Text GetGuanItemName(int32_t daguanID, int32_t xiaoguanID)
{
    return ResTableFullNameWrapper::GetItem(Text("pve_xiaoguan"), ZevPVEHelper::GetXiaoGuanKey(daguanID, xiaoguanID),
                                            Text("title"));
}

// Cells and formation are matched by position: with 5 cells and 3 names, cells 0 to 2 show
// generals 0 to 2, and cells 3 and 4 are bound blank. A null cell is skipped but still uses up its
// position. Names beyond the last cell are not looked at.
void SetHeroShow(const std::vector<GameObject*>& wuJiangs, const Ref<ZevFormation>& formation)
{
    const size_t team = formation && formation->wuJiangs ? formation->wuJiangs.Count() : 0;
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    for (size_t i = 0; i < wuJiangs.size(); ++i)
    {
        GameObject* cell = wuJiangs[i];
        if (!cell)
            continue;
        WuJiangItem& item = cell->AddComponent<WuJiangItem>();
        // Stays null past the end of the team, without a facade, or when the lookup finds no
        // general; each of these leads to the blank binding below.
        Ref<WuJiangBase> general;
        if (i < team && facade)
            general = ZevGetWuJiang(*facade, formation->wuJiangs[i]);
        if (general)
            item.BindValue(general->name, general->star, general->level, general->breakLevel, general->isAwake, true,
                           10, 15);
        else
            item.BindValue(Text(""), 0, 0, -1, false, true, 10, 15);
    }
}

// Binds skill icons to cells by position in two phases: surplus cells are hidden at once, and the
// others are switched on and filled when the skill record arrives, because their frames depend on
// the advance level in it.
void BindWiseSkillItemsSprite(const std::vector<GameObject*>& items, const List<Text>& ids, Vector3 tipsOffset)
{
    const size_t n = ids.IsNull() ? 0 : ids.Count();
    // Counts down from the end, so with 5 items and 2 ids it hides indexes 4, 3 and 2 and stops at
    // i = 2. As i stays above n inside the loop, i - 1 never wraps below zero.
    for (size_t i = items.size(); i > n; --i)
        if (GameObject* item = items[i - 1])
            item->SetActive(false);
    // A null list ends here as well, so the callback below can count ids without a null test, and
    // no record is asked for when there is nothing to show.
    if (n == 0)
        return;
    // The cells may be destroyed before the record arrives; a Handle then gives null, where a raw
    // pointer would dangle.
    std::vector<Handle<GameObject>> held;
    for (GameObject* item : items)
        held.emplace_back(item);
    ZevCheckWiseSkillResp(Facade(),
                          [held, ids, tipsOffset](const Ref<ZevInitWiseSkillResp>& record)
                          {
                              for (size_t i = 0; i < ids.Count() && i < held.size(); ++i)
                              {
                                  GameObject* item = held[i].Get();
                                  if (!item)
                                      continue;
                                  item->SetActive(true);
                                  Transform* iconAt = item->transform().Find("Sprite_icon");
                                  Transform* frameAt = item->transform().Find("Sprite_frame");
                                  ui::Sprite* icon = iconAt ? iconAt->gameObject().GetComponent<ui::Sprite>() : nullptr;
                                  ui::Sprite* frame =
                                      frameAt ? frameAt->gameObject().GetComponent<ui::Sprite>() : nullptr;
                                  // The offset doubles as a switch: a value that IsDontShow
                                  // accepts means no press tips, and the icon and frame are still
                                  // bound.
                                  if (!ZevWiseskillDesPanelOffset::IsDontShow(tipsOffset))
                                  {
                                      if (frameAt)
                                          WiseSkillRules::AddPressHelper(ids[i], &frameAt->gameObject(), tipsOffset);
                                  }
                                  else
                                      LogInfo("tipsOffset is zero,do not show tips!");
                                  ZevAtlasHelper::ZevBindWiseSkillIconSprite(ids[i], icon, false);
                                  // The record is optional here: without it, or without an entry
                                  // for this id, the icon is set but the frame is not bound. The
                                  // first matching entry decides.
                                  if (record && record->wiseSkillDatas)
                                      for (const Ref<ZevWiseSkillData>& data : *record->wiseSkillDatas)
                                          if (data && data->skillId == ids[i])
                                          {
                                              ZevStarHelper::ZevBindWiseSkillFrame(frame, data->advanceLevel, false);
                                              break;
                                          }
                              }
                          });
}

// Copies the texts into plain string variants, so the result no longer depends on the list. A null
// list gives an empty one.
VariantList TextsOf(const List<Text>& texts)
{
    VariantList out;
    if (texts)
        for (const Text& t : *texts)
            out.emplace_back(t.str());
    return out;
}

// The top bar decides when it exists. Otherwise the player record is compared directly: 6 power is
// enough for a need of 6, and a missing facade or record counts as not enough.
bool HasPower(int32_t needPower)
{
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        return top->CheckPower(needPower);
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    return facade && facade->ZevPlayerInfo() && facade->ZevPlayerInfo()->power >= needPower;
}

// Starts a campaign stage in steps that follow on each other: power check, loading screen, return
// from the window, and then the fight-click message. Too little power, or no loading screen, ends
// it early without a message.
void PveRequestBegin(UIManager* uiObj, const Ref<ZevXiaoGuan>& xiaoguanData, const Ref<ZevFormation>& formation)
{
    const int32_t power = xiaoguanData ? xiaoguanData->power : 0;
    if (!HasPower(power))
        return;
    GenSDKHelper::HoldBattleStartUse(Text("Power"), power);
    // The names are copied now, so a change to the formation while the loading screen comes up
    // does not reach the message. The payload has two lists, in this order: generals, then skill
    // ids.
    VariantList payload{Variant(TextsOf(formation ? formation->wuJiangs : List<Text>())),
                        Variant(TextsOf(formation ? formation->wiseSkillIds : List<Text>()))};
    ZevBattleLoading* loading = ZevBattleLoading::instance();
    if (!loading)
        return;
    const Handle<UIManager> window(uiObj);
    loading->ZevResetShow(
        [window, payload]
        {
            // The window may have been destroyed meanwhile. Its return, which leads to the
            // message, cannot be started then, so the loading screen is hidden instead.
            UIManager* w = window.Get();
            if (!w)
            {
                if (ZevBattleLoading* shown = ZevBattleLoading::instance())
                    shown->ZevHide();
                return;
            }
            w->ZevReturnBack(Handle<GameObject>(w->gameObject()),
                             [payload]
                             {
                                 // Sent from the callback of ZevReturnBack rather than beside it,
                                 // so the message waits for the window's return to report back.
                                 if (auto* bus = MsgCenter::instance())
                                     bus->Broadcast(MsgDef::Notify_StartFightClick, Variant(payload));
                             });
        });
}

/// The registered class that the name stands for after the name map; nil when none answers.
Variant GetClassType(const Text& className)
{
    Text mapped = className;
    if (NameMapHelper* names = NameMapHelper::instance())
        mapped = names->loadValue(className);
    // Covers both a null from the map and a null argument when there is no map, so the registry is
    // asked with a real name only.
    if (mapped.IsNull())
        return Variant();
    // The script gets the name as the registry spells it, as a string, not a handle to the type.
    const TypeInfo* type = TypeRegistry::FindType(mapped.str());
    return type ? Variant(std::string(type->name)) : Variant();
}

Ref<ZevRewardItem> CreateRewardItem(const Text& itemName, int32_t count)
{
    auto item = MakeRef<ZevRewardItem>();
    item->itemName = itemName;
    item->count = count;
    return item;
}

// Gives a record in each case, never null: for an unknown general, or without a facade, it has its
// default values. Otherwise it is a snapshot of the general in which old and new level are equal,
// so level 30 gives 30 and 30, and addNum is set to -1.
Ref<ZevBattleEndWuJiang> CreatBattleEndWuJiang(const Text& name)
{
    auto record = MakeRef<ZevBattleEndWuJiang>();
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    const Ref<WuJiangBase> general = facade ? ZevGetWuJiang(*facade, name) : nullptr;
    if (!general)
        return record;
    record->name = general->name;
    record->newLevel = general->level;
    record->oldLevel = general->level;
    record->star = general->star;
    record->breakLevel = general->breakLevel;
    record->killNum = general->killNum;
    record->isAwake = general->isAwake;
    record->addNum = -1;
    return record;
}

// Cuts white space from both ends and keeps it inside: "  a b " has size 6, begin stops at 2 and
// end at 5, and substr(2, 3) is "a b". For a text of blanks alone begin reaches end, the second
// loop does not run and the result is empty. Null gives an empty string too.
std::string Trim(const Text& text)
{
    if (text.IsNull())
        return std::string();
    const std::string& s = text.str();
    size_t begin = 0;
    size_t end = s.size();
    // The cast matters for text beyond ASCII: isspace is undefined for negative values other than
    // EOF, which a plain char may hold for such bytes.
    while (begin < end && std::isspace(static_cast<unsigned char>(s[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(s[end - 1])))
        --end;
    return s.substr(begin, end - begin);
}

// The arguments are turned into text before formatting, so Format gets strings even where the
// script passed numbers. parts must live through the call, as the span does not own its elements.
std::string StringFormat(const Text& format, const std::vector<Variant>& args)
{
    std::vector<FormatArg> parts;
    for (const Variant& v : args)
        parts.emplace_back(v.ToString());
    return Format(format, std::span<const FormatArg>(parts));
}

bool IsNullValue(LuaRef value)
{
    return lua::IsNullForScripts(value);
}

// Reuses the list component when the object has one, so repeated calls update one list instead of
// adding more. Reposition follows UpdateList so that it works on the new entries.
void InitShowDrops(GameObject* target, const List<Text>& items)
{
    if (!target)
        return;
    ZevDropItemList* list = target->GetComponent<ZevDropItemList>();
    if (!list)
        list = &target->AddComponent<ZevDropItemList>();
    list->UpdateList(items, 0, false);
    list->Reposition();
}

// Back from the current window; the legion opens only when that return ends on the main city.
void ChangeToLegionWin()
{
    UIManager* current = CurrentWindow();
    if (!current)
        return;
    current->ZevReturnBack(Handle<GameObject>(&current->gameObject()),
                           []
                           {
                               // Asks for the current window again, since the return may have
                               // changed it. The cast gives null for any other window as well as
                               // for none, and then nothing is opened.
                               if (auto* city = dynamic_cast<mainZevUIManager*>(CurrentWindow()))
                                   city->OnLegionZevClick(Variant(Handle<GameObject>(&city->gameObject())));
                           });
}

void LuaCacheAssetsForScene(const Text& groupName, std::vector<std::string> assets, const Text& sceneName,
                            int32_t ltime, Action onFinished)
{
    // Comes first because it still needs assets, which LuaCacheAssets is given by move. The scene
    // is thus added even when there is no cache.
    ZevAssetHelper::ZevAddScene(assets, sceneName, static_cast<LightmapTime>(ltime));
    // A null group name is passed on as an empty string. Without a cache only the warning is
    // logged and onFinished is not called.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->LuaCacheAssets(false, groupName.IsNull() ? std::string() : groupName.str(), nullptr,
                              std::move(onFinished), std::move(assets));
    else
        LogWarning("FuncAdapter: no object cache to load the assets of " + sceneName.str());
}

// center, hight and radius are used only when needBoxCollider is set, and the collider added for
// it is a capsule.
void AddCompomentOfSpinWithMouse(GameObject* obj, bool needBoxCollider, Vector3 center, float hight, float radius)
{
    if (!obj)
        return;
    obj->AddComponent<ZevSpinWithMouse>();
    if (!needBoxCollider)
        return;
    CapsuleCollider& collider = obj->AddComponent<CapsuleCollider>();
    collider.center = center;
    collider.height = hight;
    collider.radius = radius;
}

// Adapts a free function to the shape the binding takes, with the adapter as an ignored first
// argument. R and A are deduced from a function pointer, and deduction does not convert lambdas,
// hence the + before those in the table. Arguments taken by value are moved on to f by the
// forward, while reference parameters stay references.
template <class R, class... A> std::function<R(F&, A...)> Op(R (*f)(A...))
{
    return [f](F&, A... a) -> R { return f(std::forward<A>(a)...); };
}

// The names and argument orders here are what scripts call, so a change can break them without a
// compile error. ShowStar and ShowReceivedItemView are each registered twice, and both forms take
// the same number of arguments (8 and 7), so the argument types alone tell them apart.
const auto funcAdapterBinding =
    lua::Class<F>("FuncAdapter")
        .Static("new", [] { return std::make_shared<F>(); })
        // Buttons, sprites, frames and stars.
        .Function("SetButtonEnabledOrange",
                  std::function<void(F&, GameObject*, bool, bool)>(
                      [](F&, GameObject* b, bool e, bool f) { ZevButtonHelper::ZevSetButtonEnabledOrange(b, e, f); }))
        .Function("SetButtonEnabled", std::function<void(F&, GameObject*, bool, Text, Text, bool)>(
                                          [](F&, GameObject* b, bool e, Text on, Text off, bool f)
                                          { ZevButtonHelper::ZevSetButtonEnabled(b, e, on, off, f); }))
        .Function("SetArtButtonEnabled", std::function<void(F&, GameObject*, bool, Text, Text, bool)>(
                                             [](F&, GameObject* b, bool e, Text on, Text off, bool f)
                                             { ZevButtonHelper::ZevSetArtButtonEnabled(b, e, on, off, f); }))
        .Function("BindDropSprite",
                  std::function<void(F&, ui::Sprite*, Text, bool)>([](F&, ui::Sprite* s, Text n, bool size)
                                                                   { ZevAtlasHelper::ZevBindDropSprite(s, n, size); }))
        .Function("BindEquipSprite",
                  std::function<void(F&, ui::Sprite*, Text, bool)>([](F&, ui::Sprite* s, Text n, bool size)
                                                                   { ZevAtlasHelper::ZevBindEquipSprite(s, n, size); }))
        .Function("BindLiezhuanSprite",
                  std::function<void(F&, ui::Sprite*, Text, bool)>(
                      [](F&, ui::Sprite* s, Text n, bool size) { ZevAtlasHelper::ZevBindLiezhuanSprite(s, n, size); }))
        .Function("BindSkillSprite",
                  std::function<void(F&, ui::Sprite*, Text, bool)>([](F&, ui::Sprite* s, Text n, bool size)
                                                                   { ZevAtlasHelper::ZevBindSkillSprite(s, n, size); }))
        .Function("BindWiseSkillTypeSprite", std::function<void(F&, int32_t, ui::Sprite*, bool)>(
                                                 [](F&, int32_t id, ui::Sprite* s, bool size)
                                                 { ZevAtlasHelper::ZevBindWiseSkillTypeSprite(id, s, size); }))
        .Function("BindWiseSkillIconSprite", std::function<void(F&, int32_t, ui::Sprite*, bool)>(
                                                 [](F&, int32_t id, ui::Sprite* s, bool size)
                                                 { ZevAtlasHelper::ZevBindWiseSkillIconSprite(id, s, size); }))
        .Function("BindSprite", std::function<void(F&, ui::Sprite*, Text, Text, bool)>(
                                    [](F&, ui::Sprite* s, Text atlas, Text name, bool size)
                                    { ZevAtlasHelper::ZevBindSprite(s, atlas, name, size); }))
        .Function("BindBindItemFrame",
                  std::function<void(F&, ui::Sprite*, int32_t, bool)>(
                      [](F&, ui::Sprite* s, int32_t num, bool size) { ZevStarHelper::ZevBindItemFrame(s, num, size); }))
        .Function("BindHeadFrame", std::function<void(F&, ui::Sprite*, int32_t, bool)>(
                                       [](F&, ui::Sprite* s, int32_t level, bool size)
                                       { ZevStarHelper::ZevBindHeadFrame(s, level, size); }))
        .Function("ShowStar",
                  std::function<void(F&, GameObject*, int32_t, int32_t, Vector3, Vector3, int32_t, bool, bool)>(
                      [](F&, GameObject* parent, int32_t count, int32_t depth, Vector3 pos, Vector3 delta, int32_t size,
                         bool center, bool smallstar)
                      { ZevStarHelper::ZevShowStar(parent, count, depth, pos, delta, size, center, smallstar); }))
        .Function("ShowStar",
                  std::function<void(F&, GameObject*, GameObject*, int32_t, int32_t, Vector3, Vector3, int32_t, bool)>(
                      [](F&, GameObject* parent, GameObject* star, int32_t count, int32_t depth, Vector3 pos,
                         Vector3 delta, int32_t size, bool center)
                      { ZevStarHelper::ZevShowStar(parent, star, count, depth, pos, delta, size, center); }))
        .Function("ClearStar", std::function<void(F&, GameObject*)>([](F&, GameObject* parent)
                                                                    { ZevStarHelper::ZevClearStar(parent); }))
        .Function("DropColor", Op(+[](Text name) { return ZevDropHelper::ZevDropColor(name); }))
        .Function("DropTitle", Op(+[](Text name) { return ZevDropHelper::ZevDropTitle(name); }))
        .Function("BindWiseSkillItemsSprite", Op(&BindWiseSkillItemsSprite))
        .Function("SetHeroShow", Op(&SetHeroShow))
        .Function("BindBackgroundClickAction", Op(+[](std::function<void(GameObject*)> onClick)
                                                  {
                                                      // Wraps the script's function to turn the Handle
                                                      // into the plain pointer it takes; the pointer is
                                                      // null when the clicked object is gone.
                                                      if (ZevShadow* shade = ZevShadow::instance())
                                                          shade->BindBackgroundClickAction(
                                                              [onClick](Handle<GameObject> clicked)
                                                              {
                                                                  // Calling an empty std::function throws, and this
                                                                  // would happen at the click, after the script's own
                                                                  // call has returned.
                                                                  if (onClick)
                                                                      onClick(clicked.Get());
                                                              });
                                                  }))
        // Alerts, toasts and popups.
        .Function("ShowWarning", Op(+[](Text title, Text content, Text sure, Action onSure, bool is3DFX)
                                    { AlertHooks::showWarning(title, content, sure, std::move(onSure), is3DFX); }))
        .Function("ShowAlertView",
                  Op(+[](Text title, Text content, Text cancel, Action onCancel, Text sure, Action onSure, bool is3DFX)
                     {
                         AlertHooks::showAlertView(title, content, cancel, std::move(onCancel), sure, std::move(onSure),
                                                   is3DFX, false, false, nullptr);
                     }))
        .Function("ShowBuyCountAlertView",
                  Op(+[](Text title, Text content, int32_t cost, Text cancel, Action onCancel, Text sure, Action onSure,
                         bool is3DFX, Text icon, Text atlas)
                     {
                         AlertHooks::showBuyCountAlertView(title, content, cost, cancel, std::move(onCancel), sure,
                                                           std::move(onSure), is3DFX, icon, atlas);
                     }))
        .Function("FloatViewShow", Op(+[](Text hint)
                                      {
                                          if (ZevFloatView* toast = ZevFloatView::instance())
                                              toast->ZevShow(hint, 2.0f, 0.5f);
                                      }))
        .Function("ShowRuleView",
                  Op(+[](GameObject* parent, GameObject* ruleObj, int32_t type, std::function<void(GameObject*)> done)
                     { ZevRuleView::ShowRuleView(parent, ruleObj, static_cast<ZevERuleType>(type), std::move(done)); }))
        .Function("ShowReceivedItemView",
                  Op(+[](GameObject* parent, GameObject* viewObj, List<Ref<ZevRewardItem>> items, List<Text> names,
                         std::function<void(GameObject*)> done, Action onClose, bool isPause)
                     {
                         ZevReceivedItemView::ShowReceivedItemView(parent, viewObj, items, names, std::move(done),
                                                                   std::move(onClose), isPause);
                     }))
        .Function("ShowReceivedItemView",
                  Op(+[](GameObject* parent, GameObject* viewObj, List<Ref<ZevRewardItem>> items, List<Text> names,
                         std::function<void(GameObject*)> done, bool isPause, Action otherShow)
                     {
                         // Here isPause comes before the last action, the reverse of the form
                         // above; that order is what selects the other overload of
                         // ShowReceivedItemView.
                         ZevReceivedItemView::ShowReceivedItemView(parent, viewObj, items, names, std::move(done),
                                                                   isPause, std::move(otherShow));
                     }))
        .Function("ShowRecivedItemViewAndSetBtnEvent",
                  Op(+[](GameObject* parent, GameObject* viewObj, List<Ref<ZevRewardItem>> items, List<Text> names,
                         std::function<void(GameObject*)> done, Action onClose, Action onStore, bool isPause)
                     {
                         ZevReceivedItemView::ShowRecivedItemViewAndSetBtnEvent(parent, viewObj, items, names,
                                                                                std::move(done), std::move(onClose),
                                                                                std::move(onStore), isPause);
                     }))
        // The battle loading screen and the start of a campaign stage.
        .Function("BattleLoadingResetShow", Op(+[](Action callback)
                                               {
                                                   // Without a loading screen the callback is dropped,
                                                   // not run, so a script must not count on it being
                                                   // called.
                                                   if (ZevBattleLoading* loading = ZevBattleLoading::instance())
                                                       loading->ZevResetShow(std::move(callback));
                                               }))
        .Function("BattleLoadingHide", Op(+[]
                                          {
                                              if (ZevBattleLoading* loading = ZevBattleLoading::instance())
                                                  loading->ZevHide();
                                          }))
        .Function("PveRequestBegin", Op(&PveRequestBegin))
        .Function("CheckStatusHelper", Op(+[](List<Text> wuJiangs) {
                      return ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckFormationWuJiang(wuJiangs));
                  }))
        // Windows and the top bar.
        .Function("ShowWindow",
                  Op(+[](GameObject* sender, Text name, bool before3D, Action onFinished, std::vector<Variant> args) {
                      // The script's args become the window's parameter list in the same order. A
                      // missing controller throws here instead of being ignored.
                      Controller().ShowWindow(Handle<GameObject>(sender), name, ParsOf(args), before3D,
                                              std::move(onFinished));
                  }))
        .Function("TransToWindow",
                  Op(+[](GameObject* sender, Text name, bool before3D, Action onFinished, std::vector<Variant> args) {
                      Controller().TransTo(Handle<GameObject>(sender), name, ParsOf(args), before3D,
                                           std::move(onFinished));
                  }))
        .Function("ChangeToBattle", Op(+[](GameObject* sender, std::vector<uint8_t> bytes, Variant args)
                                       {
                                           // The list has two entries, the bytes at 0 and args at
                                           // 1, even when args is nil, so the positions do not
                                           // shift.
                                           auto pars = Pars::New();
                                           pars->push_back(Variant(std::move(bytes)));
                                           pars->push_back(std::move(args));
                                           Controller().ChangeWindow(Handle<GameObject>(sender),
                                                                     Text("ui_win_BattleTemp"), pars, true, nullptr);
                                       }))
        .Function("ChangeToPlayerdetail", Op(+[](GameObject* sender, Ref<ZevPlayerBaseInfo> info)
                                             {
                                                 // Built by hand rather than by ParsOf, as the record
                                                 // goes into the list through Variant::Shared; it is
                                                 // the single entry, at index 0.
                                                 auto pars = Pars::New();
                                                 pars->push_back(Variant::Shared(std::move(info)));
                                                 Controller().ChangeWindow(Handle<GameObject>(sender),
                                                                           Text("ui_win_playerdetail"), pars, true,
                                                                           nullptr);
                                             }))
        .Function("HideTopWindow", Op(+[]
                                      {
                                          if (UIManager* current = CurrentWindow())
                                              current->hideTopWindow = true;
                                      }))
        .Function("ShowTopWindow",
                  Op(+[](bool before3D)
                     {
                         // Stops before the content call when the hook reports no top window. A
                         // missing controller, by contrast, is no reason to stop: the depth offset
                         // is then 0.
                         if (!WindowHooks::hasTopWindow())
                             return;
                         UIController* controller = UIController::instance();
                         WindowHooks::ShowTopWindowContent(before3D, controller ? controller->CalcDepthOffset() : 0);
                     }))
        .Function("UpdateValueWithOutOther", Op(+[]
                                                {
                                                    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
                                                        top->UpdateValueWithOutOther();
                                                }))
        .Function("UpPlayerInfo", Op(+[](Ref<ZevPlayerInfo> info) { ZevReplacePlayerRecord(Facade(), info); }))
        .Function("SetLayer", Op(+[](GameObject* go, int32_t layer)
                                 { LocalUtils::Utils::SetLayer(Handle<GameObject>(go), layer); }))
        .Function("InitShowDrops", Op(&InitShowDrops))
        .Function("BindWuJiangClick", Op(+[](ZevCheckedListBase<Ref<WuJiangBase>>* checkList,
                                             std::function<void(Ref<WuJiangBase>)> detaiAction)
                                         {
                                             // The function is captured by value, since the list
                                             // keeps the wrapper for clicks that come after this
                                             // call has returned.
                                             if (checkList)
                                                 checkList->SetOnDetailZevClick(
                                                     [detaiAction](Ref<WuJiangBase> general)
                                                     {
                                                         // An empty function is skipped at the click, where
                                                         // calling it would throw.
                                                         if (detaiAction)
                                                             detaiAction(std::move(general));
                                                     });
                                         }))
        .Function("ChangeToLegionWin", Op(&ChangeToLegionWin))
        .Function("LuaCacheAssetsForScene", Op(&LuaCacheAssetsForScene))
        .Function("AddCompomentOfSpinWithMouse", Op(&AddCompomentOfSpinWithMouse))
        // Records.
        .Function("GetGuanItemName", Op(&GetGuanItemName))
        .Function("CreateRewardItem", Op(&CreateRewardItem))
        .Function("CreatBattleEndWuJiang", Op(&CreatBattleEndWuJiang))
        .Function("GetClassType", Op(&GetClassType))
        // Text and type utilities.
        .Function("StringFormat", Op(&StringFormat))
        .Function("IsNullOrEmpty", Op(+[](Text s) { return s.IsNull() || s.str().empty(); }))
        .Function("TrimForLua", Op(&Trim))
        .Function("ObjectIsNull", Op(&IsNullValue))
        .Shared();
} // namespace
} // namespace zev::Client::Library
