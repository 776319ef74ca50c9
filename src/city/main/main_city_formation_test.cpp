/*
 * Checks what follows a formation save: a reply leads to a main data request, a failed request
 * does not, and the entry button opens the formation window. SaveFormation brings a test to the
 * point where the save request waits for its answer.
 */
#include "city/main/main_city_testing.h"
#include "protocol/messages/shared_records.h"

namespace zev::testing
{
class MainCityFormationTest : public MainCityTest
{
protected:
    void SaveFormation()
    {
        OpenMain();
        main = Main();
        ASSERT_TRUE(main);
        facade->MarkMainDataStale(); // a reload asks the server
        // The names are nested one level deep, as the save callback delivers them.
        const VariantList names{Variant(VariantList{Variant("zhaoyun"), Variant("liubei")})};
        main->ZevChangeFormation(names);
        ASSERT_TRUE(engine.RunUntil([this] { return server->Open("ChangeFormation") != nullptr; }, DefaultFrameBound));
    }

    mainZevUIManager* main = nullptr;
};

TEST_F(MainCityFormationTest, ASavedFormationReturnsAndReloadsTheMainData)
{
    SaveFormation();
    auto formation = MakeRef<ZevFormation>();
    formation->wuJiangs = List<Text>{Text("zhaoyun"), Text("liubei")};
    server->Reply("ChangeFormation", formation);
    EXPECT_TRUE(engine.RunUntil([this] { return server->Open("syncMainInfo") != nullptr; }, DefaultFrameBound));
}

TEST_F(MainCityFormationTest, TheFormationEntryOpensTheFormationWindowOverTheCity)
{
    OpenMain();
    TakeRequested();
    Main()->OnFormationZevClick(Variant());
    EXPECT_EQ(TakeRequested(), std::vector<std::string>{"ui_win_pveformation"});
}

TEST_F(MainCityFormationTest, AFailedSaveOnlyReturnsWithoutReloading)
{
    SaveFormation();
    server->Fail("ChangeFormation", "-1");
    // Absence can only be seen after waiting, so thirty frames pass in which a reload would have
    // had time to ask.
    StepFrames(30);
    EXPECT_EQ(server->Open("syncMainInfo"), nullptr);
}
} // namespace zev::testing
