#pragma once

// Test-only (the mail windows' tests): the city fixture with the mail windows' templates, texts and SDK recorder.

#include "boot/gen_sdk_helper.h"
#include "city/city_testing.h"
#include "engine/bridge/java_bridge.h"
#include "engine/game_object.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/player_info.h"
#include "resources/atlas_manager.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zev::testing
{
/// Every window name asked for is recorded in `requested`; only those `opens` accepts open.
class MailWindowTest : public CityTest
{
protected:
    /// After CityTest::SetUp: the mapping, the window check, the "key = text" lines in English, the SDK recorder
    /// and 100 gold.
    void StartMail(const char* mapping, std::function<bool(const std::string&)> opens, std::string_view texts)
    {
        manager->LoadAssetMapping(mapping);
        UIController::checkWindowHook = [this, opens = std::move(opens)](const Text& name)
        {
            requested.push_back(name.str());
            return opens(name.str()) || name.str().starts_with("ui_win_home") ? name : Text("");
        };
        engine.CreateObject("AtlasManager").AddComponent<AtlasManager>();
        engine.CreateObject("Localization").AddComponent<Localization>();
        Localization::SetLanguageSource(
            [text = std::string(texts)](std::string_view) -> std::optional<std::vector<uint8_t>>
            { return std::vector<uint8_t>(text.begin(), text.end()); });
        Localization::instance()->LoadLanguage(Text("en"));
        BridgeRecorder::Clear();
        engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
        Player().gold = 100;
    }

    void TearDown() override
    {
        Localization::SetLanguageSource({});
        CityTest::TearDown();
    }
};
} // namespace zev::testing
