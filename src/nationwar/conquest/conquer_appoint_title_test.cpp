// The appoint window from its packed template: the candidates' order and rows, the ban toast, the move confirm,
// the removal row and what a reply does.
#include "core/format.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/localization_testing.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "nationwar/conquest/conquer_appoint_title_zev_ui_manager.h"
#include "nationwar/conquest/conquest_testing.h"
#include "nationwar/conquest/zev_city_manager_scroll_list.h"
#include "protocol/messages/wujiang.h"
#include "ui/items/zev_drop_helper.h"

#include <set>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
using Appoint = ConquerAppointTitleZevUIManager;
// The country id that these tests pass to the window as banned; a general carrying it is expected
// last in the list and only toasts when clicked.
constexpr int32_t Banned = 2;

// Builds a candidate with just the fields the window's ordering and clicks are tested on. City 0
// stands for a free general, any other city for one who already governs there.
Ref<ZevWujiangTeamInfo> General(const char* name, int32_t country, int32_t city, int32_t title)
{
    auto r = MakeRef<ZevWujiangTeamInfo>();
    r->countryId = country;
    r->citySid = city;
    r->wuJiangTeamAttribute = MakeRef<ZevWuJiangTeamAttribute>();
    r->wuJiangTeamAttribute->name = Text(name);
    r->wuJiangTeamAttribute->titleSid = title;
    return r;
}

// A nameless entry is written as "<removal>" so that it shows up in a compared order. The label
// rests on the empty name alone, so a nameless candidate and the window's own removal row read the
// same.
std::vector<std::string> Names(const List<Ref<ZevWujiangTeamInfo>>& list)
{
    std::vector<std::string> out;
    for (const auto& r : list)
        out.push_back(r->wuJiangTeamAttribute->name.IsNullOrEmpty() ? "<removal>"
                                                                    : r->wuJiangTeamAttribute->name.str());
    return out;
}

// Opens the real window over a test controller and gathers what it sends out: requests through the
// server, refreshes through a callback. Each test opens the window with Open, clicks rows by their
// shown index and reads the result with Sent.
class ConquerAppointTitleTest : public ConquestTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the asset manager and the other members used below
        // belong to it.
        ConquestTest::SetUp();
        std::string mapping;
        for (const char* name : {"home", "a"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        for (const char* name : {"ui_win_ConquerAppointTitle", "ui_item_conquerCityManager"})
            mapping += std::string(name) + ",Sources/Product/UI/Conquest/" + name + ".prefab\r\n";
        manager->LoadAssetMapping(mapping);
        // Only the windows and the row mapped above may load. Any other name is recorded in
        // requested and answered with an empty text.
        UIController::checkWindowHook = [this](const Text& name)
        {
            static const std::set<std::string> own{"ui_win_home", "ui_win_a", "ui_win_ConquerAppointTitle",
                                                   "ui_item_conquerCityManager"};
            if (own.contains(name.str()))
                return name;
            requested.push_back(name.str());
            return Text("");
        };
    }

    Appoint* Open(std::vector<Ref<ZevWujiangTeamInfo>> candidates, bool governed)
    {
        auto reply = MakeRef<ZevWujiangTeamInfoResp>();
        for (auto& c : candidates)
            reply->WujiangTeamInfos.Add(c);
        // The window reads its parameters by position: state 1, target city 12, the banned
        // country, the candidates' reply, the refresh callback and whether the city has a
        // governor. The expected ids in the tests below come from here.
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant(int32_t{1}));
        pars.Add(Variant(int32_t{12}));
        pars.Add(Variant(Banned));
        pars.Add(Variant::Shared(reply));
        pars.Add(ConquerZevUIManager::RefreshPar([this](int32_t stateSid) { refreshed.push_back(stateSid); }));
        pars.Add(Variant(governed));
        controller->ShowWindow(Current(), Text("ui_win_ConquerAppointTitle"), pars, false, nullptr);
        // The opening has to settle before the window can be looked up by name.
        Settle();
        return Window<Appoint>("ui_win_ConquerAppointTitle");
    }

    // Gives the request still waiting for an answer, or null when there is none, which is how the
    // tests show that a click sent nothing. The cast relies on this route carrying that message
    // type.
    const ZevReqAppointedManager* Sent() const
    {
        auto s = server->Open("appointedManager");
        return s ? static_cast<const ZevReqAppointedManager*>(s->message.get()) : nullptr;
    }

    std::vector<int32_t> refreshed;
};

// Of the seven candidates, the first nameless one is dropped and the second stays, sorted by its
// city 14 after city 13. The free general of city 0 leads, and in city 12 title 5 precedes title
// 1. The banned general comes last although his city is 0 and his title, 9, is the highest. That
// leaves six rows, or seven when a governed city adds the removal row in front.
TEST_F(ConquerAppointTitleTest, BannedLastFreeFirstThenByCityAndHigherTitlesTheFirstNamelessDroppedAndTheRemovalFirst)
{
    const std::vector<Ref<ZevWujiangTeamInfo>> candidates = {
        General("wujiang_banned", Banned, 0, 9),
        General("wujiang_c13", 1, 13, 1),
        General("", 1, 0, 0),
        General("wujiang_c12low", 1, 12, 1),
        General("wujiang_free", 3, 0, 2),
        General("wujiang_c12high", 1, 12, 5),
        General("", 1, 14, 0),
    };
    const struct
    {
        bool governed;
        std::vector<std::string> order;
    } cases[] = {
        {false, {"wujiang_free", "wujiang_c12high", "wujiang_c12low", "wujiang_c13", "<removal>", "wujiang_banned"}},
        {true,
         {"<removal>", "wujiang_free", "wujiang_c12high", "wujiang_c12low", "wujiang_c13", "<removal>",
          "wujiang_banned"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.governed);
        Appoint* window = Open(candidates, c.governed);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->cityMangerScrollList);
        EXPECT_EQ(Names(window->cityMangerScrollList->ZevData()), c.order);
        // The window is closed and settled so that the next case opens it afresh with its own
        // governed flag.
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
}

// All three clicks use one window, which works because neither the toast nor the refused request
// closes it. The rows are addressed by shown index, so their order is asserted first: 0 is free, 1
// governs city 13 and 2 is banned.
TEST_F(ConquerAppointTitleTest, ABannedGeneralOnlyToastsAFreeOneIsSentAtOnceAGovernorIsConfirmedNamingBothCities)
{
    Appoint* window = Open(
        {General("wujiang_banned", Banned, 0, 1), General("wujiang_free", 1, 0, 1), General("wujiang_gov", 1, 13, 1)},
        false);
    ASSERT_NE(window, nullptr);
    const List<Ref<ZevWujiangTeamInfo>>& shown = window->cityMangerScrollList->ZevData();
    ASSERT_EQ(Names(shown), (std::vector<std::string>{"wujiang_free", "wujiang_gov", "wujiang_banned"}));

    window->OnCityMangerZevClick(shown[2]);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(Sent(), nullptr);

    window->OnCityMangerZevClick(shown[1]);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(Sent(), nullptr) << "not before the confirm";
    // The expected text takes both city names from the same table by id, so the check covers their
    // order in the message and not any fixed wording.
    const std::string city13 = ResTableFullNameWrapper::GetItem(Text("ConquerPve"), Text("13"), Text("CityName")).str();
    const std::string city12 = ResTableFullNameWrapper::GetItem(Text("ConquerPve"), Text("12"), Text("CityName")).str();
    const std::string tip =
        Format(Loc("conquerAppointWuJiangTip"), {FormatArg(ZevDropHelper::ZevDropTitle(Text("wujiang_gov"))),
                                                 FormatArg(Text(city13)), FormatArg(Text(city12))});
    EXPECT_EQ(alerts[0], Loc("Hint") + "/" + tip) << "the general, his city, then the target";
    // Runs the confirm action of the alert just shown; only then may the request exist.
    lastSure();
    ASSERT_NE(Sent(), nullptr);
    EXPECT_EQ(Sent()->wujiangName, "wujiang_gov");
    server->Reply("appointedManager", MakeRef<ZevRespAppointedManager>()); // refused
    Settle();
    EXPECT_EQ(toasts.back(), Loc("conquerCity_titleManagerFailure"));
    EXPECT_NE(Window<Appoint>("ui_win_ConquerAppointTitle"), nullptr) << "a refusal keeps the window open";

    // The refused request has been answered by now, so Sent can only return the one made by this
    // click.
    window->OnCityMangerZevClick(shown[0]);
    ASSERT_NE(Sent(), nullptr);
    EXPECT_EQ(Sent()->stateSid, 1);
    EXPECT_EQ(Sent()->citySid, 12);
    EXPECT_EQ(Sent()->wujiangName, "wujiang_free");
    EXPECT_EQ(alerts.size(), 1u) << "a free general needs no confirm";
}

// Both cases report success and must close the window; they differ in whether the reply carries a
// state. The refresh callback is expected once with that state's id, 1, in the first case and not
// at all in the second.
TEST_F(ConquerAppointTitleTest, TheRemovalRowSendsAnEmptyNameAndASuccessClosesThenRefreshesOnlyWithAState)
{
    const struct
    {
        const char* what;
        bool withState;
        std::vector<int32_t> refreshed;
    } cases[] = {{"with the state", true, {1}}, {"without", false, {}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The callback's record is shared by both cases, so the id from the first must not remain
        // for the second.
        refreshed.clear();
        // Opened as governed, since the removal row is put in front only then.
        Appoint* window = Open({General("wujiang_free", 1, 0, 1)}, true);
        ASSERT_NE(window, nullptr);
        const auto& shown = window->cityMangerScrollList->ZevData();
        ASSERT_EQ(Names(shown).front(), "<removal>");
        // The country id sets the window's own removal row apart from a candidate that merely has
        // no name.
        EXPECT_EQ(shown[0]->countryId, -2);
        window->OnCityMangerZevClick(shown[0]);
        ASSERT_NE(Sent(), nullptr);
        EXPECT_TRUE(Sent()->wujiangName.IsNullOrEmpty());
        auto reply = MakeRef<ZevRespAppointedManager>();
        reply->result = true;
        if (c.withState)
        {
            reply->stateDso = MakeRef<ZevStateDso>();
            reply->stateDso->stateSid = 1;
        }
        server->Reply("appointedManager", reply);
        Settle();
        EXPECT_EQ(Window<Appoint>("ui_win_ConquerAppointTitle"), nullptr);
        EXPECT_EQ(refreshed, c.refreshed);
        EXPECT_TRUE(alerts.empty()) << "the removal needs no confirm";
    }
}
} // namespace
} // namespace zev::testing
