/*
 * Checks the bindings by calling hooks as the libraries do and looking at what their owners then
 * hold or answer. The fixture composes the program before each test, while the tests create the
 * facade, level, bridge or view objects afterwards, so a hook has to find its owner when it is
 * called. Several tests therefore ask a hook twice, before and after its owner or data exists.
 * Others only check that a hook is bound, or that a call without an owner does no harm.
 */
#include "api/city/inventory_api.h"
#include "api/generals/generals_api.h"
#include "api/level_start_hooks.h"
#include "api/state_testing.h"
#include "api/zev_http_wrapper.h"
#include "app/composition.h"
#include "battle/level/level_behaviour.h"
#include "battle/stage/battle_camera.h"
#include "battle/units/animation_behaviour.h"
#include "battle/view/screens/battle_screen_hooks.h"
#include "boot/gen_sdk_helper.h"
#include "boot/main_scene_hooks.h"
#include "core/msg_center.h"
#include "core/unit_delegate.h"
#include "engine/anim/animation.h"
#include "engine/assets/asset.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/ui_self_tween.h"
#include "engine/ui/ui_system.h"
#include "gamedata/state/zev_pay_cache.h"
#include "gamedata/tables/localization.h"
#include "generals/cards/showlimitwujiang_zev_ui_manager.h"
#include "nationwar/conquest/conquer_zev_ui_manager.h"
#include "nationwar/countrywar/country_war_statics.h"
#include "protocol/local_text_hooks.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/rewards.h"
#include "resources/update/update_ui_manager.h"
#include "ui/player_cache_hooks.h"
#include "ui/scale_manager.h"
#include "ui/sound_hooks.h"
#include "ui/window_hooks.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
// The program's hooks, filled as zev fills them, under a bare Engine: each test adds only the owners it asks.
class CompositionTest : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so each one composes again under its own
    // engine. The message centre is in place before the hooks are filled.
    void SetUp() override
    {
        engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
        ComposeProgram();
    }

    // As a member it exists before SetUp and outlives the test body, so the hooks bound under it
    // last for the whole test.
    Engine engine;
};
} // namespace

// Asks the same getters before the facade exists and after its caches are filled, without
// composing again in between.
TEST_F(CompositionTest, TheItemDetailsCountsAndPlayerComeFromTheFacadesCaches)
{
    EXPECT_EQ(PlayerCacheHooks::getPlayerInfo(), nullptr) << "no facade yet: no player";
    EXPECT_EQ(PlayerCacheHooks::getPackageItemNum(Text("item_saodangling")), 0);

    auto& facade = engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
    testing::FoldPlayerReply(facade, [&](ZevPlayerInfo& player) { player.nickName = Text("Liu Bei"); });
    auto item = MakeRef<ZevPackageItemInfo>();
    item->itemId = Text("item_saodangling");
    item->count = 4;
    ZevUpdatePackageItem(facade, item);
    auto general = MakeRef<WuJiangBase>();
    general->name = Text("guanyu");
    general->isWuJiang = true;
    // The two counts differ so that hooks bound to each other's getter would fail the checks
    // below.
    general->soulCount = 12;
    general->jianglingCount = 3;
    auto generals = List<Ref<WuJiangBase>>::New();
    generals.Add(general);
    ZevUpdateWuJiangs(facade, generals);

    ASSERT_NE(PlayerCacheHooks::getPlayerInfo(), nullptr);
    EXPECT_EQ(PlayerCacheHooks::getPlayerInfo()->nickName, "Liu Bei");
    EXPECT_EQ(PlayerCacheHooks::getPackageItemNum(Text("item_saodangling")), 4);
    EXPECT_EQ(PlayerCacheHooks::getJiangHunCount(Text("guanyu")), 12);
    EXPECT_EQ(PlayerCacheHooks::getJiangLingCount(Text("guanyu")), 3);
    // A general missing from the cached list counts as 0, not as an error.
    EXPECT_EQ(PlayerCacheHooks::getJiangLingCount(Text("zhangfei")), 0);
}

// Follows one clip through the three delegates: decorate adds the component, bind ties id 1 to the
// clip's name, and play starts that id.
TEST_F(CompositionTest, TheModelCodeDecoratesBindsAndPlaysTheUnitAnimation)
{
    GameObject& model = engine.CreateObject("caocao");
    auto idle = std::make_shared<AnimationClip>();
    idle->length = 1.0f;
    idle->wrapMode = WrapMode::Loop;
    model.AddComponent<Animation>().AddClip(idle, "caocao@idle");
    Component* decorated = UnitDelegate::decorateAnimation(model);
    auto* animation = model.GetComponent<AnimationBehaviour>();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(decorated, animation);
    // Decorating again must hand back the component already on the model, since a second one would
    // lack the bindings made on the first.
    EXPECT_EQ(UnitDelegate::decorateAnimation(model), decorated) << "decorated once";

    UnitDelegate::bindAniAndFx(model, 1, Text("caocao@idle"), 0.1f, Text(), Text());
    EXPECT_TRUE(animation->Has(1));
    // The id is compared with its value just before the call, so the test does not depend on where
    // the count starts.
    const int32_t before = animation->playingId;
    UnitDelegate::playWithFx(model, 1, false, false, 1.0f);
    EXPECT_EQ(animation->playingId, before + 1);
    EXPECT_TRUE(animation->IsPlaying(1));
}

TEST_F(CompositionTest, TheBattleCameraClosesThroughTheHook)
{
    GameObject& object = engine.CreateObject("BattleCam");
    auto& camera = object.AddComponent<BattleCamera>();
    // The camera is seen enabled after a step, so the disabled state below can only come from the
    // hook.
    engine.Step(Engine::DefaultStep);
    ASSERT_TRUE(camera.enabled());
    MainSceneHooks::closeBattleCam();
    EXPECT_FALSE(camera.enabled());
}

// Most of these calls return nothing, so the test passes by getting through them without a crash
// and without a warning about an empty hook. The log capture has to start before the first call to
// see such a warning.
TEST_F(CompositionTest, TheWindowsSceneBarHintSoundAndTextStepsAnswerBeforeTheirViewsExist)
{
    // Every window calls these as it is tapped, shown or ended, also before the city, the bar or the views are made.
    LogCapture log;
    MainSceneHooks::showMainScene(true);
    MainSceneHooks::clearMainScene();
    MainSceneHooks::deactivateMainBackground();
    WindowHooks::hideFloatHint();
    WindowHooks::HideGoToEffect();
    WindowHooks::clearHudText();
    WindowHooks::HideTopWindow();
    WindowHooks::BindValue();
    SoundHooks::playUISound(Text("ui_click"));
    EXPECT_FALSE(WindowHooks::hasTopWindow());
    EXPECT_EQ(LocalTextHooks::getLocalStr(Text("quitBtn")).str(), "quitBtn") << "no texts loaded: the key itself";
    EXPECT_FALSE(log.Contains(LogType::Warning, "empty hook"));
}

TEST_F(CompositionTest, AServerRunBattleStartReachesTheBattleLevelAndAStrangeRequestIsSaid)
{
    LogCapture log;
    // No object carries a LevelBehaviour yet, so the start can only be refused with an error that
    // names the level.
    LevelStartHooks::StartLevel(Text("PVEBattle"), Variant::Shared(MakeRef<ZevStartPVEPB>()));
    EXPECT_TRUE(log.Contains(LogType::Error, "no battle level to start \"PVEBattle\""));

    engine.CreateObject("Level").AddComponent<LevelBehaviour>();
    // A player record is a valid shared message but no battle start, so the refusal comes from the
    // payload's type and not from a missing level.
    LevelStartHooks::StartLevel(Text("notABattle"), Variant::Shared(MakeRef<ZevPlayerInfo>()));
    EXPECT_TRUE(log.Contains(LogType::Error, "\"notABattle\" carries no battle start request"));

    LevelStartHooks::StartLevel(Text("PVEBattle"), Variant::Shared(MakeRef<ZevStartPVEPB>()));
    engine.RunFrames(3);
    EXPECT_TRUE(log.Contains("PVEBattle")) << "the level sends the request itself (here: no transport)";
    EXPECT_FALSE(log.Contains(LogType::Warning, "empty hook LevelStartHooks.StartLevel"));
}

// The bridge is created after composition, so the hook cannot have kept an earlier answer: it
// gives false with no bridge and the bridge's own value once there is one.
TEST_F(CompositionTest, TheUpdateViewReadsReviewModeFromTheSdkBridge)
{
    EXPECT_FALSE(UpdateUIManager::bInAudit()) << "no bridge: not in review";
    auto& bridge = engine.CreateObject("GenSDKHelper").AddComponent<GenSDKHelper>();
    bridge.SetbInAudit(true);
    EXPECT_TRUE(UpdateUIManager::bInAudit());
}

TEST_F(CompositionTest, TheCountryWarTeamIsFiveGenerals)
{
    EXPECT_EQ(BattleScreenHooks::countryWarTotalWuJiangCount(), 5);
}

TEST_F(CompositionTest, TheBattleEndCountsTheWarMapsTeamSize)
{
    // The battle layer's own answer is also 5: only a changed war map value tells whose answer stands.
    CountryWarZevUIManager::Touch();
    CountryWarZevUIManager::m_TotalWuJiangCount = 3;
    EXPECT_EQ(BattleScreenHooks::countryWarTotalWuJiangCount(), 3);
}
TEST_F(CompositionTest, TheRuleViewsMapMoveHookSetsTheConquestMapsFlag)
{
    // An unbound hook ends the test here, before the calls that need it.
    ASSERT_TRUE(WindowHooks::setEnabelMapMove);
    // Setting false and then true shows that the flag follows the argument, whatever value it
    // started with.
    WindowHooks::setEnabelMapMove(false);
    EXPECT_FALSE(ConquerZevUIManager::isEnabelMapMove);
    WindowHooks::setEnabelMapMove(true);
    EXPECT_TRUE(ConquerZevUIManager::isEnabelMapMove);
}
} // namespace zev

namespace zev
{
TEST_F(CompositionTest, TheBattleSkipsBarrierReloadHookIsTheNationWars)
{
    // What the hook does with each kind of window is the nation war's own test; here: the program binds it.
    EXPECT_TRUE(BattleScreenHooks::reloadConquerBarrier);
}
} // namespace zev

namespace zev
{
// Walks the offer types over one pay cache: each must be closed before its own gift is filled in
// and open right after.
TEST_F(CompositionTest, TheLimitedPreviewOffersEachGiftWhileItsOwnEntryWouldShow)
{
    auto& facade = engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
    // The case lambdas capture this reference, so they write into the facade's own cache, the one
    // the hook reads.
    ZevPayCache& pay = *facade.State().payCache;
    // Marks any of the gift replies as running and hands it back with its type kept. Despite its
    // name, a true timesup goes with an open offer in these cases.
    const auto running = [](auto event)
    {
        event->timesup = true;
        return event;
    };
    struct Case
    {
        int32_t curType;
        std::function<void()> open;
    };
    // Types 3, 4 and 5 get a reply with timesup set, type 6 needs only a reply to be present, and
    // type 8 needs a month card whose gift status is 1.
    const Case cases[] = {
        {3, [&] { pay.payGiftResp = running(MakeRef<ZevPayGiftResp>()); }},
        {4, [&] { pay.lookForGiftResp = running(MakeRef<ZevLookForGiftResp>()); }},
        {5, [&] { pay.payDayGiftResp = running(MakeRef<ZevPayDayGiftResp>()); }},
        {6, [&] { pay.fightRewardResp = MakeRef<ZevFightRewardResp>(); }},
        {8,
         [&]
         {
             pay.monthCard = MakeRef<ZevMonthCardResp>();
             pay.monthCard->monthCardGiftStatus = 1;
         }},
    };
    ASSERT_TRUE(LimitWuJiangOfferHooks::isOpen);
    // The cache is never cleared between cases. By type 8 the gifts of 3, 4, 5 and 6 are already
    // open, so its closed answer shows that a type looks at its own gift and not at the others.
    for (const Case& c : cases)
    {
        EXPECT_FALSE(LimitWuJiangOfferHooks::isOpen(c.curType)) << "type " << c.curType << " before its gift";
        c.open();
        EXPECT_TRUE(LimitWuJiangOfferHooks::isOpen(c.curType)) << "type " << c.curType << " while its gift runs";
    }
    // Asked last, with all five gifts open, so none of them leaks into an unknown type.
    EXPECT_FALSE(LimitWuJiangOfferHooks::isOpen(12)) << "a type with no gift is never offered";
}
} // namespace zev

namespace zev
{
TEST_F(CompositionTest, InTestModeTheTextsAreTheAuditLanguagesWhateverIsAsked)
{
    auto& texts = engine.CreateObject("Localization").AddComponent<Localization>();
    std::vector<std::string> loaded;
    // The source notes each language asked for and returns present but empty bytes, which stands
    // for a file that was found and has no texts.
    texts.SetLanguageSource(
        [&loaded](std::string_view language)
        {
            loaded.emplace_back(language);
            return std::optional<std::vector<uint8_t>>(std::vector<uint8_t>{});
        });
    auto& bridge = engine.CreateObject("GenSDKHelper").AddComponent<GenSDKHelper>();
    texts.SetCurrentLanguage(Text("en"));
    // Test mode goes on after the first load. The record then holds "en" from before it, the audit
    // language from InitLanguage, and the audit language again although "en" is asked for once
    // more.
    bridge.setMode(true);
    texts.InitLanguage();
    EXPECT_EQ(texts.currentLanguage(), texts.auditLanguage);
    texts.SetCurrentLanguage(Text("en"));
    // The source holds a reference to the local list, so it is removed before that list goes out
    // of scope. Only non-fatal checks come before this line, so a failed one cannot skip it.
    Localization::SetLanguageSource({});
    EXPECT_EQ(loaded, (std::vector<std::string>{"en", "zh-hans-audit", "zh-hans-audit"}))
        << "out of test mode the language asked for; in it the audit language, whatever is asked for";
}
} // namespace zev

namespace zev
{
// Worked through: at scale 2 a screen 2560 wide is 1280 design units wide. A part at x 10 that
// departs from the left starts at (10 - 1280) * 2 = -2540, and its y of 20 becomes 40.
TEST_F(CompositionTest, SelfTweensDepartFromTheDesignScreenSidesAtTheScreensScale)
{
    ui::UiSystem::For(engine).SetScreenSize(2560, 1440);
    auto& scaling = engine.CreateObject("ScaleManager").AddComponent<ScaleManager>();
    scaling.Init();
    // The expected position holds only at this scale, so a different one stops the test here
    // instead of failing later with a puzzling vector.
    ASSERT_FLOAT_EQ(scaling.Scale(), 2.0f);
    GameObject& part = engine.CreateObject("part");
    part.transform().SetLocalPosition({10, 20, 0});
    auto& tween = part.AddComponent<ui::UISelfTween>();
    tween.InitialPosition = ui::UISelfTween::DeparturePos::Left;
    // The departure point is read after one engine step, with the side and the local position set
    // beforehand.
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(tween.from_Position, Vector3(-2540, 40, 0)) << "a design width to the left, at twice the design size";
}
} // namespace zev
