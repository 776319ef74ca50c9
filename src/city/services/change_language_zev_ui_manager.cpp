/*
 * Turns the rows of the language table into clickable cells and, once the player confirms another
 * language, stores its code and quits the program. Showing the window first caches the cell
 * template, then ShowView builds the cells and fills LanguageStr, which DisplayName later reads to
 * word the confirmation. A cell's click leads to ChooseLanguage, whose confirm action writes the
 * preference, saves it and starts QuitAfterSave. ZevInitOther must have found the grid before
 * that, or ShowView builds nothing.
 */
#include "city/services/change_language_zev_ui_manager.h"

#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/type_registry.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "gamedata/prefs/local_prefs.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/res_table_container.h"
#include "protocol/loading_hooks.h"
#include "resources/object_cache.h"
#include "ui/ui_event.h"

#include <algorithm>

namespace zev
{
namespace
{
constexpr const char* LanguageKey = "LocalLanguage";
constexpr const char* CellName = "ui_item_ChangeLanguage";
} // namespace

std::vector<std::pair<Text, Text>> ListedLanguages()
{
    std::vector<std::pair<Text, Text>> listed;
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("language"));
    if (!table)
        return listed;
    for (const Text& code : table->GetCol(Text("key")))
    {
        if (code.IsNullOrEmpty())
            continue;
        // The row's cells are its code and whatever else it carries; only "code, name" rows are languages.
        std::vector<Text> cells{code};
        for (const Text& cell : table->GetRowAll(code))
            if (!cell.IsNullOrEmpty())
                cells.push_back(cell);
        // The vector starts with the code, so one further non-empty cell gives 2 and the row is
        // kept; none gives 1 and two give 3, and both are dropped. The test also makes cells[1]
        // below a valid access.
        if (cells.size() != 2)
            continue;
        // A linear search over the result keeps the table's order; when a code comes up again, the
        // entry already listed stays.
        const bool seen = std::any_of(listed.begin(), listed.end(),
                                      [&code](const auto& entry) { return entry.first.view() == code.view(); });
        if (!seen)
            listed.emplace_back(code, cells[1]);
    }
    return listed;
}

void ChangeLanguageZevUIManager::ZevInitOther()
{
    ShowShadow = true;
    hideTopWindow = true;
    if (Transform* found = gameObject().transform().Find("window/Scroll View/Grid"))
        if (ui::Grid* cells = found->gameObject().GetComponent<ui::Grid>())
            grid = Handle<ui::Grid>(*cells);
}

void ChangeLanguageZevUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    // ShowView creates its cells from the cached template, so it runs from the cache's callback,
    // followed by onFinished. Without a cache the same callback runs at once: ShowView returns
    // early, but the opening still completes.
    auto cached = WhileAliveThen(
        *this, [this] { ShowView(); }, onFinished);
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, ZevgroupName().str(), nullptr, cached, {CellName});
    else
        cached();
}

void ChangeLanguageZevUIManager::ShowView()
{
    ObjectCache* cache = ObjectCache::instance();
    ui::Grid* cells = grid.Get();
    if (!cache || !cells)
        return;
    const std::string stored = LocalPrefs::GetString(LanguageKey);
    LanguageStr.clear();
    for (const auto& [code, nameKey] : ListedLanguages())
    {
        const Text name = kit::Loc(nameKey.str());
        LanguageStr.emplace_back(code.str(), name);
        GameObject* cell = cache->CreateObject(CellName, true, &cells->transform());
        // The first cell that can't be created ends the loop; the cells made before it stay and
        // are still laid out by Reposition.
        if (!cell)
            break;
        cell->name = code.str();
        if (ui::Toggle* toggle = cell->GetComponentInChildren<ui::Toggle>(true))
            toggle->Set(stored.find(code.view()) != std::string::npos, false);
        if (Transform* label = cell->transform().Find("Label"))
            if (ui::Label* text = label->gameObject().GetComponent<ui::Label>())
                text->SetText(name.str());
        // A click wrapper already on the cell is reused, so a second one is added only where none
        // is found.
        OnClickWrapper* click = cell->GetComponent<OnClickWrapper>();
        if (!click)
            click = &cell->AddComponent<OnClickWrapper>();
        // The init-capture copies the code, because the listed pairs are destroyed when the loop
        // ends while the click comes later.
        click->onClick = WhileAlive(*this, [this, code = code](Handle<GameObject>) { ChooseLanguage(code); });
    }
    cells->Reposition();
}

Text ChangeLanguageZevUIManager::DisplayName(const Text& code) const
{
    for (const auto& [listedCode, name] : LanguageStr)
        if (listedCode == code.view())
            return name;
    // A code without an entry is shown as itself, so the confirmation text still names something.
    return code;
}

void ChangeLanguageZevUIManager::ChooseLanguage(const Text& code)
{
    // Picking the language that is already stored ends here, without a question or a quit.
    if (LocalPrefs::GetString(LanguageKey) == code.view())
        return;
    // Cancelling closes the whole language window, not just the question.
    auto back = WhileAlive(*this, [this] { ZevReturnBack(Handle<GameObject>(gameObject()), nullptr); });
    ZevShowAlertView(kit::Loc("changelanTitle"), kit::LocFormat("changelanTips", DisplayName(code)), kit::Loc("cancel"),
                     back, kit::Loc("sure"),
                     WhileAlive(*this,
                                [this, code]
                                {
                                    LocalPrefs::SetString(LanguageKey, code);
                                    // The preferences are written to disk before the quit is
                                    // scheduled, so the choice does not depend on what shutdown
                                    // saves.
                                    LocalPrefs::SaveToDisk();
                                    LoadingHooks::showLoading();
                                    LoadingHooks::showLoadCollider();
                                    StartRoutine("QuitAfterSave",
                                                 QuitAfterSave(Handle<ChangeLanguageZevUIManager>(*this)));
                                }),
                     false);
}

Routine ChangeLanguageZevUIManager::QuitAfterSave(Handle<ChangeLanguageZevUIManager> self)
{
    co_await WaitRealSeconds(1);
    (void)self;
    if (Engine* engine = Engine::Current())
        engine->RequestQuit();
}

void ChangeLanguageZevUIManager::OnBtnCloseZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(ChangeLanguageZevUIManager)
    .Base<UIManager>()
    .Handler("OnBtnCloseZevClick", &ChangeLanguageZevUIManager::OnBtnCloseZevClick);
} // namespace zev
