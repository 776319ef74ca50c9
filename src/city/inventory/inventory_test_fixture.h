#pragma once

// Test-only: the city fixture with the tables the inventory panels read ("skill_mat", "horse") and small
// builders of panels and stacks.

#include "city/city_test_fixture.h"
#include "gamedata/tables/res_table_container.h"
#include "protocol/messages/inventory.h"

namespace zev::testing
{
/// A table root built in code: per table, its columns (the first holds the keys).
inline Ref<ResTableContainer::ResRoot> TableRoot(
    const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::vector<std::string>>>>>& tables)
{
    auto root = MakeRef<ResTableContainer::ResRoot>();
    for (const auto& [name, columns] : tables)
    {
        auto file = MakeRef<ResTableContainer::ResFile>();
        for (const auto& [column, cells] : columns)
        {
            auto item = MakeRef<ResTableContainer::ResItem>();
            item->key = Text(column);
            for (const auto& cell : cells)
                item->value.Add(Text(cell));
            file->items.Add(item);
        }
        root->fileNames.Add(Text(name));
        root->files.Add(file);
    }
    return root;
}

class InventoryTest : public CityTest
{
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        const auto root = TableRoot({
            {"skill_mat", {{"key", {"skill_book1"}}, {"breakLevel", {"3"}}}},
            {"horse",
             {{"key", {"horse_red"}},
              {"horseChName", {"Red Hare"}},
              {"atlasName", {"atlas_horse"}},
              {"icon", {"icon_red"}},
              {"desc1", {"fast"}}}},
        });
        ResTableContainer::SetRootLoader([root](std::string_view, bool) { return root; });
        ResTableContainer::UnloadAll();
        ResTableContainer::LoadTables();
    }
    void TearDown() override
    {
        ResTableContainer::SetRootLoader({});
        ResTableContainer::UnloadAll();
        CityTest::TearDown();
    }

    Ref<ZevPackageItemInfo> Stack(const char* id, int32_t kind, int32_t count, int32_t price = 0)
    {
        auto item = MakeRef<ZevPackageItemInfo>();
        item->itemId = Text(id);
        item->itemType = kind;
        item->count = count;
        item->price = price;
        return item;
    }
    /// A stack held by the facade's inventory cache.
    Ref<ZevPackageItemInfo> Held(const char* id, int32_t kind, int32_t count, int32_t price = 0)
    {
        auto item = Stack(id, kind, count, price);
        facade->state.wuJCache->packageItems.Add(item);
        return item;
    }
    /// A child object of `parent` (none: the scene root), active.
    GameObject& Child(const char* name, GameObject* parent = nullptr)
    {
        GameObject& object = engine.CreateObject(name);
        if (parent)
            object.transform().SetParent(&parent->transform());
        return object;
    }
};
} // namespace zev::testing
