// Item cells: binding 1,000 cells (icon, frame by quality colour, title) from the item tables with
// their atlases already loaded. Icons sit in ten atlases of 100 sprites, as packed atlases do (a
// sprite is found by a linear search of its atlas). Target: under 2 ms for the whole set.
#include "bench_goal.h"
#include "core/ref.h"
#include "engine/assets/asset.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_system.h"
#include "gamedata/tables/res_table_container.h"
#include "resources/atlas_manager.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// Both counts shape the atlases: 1000 cells at 100 sprites make ten atlases of each kind. Cells
// should stay a multiple of SpritesPerAtlas to keep every atlas fully used.
constexpr int32_t Cells = 1000;
constexpr int32_t SpritesPerAtlas = 100;

// The integer division puts a hundred neighbouring indices in one atlas: 237 belongs to
// "atlas_item2". The tables and the atlases both take their names from here, so they cannot
// disagree.
std::string IconAtlas(const char* kind, int32_t i)
{
    return std::string(kind) + std::to_string(i / SpritesPerAtlas);
}

Ref<ResTableContainer::ResRoot> ItemRoot()
{
    auto root = MakeRef<ResTableContainer::ResRoot>();
    // Takes a table by rows and stores it by columns. The row function must return at least as
    // many cells as the header has names, in the same order, because the copy below indexes by
    // column without a check.
    const auto addTable = [&](const char* name, std::vector<std::string> header,
                              const std::function<std::vector<std::string>(int32_t)>& row)
    {
        auto file = MakeRef<ResTableContainer::ResFile>();
        std::vector<Ref<ResTableContainer::ResItem>> columns;
        for (const auto& h : header)
        {
            auto item = MakeRef<ResTableContainer::ResItem>();
            item->key = Text(h);
            file->items.Add(item);
            columns.push_back(item);
        }
        for (int32_t i = 0; i < Cells; ++i)
        {
            const auto cells = row(i);
            for (size_t c = 0; c < columns.size(); ++c)
                columns[c]->value.Add(Text(cells[c]));
        }
        root->fileNames.Add(Text(name));
        root->files.Add(file);
    };
    // Every index gets a row in both tables, although a cell uses just one of them; lookups
    // therefore search tables of full size. The colour cycles through 0 to 5, so that the frames
    // vary from cell to cell.
    addTable("item", {"itemName", "name", "color", "atlasName", "logo", "desc1"},
             [](int32_t i) -> std::vector<std::string>
             {
                 const std::string n = std::to_string(i);
                 return {"item_" + n, "Item " + n, std::to_string(i % 6), IconAtlas("atlas_item", i),
                         "icon_" + n, "desc"};
             });
    // The quality colour cycles through 0 to 11, twice the range of the items. The head sprites
    // get atlases of their own.
    addTable("actor", {"actorName", "title", "desp", "initialstar", "qualitycolor", "atlasName", "headFullName"},
             [](int32_t i) -> std::vector<std::string>
             {
                 const std::string n = std::to_string(i);
                 return {
                     "wujiang_" + n, "General " + n, "desp", "3", std::to_string(i % 12), IconAtlas("atlas_heads", i),
                     "head_" + n};
             });
    return root;
}

// Holds the sprites from first to first + 99: a first of 200 with the prefix "icon_" gives
// icon_200 to icon_299, the very names that the item table places in "atlas_item2". A linear
// search passes about fifty of them on average.
std::shared_ptr<const Atlas> MakeAtlas(const std::string& name, const std::string& prefix, int32_t first)
{
    auto atlas = std::make_shared<Atlas>();
    atlas->name = name;
    for (int32_t i = first; i < first + SpritesPerAtlas; ++i)
        atlas->sprites.push_back({prefix + std::to_string(i), 80, 80});
    return atlas;
}

// The same eleven frames are put in whichever atlas is asked for, so a frame is found both in
// "atlas_general" and in "atlas_head".
std::shared_ptr<const Atlas> FrameAtlas(const std::string& name)
{
    auto atlas = std::make_shared<Atlas>();
    atlas->name = name;
    for (const char* frame : {"ui_com_wupinbai1", "ui_com_wupinbai2", "ui_com_wupinlv1", "ui_com_wupinlan1",
                              "ui_com_wupinzi1", "ui_com_wupincheng1", "ui_com_wupinhong1", "ui_com_wupinlan1_lw",
                              "ui_com_wupinzi1_lw", "ui_com_wupincheng1_lw", "ui_com_wupincheng1_tz"})
        atlas->sprites.push_back({frame, 90, 90});
    return atlas;
}

// The pointers do not own anything: the components belong to game objects created by the engine,
// and a Cell must not be used after it.
struct Cell
{
    ui::Sprite* icon;
    ui::Sprite* frame;
    ui::Label* title;
};

void BM_BindItemCells(benchmark::State& state)
{
    const auto root = ItemRoot();
    ResTableContainer::SetRootLoader([root](std::string_view, bool) { return root; });
    ResTableContainer::UnloadAll();
    ResTableContainer::LoadTables();

    Engine engine;
    auto& manager = engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
    // Each atlas is entered twice, under its name in the manager's map and in the UI system, and
    // both share one object. This is done before the loop, so that no loading is timed.
    const auto add = [&](std::shared_ptr<const Atlas> atlas)
    {
        manager.atlasMap.emplace(atlas->name, atlas);
        ui::UiSystem::For(engine).AddAtlas(atlas);
    };
    add(FrameAtlas("atlas_general"));
    add(FrameAtlas("atlas_head")); // the "_lw" frames
    // Steps through 0, 100, up to 900 and adds one atlas of icons and one of heads for each
    // hundred.
    for (int32_t first = 0; first < Cells; first += SpritesPerAtlas)
    {
        add(MakeAtlas(IconAtlas("atlas_item", first), "icon_", first));
        add(MakeAtlas(IconAtlas("atlas_heads", first), "head_", first));
    }

    std::vector<Cell> cells;
    std::vector<Text> ids;
    for (int32_t i = 0; i < Cells; ++i)
    {
        GameObject& cell = engine.CreateObject("cell");
        Cell c;
        // The order of the parts matters: the children are fetched by position below, 0 for the
        // icon, 1 for the frame and 2 for the title.
        for (const char* part : {"icon", "frame", "title"})
        {
            GameObject& child = engine.CreateObject(part);
            child.transform().SetParent(&cell.transform());
        }
        c.icon = &cell.transform().GetChild(0)->gameObject().AddComponent<ui::Sprite>();
        c.frame = &cell.transform().GetChild(1)->gameObject().AddComponent<ui::Sprite>();
        c.title = &cell.transform().GetChild(2)->gameObject().AddComponent<ui::Label>();
        cells.push_back(c);
        // One cell in four shows a general, the others items.
        ids.emplace_back((i % 4 == 0 ? "wujiang_" : "item_") + std::to_string(i));
    }

    // The cells are created once and bound again on every pass with the same ids, 250 generals and
    // 750 items. After the first pass, each binding therefore writes values that the cell already
    // shows.
    for (auto _ : state)
    {
        for (int32_t i = 0; i < Cells; ++i)
        {
            const Cell& c = cells[i];
            ZevAtlasHelper::ZevBindDropSprite(c.icon, ids[i], true);
            // The colour is looked up from the id at each binding, so this line times a table
            // lookup as well as the choice of the frame.
            ZevStarHelper::ZevBindItemFrame(c.frame, ZevDropHelper::ZevDropColor(ids[i]));
            c.title->SetText(ZevDropHelper::ZevDropTitle(ids[i]).str());
        }
        benchmark::DoNotOptimize(cells.back().icon->spriteName.data());
    }
    // Counts cells and not passes, so the report also gives the number of cells bound per second.
    state.SetItemsProcessed(state.iterations() * Cells);
    // The loader and the tables are static, so they are cleared here to keep this benchmark's rows
    // from reaching another one.
    ResTableContainer::SetRootLoader({});
    ResTableContainer::UnloadAll();
}
// Each figure beside its goal (bench_goal.h).
const zev::bench::Goals goals{{"BM_BindItemCells", zev::bench::Ms(2)}};
BENCHMARK(BM_BindItemCells)->Unit(benchmark::kMillisecond);
} // namespace
} // namespace zev
