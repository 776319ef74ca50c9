#pragma once

// Test-only (the event rows' tests): the city's window fixture with the shipped tables, and rows made from the
// shipped row templates, so a row's parts are checked against the template's containers.

#include "city/city_testing.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "gamedata/tables/table_testing.h"
#include "protocol/messages/shared_records.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zev::testing
{
/// The shipped tables and rows made from the shipped row templates, on the city fixture's engine: Start in SetUp
/// (after the city's), Stop in TearDown (before the city's).
struct EventsPart
{
    explicit EventsPart(Engine& e) : engine(e) {}

    void Start() { UseSampleTableFile(); }

    void Stop() { DropTables(); }

    /// The shipped row template, instantiated, with the row behaviour on it.
    template <class Row> Row& RowOf(const std::string& templateName)
    {
        std::ifstream file("res/packs/ui_windows/" + templateName + ".json");
        std::stringstream json;
        json << file.rdbuf();
        auto tpl = Template::FromJson(json.str(), templateName);
        EXPECT_TRUE(tpl) << templateName;
        GameObject& object = engine.world().Instantiate(**tpl);
        return object.AddComponent<Row>();
    }

    /// The shipped asset mapping, so windows cache the row and popup templates they name.
    static std::string ShippedMapping()
    {
        std::ifstream file("res/packs/globalconfig/asset_mapping.txt", std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    static Ref<ZevRewardItem> Reward(const char* name, int32_t count)
    {
        auto item = MakeRef<ZevRewardItem>();
        item->itemName = Text(name);
        item->count = count;
        return item;
    }

    Engine& engine;
};

/// The events part on the city fixture, under the names the event rows' tests use.
class EventsTest : public CityTest
{
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        events.Start();
    }
    void TearDown() override
    {
        events.Stop();
        CityTest::TearDown();
    }

    template <class Row> Row& RowOf(const std::string& templateName) { return events.RowOf<Row>(templateName); }
    /// The English texts are these "key = text" lines, loaded now.
    static void UseTexts(std::string_view lines)
    {
        Localization::SetLanguageSource(
            [text = std::string(lines)](std::string_view) -> std::optional<std::vector<uint8_t>>
            { return std::vector<uint8_t>(text.begin(), text.end()); });
        Localization::instance()->LoadLanguage(Text("en"));
    }
    /// The shipped templates, and a window check that opens the names matching `own` unrecorded, records every
    /// other name in `requested` and opens it only when it matches `shown`. An entry ending in '*' is a prefix.
    void ServeShippedWindows(std::vector<std::string> own, std::vector<std::string> shown = {})
    {
        manager->LoadAssetMapping(ShippedMapping());
        UIController::checkWindowHook = [this, own = std::move(own), shown = std::move(shown)](const Text& name)
        {
            const std::string n = name.str();
            const auto matches = [&n](const std::vector<std::string>& names)
            {
                return std::any_of(names.begin(), names.end(),
                                   [&n](const std::string& entry) {
                                       return entry.ends_with('*') ? n.starts_with(entry.substr(0, entry.size() - 1))
                                                                   : n == entry;
                                   });
            };
            if (matches(own))
                return name;
            requested.push_back(n);
            return matches(shown) ? name : Text("");
        };
    }
    static std::string ShippedMapping() { return EventsPart::ShippedMapping(); }
    static Ref<ZevRewardItem> Reward(const char* name, int32_t count) { return EventsPart::Reward(name, count); }

    EventsPart events{engine};
};

inline bool Shown(const Component* widget)
{
    return widget && widget->gameObject().activeSelf();
}
inline bool Shown(const GameObject* object)
{
    return object && object->activeSelf();
}
inline bool Enabled(const ui::Button* button)
{
    return button && button->isEnabled();
}
} // namespace zev::testing
