/*
 * Shows a reward general in a day or night scene, lets the player claim it and plays a short
 * result animation. myResp is the shared state: ZevDoInitShow and ZevAfterReloadValue fetch it,
 * and the general's name, the labels, the model and the result popup are all derived from it.
 * ZevLoadValue can run again at any time to redraw the page from it. A successful claim starts
 * ShowResult, and a click on the background hides the popup and redraws the page. Models and claim
 * replies arrive through callbacks bound to the window's lifetime.
 */
#include "generals/cards/rewardwujiang_zev_ui_manager.h"

#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/stage/battle_camera.h"
#include "boot/main_scene_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/wall_clock.h"
#include "engine/world.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "generals/cards/model_camera.h"
#include "generals/cards/page_widgets.h"
#include "generals/cards/wujiang_detail_ani.h"
#include "generals/skills/zev_summon_skill_prop.h"
#include "protocol/messages/generals_detail.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/widget_setters.h"

#include <algorithm>
#include <charconv>

namespace zev
{
namespace
{
using RewardWujiangWindow = rewardwujiangZevUIManager;
using namespace page_widgets;

// Indexed by the "country" cell of the actor table, so the order of the four names must match
// codes 0 to 3.
constexpr const char* CountrySprites[] = {"ui_com_wei1", "ui_com_shu1", "ui_com_wu1", "ui_com_qun1"};

// A missing table or row gives an empty string, so callers need no checks of their own but cannot
// tell a missing row from an empty cell.
std::string RewardCell(const char* table, const Text& key, const char* column)
{
    const Ref<IResTable> t = ResTableContainer::GetTable(Text(table));
    return t && t->HasKey(key) ? t->Get(key, Text(column)).str() : std::string();
}

// Text that does not start with a number, or a number too large for 32 bits, leaves 0. "12ab"
// gives 12. Where 0 is a real code, the caller has to check the text as well, as the country
// sprite does.
int32_t IntCell(const char* table, const Text& key, const char* column)
{
    const std::string text = RewardCell(table, key, column);
    int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

bool RewardWujiangWindow::IsDay()
{
    const int32_t hour = WallClock::NowLocal().hour;
    // Both ends are included and minutes are ignored, so day runs from 7:00 to 18:59 local time.
    return hour >= 7 && hour <= 18;
}

Text RewardWujiangWindow::SceneName()
{
    return Text(IsDay() ? DayScene : NightScene);
}

LightmapTime RewardWujiangWindow::LightTime()
{
    return IsDay() ? LightmapTime::Day : LightmapTime::Night;
}

// Drops the first five characters of soulName: "abcdefgh" gives "fgh". With no state, or five
// characters or fewer, the result is empty, and the table lookups that use it then find no text
// unless an empty key exists.
Text RewardWujiangWindow::ZevWuJiangName() const
{
    const std::string soul = myResp ? myResp->soulName.str() : std::string();
    return Text(soul.size() > 5 ? soul.substr(5) : std::string());
}

// Binds the widgets by their position in the template's lists, so reordering those lists changes
// which widget is which. Objects 0 to 4 are the stars, 5 to 7 the skill cells and 8 to 12 the
// groups switched on and off later.
void RewardWujiangWindow::ZevInitOther()
{
    resetTopWindow = true;
    const GameObject& root = gameObject();
    wuJiangName = LabelAt(root, 0);
    tip = LabelAt(root, 1);
    count = LabelAt(root, 2);
    // Emptied first so that a second call does not append another five stars. The same holds for
    // the skills below.
    stars.clear();
    for (size_t i = 0; i < 5; ++i)
        stars.push_back(ObjectAt(root, i));
    skills.clear();
    for (size_t i = 5; i < 8; ++i)
        skills.push_back(page_widgets::Attach<ZevSummonSkillProp>(ObjectAt(root, i)));
    goDetail = ObjectAt(root, 8);
    result = ObjectAt(root, 9);
    goContinue = ObjectAt(root, 10);
    goContinueHint = ObjectAt(root, 11);
    stretch = ObjectAt(root, 12);
    talent = SpriteAt(root, 0);
    pos = SpriteAt(root, 1);
    country = SpriteAt(root, 2);
    icon = SpriteAt(root, 3);
    frame = SpriteAt(root, 4);
    rewardBtn = At(root, &UIButtonContainer::buttons, 0);
    uiFx = FxAt(root, 0);
}

// Ignores its parameters: what to show comes from the facade. Without a facade myResp is null, and
// the window still opens but LoadWuJiangDetail stops with a warning.
void RewardWujiangWindow::ZevDoInitShow(const Pars&, Action onFinished)
{
    const ZevHttpWrapper* facade = kit::Facade();
    myResp = facade ? facade->ZevGetRewardWuJiangInit() : nullptr;
    std::vector<std::string> assets;
    ZevAssetHelper::ZevAddScene(assets, SceneName(), LightTime());
    auto loaded = WhileAlive(*this,
                             [this, onFinished]
                             {
                                 // Puts the popup objects back to hidden, since an earlier claim
                                 // may have left them active.
                                 for (const auto& object : {result, goContinue, goContinueHint, stretch})
                                     SetActive(object, false);
                                 if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
                                     helper->Load3DSence(SceneName()); // it names the asset itself
                                 ZevLoadValue();
                                 if (onFinished)
                                     onFinished();
                             });
    // Both paths run the same callback, so onFinished is called after the values are loaded
    // whether or not there is a cache.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, loaded, std::move(assets));
    else
        loaded();
}

// Fetches the state again before redrawing. If there is no facade, the state already held is drawn
// once more.
void RewardWujiangWindow::ZevAfterReloadValue()
{
    if (const ZevHttpWrapper* facade = kit::Facade())
        myResp = facade->ZevGetRewardWuJiangInit();
    ZevLoadValue();
}

void RewardWujiangWindow::ZevLoadValue()
{
    SetActive(goDetail, true);
    LoadWuJiangDetail();
}

// Redraws everything except the model. Each widget is tested or set on its own, so a template
// lacking one still gets the others.
void RewardWujiangWindow::LoadWuJiangDetail()
{
    if (!myResp)
    {
        LogWarning("rewardwujiangZevUIManager: no reward-general state to show");
        return;
    }
    const Text name = ZevWuJiangName();
    SetText(wuJiangName, RewardCell("actor", name, "title"));
    const std::string rule = RewardCell("Rule", Text("8"), "content");
    // Reads the general's title back from the label, so wuJiangName must be set first. The values
    // fill the rule text by position, which means their order has to match the placeholders in row
    // "8".
    SetText(tip, Format(Text(rule), {myResp->validity, myResp->totalDay, Text(wuJiangName ? wuJiangName->text() : ""),
                                     myResp->dailyCount, Text(RewardCell("actor", name, "desp"))}));
    if (ui::Sprite* s = talent.Get())
        s->gameObject().SetActive(false);
    // A missing or unreadable posType counts as 0 and so gets the first sprite.
    if (ui::Sprite* s = pos.Get())
        s->spriteName = IntCell("actor", name, "posType") == 0 ? "ui_com_qian1" : "ui_com_hou1";
    const int32_t initialStar = IntCell("actor", name, "initialstar");
    // An initialstar of 3 turns on stars 0, 1 and 2 and turns off 3 and 4. Values above five light
    // all of them, and zero or less lights none.
    for (size_t i = 0; i < stars.size(); ++i)
        SetActive(stars[i], static_cast<int32_t>(i) < initialStar);
    const int32_t countryCode = IntCell("actor", name, "country");
    if (ui::Sprite* s = country.Get())
    {
        // The text is checked too because a missing cell also reads as 0, which would otherwise
        // show the first country's sprite. An unknown code leaves the current sprite in place.
        if (countryCode >= 0 && countryCode < 4 && !RewardCell("actor", name, "country").empty())
            s->spriteName = CountrySprites[countryCode];
        s->MakePixelPerfect();
    }
    // "wujiang_" is eight characters; a shorter name has no skills.
    const std::string stem = name.str().size() >= 8 ? name.str().substr(8) : std::string();
    // An empty name is not reported here. It means there was no usable soulName, not that the name
    // is too short. A name of exactly eight characters leaves nothing after the cut and is
    // reported.
    if (stem.empty() && !name.IsNullOrEmpty())
        LogWarning("rewardwujiangZevUIManager: " + name.str() + " is too short to name skills");
    // The key is the stem plus the cell's index: the stem "abc" gives "abc0", "abc1" and "abc2".
    // An empty stem binds an empty key, so cells do not keep the skills of the general shown
    // before.
    for (size_t i = 0; i < skills.size(); ++i)
        if (ZevSummonSkillProp* cell = skills[i].Get())
            cell->ZevBindValue(stem.empty() ? Text("") : Text(stem + std::to_string(i)),
                               ZevSummonSkillProp::NaturalLogo, 65);
    ui::Button* button = rewardBtn.Get();
    if (!button)
        return;
    // Any non-zero status counts as claimed. It disables the button and also picks the text on it.
    const bool claimed = myResp->rewardWuJiangStatus != 0;
    ZevButtonHelper::ZevSetButtonEnabledOrange(button, !claimed, false);
    if (auto* label = button->gameObject().GetComponentInChildren<ui::Label>(true))
        label->SetText(Localization::Localize(Text(claimed ? "MailAttach_Rewarded" : "monthCard_lingqu")).str());
}

void RewardWujiangWindow::ZevDoShow3D()
{
    // The main scene is hidden before the window's own scene is shown.
    MainSceneHooks::showMainScene(false);
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->ShowScene(SceneName(), Vector3{0, 0, 0}, Vector3{0, 0, 0}, LightTime());
    ZevLoad3DWuJiang();
}

// Asks for the model together with its start animations. StartAniRow looks up the hand type, the
// weapon cells and the actions by the general's name, and the same actions go on to AfterModel, so
// what is loaded is also what is played.
void RewardWujiangWindow::ZevLoad3DWuJiang()
{
    ZevUI3DHelper* helper = ZevUI3DHelper::instance();
    if (!helper)
        return;
    const Text name = ZevWuJiangName();
    const StartAniRow start(name);
    const List<Text> actions = start.Actions();
    helper->DoLoad3DModel(Text(helper->UI3DGroup()), name, start.HandType(), start.Cell(2), start.Cell(3),
                          Vector3{-100, 0, 0}, Vector3{0, 85, 0}, Vector3{1, 1, 1}, false, actions,
                          &ZevUI3DHelper::ActionAniAsset,
                          WhileAlive(*this,
                                     [this, actions](GameObject* model)
                                     {
                                         if (model)
                                             AfterModel(model, actions);
                                     }),
                          true, false);
}

// Runs once the model has arrived. It starts the animation routine, adds the effects and then
// moves the model from its loading place at x -100 to its spot in front of the camera. The effects
// use a fixed star of 5, not the general's initialstar.
void RewardWujiangWindow::AfterModel(GameObject* model, List<Text> actions)
{
    StartRoutine("DoAni", DoAni(AnimatorOf(*model), std::move(actions)));
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
    {
        helper->LoadWuJiangFx(model, ZevWuJiangName(), 5, Text(""));
        helper->SetPosition(model, Vector3{-5, 0, -4}, false);
    }
}

Routine RewardWujiangWindow::DoAni(std::shared_ptr<DetailAnimator> animator, List<Text> actions)
{
    // The zev:: prefix is required: inside the class a plain DoAni finds this member, which hides
    // the free function that takes the settings.
    return zev::DoAni(std::move(animator), std::move(actions), {.realTime = false, .draws = 2, .hits = 1});
}

void RewardWujiangWindow::ZevDoEnable()
{
    // The camera is built only when none is held, while the music call below runs on every enable.
    if (!cfwCam)
    {
        Camera& camera = CreateModelCamera(gameObject().world(), "cfwRewardWuJiangCam");
        GameObject& object = camera.gameObject();
        camera.fieldOfView = 28;
        camera.farClipPlane = 150;
        // Turned -90 degrees around y, the camera looks along negative x. From x 1 it sees the
        // model, placed at x -5, six units ahead.
        object.transform().SetLocalPosition(Vector3{1, 1.3f, -3.5f});
        object.transform().SetLocalRotation(Quaternion::Euler(Vector3{3, -90, 0}));
        cfwCam = Handle<GameObject>(object);
        main3DCamera = Handle<Camera>(camera);
    }
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
}

void RewardWujiangWindow::ZevDoActive()
{
    if (BattleCamera* camera = BattleCamera::instance())
        camera->Close();
}

// Both handles are emptied after the camera is destroyed, because ZevDoEnable tests cfwCam to
// decide whether to build a new one.
void RewardWujiangWindow::ZevDeActive()
{
    if (GameObject* camera = cfwCam.Get())
        camera->world().Destroy(*camera);
    cfwCam = nullptr;
    main3DCamera = nullptr;
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
}

void RewardWujiangWindow::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// Sends the claim and leaves the page as it is until the reply. A failed claim changes nothing
// here. After a successful one, stretch is switched on at once and stays on until ShowResult ends.
void RewardWujiangWindow::OnRewardBtnZevClick(const Variant&)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevRewardWuJiang(*facade,
                     WhileAlive(*this,
                                [this](bool success)
                                {
                                    if (!success)
                                        return;
                                    SetActive(stretch, true);
                                    StartRoutine("ShowResult", this->ShowResult());
                                }),
                     nullptr);
}

// Spread over several frames: a 0.2 s wait, the popup's content, the growth of the result group,
// then the effect and the hint. The state is read after the wait, and with none the count shows
// "x0".
Routine RewardWujiangWindow::ShowResult()
{
    SetActive(goContinue, true);
    co_await WaitSeconds(0.2f);
    SetActive(result, true);
    const Text name = ZevWuJiangName();
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), name, true);
    ZevStarHelper::ZevBindHeadFrame(frame.Get(), 0, true);
    SetText(count, "x" + std::to_string(myResp ? myResp->dailyCount : 0));
    // Looks the object up on each call, since it may disappear between two frames of the routine.
    auto scaleTo = [this](float s)
    {
        if (GameObject* o = result.Get())
            o->transform().SetLocalScale(Vector3{s, s, s});
    };
    // Starts from almost nothing, so the group does not appear at full size in the frame before
    // the growth begins.
    scaleTo(0.0001f);
    float elapsed = 0;
    // Grows towards 0.2 / 0.3 of full size, then jumps to full size.
    while (elapsed < 0.2f)
    {
        // With frames of 0.1 s the scale is 0.33 after the first and 0.67 after the second. That
        // ends the loop, and full size replaces the 0.67 in the same frame. The clamp covers a
        // single long frame: 0.5 s would otherwise give 1.67.
        elapsed += Time::deltaTime();
        co_await NextFrame();
        scaleTo(std::clamp(elapsed / 0.3f, 0.0f, 1.0f));
    }
    scaleTo(1);
    // An effect that is still playing is left to run rather than started again.
    if (UI3DFX* fx = uiFx.Get(); fx && !fx->IsPlaying())
        fx->Play();
    SetActive(goContinueHint, true);
    SetActive(stretch, false);
}

// Closes the popup and redraws from the myResp already held; nothing is fetched here. stretch is
// not in the list because ShowResult switches it off itself when it ends.
void RewardWujiangWindow::OnBackgroundZevClick(const Variant&)
{
    for (const auto& object : {result, goContinue, goContinueHint})
        SetActive(object, false);
    ZevLoadValue();
}

// The strings are the names the handlers are found by, so they have to stay in step with whatever
// refers to them.
ZEV_REGISTER_TYPE(rewardwujiangZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &rewardwujiangZevUIManager::OnCloseBtnZevClick)
    .Handler("OnRewardBtnZevClick", &rewardwujiangZevUIManager::OnRewardBtnZevClick)
    .Handler("OnBackgroundZevClick", &rewardwujiangZevUIManager::OnBackgroundZevClick);
} // namespace zev
