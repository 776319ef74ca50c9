/*
 * Runs the window that tells where an item can be got and leads the player there. ZevDoInitShow
 * requests the sources and finishes the show once the reply and row prefabs are in; ZevLoadValue
 * then fills header, count, list and pane. A tap on a row arrives in ZevOnDetail, which sends
 * shops to the store and keeps other sources in `current`, the state that the sweep and go buttons
 * read. After a sweep, ZevDoUpdate redraws from the kept reply `resp`, so a load must have come
 * before it.
 */
#include "modes/campaign/dropguide/dropguide_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/modes/campaign_api.h"
#include "api/modes/side_campaign_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/code_helper.h"
#include "core/fail.h"
#include "core/format.h"
#include "core/parse.h"
#include "engine/base/ascii.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/page_widgets.h"
#include "generals/equipment/zev_drop_guide_list.h"
#include "generals/equipment/zevdrop_guide_item.h"
#include "generals/skills/wise_skill_rules.h"
#include "modes/campaign/saodang_zev_ui_manager.h"
#include "modes/campaign/zev_drop_item_list.h"
#include "modes/close_on_shade_click.h"
#include "modes/mode_kit.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/name_map_helper.h"
#include "ui/ui_controller.h"
#include "ui/zev_loading.h"

#include <string>
#include <utility>

namespace zev
{
using page_widgets::Attach;
using page_widgets::LabelAt;
using page_widgets::ObjectAt;
using page_widgets::SpriteAt;

namespace
{
// Lists the statuses that open the pane, so a status not named here, such as None or NoWayToGet,
// counts as unreachable.
bool Reachable(int32_t status)
{
    return status == ZevGuanQiaStatus::Unlocked || status == ZevGuanQiaStatus::passed ||
           status == ZevGuanQiaStatus::ThreeStar;
}

// ZevOnDetail handles the third type in its default branches. A further type added here would get
// the melee gate and the "jf" tab unless it is given its own cases there.
bool IsShop(int32_t type)
{
    return type == ZevDropSourceType::JJCExchange || type == ZevDropSourceType::GCBZExchange ||
           type == ZevDropSourceType::MeleeExchange;
}

/// Shops and the table jump open from a tap on their row and never show the pane.
bool OpensFromRow(int32_t type)
{
    return IsShop(type) || type == ZevDropSourceType::Special;
}

// Folds a null source and a source without a table row into one null result. The pointer is
// borrowed and lasts only as long as the source keeps its row.
const ZevDropTableItem* SourceOf(const Ref<ZevDropSourceItem>& item)
{
    return item && item->dropSource ? item->dropSource.get() : nullptr;
}

// Text that is no integer becomes 0: "12" gives 12 and an empty id gives 0.
int32_t Number(const Text& id)
{
    return ParseInt32Or(id, 0);
}

UIManager::Pars Numbers(std::initializer_list<int32_t> values)
{
    auto pars = UIManager::Pars::New();
    for (int32_t v : values)
        pars.Add(Variant(v));
    return pars;
}

// Table cells may carry blanks around their text; " ui_win_pve " becomes "ui_win_pve", which the
// exact comparisons and lookups in TableJump need.
std::string Trimmed(const Text& text)
{
    return std::string(AsciiTrimmed(text.str()));
}

void Place(const Handle<GameObject>& object, const Vector3& position)
{
    if (GameObject* o = object.Get())
        o->transform().SetLocalPosition(position);
}
} // namespace

// Labels, sprites and objects are numbered separately, each kind from 0, so the title, the icon
// and the list all have index 0. The numbers must match the order of the widgets on the window
// object.
void dropguideZevUIManager::ZevInitOther()
{
    modekit::ShowAsPopup(*this);
    const GameObject& o = gameObject();
    title = LabelAt(o, 0);
    count = LabelAt(o, 1);
    icon = SpriteAt(o, 0);
    frame = SpriteAt(o, 1);
    soul = SpriteAt(o, 2);
    jinengshu = SpriteAt(o, 3);
    jiangling = SpriteAt(o, 4);
    dropGuideList = Attach<ZevDropGuideList>(ObjectAt(o, 0));
    mainWindow = ObjectAt(o, 1);
    detailWindow = ObjectAt(o, 2);
    itemList = Attach<ZevDropItemList>(ObjectAt(o, 3));
    saoDang = ObjectAt(o, 4);
    qianWang = ObjectAt(o, 5);
    closeLeft = ObjectAt(o, 6);
    closeRight = ObjectAt(o, 7);
    // The list gets a weak binding to the window, so its tap handler does not rely on the window
    // outliving it.
    if (ZevDropGuideList* list = dropGuideList.Get())
        list->SetOnDetailZevClick(Weak(*this, &dropguideZevUIManager::ZevOnDetail));
}

// Reads up to three pars by position: item id, needed count and the opener's refresh action.
// Missing ones become an empty id, 0 and no action, and a null list is tested before its count is
// asked for. The show ends only when onFinished runs after the load.
void dropguideZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    itemName = Text(pars && pars.Count() > 0 ? pars[0].AsString() : std::string());
    needCount = pars && pars.Count() > 1 ? pars[1].AsInt() : 0;
    UpdateValue = pars && pars.Count() > 2 ? ParAction(pars[2]) : Action();
    // Cleared before the request goes out, so the buttons cannot act on a source from an earlier
    // show while the reply is pending.
    current = nullptr;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // A failed request leaves the show step open: the framework's opening time-out discards the window.
    ZevDropGuide(
        *facade, itemName,
        WhileAlive(
            *this,
            [this, onFinished = std::move(onFinished)](const Ref<ZevDropGuideResp>& reply) mutable
            {
                if (!reply)
                    return;
                // Kept for ZevDoUpdate, which redraws from it without another request.
                resp = reply;
                // The load comes before onFinished, so the window appears already filled. It waits
                // for the two item prefabs because ZevLoadValue builds the rows straight away;
                // without a cache the same step runs at once.
                auto cached = WhileAliveThen(
                    *this, [this] { ZevLoadValue(resp); }, onFinished);
                if (ObjectCache* cache = ObjectCache::instance())
                    cache->CacheAssets(false, Group, nullptr, std::move(cached), {"ui_item_dropguide", "ui_item_drop"});
                else
                    cached();
            }),
        nullptr);
}

// The rows were filled before the window was shown, so the list is scrolled to its start and laid
// out again now that it is on screen.
void dropguideZevUIManager::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    if (ZevDropGuideList* list = dropGuideList.Get())
    {
        list->UpdatePosition(0);
        list->Reposition();
    }
}

// A click on the shade around the popup takes the same path as the close button.
void dropguideZevUIManager::ZevDoAfterEnable()
{
    CloseOnShadeClick(*this, &dropguideZevUIManager::OnCloseBtnZevClick);
}

// Exactly 0 means that no need was given. Otherwise the owned number gets its own colour while it
// is short: 3 of 5 gives "[dc8e6c]3[-][e2c9b7]/5[-]", and 5 of 5 gives "[e2c9b7]5/5[-]".
std::string dropguideZevUIManager::CountText(int32_t owned, int32_t needed)
{
    if (needed == 0)
        return kit::LocFormat("dropCount", FormatArg(owned));
    const char* format = owned < needed ? "[dc8e6c]{0}[-][e2c9b7]/{1}[-]" : "[e2c9b7]{0}/{1}[-]";
    return Format(format, {FormatArg(owned), FormatArg(needed)});
}

// Runs at the show and again from ZevDoUpdate on the same reply, so it must cope with what an
// earlier run left in the widgets and in the reply. The owned count is read afresh on each run.
void dropguideZevUIManager::ZevLoadValue(const Ref<ZevDropGuideResp>& reply)
{
    if (!reply)
        return;
    const Text& id = reply->itemName;
    const std::string& name = id.str();
    // The id's prefix picks the badge. For a skill the break level goes into the sprite name, so
    // level 3 gives "ui_com_jinengshu3".
    const bool skill = name.starts_with("skill_");
    if (skill)
        if (ui::Sprite* s = jinengshu.Get())
            s->spriteName =
                Format("ui_com_jinengshu{0}",
                       {FormatArg(ResTableFullNameWrapper::GetItem(Text("skill_mat"), id, Text("breakLevel")))});
    const auto show = [](const Handle<ui::Sprite>& sprite, bool on)
    {
        if (ui::Sprite* s = sprite.Get())
            s->gameObject().SetActive(on);
    };
    show(jinengshu, skill);
    // Soul and jiangling ids have fixed frames, 8 and 14. Other ids, skills included, take the
    // last branch, where the frame follows the item's drop colour.
    if (name.starts_with("soul_"))
    {
        show(soul, true);
        ZevStarHelper::ZevBindHeadFrame(frame.Get(), 8);
    }
    else if (name.starts_with("jiangling_"))
    {
        show(jiangling, true);
        show(soul, false);
        ZevStarHelper::ZevBindHeadFrame(frame.Get(), 14);
    }
    else
    {
        show(soul, false);
        show(jiangling, false);
        ZevStarHelper::ZevBindItemFrame(frame.Get(), ZevDropHelper::ZevDropColor(id));
    }
    // Comes after the branches because it is handed the frame they have just bound. It runs
    // whatever the prefix of the id is.
    if (ui::Sprite* badge = soul.Get())
        WiseSkillRules::LoadWiseskillChip(&badge->gameObject(), id, frame.Get(), true);
    if (ui::Sprite* s = icon.Get())
        ZevAtlasHelper::ZevBindDropSprite(s, id, true);
    SetText(title, ZevDropHelper::ZevDropTitle(id).str());

    // Stays 0 when the facade or the package item is missing, so a need of 5 then reads 0/5.
    int32_t owned = 0;
    if (ZevHttpWrapper* facade = kit::Facade())
        if (const auto item = ZevGetPackageItemIncludeSoul(*facade, itemName))
            owned = item->count;
    SetText(count, CountText(owned, needCount));

    // An empty reply still has to show one row saying that there is no source. The placeholder
    // goes into the reply itself, so a second load finds one entry and does not add another.
    if (reply->dropSourceItems.Count() == 0)
    {
        auto placeholder = MakeRef<ZevDropSourceItem>();
        placeholder->dropSource = MakeRef<ZevDropTableItem>();
        placeholder->dropSource->status = ZevGuanQiaStatus::NoWayToGet;
        reply->dropSourceItems.Add(placeholder);
    }
    ZevDropGuideList* list = dropGuideList.Get();
    if (list)
    {
        list->UpdateList(reply->dropSourceItems, 0);
        list->Reposition();
    }
    // The source the pane opens for is the first reachable one, and that is the row checked.
    const Ref<ZevDropSourceItem> first = reply->FindUnlockedItem();
    const ZevDropTableItem* s = SourceOf(first);
    // Shops and table jumps are left out because ZevOnDetail would leave for another window at
    // once, and opening the guide would carry the player away without a tap.
    const bool pane = s && !OpensFromRow(s->type);
    // No tap has happened, so the checked state is set by hand: the list's checked value first,
    // then the rows already built, where the row holding `first` is lit and the others are
    // cleared.
    if (pane && list)
    {
        list->ZevDoBeforeChecked(first);
        list->checkedValue = first;
        for (const Handle<GameObject>& row : list->ZevItems())
            if (GameObject* r = row.Get())
                if (auto* item = r->GetComponent<ZevdropGuideItem>())
                    item->SetZevChecked(item->ZevValue() == first);
    }
    if (pane)
        ZevOnDetail(first);
    // With a pane this repeats the layout that ZevOnDetail has set. Without one it centres the
    // main window and hides a pane left open by an earlier load.
    ZevReposition(pane ? first : nullptr);
}

// The order of the checks matters. Shops go first and leave `current` alone; NoWayToGet then ends
// quietly, table jumps leave whatever their other status, and locked sources get a toast. What
// remains opens the pane.
void dropguideZevUIManager::ZevOnDetail(const Ref<ZevDropSourceItem>& source)
{
    const ZevDropTableItem* s = SourceOf(source);
    if (!s)
    {
        ZevReposition(nullptr);
        return;
    }
    if (IsShop(s->type))
    {
        ZevHttpWrapper* facade = kit::Facade();
        const auto& player = facade ? facade->ZevPlayerInfo() : nullptr;
        const auto& rules = facade ? facade->ZevSysInfo() : nullptr;
        const int32_t level = player ? player->Level : 0;
        // Closed unless proven open: without the rules the shop is refused. Without player data
        // the level counts as 0, which fails against a positive unlock level.
        bool open = false;
        if (rules)
            switch (s->type)
            {
            // This shop needs both the player's level and the campaign progress. At level 30
            // against a required 40 it is refused however far the campaign has got.
            case ZevDropSourceType::JJCExchange:
                open =
                    level >= rules->unlockPvpLadderLevel && facade->CurrentLevelId() >= rules->unlockPvpLadderLevelId;
                break;
            case ZevDropSourceType::GCBZExchange:
                open = level >= rules->unlockLilianLevel;
                break;
            default:
                // Stands for MeleeExchange, the one type that IsShop lets through and the cases
                // above do not name.
                open = level >= rules->unlockMeleeLevel;
                break;
            }
        if (!open)
        {
            kit::Toast("guideStatus_1");
            return;
        }
        OpenShop(s->type == ZevDropSourceType::JJCExchange    ? "jjc"
                 : s->type == ZevDropSourceType::GCBZExchange ? "gcbz"
                                                              : "jf");
        return;
    }
    // Set before the status checks, so a locked source becomes current too and ZevDoUpdate comes
    // back to it after a reload.
    current = source;
    if (s->status == ZevGuanQiaStatus::NoWayToGet)
        return;
    if (s->type == ZevDropSourceType::Special)
    {
        OpenTableJump(s->id1);
        return;
    }
    // The source is passed on, but ZevReposition tests its status as well and so takes the layout
    // without a pane.
    if (!Reachable(s->status))
    {
        kit::Toast("guideStatus_1");
        ZevReposition(source);
        return;
    }
    if (ZevDropItemList* drops = itemList.Get())
    {
        drops->UpdateList(source->dropItems, 0);
        drops->Reposition();
    }
    SetActive(detailWindow, true);
    // For these types the sweep button is hidden and the remaining button moves to x 0. Beside a
    // visible sweep button it stands at x 80; y and z keep their values.
    const bool noSweep = s->type == ZevDropSourceType::HengSao || s->type == ZevDropSourceType::QunXiong ||
                         s->type == ZevDropSourceType::HuntHorse || s->type == ZevDropSourceType::YYBG ||
                         s->type == ZevDropSourceType::huntSoul || s->type == ZevDropSourceType::PVEStarBox;
    if (GameObject* go = qianWang.Get())
    {
        const Vector3 at = go->transform().localPosition();
        go->transform().SetLocalPosition(Vector3{noSweep ? 0.0f : 80.0f, at.y, at.z});
    }
    SetActive(saoDang, !noSweep);
    // A passed stage gets the enabled look as well, though a sweep needs three stars;
    // OnSaoDangZevClick answers such a click with a toast.
    if (!noSweep)
        ZevButtonHelper::ZevSetButtonEnabledOrange(
            saoDang.Get(), s->status == ZevGuanQiaStatus::passed || s->status == ZevGuanQiaStatus::ThreeStar, true);
    ZevReposition(source);
}

// Switches between two layouts: main window moved to (-127, 16) with the right close button, or
// centred with the left one and no pane. It hides the pane but does not show it, so a caller that
// wants the pane must activate it as ZevOnDetail does.
void dropguideZevUIManager::ZevReposition(const Ref<ZevDropSourceItem>& source)
{
    const ZevDropTableItem* s = SourceOf(source);
    if (s && !OpensFromRow(s->type) && Reachable(s->status))
    {
        SetActive(closeLeft, false);
        SetActive(closeRight, true);
        Place(mainWindow, Vector3{-127, 16, 0});
        return;
    }
    SetActive(closeLeft, true);
    SetActive(closeRight, false);
    SetActive(detailWindow, false);
    Place(mainWindow, Vector3{0, 0, 0});
}

// The store opens in the callback of the return, after the guide has been told to close. The
// callback holds copies of the sender handle and the pars and not `this`, since the window may be
// gone by then.
void dropguideZevUIManager::OpenShop(const char* tab)
{
    const Handle<GameObject> sender(gameObject());
    auto pars = Pars::New();
    pars.Add(Variant(std::string(tab)));
    ZevReturnBack(sender,
                  [sender, pars]
                  {
                      if (UIController* controller = UIController::instance())
                          controller->ShowWindowWithOthersHide(sender, Text("ui_win_store"), pars, false, nullptr);
                  });
}

// Turns one specialChange row into a window, its pars and the 3D flag. An empty key, an empty
// window cell or a window without a class gives nullopt, and `replace` is then left unwritten.
// `replace` may be null.
std::optional<dropguideZevUIManager::Jump> dropguideZevUIManager::TableJump(const Text& rowKey, bool* replace)
{
    const std::string key = Trimmed(rowKey);
    if (key.empty())
        return std::nullopt;
    const auto cell = [&key](const char* column)
    { return Trimmed(ResTableFullNameWrapper::GetItem(Text("specialChange"), Text(key), Text(column))); };
    const std::string window = cell("uiStr");
    if (window.empty())
        return std::nullopt;
    // The class name is the short window name plus "ZevUIManager", passed through the name map. It
    // is looked up before any window changes, so a bad row ends in a warning with the guide still
    // open.
    const std::string className =
        NameMapHelper::instance()->loadValue(Text(UIController::ShortWindowName(window) + "ZevUIManager")).str();
    CodeHelper* helper = CodeHelper::instance();
    if (!(helper ? helper->GetType(className) : TypeRegistry::FindType(className)))
    {
        LogWarning("drop guide: the window \"" + window + "\" of specialChange row " + key + " has no class");
        return std::nullopt;
    }
    Jump jump{Text(window), Pars::New(), cell("before3d") == "1"};
    if (replace)
        *replace = cell("showwindow") == "1";
    // An empty or "0" type passes the cell as text, "1" passes it as an integer, and other types
    // drop it. Dropped params leave no gap: if param1 is skipped, param2 moves to index 0.
    for (const auto& [param, type] : {std::pair{"param1", "param1Type"}, std::pair{"param2", "param2Type"}})
    {
        const std::string value = cell(param);
        if (value.empty())
            continue;
        const std::string kind = cell(type);
        if (kind.empty() || kind == "0")
            jump.pars.Add(Variant(value));
        else if (kind == "1")
        {
            int32_t number = 0;
            if (TryParseInt32(Text(value), number))
                jump.pars.Add(Variant(number));
            else
                LogWarning("drop guide: " + std::string(param) + " \"" + value + "\" of specialChange row " + key +
                           " is not an integer; skipped");
        }
    }
    return jump;
}

// A showwindow cell of "1" selects TransTo, anything else ChangeWindow. The sender is the
// controller's object, so the change does not hang on this window's own object. A row that gives
// no jump leaves the guide as it is.
void dropguideZevUIManager::OpenTableJump(const Text& rowKey)
{
    bool replace = false;
    const std::optional<Jump> jump = TableJump(rowKey, &replace);
    if (!jump)
        return;
    UIController* controller = UIController::instance();
    if (!controller)
        return;
    const Handle<GameObject> sender(controller->gameObject());
    if (replace)
        controller->TransTo(sender, jump->window, jump->pars, jump->before3D, nullptr);
    else
        controller->ChangeWindow(sender, jump->window, jump->pars, jump->before3D, nullptr);
}

// Maps a source to the window that plays it, or to nullopt for types not listed; shops and table
// jumps have their own paths in ZevOnDetail. PVE ids go as numbers, so "1" and "2" become 1 and 2.
std::optional<dropguideZevUIManager::Jump> dropguideZevUIManager::JumpOf(const Ref<ZevDropSourceItem>& source,
                                                                         const Action& updateValue)
{
    const ZevDropTableItem* s = SourceOf(source);
    if (!s)
        return std::nullopt;
    switch (s->type)
    {
    case ZevDropSourceType::PVE:
        return Jump{Text("ui_win_pve"), Numbers({Number(s->id1), Number(s->id2)}), false};
    case ZevDropSourceType::LIEZHUAN:
    {
        // Here id1 names a general and stays text; only id2 is a number.
        auto pars = Pars::New();
        pars.Add(Variant(s->id1.str()));
        pars.Add(Variant(Number(s->id2)));
        return Jump{Text("ui_win_liezhuan"), pars, true};
    }
    case ZevDropSourceType::PVP:
        return Jump{Text("ui_win_pvp"), Pars::New(), false};
    case ZevDropSourceType::AlwaysAttack:
        return Jump{Text("ui_win_alwaysattack"), Pars::New(), false};
    case ZevDropSourceType::HengSao:
        return Jump{Text("ui_win_hengsao"), Numbers({Number(s->id1), Number(s->id2)}), true};
    case ZevDropSourceType::QunXiong:
        return Jump{Text("ui_win_qunxiong"), Numbers({Number(s->id1), Number(s->id2)}), true};
    case ZevDropSourceType::HuntHorse:
    {
        // This window receives the opener's own refresh action, so it can still update the opener
        // after the guide has closed.
        auto pars = Pars::New();
        pars.Add(ActionPar(updateValue));
        return Jump{Text("ui_win_hunthorse"), pars, false};
    }
    case ZevDropSourceType::YYBG:
        return Jump{Text("ui_win_bazhentu"), Pars(), true};
    case ZevDropSourceType::huntSoul:
        return Jump{Text("ui_win_huntsoul"), Pars::New(), false};
    case ZevDropSourceType::PVEStarBox:
        // The same window as for PVE, but with the chapter alone and no stage.
        return Jump{Text("ui_win_pve"), Numbers({Number(s->id1)}), false};
    default:
        return std::nullopt;
    }
}

// The jump is worked out before the guide closes, because the callback must not read the window's
// members. The guide also closes when the source has no jump; nothing opens after it then.
void dropguideZevUIManager::OnTiaoZhanZevClick(const Variant&)
{
    if (!current)
        return;
    const std::optional<Jump> jump = JumpOf(current, UpdateValue);
    const Handle<GameObject> sender(gameObject());
    ZevReturnBack(sender,
                  [sender, jump]
                  {
                      if (!jump)
                          return;
                      if (UIController* controller = UIController::instance())
                          controller->ShowWindowWithOthersHide(sender, jump->window, jump->pars, jump->before3D,
                                                               nullptr);
                  });
}

// The gates run from cheap to costly: three stars from the reply, then the ticket, and only then a
// request for the stage, whose reply carries the power to compare. The sweep window opens over the
// guide, which stays to be refreshed.
void dropguideZevUIManager::OnSaoDangZevClick(const Variant&)
{
    const ZevDropTableItem* s = SourceOf(current);
    if (!s)
        return;
    if (s->status != ZevGuanQiaStatus::ThreeStar)
    {
        kit::Toast("saodangthreestar");
        return;
    }
    // The ticket check and the sweep window share this action, so both can lead back to
    // ZevDoUpdate.
    const Action update = Weak(*this, &dropguideZevUIManager::ZevDoUpdate);
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // The check itself offers tickets to a player who lacks them, so nothing more is shown here.
    if (!ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckSaodangling(facade->State(), update, 1)))
        return;
    // Without the top bar there is nothing to compare with, and the power counts as enough.
    const auto enoughPower = [](int32_t power)
    {
        ZevTopWindowContent* top = ZevTopWindowContent::instance();
        return !top || top->CheckPower(power);
    };
    // The two branches differ in the request, the stage type and the mode number that goes first
    // in the pars. A null stage ends the click quietly, and a reply arriving after the window is
    // gone is dropped.
    if (s->type == ZevDropSourceType::PVE)
        ZevGetPVESaoDangInfo(*facade, Number(s->id1), Number(s->id2),
                             WhileAlive(*this,
                                        [this, update, enoughPower](const Ref<ZevXiaoGuan>& stage)
                                        {
                                            if (!stage || !enoughPower(stage->power))
                                                return;
                                            ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_saodang"),
                                                          Pars{Variant(static_cast<int32_t>(ZevESaodangType::pve)),
                                                               Variant::Shared(stage), ActionPar(update)},
                                                          true, nullptr);
                                        }),
                             nullptr);
    else if (s->type == ZevDropSourceType::LIEZHUAN)
    {
        // Copied out because `s` points into the current source, and another row may be tapped
        // before the reply arrives. The sweep window gets it as a fourth par.
        const Text general = s->id1;
        ZevGetLieZhuanSaoDangInfo(
            *facade, general, Number(s->id2),
            WhileAlive(*this,
                       [this, update, enoughPower, general](const Ref<ZevLieZhuanXiaoGuan>& stage)
                       {
                           if (!stage || !enoughPower(stage->power))
                               return;
                           ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_saodang"),
                                         Pars{Variant(static_cast<int32_t>(ZevESaodangType::liezhuan)),
                                              Variant::Shared(stage), ActionPar(update), Variant(general.str())},
                                         true, nullptr);
                       }),
            nullptr);
    }
}

// The opener refreshes first, then the guide redraws from `resp`. The statuses are therefore those
// of the first reply, while the owned count is new.
void dropguideZevUIManager::ZevDoUpdate()
{
    if (UpdateValue)
        UpdateValue();
    // ZevLoadValue may pane the first reachable source and overwrite `current`. With sources A and
    // B and B current, the reload goes to A, and the saved reference brings B back.
    const Ref<ZevDropSourceItem> was = current;
    ZevLoadValue(resp);
    if (!was)
        return;
    if (ZevDropGuideList* list = dropGuideList.Get())
        list->ZevUpdateValue(was);
    ZevOnDetail(was);
}

// Passes no follow-up action, unlike OpenShop and OnTiaoZhanZevClick, so no further window is
// opened by the guide.
void dropguideZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void dropguideZevUIManager::OnBackBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// Clicks are matched by these strings, so renaming a method must leave its string as it is.
// ZevOnDetail is absent because ZevInitOther hands it to the list directly.
ZEV_REGISTER_TYPE(dropguideZevUIManager)
    .Base<UIManager>()
    .Handler("OnSaoDangZevClick", &dropguideZevUIManager::OnSaoDangZevClick)
    .Handler("OnTiaoZhanZevClick", &dropguideZevUIManager::OnTiaoZhanZevClick)
    .Handler("OnCloseBtnZevClick", &dropguideZevUIManager::OnCloseBtnZevClick)
    .Handler("OnBackBtnZevClick", &dropguideZevUIManager::OnBackBtnZevClick);
} // namespace zev
