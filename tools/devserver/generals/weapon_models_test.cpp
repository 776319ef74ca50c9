/*
 * Checks the weapon model names at three places: the general details of the main data, the list of
 * first generals, and WeaponModels itself. The expected names are compared with the row keys of
 * the shipped equip_mod table, so a change in either table or in the naming shows up here. The
 * table paths are relative, so the tests need a working directory that holds res/tables.
 */
#include "devserver/boot/role_handlers.h"
#include "devserver/boot/zone_handlers.h"
#include "devserver/city/main_data_sample.h"
#include "devserver/compose/main_data_handlers.h"
#include "devserver/generals/weapon_models.h"
#include "devserver/server/handler_testing.h"
#include "engine/base/log.h"
#include "engine/platform/fs.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/zone.h"
#include "testing/scoped_temp_dir.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
constexpr const char* ActorTable = "res/tables/actor.csv";

class WeaponModelsTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("liubei");
        RegisterMainDataHandlers(table);
        starters = SampleStarterGenerals();
    }

    // Finds a detail by its general's name. GoogleTest's fatal assertions need a function
    // returning void, so a missing general is recorded with ADD_FAILURE and the null goes back to
    // the caller, who has to assert on it before use.
    const ZevWuJiang* Detail(const ZevMainPBRespExt& main, const std::string& general)
    {
        for (const Ref<ZevWuJiang>& detail : main.wuJiangDetails)
            if (detail->name.view() == general)
                return detail.get();
        ADD_FAILURE() << "no detail of " << general;
        return nullptr;
    }
};
} // namespace

TEST_F(WeaponModelsTest, TheSampleGeneralsWeaponPiecesNameTheirShippedEquipModKeys)
{
    // Added before the request, because the weapon names are expected in the answer to that very
    // request.
    services.Add(std::make_shared<WeaponModels>(WeaponModels::Load(ActorTable)));
    const auto main = Ask<ZevMainPBRespExt>("syncMainInfo", ZevMainPBReq{});
    const std::set<std::string> shipped = ShippedRowKeys("res/tables/equip_mod.csv");
    struct Case
    {
        const char* general;
        const char* weapon;
    };
    constexpr Case cases[] = {
        {"wujiang_guanyu", "equip_dao_guanyu"},
        {"wujiang_zhangfei", "equip_qiang_zhangfei"},
        {"wujiang_zhaoyun", "equip_qiang_zhaoyun"},
    };
    // With the count equal to the cases and each case looked up by name, no general in the answer
    // goes unchecked.
    ASSERT_EQ(main.wuJiangDetails.Count(), std::size(cases));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.general);
        EXPECT_TRUE(shipped.contains(c.weapon));
        const ZevWuJiang* detail = Detail(main, c.general);
        // A fatal check, as the lines below dereference all three weapon pointers.
        ASSERT_TRUE(detail && detail->weapon && detail->nextLevelWeapon && detail->nextBreakLevelWeapon);
        EXPECT_EQ(detail->weapon->detail->modelName, c.weapon);
        EXPECT_EQ(detail->weapon->name, c.weapon);
        // The next level and break show the same weapon.
        EXPECT_EQ(detail->nextLevelWeapon->modelName, c.weapon);
        EXPECT_EQ(detail->nextBreakLevelWeapon->modelName, c.weapon);
        // The clothing piece must not pick up the weapon's model name.
        EXPECT_NE(detail->cloth->detail->modelName, c.weapon);
    }
}

// Chooses a zone first and then asks for the list of first generals. Zhaoyun is the case with a
// second weapon: both of his hands are expected to name the same model.
TEST_F(WeaponModelsTest, TheFirstGeneralListNamesItsWeaponsByTheirShippedEquipModKeys)
{
    services.Add(std::make_shared<WeaponModels>(WeaponModels::Load(ActorTable)));
    RegisterZoneHandlers(table);
    RegisterRoleHandlers(table);
    ZevLoginZoneRequest zone;
    zone.zone = Text("zone1");
    ASSERT_FALSE(Answer("doChooseZone", Serialize(zone)).IsError());
    const auto list = Ask<FirstWuJiangList>("getPlayerFirstWujiangList", ServerAccept{});
    const std::set<std::string> shipped = ShippedRowKeys("res/tables/equip_mod.csv");
    struct Case
    {
        const char* general;
        const char* weapon;
        const char* assist; // empty: one hand
    };
    constexpr Case cases[] = {
        {"wujiang_guanyu", "equip_dao_guanyu", ""},
        {"wujiang_zhangfei", "equip_qiang_zhangfei", ""},
        {"wujiang_zhaoyun", "equip_qiang_zhaoyun", "equip_qiang_zhaoyun"},
    };
    ASSERT_EQ(list.wujiangs.Count(), std::size(cases));
    // Compared by index, so the order of the offered generals is part of what is tested.
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE(c.general);
        const WujiangInfo& offered = *list.wujiangs[i];
        EXPECT_EQ(offered.name.str(), c.general);
        EXPECT_EQ(offered.weaponName.str(), c.weapon);
        EXPECT_TRUE(shipped.contains(offered.weaponName.str()));
        EXPECT_EQ(offered.assistWeaponName.str(), c.assist);
        // An empty assist name stands for one hand and is no key of the table, so only a filled
        // one is looked up there.
        if (!offered.assistWeaponName.IsNullOrEmpty())
        {
            EXPECT_TRUE(shipped.contains(offered.assistWeaponName.str()));
        }
    }
}

// Works backwards from the shipped keys: it takes the short name out of each, asks for that
// general's weapon and expects the same key again, which holds only if the actor table gives him
// the job in the key.
TEST(WeaponModelsTableTest, EveryWeaponRowOfTheShippedEquipModIsTheModelOfItsGeneral)
{
    const WeaponModels models = WeaponModels::Load(ActorTable);
    int32_t generalRows = 0;
    for (const std::string& key : ShippedRowKeys("res/tables/equip_mod.csv"))
    {
        // "equip_<job>_<short name>"; a key without both parts names no general's weapon.
        const std::size_t job = key.find('_');
        // In "equip_dao_guanyu" the underscores are at 5 and 9, so the short name starts at 10.
        // For a key with no underscore, job + 1 wraps to 0 and the second search finds nothing
        // either, so the key is skipped.
        const std::size_t name = key.find('_', job + 1);
        if (name == std::string::npos)
            continue;
        ++generalRows;
        EXPECT_EQ(models.Of("wujiang_" + key.substr(name + 1)), key);
    }
    // Without this the test would pass on a table in which no key has both parts.
    EXPECT_GT(generalRows, 0);
    EXPECT_EQ(models.Of("wujiang_nobody"), "equip_nojob_nobody"); // a general the table does not know
}

// Every broken table must give the same outcome: an error telling what is wrong, the shared ending
// of the message, and a name with "nojob". The directory passed as a table covers a path that
// exists but has no file size.
TEST(WeaponModelsTableTest, AMissingOrMalformedTableIsLoggedAndNamesEveryWeaponWithoutAJob)
{
    ScopedTempDir dir{"zev-weapon-models"};
    ASSERT_TRUE(Fs::WriteAllText(dir.path() / "nojob.csv", "actorName,title\nwujiang_guanyu,guan\n"));
    ASSERT_TRUE(Fs::WriteAllText(dir.path() / "open_quote.csv", "actorName,job\nwujiang_guanyu,\"dao\n"));
    ASSERT_TRUE(Fs::WriteAllText(dir.path() / "short_row.csv", "actorName,job,title\nwujiang_guanyu,dao\n"));
    struct Case
    {
        std::filesystem::path table;
        const char* logged;
    };
    const Case cases[] = {
        {dir.path() / "absent.csv", "no actor table at"},
        {dir.path(), "no actor table at"},
        {dir.path() / "nojob.csv", "no column \"job\""},
        {dir.path() / "open_quote.csv", "open_quote.csv:2: a quoted cell is never closed"},
        {dir.path() / "short_row.csv", "short_row.csv: row 1 has 2 cells"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.table.string());
        // Made anew for each case, next to the Load it watches.
        LogCapture log;
        const WeaponModels models = WeaponModels::Load(c.table);
        EXPECT_TRUE(log.Contains(LogType::Error, c.logged));
        EXPECT_TRUE(log.Contains(LogType::Error, "the generals' weapons name no model"));
        EXPECT_EQ(models.Of("wujiang_guanyu"), "equip_nojob_guanyu");
    }
    // An empty path is a choice and no failure, so it must give the same names without logging an
    // error.
    LogCapture quiet;
    EXPECT_EQ(WeaponModels::Load({}).Of("wujiang_guanyu"), "equip_nojob_guanyu"); // no table asked for
    EXPECT_EQ(quiet.Count(LogType::Error), 0);
}
} // namespace zev::devserver
