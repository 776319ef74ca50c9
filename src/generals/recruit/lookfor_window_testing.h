/*
 * Gives each test a recruitment window whose server replies and prices the test controls. SetUp
 * loads the tables and texts and fills the facade's recruitment record before a window exists, so
 * Open finds them in place. A test then adjusts State(), calls a click handler, reads the request
 * with OpenDraw and answers it with ReplyDraw. Shown and ShownTen report what the reveal put on
 * screen. State() hands out the facade's own record, the object the window reads too, so a change
 * reaches the window without a copy.
 */
#pragma once

// Test-only: the recruitment window opened through the window manager from the packed template, over
// the city fixture (scripted server, recorded alerts and window changes), with the texts it formats,
// item tables for the cells, the SDK bridge recording its reports, and the general show window.

#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_testing.h"
#include "engine/bridge/java_bridge.h"
#include "engine/ui/label.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "generals/cards/show_wujiang_zev_ui_manager.h"
#include "generals/recruit/lookfor_zev_ui_manager.h"
#include "generals/recruit/zev_title_script.h"
#include "protocol/messages/recruit.h"
#include "ui/popups/zev_show_wujiang_item.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zev::testing
{
// One "key = text" pair per line. CountdownText fills {0} to {2} with hours, minutes and seconds,
// and LookForFreeCount takes the free draws left and their total.
inline constexpr const char* LookForTexts = "NextLookForFreeTime = {0}h{1}m{2}s\n"
                                            "LookForFreeCount = {0}/{1} free\n"
                                            "BuyTitle = Buy\n"
                                            "buy_gold = Not enough gold\n"
                                            "buy_silver = Not enough silver\n"
                                            "cancel = Cancel\n"
                                            "sure = OK\n";

class LookForWindowTest : public CityTest
{
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        // Columns run parallel to the key column: wujiang_a is Guan with quality 4, and item_stone
        // is Stone with color 2. A new row needs a value in each column.
        auto root = MakeRoot({
            {"actor",
             {{"actorName", {"wujiang_a", "wujiang_b"}}, {"title", {"Guan", "Zhang"}}, {"qualitycolor", {"4", "3"}}}},
            {"item", {{"itemName", {"item_gem", "item_stone"}}, {"name", {"Gem", "Stone"}}, {"color", {"4", "2"}}}},
        });
        UseTableRoot(root);
        // The source ignores the language name it is asked for and returns LookForTexts, so it has
        // to be in place before LoadLanguage runs.
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                const std::string_view text = LookForTexts;
                return std::vector<uint8_t>(text.begin(), text.end());
            });
        Localization::instance()->LoadLanguage(Text("en"));

        std::string mapping;
        // Each short name becomes one CRLF-ended line, so "a" gives
        // ui_win_a,Sources/Product/UI/TestWindows/ui_win_a.prefab.
        for (const char* name : {"home", "a", "b", "c", "slow", "popup", "start"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        mapping += "ui_win_lookfor,Sources/Product/UI/Windows/ui_win_lookfor.prefab\r\n"
                   "ui_win_showwujiang,Sources/Product/UI/Popups/ui_win_showwujiang.prefab\r\n"
                   "ui_background_xf,Sources/Product/UI/Windows/ui_background_xf.png\r\n";
        manager->LoadAssetMapping(mapping);
        // The home and recruitment windows pass under their own names. Another name is noted in
        // requested and answered with redirect, or with empty text while redirect is null.
        UIController::checkWindowHook = [this](const Text& name)
        {
            const std::string& n = name.str();
            if (n == "ui_win_lookfor" || n == "ui_win_home")
                return name;
            requested.push_back(n);
            return redirect.IsNull() ? Text("") : redirect;
        };
        sdk = &engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
        sdk->SetUserId(Text("u7"));
        // Drops whatever was recorded up to here, including by SetUserId, so a test's reports
        // start from an empty list.
        BridgeRecorder::Clear();
        facade->SetZone(Text("s3"), Text("Xuchang"));
        Player().playerId = Text("p5");
        Player().nickName = Text("Cao");
        // A ten-draw costs nine times a single one in both currencies (100 and 900 gold, 5000 and
        // 45000 silver), so a price in a label or report tells which draw it came from.
        State().money = 100;
        State().tenMoney = 900;
        State().silverMoney = 5000;
        State().silverTenMoney = 45000;
        State().silverFreeTotalCount = 5;
    }
    void TearDown() override
    {
        // The fixture's own recorder, language source and tables go first; the base fixture that
        // carries the city comes down last.
        BridgeRecorder::Clear();
        Localization::SetLanguageSource({});
        DropTables();
        CityTest::TearDown();
    }

    // Dereferences lookForInit unchecked, so the record must exist. A window that is already open
    // shows a change only at its next refresh or countdown step.
    ZevLookForInitResp& State() { return *facade->PlayerFields().lookForInit; }

    // Passes an empty parameter list, so the window gets no backAction. The pointer is only worth
    // using after Settle has let the opening finish.
    lookforZevUIManager* Open()
    {
        UIManager::Pars pars = UIManager::Pars::New();
        controller->ChangeWindow(Handle<GameObject>(), Text("ui_win_lookfor"), pars, true, nullptr);
        EXPECT_TRUE(Settle());
        return Window<lookforZevUIManager>("ui_win_lookfor");
    }
    /// The count and currency of the open "DoLookFor", or "none".
    std::string OpenDraw() const
    {
        // The cast relies on "DoLookFor" carrying a ZevLookForReq. A silver ten-draw reads "10
        // silver" and a single gold one "1 gold".
        auto sent = server->Open("DoLookFor");
        if (!sent)
            return "none";
        const auto* req = static_cast<const ZevLookForReq*>(sent->message.get());
        return std::to_string(req->count) + (req->isSilverLookFor ? " silver" : " gold");
    }
    static Ref<ZevLookForRespItem> Item(const std::string& name, int32_t count, int32_t star = 0)
    {
        auto item = MakeRef<ZevLookForRespItem>();
        item->name = Text(name);
        item->count = count;
        item->star = star;
        return item;
    }
    /// Answers the open draw with these items and, when given, a new recruitment state.
    void ReplyDraw(const std::vector<Ref<ZevLookForRespItem>>& items, Ref<ZevLookForInitResp> next = nullptr)
    {
        // The result type is success for each reply built here, even with an empty item list.
        // Without next, initResp stays null.
        auto reply = MakeRef<ZevLookForRespExt>();
        reply->resp = MakeRef<ZevLookForResp>();
        reply->resp->type = ZevLookForResp::Result_success;
        for (const auto& item : items)
            reply->resp->wuJiangs.Add(item);
        reply->initResp = std::move(next);
        server->Reply("DoLookFor", reply);
    }
    /// The show window's general as "name star new|old", or "none" when it is not open.
    std::string Shown() const
    {
        auto* show = Window<ShowWujiangZevUIManager>("ui_win_showwujiang");
        // The window must also be the controller's current one; a show window left behind another
        // counts as "none". A list that does not hold exactly one general gives "bad", and a new
        // three-star wujiang_a gives "wujiang_a 3 new".
        if (controller->currentWindow != "ui_win_showwujiang" || !show)
            return "none";
        if (show->wujiangs.size() != 1)
            return "bad";
        const ZevShowWuJiangItem& item = show->wujiangs.front();
        return item.itemName.str() + " " + std::to_string(item.star) + (item.isNew ? " new" : " old");
    }
    /// Indices of the ten cells that are shown.
    static std::vector<int32_t> ShownTen(const lookforZevUIManager& w)
    {
        std::vector<int32_t> shown;
        // Indices count from 0, so three revealed cells give 0, 1, 2. Empty handles are skipped
        // without shifting the later indices.
        for (size_t i = 0; i < w.ten.size(); ++i)
            if (w.ten[i] && w.ten[i]->gameObject().activeSelf())
                shown.push_back(static_cast<int32_t>(i));
        return shown;
    }
    // An empty handle counts as inactive, so a false result does not tell a hidden object from an
    // unbound one.
    static bool Active(const Handle<GameObject>& object) { return object && object->activeSelf(); }
    // The marker keeps an unbound label apart from a bound one whose text is empty.
    static std::string LabelText(const Handle<ui::Label>& label) { return label ? label->text() : "<none>"; }

    GenSDKHelper* sdk = nullptr;
};
} // namespace zev::testing
