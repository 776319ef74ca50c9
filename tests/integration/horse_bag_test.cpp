// The horse bag against the development server over loopback: the starting stack of horse pieces is combined
// into a horse, a horse is decomposed after its preview, and a new opening sees what the server kept.
#include "api/zev_http_wrapper.h"
#include "city/inventory/package_records.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "generals/equipment/horsepackage_zev_ui_manager.h"
#include "loopback_testing.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/main_data.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace zev
{
namespace
{
// Drives the bag window without a window manager: the fixture logs in, builds the window over bare
// widgets and calls its click handlers directly. The handlers' requests show their effect in the
// window's own lists, so the waits poll those lists instead of a reply. The horses are there once
// the opening has finished, while the pieces are loaded only when page 2 is chosen, which
// initedSoul reports.
class HorseBagLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override { StartLoopback("horse-bag-device"); }

    // False means the login failed or the load never ended. Both callbacks set the same flag, so
    // true does not prove that the load succeeded.
    bool Enter(const std::string& account)
    {
        if (!ConnectAndLogin(account))
            return false;
        bool loaded = false;
        wrapper->ZevLoadMain([&](const Ref<ZevMainPBResponse>&) { loaded = true; }, [&] { loaded = true; });
        return RunUntil([&] { return loaded; });
    }

    /// The bag built in code with its detail widgets; the grid and the preview list are left out.
    horsepackageZevUIManager& Bag()
    {
        GameObject& object = engine.CreateObject(horsepackageZevUIManager::WindowName);
        auto& labels = object.AddComponent<UILabelContainer>();
        for (int i = 0; i < 4; ++i)
            labels.labels.emplace_back(Child(object).AddComponent<ui::Label>());
        auto& sprites = object.AddComponent<UISpriteContainer>();
        for (int i = 0; i < 2; ++i)
            sprites.sprites.emplace_back(Child(object).AddComponent<ui::Sprite>());
        auto& objects = object.AddComponent<ObjectListContainer>();
        // An empty handle holds index 0, so the children added next sit at 1 to 4.
        objects.pars.emplace_back();
        for (int i = 1; i < 5; ++i)
            objects.pars.emplace_back(Child(object));
        // The window component comes last, when the containers it draws its widgets from are
        // already on the object.
        return object.AddComponent<horsepackageZevUIManager>();
    }
    GameObject& Child(GameObject& parent)
    {
        GameObject& child = engine.CreateObject("part");
        child.transform().SetParent(&parent.transform());
        return child;
    }
    // Can be called again on the same bag, which the case uses to load the lists afresh.
    bool OpenBag(horsepackageZevUIManager& bag)
    {
        bool opened = false;
        bag.ZevDoInitShow(UIManager::Pars::New(), [&opened] { opened = true; });
        return RunUntil([&] { return opened; });
    }
    static int Count(const horsepackageZevUIManager& bag, const char* name)
    {
        return static_cast<int>(std::count_if(bag.horseList.begin(), bag.horseList.end(),
                                              [name](const Ref<ZevHorseBase>& h) { return h->horseName == name; }));
    }
};
} // namespace

TEST_F(HorseBagLoopbackTest, ACompleteStackIsCombinedAndAHorseDecomposed)
{
    ASSERT_TRUE(Enter("pang-tong"));
    horsepackageZevUIManager& bag = Bag();
    ASSERT_TRUE(OpenBag(bag));
    // The base for the later counts: combining makes it one more, decomposing brings it back.
    const std::size_t horses = bag.horseList.Count();
    ASSERT_GT(horses, 0u);
    EXPECT_EQ(Count(bag, "horse_red"), 0);

    bag.ZevOnPageChanged(2);
    ASSERT_TRUE(RunUntil([&] { return bag.initedSoul; }));
    ASSERT_TRUE(bag.currentItem && !bag.currentItem->isHorse);
    EXPECT_EQ(bag.currentItem->horseName.view(), "horse_red");
    // A stack below needCount could not be combined, so the click below would prove nothing.
    ASSERT_GE(bag.currentItem->count, bag.currentItem->needCount);

    bag.OncompoundZevClick(Variant());
    ASSERT_TRUE(RunUntil([&] { return Count(bag, "horse_red") == 1; }));
    EXPECT_EQ(bag.horseSoulList.Count(), 0u); // the only stack was used up

    bag.ZevOnPageChanged(1);
    ASSERT_TRUE(bag.currentItem && bag.currentItem->isHorse);
    // The id is copied now because the selection can change once the horse is gone.
    const int32_t decomposed = bag.currentItem->horseId;
    // This click only brings up the confirmation; the horse goes after OnSureDecomposeBtnZevClick.
    bag.OndecomposeZevClick(Variant());
    EXPECT_TRUE(bag.sureDecompose->activeSelf());
    bag.OnSureDecomposeBtnZevClick(Variant());
    ASSERT_TRUE(RunUntil([&] { return bag.horseList.Count() == horses; }));
    // The count alone would not tell which horse went, so the id is looked for too.
    EXPECT_TRUE(std::none_of(bag.horseList.begin(), bag.horseList.end(),
                             [decomposed](const Ref<ZevHorseBase>& h) { return h->horseId == decomposed; }));

    // Another opening asks again and sees what the server kept.
    ASSERT_TRUE(OpenBag(bag));
    EXPECT_EQ(bag.horseList.Count(), horses);
    // Opening resets the flag, so choosing page 2 loads the pieces again and the wait below is a
    // real one.
    EXPECT_FALSE(bag.initedSoul);
    bag.ZevOnPageChanged(2);
    ASSERT_TRUE(RunUntil([&] { return bag.initedSoul; }));
    EXPECT_EQ(bag.horseSoulList.Count(), 0u);
}
} // namespace zev
