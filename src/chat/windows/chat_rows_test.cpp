/*
 * Builds chat rows and the press-to-talk helper by hand inside an engine owned by the fixture,
 * binds records to them and reads the result back from their labels, sprites and transforms. The
 * fixture loads the English language file first, because the expected strings contain localized
 * channel names and name formats. Widgets reach the components through containers filled by
 * position, so the order in which a test pushes them matters. The table tests build a new fixture
 * per case, which keeps one case's state out of the next.
 */
#include "chat/windows/zev_chat_message_item.h"
#include "chat/windows/zev_chat_press_helper.h"
#include "chat/windows/zev_chat_row_prop.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "ui/template_containers.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// The shipped English texts, so the formats are the ones players see.
struct RowFixture
{
    // Declared as a member, so it exists before the constructor body runs and before a test
    // creates its first object.
    Engine engine;
    RowFixture()
    {
        // The source ignores the name it is asked for and returns the English file each time. The
        // path is relative, so the tests depend on the working directory. A file that cannot be
        // opened yields an empty vector, not an empty optional.
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                std::ifstream file("res/lang/en.txt", std::ios::binary);
                return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {});
            });
        Localization::instance()->LoadLanguage(Text("en"));
    }
    // The source is static and would outlast this fixture, so it is reset for whatever test runs
    // next.
    ~RowFixture() { Localization::SetLanguageSource(nullptr); }

    // Creates a named child object under the parent and returns the new widget on it. The object
    // is created by the fixture's engine, so the reference must not be used after the fixture
    // ends.
    template <class W> W& Child(GameObject& parent, const char* name)
    {
        GameObject& child = engine.CreateObject(name);
        child.transform().SetParent(&parent.transform(), false);
        return child.AddComponent<W>();
    }

    // Fills the label container in the order msg, channel, vipLevel and the sprite container with
    // the badge. The row component is added last, so both containers are complete by the time it
    // is attached.
    ZevChatMessageItem& MessageRow()
    {
        GameObject& row = engine.CreateObject("ui_item_ChatMessage");
        auto& labels = row.AddComponent<UILabelContainer>();
        for (const char* name : {"msg", "channel", "vipLevel"})
            labels.labels.push_back(Handle<ui::Label>(Child<ui::Label>(row, name)));
        row.AddComponent<UISpriteContainer>().sprites.push_back(Handle<ui::Sprite>(Child<ui::Sprite>(row, "vip")));
        return row.AddComponent<ZevChatMessageItem>();
    }
};

// Makes a message from somebody else: the player id is fixed to "other", so these records test the
// received form of a line, such as "Cao Cao to me" in group 4.
Ref<ChatRecord> Line(int32_t group, const char* nick, const char* zone, const char* text, int32_t vip = 0)
{
    auto r = MakeRef<ChatRecord>();
    r->chatType = group;
    r->content->nickName = Text(nick);
    r->content->zone = Text(zone);
    r->content->playerId = Text("other");
    r->content->content = Text(text);
    r->content->vipLevel = vip;
    return r;
}

TEST(ChatRowsTest, TheVipBadgeFollowsTheLevelBandsAndMovesTheMessage)
{
    struct Case
    {
        int32_t level;
        bool shown;
        const char* sprite;
        const char* label;
        int32_t limit;
        float x;
    };
    // The levels sit on the edges of the bands: 1 to 5, 6 to 10, 11 to 17, and 18. Level 0 hides
    // the badge. A visible badge moves the text from x -150 to -104 and cuts the wrap limit from
    // 382 to 338.
    const Case cases[] = {
        {0, false, "", "", 382, -150},
        {1, true, "ui_lt_tong", "[ffffff]V1[-]", 338, -104},
        {5, true, "ui_lt_tong", "[ffffff]V5[-]", 338, -104},
        {6, true, "ui_lt_yin", "[ffffff]V6[-]", 338, -104},
        {10, true, "ui_lt_yin", "[ffffff]V10[-]", 338, -104},
        {11, true, "ui_lt_jin", "[ffd700]V11[-]", 338, -104},
        {17, true, "ui_lt_jin", "[ffd700]V17[-]", 338, -104},
        {18, true, "ui_lt_vip18", "[ff4500]V18[-]", 338, -104},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.level);
        RowFixture f;
        auto& row = f.MessageRow();
        row.SetZevValue(Line(1, "Cao Cao", "s1", "hi", c.level));
        EXPECT_EQ(row._vipSprite->gameObject().activeSelf(), c.shown);
        EXPECT_EQ(row._vipLevel->gameObject().activeSelf(), c.shown);
        // The sprite name and level text are compared only for a visible badge, so the empty
        // strings in the level 0 case are never checked.
        if (c.shown)
        {
            EXPECT_EQ(row._vipSprite->spriteName, c.sprite);
            EXPECT_EQ(row._vipLevel->text(), c.label);
        }
        EXPECT_EQ(row._limitSize, c.limit);
        EXPECT_EQ(row._msgLabel->gameObject().transform().localPosition().x, c.x);
        EXPECT_EQ(row._msgLabel->gameObject().transform().localPosition().y, 10.0f);
    }
}

TEST(ChatRowsTest, TheNamePartAndColourDependOnSenderAndGroup)
{
    struct Case
    {
        int32_t group;
        const char* channel;
        const char* text;
    };
    // Only group 2 puts the zone before the name, giving "S7." from zone "7". Groups 6 and 7 share
    // the System channel and drop the name, but 6 also leaves the text uncoloured. Group 9 is
    // unknown and must empty both labels.
    const Case cases[] = {
        {1, "[31f5e4]【Zone】[-]", "[31f5e4]Cao Cao:hi[-]"},
        {2, "[41e430]【World】[-]", "[41e430]S7.Cao Cao:hi[-]"},
        {3, "[f8d631]【Legion】[-]", "[f8d631]Cao Cao:hi[-]"},
        {4, "[d860c1]【Private】[-]", "[d860c1]Cao Cao to me:hi[-]"},
        {5, "[ff8242]【VIP】[-]", "[ff8242]Cao Cao:hi[-]"},
        {6, "[f23634]【System】[-]", "hi"},
        {7, "[f23634]【System】[-]", "[f23634]hi[-]"},
        {9, "", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.group);
        RowFixture f;
        auto& row = f.MessageRow();
        row.SetZevValue(Line(c.group, "Cao Cao", "7", "hi"));
        EXPECT_EQ(row._channelLabel->text(), c.channel);
        EXPECT_EQ(row._msgLabel->text(), c.text);
    }
}

// Binds the same row twice, so it also proves that a row can go from the free layout to the
// wrapped one. The second line has 400 letters and VIP level 3, so it must wrap at 338 and not at
// 382.
TEST(ChatRowsTest, AShortLineKeepsOneLineAndALongOneWrapsAtTheLimit)
{
    RowFixture f;
    auto& row = f.MessageRow();
    row.SetZevValue(Line(1, "Cao Cao", "s1", "hi"));
    EXPECT_EQ(row._msgLabel->overflow(), ui::Overflow::Free);
    EXPECT_LT(row._msgLabel->width(), ZevChatMessageItem::LimitWithoutBadge);
    row.SetZevValue(Line(1, "Cao Cao", "s1", std::string(400, 'w').c_str(), 3));
    EXPECT_EQ(row._msgLabel->overflow(), ui::Overflow::GrowHeight);
    EXPECT_EQ(row._msgLabel->width(), ZevChatMessageItem::LimitWithBadge);
}

TEST(ChatRowsTest, TheChatScreenRowUsesTheServerNumberingAndKnowsItsSender)
{
    RowFixture f;
    GameObject& object = f.engine.CreateObject("ui_win_chat_detail_left");
    auto& labels = object.AddComponent<UILabelContainer>();
    labels.labels.push_back(Handle<ui::Label>(f.Child<ui::Label>(object, "content")));
    labels.labels.push_back(Handle<ui::Label>(f.Child<ui::Label>(object, "sender")));
    auto& row = object.AddComponent<ZevChatRowProp>();
    // Asked before the first bind, when there is no line to take an id from.
    EXPECT_EQ(row.ZevSenderId(), "");

    auto detail = MakeRef<ZevChatDetail>();
    detail->sender = Text("Zhao Yun");
    detail->context = Text("charge");
    detail->senderId = Text("p5");
    row.ZevBindValue(detail, false, ZevNewChatType::NativeServer, nullptr);
    EXPECT_EQ(row.sender->text(), "【Zone】");
    EXPECT_EQ(row.content->text(), "Zhao Yun:charge");
    EXPECT_NEAR(row.content->color.g, 245 / 255.0f, 1e-6);
    EXPECT_EQ(row.ZevSenderId(), "p5");
    // 2 is the legion here, the world in a message row.
    row.ZevBindValue(detail, false, ZevNewChatType::Legion, nullptr);
    EXPECT_EQ(row.sender->text(), "【Legion】");
    // Type 42 matches no channel. The frame must come out empty and not keep the Legion name from
    // the bind before it.
    row.ZevBindValue(detail, true, static_cast<ZevNewChatType>(42), nullptr);
    EXPECT_EQ(row.sender->text(), "【】");
    EXPECT_EQ(row.sender->color.r, 0.0f);
    EXPECT_EQ(row.sender->color.g, 1.0f);
}
TEST(ChatRowsTest, PressToTalkCallsItsActionsOnlyOnceAStartActionIsSet)
{
    RowFixture f;
    GameObject& object = f.engine.CreateObject("press");
    GameObject& bg = f.engine.CreateObject("bg");
    object.AddComponent<ObjectListContainer>().pars.push_back(Handle<GameObject>(bg));
    object.AddComponent<UILabelContainer>().labels.push_back(Handle<ui::Label>(f.Child<ui::Label>(object, "tips")));
    auto& press = object.AddComponent<ZevChatPressHelper>();
    // One frame lets Start run, which sets the idle look checked below: the press tip and a hidden
    // background.
    f.engine.RunFrames(1);
    EXPECT_EQ(press._tips->text(), "chat_press");
    EXPECT_FALSE(bg.activeSelf());
    std::vector<std::string> calls;
    // Only the end action is set at first, to show that a release alone does not trigger it.
    press.OnPressEndRecordAction = [&](GameObject&) { calls.push_back("end"); };
    press.ZevOnPointerDown();
    press.ZevOnPointerUp();
    EXPECT_TRUE(calls.empty()); // without a start action nothing happens
    press.OnPressStartRecordAction = [&](GameObject&) { calls.push_back("start"); };
    press.ZevOnPointerDown();
    EXPECT_EQ(press._tips->text(), "chat_release");
    EXPECT_TRUE(bg.activeSelf());
    press.ZevOnPointerUp();
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "end"}));
    EXPECT_EQ(press._tips->text(), "chat_press");
    EXPECT_FALSE(bg.activeSelf());
}
} // namespace
} // namespace zev
