#include "app/session_script.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <string_view>

namespace zev
{
namespace
{
/// Why a window named in the code is opened by no shipped session.
enum class Waits
{
    Unreached, ///< no shipped session reaches it yet: its road waits for a session (or a sample state) to walk it
};

struct UnopenedWindow
{
    const char* name;
    Waits why;
};

using enum Waits;

// The one list of windows that the code names and no shipped session opens. A name that a session opens, or that
// the code no longer names, is stale here and fails the census.
constexpr UnopenedWindow UnopenedWindows[] = {
    {"ui_win_BaZhenTuFormation", Unreached},
    {"ui_win_ChangeLanguage", Unreached},
    {"ui_win_ChooseLegionFlag", Unreached},
    {"ui_win_ConquerAppointTitle", Unreached},
    {"ui_win_ConquerStateAward", Unreached},
    {"ui_win_CountryTask", Unreached},
    {"ui_win_CountryWarEncounter", Unreached},
    {"ui_win_CountryWarEventDetail", Unreached},
    {"ui_win_CountryWarFightRecord", Unreached},
    {"ui_win_CountryWarFightReward", Unreached},
    {"ui_win_CountryWarMemberTeam", Unreached},
    {"ui_win_CountryWarRank", Unreached},
    {"ui_win_CountryWarStrikeResult", Unreached},
    {"ui_win_CountryWarTeamFormation", Unreached},
    {"ui_win_CreateRoleReward", Unreached},
    {"ui_win_CrossPvpFormation", Unreached},
    {"ui_win_CrossPvpRank", Unreached},
    {"ui_win_CrossPvpRankReward", Unreached},
    {"ui_win_DescendantBegin", Unreached},
    {"ui_win_DescendantMarrage", Unreached},
    {"ui_win_DescendantMarried", Unreached},
    {"ui_win_DescendantTrain", Unreached},
    {"ui_win_DestinyUp", Unreached},
    {"ui_win_GiftGiving", Unreached},
    {"ui_win_LegionWarRank", Unreached},
    {"ui_win_LegionwarRecordDetail", Unreached},
    {"ui_win_LuaUIAccumulate", Unreached},
    {"ui_win_LuaUILegionHunting", Unreached},
    {"ui_win_MagicWeapon", Unreached},
    {"ui_win_MasterApprentices", Unreached},
    {"ui_win_MeleePvpDetail", Unreached},
    {"ui_win_MeleePvpRank", Unreached},
    {"ui_win_MeleePvpRankReward", Unreached},
    {"ui_win_PVETest", Unreached},
    {"ui_win_PayWay", Unreached},
    {"ui_win_Strengthen", Unreached},
    {"ui_win_Sworn", Unreached},
    {"ui_win_WuJiangInherit", Unreached},
    {"ui_win_activity", Unreached},
    {"ui_win_activity23", Unreached},
    {"ui_win_activityJumpPublicity", Unreached},
    {"ui_win_activityPvebattleend", Unreached},
    {"ui_win_alwaysattacksaodang", Unreached},
    {"ui_win_battle", Unreached},
    {"ui_win_battleend", Unreached},
    {"ui_win_battleend_alwaysattackwujiang", Unreached},
    {"ui_win_battleend_itemContent", Unreached},
    {"ui_win_battleend_pvewujiangContent", Unreached},
    {"ui_win_battleend_wujiangContent", Unreached},
    {"ui_win_bazhentubattleend", Unreached},
    {"ui_win_bind", Unreached},
    {"ui_win_buyConsumeGood", Unreached},
    {"ui_win_buygift", Unreached},
    {"ui_win_calloutgift", Unreached},
    {"ui_win_changename", Unreached},
    {"ui_win_chat", Unreached},
    {"ui_win_chat_detail", Unreached},
    {"ui_win_chat_detail_left", Unreached},
    {"ui_win_chat_head", Unreached},
    {"ui_win_choosePayWay", Unreached},
    {"ui_win_choosehead", Unreached},
    {"ui_win_dailyTask_content", Unreached},
    {"ui_win_dailypay", Unreached},
    {"ui_win_daychongzhi", Unreached},
    {"ui_win_dayqianggou", Unreached},
    {"ui_win_dayxianshi", Unreached},
    {"ui_win_dayxiaofei", Unreached},
    {"ui_win_destinyunlock", Unreached},
    {"ui_win_donaterank", Unreached},
    {"ui_win_duihuan", Unreached},
    {"ui_win_eatsoul", Unreached},
    {"ui_win_eatwatermelon", Unreached},
    {"ui_win_explore", Unreached},
    {"ui_win_exploreformation", Unreached},
    {"ui_win_exploregrade", Unreached},
    {"ui_win_fightrecord", Unreached},
    {"ui_win_fightreward", Unreached},
    {"ui_win_friendbattle", Unreached},
    {"ui_win_globalpvedetail", Unreached},
    {"ui_win_growthfund", Unreached},
    {"ui_win_guaji", Unreached},
    {"ui_win_guajibossbattle", Unreached},
    {"ui_win_guajibossbattleend", Unreached},
    {"ui_win_horseDrop", Unreached},
    {"ui_win_horseTalentBatchRefresh", Unreached},
    {"ui_win_horseconcise", Unreached},
    {"ui_win_horsepackage", Unreached},
    {"ui_win_hubaobattleend", Unreached},
    {"ui_win_hubaoitemdetail", Unreached},
    {"ui_win_hubaorobrecord", Unreached},
    {"ui_win_hubaosearch", Unreached},
    {"ui_win_huodong", Unreached},
    {"ui_win_huodongguide", Unreached},
    {"ui_win_hurtinfo", Unreached},
    {"ui_win_hurtinfoDetail", Unreached},
    {"ui_win_jianianhuarule", Unreached},
    {"ui_win_legionMail", Unreached},
    {"ui_win_legionWarBattleRecord", Unreached},
    {"ui_win_legionWarMemberTeam", Unreached},
    {"ui_win_legionWarSetTeam", Unreached},
    {"ui_win_legionWarSituation", Unreached},
    {"ui_win_legiondec", Unreached},
    {"ui_win_legionpacket", Unreached},
    {"ui_win_legionwarbattleend", Unreached},
    {"ui_win_legionwarselect", Unreached},
    {"ui_win_leijiLoginGift", Unreached},
    {"ui_win_leijidenglu", Unreached},
    {"ui_win_leijiduihuan", Unreached},
    {"ui_win_lianxuchongzhi", Unreached},
    {"ui_win_liezhuanxiaoguandetail", Unreached},
    {"ui_win_lifetimecard", Unreached},
    {"ui_win_lifetimecardgift", Unreached},
    {"ui_win_limitbossbattle", Unreached},
    {"ui_win_limitbossbattleend", Unreached},
    {"ui_win_mail_attachement", Unreached},
    {"ui_win_mail_content", Unreached},
    {"ui_win_maildetail", Unreached},
    {"ui_win_mainChangePassword", Unreached},
    {"ui_win_meleedec", Unreached},
    {"ui_win_monthcard", Unreached},
    {"ui_win_monthcardgift", Unreached},
    {"ui_win_nickname", Unreached},
    {"ui_win_notice", Unreached},
    {"ui_win_onlinegift", Unreached},
    {"ui_win_package_content", Unreached},
    {"ui_win_playerdetail", Unreached},
    {"ui_win_playerlevelup", Unreached},
    {"ui_win_playerlevelupunlock", Unreached},
    {"ui_win_prologue", Unreached},
    {"ui_win_pveChapterReward", Unreached},
    {"ui_win_pvpbattle", Unreached},
    {"ui_win_pvpdetail", Unreached},
    {"ui_win_pvphostilitydetail", Unreached},
    {"ui_win_qianggou", Unreached},
    {"ui_win_qunxiong", Unreached},
    {"ui_win_qunxiongxiaoguan", Unreached},
    {"ui_win_qunxiongxiaoguandetail", Unreached},
    {"ui_win_rank", Unreached},
    {"ui_win_rankreward", Unreached},
    {"ui_win_receiveditemview", Unreached},
    {"ui_win_rewardwujiang", Unreached},
    {"ui_win_rule", Unreached},
    {"ui_win_ruledialog", Unreached},
    {"ui_win_saodang", Unreached},
    {"ui_win_shoucheng", Unreached},
    {"ui_win_shouchengbattle", Unreached},
    {"ui_win_shouchengbattleend", Unreached},
    {"ui_win_showlimitwujiang", Unreached},
    {"ui_win_showskill", Unreached},
    {"ui_win_showwujiang", Unreached},
    {"ui_win_singlerank", Unreached},
    {"ui_win_spendgold", Unreached},
    {"ui_win_start", Unreached},
    {"ui_win_start_audit", Unreached},
    {"ui_win_start_zoneProp1", Unreached},
    {"ui_win_start_zoneProp1_audit", Unreached},
    {"ui_win_start_zoneProp2", Unreached},
    {"ui_win_start_zoneProp2_audit", Unreached},
    {"ui_win_strategy", Unreached},
    {"ui_win_unhunter", Unreached},
    {"ui_win_vipgift", Unreached},
    {"ui_win_viplevelup", Unreached},
    {"ui_win_wangzhehostility", Unreached},
    {"ui_win_wangzheopp", Unreached},
    {"ui_win_wangzheoppformation", Unreached},
    {"ui_win_wangzhevs", Unreached},
    {"ui_win_wuJiangTalentSkill", Unreached},
    {"ui_win_wzstore_content", Unreached},
    {"ui_win_xiaofeirank", Unreached},
};

/// Every quoted window template name ("ui_win_...") in the program's sources and shipped scripts, tests excluded.
std::set<std::string> NamedWindows()
{
    const std::regex quoted(R"re("(ui_win_[A-Za-z0-9_]+)")re");
    std::set<std::string> names;
    const auto scan = [&](const std::filesystem::path& file)
    {
        std::ifstream in(file);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), quoted); it != std::sregex_iterator(); ++it)
            names.insert((*it)[1].str());
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator("src"))
    {
        const std::string file = entry.path().filename().string();
        const std::string ext = entry.path().extension().string();
        if ((ext == ".cpp" || ext == ".h") && !file.ends_with("_test.cpp") && !file.ends_with("_testing.h"))
            scan(entry.path());
    }
    for (const auto& entry : std::filesystem::directory_iterator("res/packs/lua"))
        if (entry.path().extension() == ".lua")
            scan(entry.path());
    return names;
}

/// The windows the shipped sessions open: each expect's and page's, and a battle step's road through the
/// campaign's map, the stage's detail and the launcher.
std::set<std::string> OpenedWindows()
{
    std::set<std::string> opened;
    for (const auto& entry : std::filesystem::directory_iterator("res/sessions"))
    {
        if (entry.path().extension() != ".json")
            continue;
        const auto script = ReadSessionScript(entry.path());
        EXPECT_TRUE(script) << script.error().message;
        if (!script)
            continue;
        for (const SessionStep& step : script->steps)
        {
            if (step.kind == SessionStep::Kind::Expect)
                opened.insert(step.target);
            if (step.kind == SessionStep::Kind::Page)
                opened.insert(step.page);
            if (step.kind == SessionStep::Kind::Battle)
                opened.insert({"ui_win_pve", "ui_win_pvexiaoguandetail", "ui_win_BattleTemp"});
        }
    }
    return opened;
}

TEST(WindowCensusTest, EveryWindowTheCodeNamesIsOpenedByAShippedSessionOrListedWithItsReason)
{
    // The tests run from the repository's root.
    const std::set<std::string> named = NamedWindows();
    const std::set<std::string> opened = OpenedWindows();
    ASSERT_FALSE(named.empty());
    std::set<std::string> listed;
    for (const UnopenedWindow& window : UnopenedWindows)
    {
        SCOPED_TRACE(window.name);
        EXPECT_TRUE(listed.insert(window.name).second) << "listed twice";
        EXPECT_TRUE(named.contains(window.name)) << "no longer named by the code: it leaves the list";
        EXPECT_FALSE(opened.contains(window.name)) << "a shipped session opens it now: it leaves the list";
    }
    for (const std::string& name : named)
        if (!opened.contains(name))
        {
            EXPECT_TRUE(listed.contains(name)) << name << " is opened by no shipped session and is not on the list";
        }
}
} // namespace
} // namespace zev
