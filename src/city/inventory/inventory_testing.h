#pragma once

// Test-only: the city fixture with the tables the inventory panels read ("skill_mat", "horse") and small
// builders of panels and stacks.

#include "city/city_testing.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "protocol/messages/inventory.h"

namespace zev::testing
{
class InventoryTest : public CityTest
{
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        const auto root = MakeRoot({
            {"skill_mat", {{"key", {"skill_book1"}}, {"breakLevel", {"3"}}}},
            {"horse",
             {{"key", {"horse_red"}},
              {"horseChName", {"Red Hare"}},
              {"atlasName", {"atlas_horse"}},
              {"icon", {"icon_red"}},
              {"desc1", {"fast"}},
              {"color", {"4"}}}},
        });
        UseTableRoot(root);
    }
    void TearDown() override
    {
        DropTables();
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
        testing::FoldItemsReply(*facade, List<Ref<ZevPackageItemInfo>>{item});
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
