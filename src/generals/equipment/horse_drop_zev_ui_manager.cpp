/*
 * Shows the horses of a table, asks the server where the selected one drops, and turns a chosen
 * place into the window it leads to. Opening caches the row templates, then fills the horse list
 * and checks its first row, which lands in the same handler as a later selection. The server's
 * reply fills the header and the place list together. A detail click on a place is translated by a
 * static mapping before the guide closes, and the window opens from the closing callback. The
 * handlers are set during initialisation, because the first selection is reported while the window
 * is still being shown.
 */
#include "generals/equipment/horse_drop_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/modes/campaign_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "generals/cards/page_widgets.h"
#include "generals/equipment/zev_drop_guide_list.h"
#include "generals/equipment/zevhorse_drop_item.h"
#include "generals/equipment/zevhorse_drop_list.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/inventory.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/ui_controller.h"

#include <array>
#include <charconv>
#include <initializer_list>
#include <utility>

namespace zev
{
using HorseDropWindow = horseDropZevUIManager;
using page_widgets::Attach;
using page_widgets::LabelAt;
using page_widgets::ObjectAt;
using page_widgets::SpriteAt;

namespace
{
/// The whole text as a decimal int32 (an optional minus, digits only).
std::optional<int32_t> Decimal(const Text& text)
{
    const std::string_view v = text.view();
    int32_t value = 0;
    // from_chars stops at the first character it can't use, so the end is compared too: "12" gives
    // 12, "3.5" stops at the point and gives none, and "99999999999" fails as out of int32 range.
    // A leading plus or space is refused as well.
    const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), value);
    if (v.empty() || error != std::errc() || end != v.data() + v.size())
        return std::nullopt;
    return value;
}

// Keeps the order of the values: {12, 3} becomes parameter 0 = 12 and parameter 1 = 3.
HorseDropWindow::Pars Numbers(std::initializer_list<int32_t> values)
{
    auto pars = HorseDropWindow::Pars::New();
    for (int32_t v : values)
        pars.Add(Variant(v));
    return pars;
}
} // namespace

void HorseDropWindow::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    resetTopWindow = true;
    const GameObject& o = gameObject();
    icon = SpriteAt(o, 0);
    frame = SpriteAt(o, 1);
    title = LabelAt(o, 0);
    count = LabelAt(o, 1);
    dropHorseList = Attach<ZevhorseDropList>(ObjectAt(o, 0));
    itemList = Attach<ZevDropGuideList>(ObjectAt(o, 1));
    // Set before ZevLoadHorses checks the first horse; set later, that selection would ask for no
    // places.
    if (ZevhorseDropList* list = dropHorseList.Get())
        list->SetOnDetailZevClick(Weak(*this, &HorseDropWindow::ZevOnHorse));
    if (ZevDropGuideList* list = itemList.Get())
        list->SetOnDetailZevClick(Weak(*this, &HorseDropWindow::ZevOnDetail));
}

void HorseDropWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // A null list and an empty one both give an empty action, so the index is read only when there
    // is a first parameter.
    UpdateValue = pars && pars.Count() > 0 ? ParAction(pars[0]) : Action();
    auto cached = WhileAliveThen(
        *this, [this] { ZevLoadHorses(); }, onFinished);
    ObjectCache* cache = ObjectCache::instance();
    // With no cache to wait for, the continuation runs at once, so the horses are still loaded.
    if (!cache)
    {
        cached();
        return;
    }
    // The names are the row templates of the two lists, requested before the continuation fills
    // them. The continuation is moved away here, so it can't be used after this call.
    cache->CacheAssets(false, GroupName, nullptr, std::move(cached), {"ui_item_dropguide", "ui_item_drophorse"});
}

void HorseDropWindow::OnCloseZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void HorseDropWindow::ZevLoadHorses()
{
    horseTab = ResTableContainer::GetTable(Text("horse"));
    auto horses = List<Ref<ZevhorseDrop>>::New();
    // Without the table the list is still updated, with no rows; no horse is checked then and no
    // request goes out.
    if (horseTab)
        for (const Text& name : horseTab->GetCol(Text("horseName")))
        {
            auto drop = MakeRef<ZevhorseDrop>();
            drop->horseName = name;
            horses.Add(drop);
        }
    ZevhorseDropList* list = dropHorseList.Get();
    if (!list)
        return;
    // The rows go in before the check, and the checked value is the same object the list was
    // given, not a copy of it.
    list->UpdateList(horses, 0);
    list->Reposition();
    // Checking the first horse reports it to the detail action, which asks for its places.
    if (horses.Count() > 0)
        list->SetZevCheckedValue(horses[0]);
}

void HorseDropWindow::ZevOnHorse(const Ref<ZevhorseDrop>& horse)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!horse)
        return;
    // Copied by value into the reply handler, which runs after this call has returned. Header and
    // places are then filled for the horse this request was about.
    const Text horseName = horse->horseName;
    ZevDropGuide(*facade, horseName,
                 WhileAlive(*this,
                            [this, horseName](const Ref<ZevDropGuideResp>& reply)
                            {
                                // A null reply changes nothing: the previous header and places
                                // stay on screen.
                                if (!reply)
                                    return;
                                ZevloadSelectVaue(horseName);
                                if (ZevDropGuideList* list = itemList.Get())
                                {
                                    list->UpdateList(reply->dropSourceItems, 0);
                                    list->Reposition();
                                }
                            }),
                 nullptr);
}

void HorseDropWindow::ZevloadSelectVaue(const Text& horseName)
{
    if (ui::Sprite* s = icon.Get())
        ZevAtlasHelper::ZevBindDropSprite(s, horseName, true);
    SetText(title, ZevDropHelper::ZevDropTitle(horseName).str());
    if (ui::Sprite* s = frame.Get())
        ZevStarHelper::ZevBindItemFrame(s, ZevDropHelper::ZevDropColor(horseName), true);
    // Stays 0 when there is no facade or the item isn't found in the inventory, so the label shows
    // a zero count instead of staying blank.
    int32_t owned = 0;
    if (ZevHttpWrapper* facade = kit::Facade())
        if (const auto item = ZevGetPackageItemIncludeSoul(*facade, horseName))
            owned = item->count;
    SetText(count, kit::LocFormat("dropCount", FormatArg(owned)));
}

// Reads only its arguments, so it can run before the guide closes and be tested without a window.
// `why` may be null and is written for an unreadable id alone; an unhandled kind leaves it as it
// was, which is how ZevOnDetail tells a silent case from a logged one.
std::optional<HorseDropWindow::SourceWindow> HorseDropWindow::WindowOf(const Ref<ZevDropSourceItem>& source,
                                                                       const Action& updateValue, std::string* why)
{
    if (!source || !source->dropSource)
        return std::nullopt;
    const ZevDropTableItem& place = *source->dropSource;
    const auto number = [&](const Text& id, const char* which) -> std::optional<int32_t>
    {
        const auto value = Decimal(id);
        if (!value && why)
            *why = std::string(which) + " \"" + id.str() + "\" of a place of kind " + std::to_string(place.type) +
                   " is not a decimal integer";
        return value;
    };
    switch (place.type)
    {
    case ZevDropSourceType::PVE:
    case ZevDropSourceType::HengSao:
    case ZevDropSourceType::QunXiong:
    {
        // Checked before id2, so if both are unreadable the message names id1.
        const auto first = number(place.id1, "id1");
        if (!first)
            return std::nullopt;
        const auto second = number(place.id2, "id2");
        if (!second)
            return std::nullopt;
        // The three kinds share one parameter shape, two numbers; they differ in the window's
        // name, and PVE alone has before3D false.
        const char* window = place.type == ZevDropSourceType::PVE       ? "ui_win_pve"
                             : place.type == ZevDropSourceType::HengSao ? "ui_win_hengsao"
                                                                        : "ui_win_qunxiong";
        return SourceWindow{Text(window), Numbers({*first, *second}), place.type != ZevDropSourceType::PVE};
    }
    case ZevDropSourceType::LIEZHUAN:
    {
        const auto second = number(place.id2, "id2");
        if (!second)
            return std::nullopt;
        auto pars = Pars::New();
        // id1 is passed on as text and never parsed here: ids "name" and "-2" give the parameters
        // "name" and -2.
        pars.Add(Variant(place.id1.str()));
        pars.Add(Variant(*second));
        return SourceWindow{Text("ui_win_liezhuan"), pars, true};
    }
    case ZevDropSourceType::PVP:
        // An empty list, not a null one as for YYBG below; the called window can tell the two
        // apart.
        return SourceWindow{Text("ui_win_pvp"), Pars::New(), false};
    case ZevDropSourceType::AlwaysAttack:
        return SourceWindow{Text("ui_win_alwaysattack"), Pars::New(), false};
    case ZevDropSourceType::HuntHorse:
    {
        auto pars = Pars::New();
        pars.Add(ActionPar(updateValue));
        return SourceWindow{Text("ui_win_hunthorse"), pars, false};
    }
    case ZevDropSourceType::YYBG:
        return SourceWindow{Text("ui_win_bazhentu"), Pars(), true};
    default:
        return std::nullopt;
    }
}

void HorseDropWindow::ZevOnDetail(const Ref<ZevDropSourceItem>& source)
{
    std::string why;
    // Worked out while the guide is still open. The callback captures the result, the reason and
    // the sender by value and not `this`, so it doesn't depend on the guide outliving its own
    // closing.
    const std::optional<SourceWindow> target = WindowOf(source, UpdateValue, &why);
    const Handle<GameObject> sender(gameObject());
    ZevReturnBack(sender,
                  [target, why, sender]
                  {
                      // The guide has closed by now even though nothing opens; only an unreadable
                      // id leaves a reason to log.
                      if (!target)
                      {
                          if (!why.empty())
                              LogWarning("horse drop guide: " + why + "; nothing opened");
                          return;
                      }
                      if (UIController* controller = UIController::instance())
                          controller->ShowWindowWithOthersHide(sender, target->window, target->pars, target->before3D,
                                                               nullptr);
                  });
}

ZEV_REGISTER_TYPE(horseDropZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseZevClick", &horseDropZevUIManager::OnCloseZevClick);
} // namespace zev
