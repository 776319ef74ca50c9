/*
 * Checks how the notice window reads its parameters and fits the drag collider to its text. The
 * fixture builds the objects by hand and binds the label directly, without template containers.
 * Opening asserts that the finish callback came at once, and the tests then step frames before
 * they read the label or the collider's final state.
 */
#include "city/city_testing.h"
#include "city/notice/notice_zev_ui_manager.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"

#include <string>

namespace zev::testing
{
namespace
{
class NoticeTest : public CityTest
{
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        GameObject& object = engine.CreateObject("ui_win_notice");
        window = &object.AddComponent<noticeZevUIManager>();
        GameObject& text = engine.CreateObject("content");
        text.transform().SetParent(&object.transform());
        label = &text.AddComponent<ui::Label>();
        // The collider hangs below the label because BindText searches the label's object and its
        // children for it. No scroll view is bound, a case the routine skips.
        GameObject& drag = engine.CreateObject("drag");
        drag.transform().SetParent(&text.transform());
        collider = &drag.AddComponent<ui::BoxCollider>();
        window->content = Handle<ui::Label>(*label);
    }

    void Open(UIManager::Pars pars)
    {
        bool ready = false;
        window->ZevDoInitShow(pars, [&] { ready = true; });
        EXPECT_TRUE(ready); // at once, before the text is laid out
    }

    noticeZevUIManager* window = nullptr;
    ui::Label* label = nullptr;
    ui::BoxCollider* collider = nullptr;
};

UIManager::Pars NoticeStrings(std::initializer_list<const char*> texts)
{
    auto pars = UIManager::Pars::New();
    for (const char* text : texts)
        pars.Add(Variant(text));
    return pars;
}
} // namespace

TEST_F(NoticeTest, FewerThanTwoParametersLeaveTheNoticeUnset)
{
    // These are a null list, a count of 0 and a count of 1, all below the two that ZevDoInitShow
    // needs.
    for (const auto& pars : {UIManager::Pars(), NoticeStrings({}), NoticeStrings({"only one"})})
    {
        window->notice.clear();
        Open(pars);
        EXPECT_TRUE(window->notice.empty());
        StepFrames(2);
        EXPECT_EQ(label->text(), ""); // no packaged notice here either
    }
}

TEST_F(NoticeTest, ThePassedNoticeShowsAndTheColliderCoversItFromTheTopLeft)
{
    Open(NoticeStrings({"line one\nline two\nline three", "activity"}));
    EXPECT_EQ(window->activity, "activity");
    // The text is already there before a frame has passed, since BindText sets it ahead of its
    // wait. Only the collider needs the frames below.
    EXPECT_EQ(label->text(), "line one\nline two\nline three");
    StepFrames(2);
    const Vector2 size = label->textSize();
    // Without a positive height, the comparisons below could pass on an empty layout.
    EXPECT_GT(size.y, 0);
    EXPECT_EQ(collider->size.x, size.x);
    EXPECT_EQ(collider->size.y, size.y);
    EXPECT_EQ(collider->size.z, 0);
    EXPECT_EQ(collider->center.x, size.x / 2);
    EXPECT_EQ(collider->center.y, -size.y / 2);
}

} // namespace zev::testing
