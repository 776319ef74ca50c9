/*
 * Shows a preview of one general and then sends the player on to where that general is gained.
 * Opening stores the name and type, reads the general's row and places the widgets once the
 * picture has been cached. The type matters twice: ZevShowHuoDong decides whether the gain button
 * appears and is asked again after a click has closed the window, while DestinationOf turns the
 * type into the place to go. ZevInitOther has to run before ZevDoInitShow, because loading writes
 * to the handles it collects.
 */
#include "generals/cards/showlimitwujiang_zev_ui_manager.h"

#include "api/shop/gift_hints_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "city/main/main_zev_ui_manager.h"
#include "core/parse.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_container.h"
#include "generals/cards/page_widgets.h"
#include "generals/cards/zev_limit_wu_jiang_skill_show.h"
#include "resources/object_cache.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

#include <array>

namespace zev
{
namespace
{
using ShowLimitWujiangWindow = showlimitwujiangZevUIManager;

using namespace page_widgets;

// A missing table, a missing row and an empty cell all give an empty string, so callers cannot
// tell them apart. HasKey is asked first so that Get only sees keys the table holds.
std::string ShowLimitCell(const char* table, const Text& key, const char* column)
{
    const Ref<IResTable> t = ResTableContainer::GetTable(Text(table));
    return t && t->HasKey(key) ? t->Get(key, Text(column)).str() : std::string();
}

// A coordinate that does not parse counts 0, whatever the process's locale.
float Coordinate(const Text& name, const char* column)
{
    // A missing row arrives here as empty text, with no separate report.
    const std::string text = ShowLimitCell("showwujiang", name, column);
    float value = 0;
    if (!TryParseFloat(Text(text), value))
    {
        LogWarning("showlimitwujiangZevUIManager: \"showwujiang\" " + name.str() + " " + column +
                   " is not a number: '" + text + "'");
        return 0;
    }
    return value;
}

// Sets the position relative to the parent and forces z to 0. A handle without a live object is
// skipped.
void Place(const Handle<GameObject>& object, float x, float y)
{
    if (GameObject* o = object.Get())
        o->transform().SetLocalPosition(Vector3{x, y, 0});
}
} // namespace

// The result has two forms: a non-null mainHandler means the main window and rewardTab is ignored,
// otherwise rewardTab counts. Type 3, for example, gives tab 5. Types and tab ids follow no common
// offset, so each pair is listed by hand, and an unlisted type yields nullopt, which the gain
// click treats as nowhere to go.
std::optional<ShowLimitWujiangWindow::Destination> ShowLimitWujiangWindow::DestinationOf(int32_t type)
{
    switch (type)
    {
    case 0:
        return Destination{"OnLimitWuJiangZevClick", 0};
    case 1:
        return Destination{nullptr, 2};
    case 2:
        return Destination{nullptr, 3};
    case 3:
        return Destination{nullptr, 5};
    case 4:
        return Destination{nullptr, 8};
    case 5:
        return Destination{nullptr, 9};
    case 6:
        return Destination{nullptr, 11};
    case 7:
        return Destination{nullptr, 12};
    case 8:
        return Destination{"OnmonthcardgiftZevClick", 0};
    case 9:
        return Destination{"OnRouletteZevClick", 0};
    case 10:
        return Destination{"OnaddgoldZevClick", 0};
    default:
        return std::nullopt;
    }
}

ShowLimitWujiangWindow::showlimitwujiangZevUIManager()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
}

void ShowLimitWujiangWindow::ZevInitOther()
{
    const GameObject& root = gameObject();
    // Widgets are found by their slot in the containers: slot 0 is the gain button, slots 1 to 3
    // are the skill cells. Reordering the list on the window object would swap them here.
    limtwujianggain = ObjectAt(root, 0);
    limitwujiangskill1 = ObjectAt(root, 1);
    limitwujiangskill2 = ObjectAt(root, 2);
    limitwujiangskill3 = ObjectAt(root, 3);
    // Cleared first so that a repeated init does not append three more cells. The order of the
    // cells matters, as ZevLoadValue uses each index as part of a skill's key.
    limtwujiangskills.clear();
    for (const auto& cell : {limitwujiangskill1, limitwujiangskill2, limitwujiangskill3})
        limtwujiangskills.push_back(Attach<ZevLimitWuJiangSkillShow>(cell));
    tex = At(root, &UITextureContainer::textures, 0);
}

void ShowLimitWujiangWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    wujiangname = pars && pars.Count() > 0 ? Text(pars[0].AsString()) : Text("");
    // Without a type the value is -1, which matches no case in ZevShowHuoDong or DestinationOf, so
    // the gain button stays hidden.
    curType = pars && pars.Count() > 1 ? pars[1].AsInt(-1) : -1;
    ZevLoadValue(std::move(onFinished));
}

void ShowLimitWujiangWindow::ZevDoAfterEnable()
{
    // A click on the background closes the window through the close button's own handler.
    // WhileAlive is needed because the shadow keeps the callback and may call it after this window
    // is gone.
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
}

void ShowLimitWujiangWindow::ZevLoadValue(Action onFinished)
{
    const Text name = wujiangname;
    const std::string picture = ShowLimitCell("showwujiang", name, "icon");
    // Holds x and y pairs: indexes 0 to 5 for skills 1 to 3, then 6 and 7 for the gain button. The
    // Place calls below rely on this order.
    const std::array<float, 8> at = {Coordinate(name, "skill1x"),  Coordinate(name, "skill1y"),
                                     Coordinate(name, "skill2x"),  Coordinate(name, "skill2y"),
                                     Coordinate(name, "skill3x"),  Coordinate(name, "skill3y"),
                                     Coordinate(name, "gainBtnx"), Coordinate(name, "gainBtny")};
    // Runs after caching or directly, see the end of this method. Everything it needs from the
    // table was read beforehand and is captured by value.
    auto loaded =
        WhileAlive(*this,
                   [this, picture, at, onFinished]
                   {
                       ObjectCache* cache = ObjectCache::instance();
                       if (ui::TextureWidget* t = tex.Get(); t && cache && !picture.empty())
                           t->mainTexture = cache->SharedTexture2D(picture);
                       Place(limtwujianggain, at[6], at[7]);
                       Place(limitwujiangskill1, at[0], at[1]);
                       Place(limitwujiangskill2, at[2], at[3]);
                       Place(limitwujiangskill3, at[4], at[5]);
                       const std::string& full = wujiangname.str();
                       // "wujiang_" is eight characters; a shorter name names no skills.
                       const std::string stem = full.size() >= 8 ? full.substr(8) : std::string();
                       if (stem.empty())
                           LogWarning("showlimitwujiangZevUIManager: " + full + " is too short to name skills");
                       // The cell index completes the key: "wujiang_zhao" leaves "zhao", so the
                       // cells are bound to "zhao0", "zhao1" and "zhao2".
                       for (size_t i = 0; i < limtwujiangskills.size(); ++i)
                           if (ZevLimitWuJiangSkillShow* cell = limtwujiangskills[i].Get())
                               cell->ZevBindValue(stem.empty() ? Text("") : Text(stem + std::to_string(i)));
                       // Decided once loading is done, so the button reflects what is open at that
                       // moment and not when the window was requested.
                       SetActive(limtwujianggain, ZevShowHuoDong());
                       if (onFinished)
                           onFinished();
                   });
    ObjectCache* cache = ObjectCache::instance();
    // With nothing to cache, the completion runs at once, so onFinished is still called.
    if (cache && !picture.empty())
        cache->CacheAssets(false, Group, nullptr, loaded, {picture});
    else
        loaded();
}

// Types 1, 2 and 10 need no check. Types 0, 7 and 9 ask the facade and count as closed without
// one; 3 to 6 and 8 ask the isOpen hook.
bool ShowLimitWujiangWindow::ZevShowHuoDong() const
{
    const ZevHttpWrapper* facade = kit::Facade();
    switch (curType)
    {
    case 1:
    case 2:
    case 10:
        return true;
    case 0:
        return facade && facade->ZevShowLimitWuJiangActivity();
    case 7:
        return facade && ZevShowDailyPayGift(*facade);
    case 9:
        return facade && facade->ZevShowRouletteActivity();
    case 3:
    case 4:
    case 5:
    case 6:
    case 8:
        return LimitWuJiangOfferHooks::isOpen(curType);
    default:
        return false;
    }
}

void ShowLimitWujiangWindow::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void ShowLimitWujiangWindow::OngainbtnZevClick(const Variant&)
{
    const int32_t type = curType;
    // The preview may be gone by the time it has closed: its type is taken now, and a gone preview no longer refuses.
    const auto refused = WhileAlive(*this, [this] { return !ZevShowHuoDong(); });
    // The rest runs after the preview has closed, so it uses captured values and looks up the
    // controller anew.
    ZevReturnBack(Handle<GameObject>(gameObject()),
                  [refused, type]
                  {
                      const auto destination = DestinationOf(type);
                      if (refused() || !destination)
                          return;
                      UIController* controller = UIController::instance();
                      if (!controller)
                          return;
                      if (destination->mainHandler)
                      {
                          // By now uiManager is the window that followed the preview. The handler
                          // belongs to the main window, so a window of another type ends the click
                          // with a warning.
                          auto* main = dynamic_cast<mainZevUIManager*>(controller->uiManager.Get());
                          if (!main)
                          {
                              LogWarning("showlimitwujiangZevUIManager: the window after the preview is not the main "
                                         "window; its gain leads nowhere");
                              return;
                          }
                          main->Invoke(Variant(Handle<GameObject>(main->gameObject())), Text(destination->mainHandler));
                          return;
                      }
                      const int32_t tab = destination->rewardTab;
                      // Called when the reward centre is shown. It reads uiManager again, because
                      // the current window has changed since the click; type 1, for example,
                      // invokes the handler with tab 2.
                      auto onShown = [tab]
                      {
                          UIController* c = UIController::instance();
                          if (UIManager* centre = c ? c->uiManager.Get() : nullptr)
                              centre->Invoke(Variant(tab), Text(RewardTabHandler));
                      };
                      UIManager* current = controller->uiManager.Get();
                      const Handle<GameObject> sender =
                          current ? Handle<GameObject>(current->gameObject()) : Handle<GameObject>();
                      controller->ChangeWindow(sender, Text("ui_win_jiangli"), UIManager::Pars::New(), false, onShown);
                  });
}

ZEV_REGISTER_TYPE(showlimitwujiangZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &showlimitwujiangZevUIManager::OnCloseBtnZevClick)
    .Handler("OngainbtnZevClick", &showlimitwujiangZevUIManager::OngainbtnZevClick);

const bool LimitWuJiangOfferHooks::resetWithEngine = ResetWithEngine<LimitWuJiangOfferHooks>("LimitWuJiangOfferHooks");
} // namespace zev
