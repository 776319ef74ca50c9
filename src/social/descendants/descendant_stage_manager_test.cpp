// The married view on its own object: both figures from the stage table, a spouse without a row, and the
// one-time set-up of the first show.

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/social_records.h"
#include "social/descendants/descendant_married_ui_manager.h"
#include "testing/scoped_data_root.h"
#include "ui/template_containers.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
// Builds the married view by hand, with only the containers its set-up reads, so a test can call
// Show directly without a window or a server.
class MarriedViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A key is stage, sex and texture: the child made by Married has 4, 1 and 2, hence 4_1_2,
        // and a partner with texture 5 has 4_0_5. The blank cells check that a missing coordinate
        // is read as 0.
        auto root = MakeRoot({{"descendant_stage",
                               {{"key", {"4_1_2", "4_0_5"}},
                                {"head_texture", {"child_head", "spouse_head"}},
                                {"body_texture", {"child_body", "spouse_body"}},
                                {"headPos_x", {"10", "-10"}},
                                {"headPos_y", {"", "20"}},
                                {"bodyPos_x", {"3", ""}},
                                {"bodyPos_y", {"-40", "-50"}}}}});
        UseTableRoot(root);

        GameObject& object = engine.CreateObject("ui_win_DescendantMarried");
        auto& panels = object.AddComponent<UIPanelContainer>();
        // The order matters: InitUI takes entry 0 as the content panel and entry 1 as the success
        // panel.
        for (const char* name : {"content", "success"})
            panels.panels.emplace_back(Child(object, name).AddComponent<ui::Panel>());
        auto& textures = object.AddComponent<UITextureContainer>();
        for (const char* name : {"head", "body", "partnerHead", "partnerBody"})
            textures.textures.emplace_back(Child(object, name).AddComponent<ui::TextureWidget>());
        view = &object.AddComponent<DescendantMarriedUIManager>();
    }
    void TearDown() override { DropTables(); }

    GameObject& Child(GameObject& parent, const char* name)
    {
        GameObject& child = engine.CreateObject(name);
        child.transform().SetParent(&parent.transform());
        return child;
    }

    // The child's key is the same in each test; partnerTexture alone decides whether the spouse's
    // key has a row.
    static Ref<Descendant> Married(int32_t partnerTexture)
    {
        auto d = MakeRef<Descendant>();
        d->id = Text("child1");
        d->sex = 1;
        d->stageInfo = MakeRef<StageInfo>();
        d->stageInfo->stage = 4;
        d->stageInfo->texture = 2;
        d->partner = MakeRef<Partner>();
        d->partner->id = Text("p9");
        d->partner->sex = 0;
        d->partner->stageInfo = MakeRef<StageInfo>();
        d->partner->stageInfo->stage = 4;
        d->partner->stageInfo->texture = partnerTexture;
        return d;
    }

    static Vector3 At(const Handle<ui::TextureWidget>& w) { return w->gameObject().transform().localPosition(); }

    // Members are built in this order and destroyed in reverse, so the data root outlives the
    // engine.
    ScopedDataRoot data{"zev-married-view"};
    Engine engine;
    DescendantMarriedUIManager* view = nullptr;
};

TEST_F(MarriedViewTest, BothFiguresTakeTheirPlacesFromTheStageTable)
{
    const Ref<Descendant> d = Married(5);
    bool changed = false;
    view->Show(d, [&](bool) { changed = true; }, {}, true, {});
    EXPECT_EQ(view->descendant, d);
    EXPECT_TRUE(view->windowNeedShow);
    EXPECT_FALSE(view->OnCloseViewAction);
    // Show keeps the stage callback but does not call it.
    EXPECT_FALSE(changed);
    EXPECT_EQ(At(view->head), (Vector3{10, 0, 0}));
    EXPECT_EQ(At(view->body), (Vector3{3, -40, 0}));
    EXPECT_EQ(At(view->partnerHead), (Vector3{-10, 20, 0}));
    EXPECT_EQ(At(view->partnerBody), (Vector3{0, -50, 0}));
}

TEST_F(MarriedViewTest, ASpouseWithoutARowIsLoggedAndTheChildStillShows)
{
    // Texture 8 makes the key 4_0_8, which the table lacks. The capture must exist before Show,
    // since the error is logged during it.
    LogCapture log;
    view->Show(Married(8), {}, {}, false, {});
    EXPECT_TRUE(log.Contains(LogType::Error, "descendant_stage 表不存在key：4_0_8"));
    EXPECT_FALSE(view->partnerHead->mainTexture);
    EXPECT_FALSE(view->partnerBody->mainTexture);
    // The child's own row is still found, so the spouse's failure does not stop the child's figure
    // from being placed.
    EXPECT_EQ(At(view->head), (Vector3{10, 0, 0}));
}

TEST_F(MarriedViewTest, OnlyTheFirstShowSetsTheViewUp)
{
    view->baseDepth = 10;
    view->Show(Married(5), {}, {}, true, {});
    // The depths come from baseDepth 10: 10 + 2 and 10 + 20.
    EXPECT_EQ(view->panel->depth, 12);
    EXPECT_EQ(view->successPanel->depth, 30);
    // If the second Show set the depths again they would be 52 and 70, so the unchanged values
    // prove that the set-up ran once.
    view->baseDepth = 50;
    view->Show(Married(5), {}, {}, true, {});
    EXPECT_EQ(view->panel->depth, 12);
    EXPECT_EQ(view->successPanel->depth, 30);
}
} // namespace
} // namespace zev::testing
