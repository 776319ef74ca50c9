/*
 * Runs a window that lists generals, shows the picked one's name, stars, stages and 3D model, and
 * leads from a stage to a fight, a saodang window or the purchase of more attempts. The shared
 * state is liezhuanResp: the opening request and the reload replace it whole, a newly picked
 * general replaces its detail, and the drawing methods read from it. ZevInitOther has to bind the
 * widgets before data can be drawn, and the drawing methods skip a widget or response that is
 * absent. checkIndex follows the picked general for swiping, and currentXiaoGuan keeps the opened
 * stage until the fight message arrives. Hiding the window drops its camera and models, so showing
 * it again has to rebuild them.
 */
#include "modes/campaign/liezhuan_zev_ui_manager.h"

#include "api/generals/formation_api.h"
#include "api/generals/generals_api.h"
#include "api/modes/side_campaign_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/stage/battle_camera.h"
#include "battle/view/screens/battle_screen_hooks.h"
#include "boot/gen_sdk_helper.h"
#include "boot/general_sdk_def.h"
#include "boot/main_scene_hooks.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "core/layer_manager.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "gamedata/state/sys_info_rules.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "gamedata/tables/res_table_container.h"
#include "generals/cards/wujiang_detail_ani.h"
#include "generals/recruit/summon_stage.h"
#include "modes/campaign/saodang_zev_ui_manager.h"
#include "modes/campaign/zev_lie_zhuan_guan_qia_item.h"
#include "modes/campaign/zev_lie_zhuan_wu_jiang_list.h"
#include "modes/campaign/zev_lie_zhuan_xiao_guan_list.h"
#include "modes/ensure_component.h"
#include "modes/mode_kit.h"
#include "modes/mode_reads.h"
#include "modes/stages/stage_checks.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/wujiang.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "resources/zev_asset_helper.h"
#include "ui/controls/finger_move.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"
#include "ui/ui3d/ui3d_manager.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/widget_setters.h"

#include <functional>
#include <span>
#include <utility>

namespace zev
{
using modekit::PlayerLevel;

namespace
{
// Indexed by a general's county, so 2 gives ui_com_wu1. ZevLoadWuJiangDetail checks for 0 to 3
// before indexing, and a new entry here needs that bound raised too.
constexpr const char* CountrySprites[] = {"ui_com_wei1", "ui_com_shu1", "ui_com_wu1", "ui_com_qun1"};

using kit::Facade;

using modekit::Ensure;

using stages::CheckGold;
using stages::CheckPower;
using stages::UpdateTopBar;

// Turns each element into text through ToString. A value that is not a list gives an empty list
// rather than null, so callers can hand the result on without a check.
List<Text> ValueTextsOf(const Variant& value)
{
    List<Text> out = List<Text>::New();
    if (value.kind() == Variant::Kind::List)
        for (const Variant& v : value.AsList())
            out.Add(Text(v.ToString()));
    return out;
}

// Skips a dead handle and leaves a running effect alone, so ZevPlayFX can be called on every show
// and unhide without restarting it.
void PlayOnce(const Handle<UI3DFX>& fx)
{
    if (UI3DFX* f = fx.Get(); f && !f->IsPlaying())
        f->Play();
}
} // namespace

// Widgets are found by their position in the containers on the root object, so reordering those
// containers breaks the binding without a compile error.
void liezhuanZevUIManager::ZevInitOther()
{
    resetTopWindow = true;
    const GameObject& root = gameObject();
    wuJiangName = At(root, &UILabelContainer::labels, 0);
    country = At(root, &UISpriteContainer::sprites, 0);
    bgPanel = At(root, &UIPanelContainer::panels, 0);
    xiaoGuanList = Ensure<ZevLieZhuanXiaoGuanList>(ObjectAt(root, 0));
    wuJiangList = Ensure<ZevLieZhuanWuJiangList>(ObjectAt(root, 1));
    fingerMove = Ensure<FingerMove>(ObjectAt(root, 2));
    // Cleared first so that a second run does not append another seven handles. Slots 10 to 16
    // become stars[0] to stars[6].
    stars.clear();
    for (size_t i = 10; i <= 16; ++i)
        stars.push_back(ObjectAt(root, i));
    backFx = At(root, &UI3DFxContainer::ui3dFx, 0);
    leftFX = At(root, &UI3DFxContainer::ui3dFx, 2);
    rightFX = At(root, &UI3DFxContainer::ui3dFx, 3);
    if (ZevLieZhuanXiaoGuanList* list = xiaoGuanList.Get())
    {
        list->SetOnBtnZevClick(Weak(*this, &liezhuanZevUIManager::ZevOnXiaoGuanDetail));
        list->SetOnDetailZevClick(Weak(*this, &liezhuanZevUIManager::OnSaoDangZevClick));
    }
    if (ZevLieZhuanWuJiangList* list = wuJiangList.Get())
        list->SetOnDetailZevClick(Weak(*this, &liezhuanZevUIManager::ZevOnLieZhuanDetail));
    if (FingerMove* swipe = fingerMove.Get())
    {
        // Sliding left moves forward in the list and sliding right moves back.
        swipe->onSlideLeft = Weak(*this, &liezhuanZevUIManager::ZevNextWuJiang);
        swipe->onSlideRight = Weak(*this, &liezhuanZevUIManager::ZevPreWuJiang);
    }
}

void liezhuanZevUIManager::ZevDoActive()
{
    if (BattleCamera* camera = BattleCamera::instance())
        camera->Close();
}

// pars[0] is the general's name and pars[1], if present, the stage to open once loading is done.
// Without pars the first general of the battle formation is taken. onFinished waits for both the
// response and the cached item assets.
void liezhuanZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Stays false until doHint sets it one frame after the window is shown.
    hintable = false;
    ZevHttpWrapper* facade = Facade();
    if (!pars || pars.Count() == 0)
    {
        const Ref<ZevFormation> formation = facade ? BattleFormation(*facade) : nullptr;
        wujiangName = formation && formation->wuJiangs.Count() > 0 ? formation->wuJiangs[0] : Text("");
    }
    else
        wujiangName = Text(pars[0].ToString());
    const int32_t stageId = pars && pars.Count() > 1 ? pars[1].AsInt() : 0;
    // Kept apart from stageId because 0 there can mean either that no stage was passed or that
    // stage 0 was.
    const bool openStage = pars && pars.Count() > 1;
    if (facade)
        ZevInitLieZhuan(*facade, wujiangName,
                        WhileAlive(*this,
                                   [this, onFinished, stageId, openStage](const Ref<ZevLieZhuanInitResp>& resp)
                                   {
                                       liezhuanResp = resp;
                                       std::vector<std::string> assets;
                                       ZevAddAsset(assets, Text("ui_item_liezhuanwujiang"));
                                       ZevAddAsset(assets, Text("ui_item_liezhuanxiaoguan"));
                                       // Captures onFinished alone and not the window, so it can
                                       // also serve as the fallback given to WhileAliveOr below.
                                       // The caller may pass an empty action, hence the check.
                                       auto finish = [onFinished]
                                       {
                                           if (onFinished)
                                               onFinished();
                                       };
                                       // Held in a variable because it takes one of two routes:
                                       // the cache runs it after loading, or it is called directly
                                       // when there is no ObjectCache.
                                       auto cached = WhileAliveOr(
                                           *this,
                                           [this, finish, stageId, openStage]
                                           {
                                               // Even without a response the opening is reported as
                                               // finished, so a caller waiting on onFinished is not
                                               // left hanging.
                                               if (!liezhuanResp)
                                               {
                                                   finish();
                                                   return;
                                               }
                                               // The list is filled before finish runs, and an
                                               // entry is checked after that, since checking needs
                                               // the entries in place.
                                               ZevLoadValue();
                                               finish();
                                               const Ref<ZevLieZhuanItem>& detail = liezhuanResp->liezhuanDetail;
                                               checkIndex = ZevFindIndex(detail ? detail->wuJiang : Text(""));
                                               const auto& generals = liezhuanResp->wuJiangs;
                                               // ZevFindIndex returns 0 for an empty list as well.
                                               // The bound catches that case, because 0 < 0 is
                                               // false and nothing is indexed.
                                               if (ZevLieZhuanWuJiangList* list = wuJiangList.Get();
                                                   list && checkIndex < static_cast<int32_t>(generals.Count()))
                                                   list->SetZevCheckedValue(generals[static_cast<size_t>(checkIndex)]);
                                               // Looks the stage up in the detail that came with
                                               // this response, so it has to run after liezhuanResp
                                               // is set.
                                               if (openStage)
                                                   ZevClickXiaoGuan(stageId);
                                           },
                                           finish);
                                       if (ObjectCache* cache = ObjectCache::instance())
                                           cache->CacheAssets(false, Group, nullptr, std::move(cached),
                                                              std::move(assets));
                                       else
                                           cached();
                                   }),
                        nullptr);
    // The scene is requested right away, alongside the data request, and nothing waits for it.
    std::vector<std::string> scene;
    ZevAssetHelper::ZevAddScene(scene, Text("dl"), LightmapTime::Day);
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, nullptr, std::move(scene));
}

void liezhuanZevUIManager::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    if (ui::Panel* panel = bgPanel.Get())
        panel->gameObject().SetLayer(LayerManager::After3DUILayer());
    if (ZevLieZhuanWuJiangList* list = wuJiangList.Get())
        list->Reposition();
    // Lifts the hint block that ZevDoInitShow set, one frame from now.
    StartRoutine("doHint", doHint());
    ZevPlayFX();
}

// Waiting a frame makes ShowHint still answer false during the frame in which the window appears.
Routine liezhuanZevUIManager::doHint()
{
    co_await NextFrame();
    hintable = true;
}

// The argument is ignored. The answer depends on hintable alone, so it is the same for whichever
// widget asks.
bool liezhuanZevUIManager::ShowHint(const Variant&) const
{
    return hintable;
}

void liezhuanZevUIManager::ZevDoShow3D()
{
    MainSceneHooks::showMainScene(true);
}

// Both ZevDoDisable and ZevDeActive switch this off, possibly one after the other, so the current
// state is kept in following and handed to FollowMessage.
void liezhuanZevUIManager::Follow(bool on)
{
    FollowMessage(following, on, MsgDef::Notify_StartFightClick,
                  MsgAction(Handle<liezhuanZevUIManager>(*this), &liezhuanZevUIManager::ZevStartFightClick));
}

void liezhuanZevUIManager::ZevDoEnable()
{
    // A plain disable keeps the camera, so enabling again reuses it. After DropCamera the handle
    // is null and a new one is built here.
    if (!cfwCam)
    {
        const Camera& camera =
            CreateModeCamera(gameObject(), {CameraName, 25, 300, CameraPosition, Quaternion::Euler(CameraRotation)});
        cfwCam = Handle<GameObject>(camera.gameObject());
    }
    Follow(true);
    // Lets the top window trigger a redraw of the detail. ZevDeActive takes the callback away
    // again.
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->BindUpdateOther(Weak(*this, &liezhuanZevUIManager::ZevChangeValue));
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
}

void liezhuanZevUIManager::ZevDoDisable()
{
    Follow(false);
}

// Also recycles the helper's models, so whoever shows the window again must load the model anew,
// as ZevdoUnhide does.
void liezhuanZevUIManager::DropCamera()
{
    if (GameObject* camera = cfwCam.Get())
        camera->world().Destroy(*camera);
    // Clearing the handle is what makes the next ZevDoEnable create a camera.
    cfwCam = nullptr;
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
}

void liezhuanZevUIManager::ZevdoHide()
{
    UIManager::ZevdoHide();
    DropCamera();
}

// Requests the detail again, because hiding recycled the model and the answer loads it back. The
// general is looked up by name, since ZevDoOnLieZhuanDetail takes an entry of wuJiangs; without a
// match nothing is reloaded.
void liezhuanZevUIManager::ZevdoUnhide()
{
    UIManager::ZevdoUnhide();
    ZevDoShow3D();
    if (liezhuanResp && liezhuanResp->liezhuanDetail)
        for (const Ref<WuJiangBase>& general : liezhuanResp->wuJiangs)
            if (general && general->name == liezhuanResp->liezhuanDetail->wuJiang)
            {
                ZevDoOnLieZhuanDetail(general);
                break;
            }
    ZevPlayFX();
}

// Undoes what ZevDoEnable set up: the message, the camera and the top window's callback. The
// callback is cleared so that later top window updates no longer reach this window.
void liezhuanZevUIManager::ZevDeActive()
{
    Follow(false);
    DropCamera();
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->BindUpdateOther(nullptr);
}

// Repeats the opening request with the name chosen in ZevDoInitShow and then refills the list of
// generals. The stages, stars and model are not redrawn here.
void liezhuanZevUIManager::ZevAfterReloadValue()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevInitLieZhuan(*facade, wujiangName,
                    WhileAlive(*this,
                               [this](const Ref<ZevLieZhuanInitResp>& resp)
                               {
                                   liezhuanResp = resp;
                                   ZevLoadValue();
                               }),
                    nullptr);
}

// Returns 0 both for the first general and for a name that is not found. With generals A, B and C,
// the name C gives 2 and X gives 0, so callers must check that the list is not empty before
// indexing.
int32_t liezhuanZevUIManager::ZevFindIndex(const Text& name) const
{
    if (!liezhuanResp)
        return 0;
    int32_t i = 0;
    for (const Ref<WuJiangBase>& general : liezhuanResp->wuJiangs)
    {
        if (general && general->name == name)
            return i;
        // Null entries are counted too, which keeps the result a valid position in wuJiangs.
        ++i;
    }
    return 0;
}

// Hands the list the generals together with the position of the one in the current detail. It does
// nothing until both the list and a response exist.
void liezhuanZevUIManager::ZevLoadValue()
{
    ZevLieZhuanWuJiangList* list = wuJiangList.Get();
    if (!list || !liezhuanResp)
        return;
    const Ref<ZevLieZhuanItem>& detail = liezhuanResp->liezhuanDetail;
    list->UpdateList(liezhuanResp->wuJiangs, ZevFindIndex(detail ? detail->wuJiang : Text("")), false);
}

void liezhuanZevUIManager::ZevOnLieZhuanDetail(const Ref<WuJiangBase>& general)
{
    ZevDoOnLieZhuanDetail(general);
}

// Shared by a click in the list and by ZevdoUnhide. The screen changes when the answer arrives,
// not at the click.
void liezhuanZevUIManager::ZevDoOnLieZhuanDetail(const Ref<WuJiangBase>& general)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!general)
        return;
    ZevLieZhuanDetail(*facade, general->name,
                      WhileAlive(*this,
                                 [this](const Ref<ZevLieZhuanItem>& detail)
                                 {
                                     // A null answer leaves the previous detail in place and on
                                     // screen.
                                     if (!liezhuanResp || !detail)
                                         return;
                                     // Stored before drawing, because later redraws through
                                     // ZevChangeValue, and the fight request, take the general
                                     // from liezhuanResp.
                                     liezhuanResp->liezhuanDetail = detail;
                                     ZevLoadWuJiangDetail(detail);
                                     ZevLoad3DModel(detail);
                                     // Keeps swiping in step with clicks: after a click on the
                                     // fifth general the index is 4, and the next swipe forward
                                     // goes to 5.
                                     checkIndex = ZevFindIndex(detail->wuJiang);
                                 }),
                      nullptr);
}

// The text pattern depends on the general's progress and the title from the actor table is put
// into it. If the general cannot be found, the label keeps its old text.
void liezhuanZevUIManager::ShowName(const Ref<ZevLieZhuanItem>& detail)
{
    const ZevHttpWrapper* facade = Facade();
    const Ref<WuJiangBase> general = facade && detail ? ZevGetWuJiang(*facade, detail->wuJiang) : nullptr;
    ui::Label* label = wuJiangName.Get();
    if (!label || !general)
        return;
    // Being awake wins over the break level: an awake general uses breakcolorAwake_0, and one that
    // is not, at break level 3, uses breakcolorwhite_3.
    const Text key(general->isAwake ? std::string("breakcolorAwake_0")
                                    : "breakcolorwhite_" + std::to_string(general->breakLevel));
    const Ref<IResTable> actors = ResTableContainer::GetTable(Text("actor"));
    const Text title = actors && actors->HasKey(general->name) ? actors->Get(general->name, Text("title")) : Text("");
    label->SetText(Format(kit::Loc(key.str()), {FormatArg(title)}));
}

// Star, county and break level come from the general held in the facade's state, while the stages
// come from the detail. If the general is not found there, all stars go dark, the country sprite
// and name stay as they were, and the stages are still listed.
void liezhuanZevUIManager::ZevLoadWuJiangDetail(const Ref<ZevLieZhuanItem>& detail)
{
    if (!detail)
        return;
    const ZevHttpWrapper* facade = Facade();
    const Ref<WuJiangBase> general = facade ? ZevGetWuJiang(*facade, detail->wuJiang) : nullptr;
    ShowName(detail);
    // A general with 3 stars lights indexes 0 to 2 and switches the rest off, which also clears
    // what a previous general left lit.
    for (size_t i = 0; i < stars.size(); ++i)
        SetActive(stars[i], general && static_cast<int32_t>(i) < general->star);
    if (ui::Sprite* sprite = country.Get(); sprite && general)
    {
        // A county outside 0 to 3 would read past CountrySprites, so the sprite name is left
        // unchanged then.
        if (general->county >= 0 && general->county < 4)
            sprite->spriteName = CountrySprites[general->county];
        sprite->MakePixelPerfect();
    }
    if (ZevLieZhuanXiaoGuanList* list = xiaoGuanList.Get())
    {
        list->UpdateList(detail->xiaoGuans, 0, false);
        list->Reposition();
    }
    ZevDoAfterChangeWindow();
}

// Redraws from the data already held, without a new request. It is handed out as the refresh
// callback for the stage window, the status checks, the purchase and the top window.
void liezhuanZevUIManager::ZevChangeValue()
{
    if (liezhuanResp)
        ZevLoadWuJiangDetail(liezhuanResp->liezhuanDetail);
}

void liezhuanZevUIManager::ZevPlayFX()
{
    PlayOnce(backFx);
    // The two side effects need at least 8 generals: 7 play backFx alone, 8 play all three. Before
    // a response is there, backFx alone starts.
    if (liezhuanResp && liezhuanResp->wuJiangs.Count() >= 8)
    {
        PlayOnce(leftFX);
        PlayOnce(rightFX);
    }
}

// Empties the helper's root before another model is loaded, sparing cached scenes and the bird
// model, which are told apart by object name.
void liezhuanZevUIManager::ZevRecycle3DModel()
{
    ZevUI3DHelper* helper = ZevUI3DHelper::instance();
    GameObject* root = helper ? helper->Root() : nullptr;
    const UI3dSceneCache* scenes = UI3dSceneCache::instance();
    if (root)
    {
        // Gathered first and freed afterwards, so that the child list is not changed while it is
        // being walked.
        std::vector<Handle<GameObject>> doomed;
        for (Transform* child : root->transform().children())
        {
            const GameObject& object = child->gameObject();
            if ((scenes && scenes->scenes.contains(object.name)) || object.name == SummonStage::BirdModel)
                continue;
            doomed.emplace_back(child->gameObject());
        }
        for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
            LocalUtils::Utils::Free(*it);
    }
    // Runs after the objects are freed, and even without a helper, in which case the fixed group
    // name is used.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->ClearGroup(helper ? std::string(helper->UI3DGroup()) : std::string("UI3DGroup"), false);
}

// The zev:: qualifier picks the free function; without it the name would resolve to this method.
Routine liezhuanZevUIManager::DoAni(std::shared_ptr<DetailAnimator> animator, List<Text> actions)
{
    return zev::DoAni(std::move(animator), std::move(actions), {.realTime = false, .draws = 2, .hits = 1});
}

void liezhuanZevUIManager::ZevLoad3DModel(const Ref<ZevLieZhuanItem>& detail)
{
    // Comes before the null check, so a null detail still removes the old model.
    ZevRecycle3DModel();
    if (!detail)
        return;
    const StartAniRow start(detail->wuJiang);
    const List<Text> actions = start.Actions();
    ShowName(detail);
    ZevUI3DHelper* helper = ZevUI3DHelper::instance();
    const ZevHttpWrapper* facade = Facade();
    const Ref<WuJiangBase> general = facade ? ZevGetWuJiang(*facade, detail->wuJiang) : nullptr;
    if (!helper || !general)
        return;
    // Name and star are copied because the callback runs when loading ends, and by then the
    // general's record may hold other values.
    const Text name = general->name;
    const int32_t star = general->star;
    helper->DoLoad3DModel(Text(helper->UI3DGroup()), name, general->weaponHandType, general->weapon,
                          general->assistWeapon, Vector3{-100, 0, 0}, Vector3{0, -15, 0}, Vector3{1, 1, 1}, false,
                          actions, &ZevUI3DHelper::ActionAniAsset,
                          WhileAlive(*this,
                                     [this, actions, name, star](GameObject* model)
                                     {
                                         // A load that brings no model ends here, leaving the
                                         // place empty.
                                         if (!model)
                                             return;
                                         // Without an action name the model stands still;
                                         // the routine needs one to idle on. A model that comes
                                         // after the window was hidden idles from the next load.
                                         if (actions && actions.Count() > 0 && gameObject().activeInHierarchy())
                                             StartRoutine("DoAni", DoAni(AnimatorOf(*model), actions));
                                         // The load call was given -100 for x; the model is put at
                                         // the origin here, after its effects have been requested.
                                         if (ZevUI3DHelper* h = ZevUI3DHelper::instance())
                                         {
                                             h->LoadWuJiangFx(model, name, star, Text(""));
                                             h->SetPosition(model, Vector3{0, 0, 0}, false);
                                         }
                                     }),
                          true, false);
}

// Opens a stage by id through the same path as a click, so the lock, level and attempt checks
// apply here too. An id that is not in the current detail does nothing.
void liezhuanZevUIManager::ZevClickXiaoGuan(int32_t xiaoguanId)
{
    if (!liezhuanResp || !liezhuanResp->liezhuanDetail)
        return;
    for (const Ref<ZevLieZhuanXiaoGuan>& stage : liezhuanResp->liezhuanDetail->xiaoGuans)
        if (stage && stage->xiaoguanId == xiaoguanId)
        {
            ZevOnXiaoGuanDetail(stage);
            return;
        }
}

// The checks run in order: previous stage, player level, attempts left. A positive leaveCount
// opens the stage window, 0 leads to the purchase offer, and a negative one does nothing.
void liezhuanZevUIManager::ZevOnXiaoGuanDetail(const Ref<ZevLieZhuanXiaoGuan>& stage)
{
    ZevHttpWrapper* facade = Facade();
    if (!stage || !facade)
        return;
    // Stages unlock in id order, so stage 4 needs stage 3 passed. If no stage with the lower id is
    // found, as for the first one, the stage counts as unlocked.
    const Ref<ZevLieZhuanXiaoGuan> previous = ZevFindLieZhuanXiaoGuan(*facade, stage->wuJiang, stage->xiaoguanId - 1);
    if (previous && !previous->isPassed)
    {
        kit::Toast("liezhuanxiaoguanlocked");
        return;
    }
    // With an unlockLevel of 30, a player at 29 gets the toast and one at 30 goes on.
    if (PlayerLevel() < stage->unlockLevel)
    {
        kit::ToastText(kit::LocFormat("UnLockLevel", FormatArg(stage->unlockLevel)));
        return;
    }
    const Action refresh = Weak(*this, &liezhuanZevUIManager::ZevChangeValue);
    if (stage->leaveCount > 0)
    {
        // Remembered here because the message that starts the fight carries generals and skills
        // but no stage id; ZevStartFight reads it back.
        currentXiaoGuan = stage->xiaoguanId;
        ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_liezhuanxiaoguandetail"),
                      Pars{Variant(stage->wuJiang.str()), Variant::Shared(stage),
                           Variant::Shared(BattleFormation(*facade)), ActionPar(refresh)},
                      true, nullptr);
        return;
    }
    if (stage->leaveCount < 0)
        return;
    // The purchase limit is checked before the gold, so a player who has used up the purchases is
    // stopped before the price matters.
    if (!ZevCheckStatusHelper::Passes(
            ZevCheckStatusHelper::ZevCheckLieZhuanBuyCount(facade->State(), stage->buyCount, refresh)))
        return;
    if (!CheckGold(stage->buyMoney))
        return;
    const int32_t limit = ZevLieZhuanGuanQiaItem::VipLimit();
    // The hint shows purchases left and the limit: with a limit of 5 and 2 already bought it gets
    // 3 and 5.
    ZevShowBuyCountAlertView(
        kit::Loc("BuyTitle"),
        Text(Format(kit::Loc("LieZhuanBuyHint"), {FormatArg(limit - stage->buyCount), FormatArg(limit)})),
        stage->buyMoney, kit::Loc("cancel"), nullptr, kit::Loc("sure"),
        [stage, shown = WhileAlive(*this,
                                   [this]
                                   {
                                       UpdateTopBar();
                                       ZevChangeValue();
                                   })]
        {
            // Fetched again because the player confirms some time after the check at the top of
            // the method.
            ZevHttpWrapper* f = Facade();
            ZEV_FAIL_NULL(f);
            // Read before the request, so the report carries the price at the moment of the click,
            // whatever happens to stage while the answer is pending.
            const int32_t price = stage->buyMoney;
            const Text reason = Text(
                Format(GeneralSDKDef::ResetLieZhuanCount, {FormatArg(stage->wuJiang), FormatArg(stage->xiaoguanId)}));
            // The spend is reported even when the window closed before the answer came.
            ZevBuyLieZhuanCount(
                *f, stage->wuJiang, stage->xiaoguanId,
                [shown, price, reason](bool success)
                {
                    // A refused purchase is neither reported nor followed by a redraw.
                    if (!success)
                        return;
                    GenSDKHelper::ReportSpend(price, reason);
                    shown();
                },
                nullptr);
        },
        false, Text("ui_com_yuanbao"));
}

// Power, star rating and saodangling are checked in turn, and the first one that fails ends the
// click. When all pass, the saodang window gets the stage, a callback and the name of the general
// on display.
void liezhuanZevUIManager::OnSaoDangZevClick(const Ref<ZevLieZhuanXiaoGuan>& stage)
{
    if (!stage || !CheckPower(stage->power))
        return;
    if (!ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckThreeStar(stage->star)))
        return;
    const Action refresh = Weak(*this, &liezhuanZevUIManager::ZevChangeValue);
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckSaodangling(facade->State(), refresh, 1)))
        return;
    const Action back = Weak(*this, &liezhuanZevUIManager::doSaoDangBack);
    const Text shown = liezhuanResp && liezhuanResp->liezhuanDetail ? liezhuanResp->liezhuanDetail->wuJiang : Text("");
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_saodang"),
                  Pars{Variant(static_cast<int32_t>(ZevESaodangType::liezhuan)), Variant::Shared(stage),
                       ActionPar(back), Variant(shown.str())},
                  true, nullptr);
}

// The callback handed to the saodang window. It sends no request and redraws stages and generals
// from the objects liezhuanResp already holds.
void liezhuanZevUIManager::doSaoDangBack()
{
    if (!liezhuanResp)
        return;
    ZevLoadWuJiangDetail(liezhuanResp->liezhuanDetail);
    if (ZevLieZhuanWuJiangList* list = wuJiangList.Get())
    {
        list->UpdateList(liezhuanResp->wuJiangs, 0, false);
        list->Reposition();
    }
}

void liezhuanZevUIManager::ZevNextWuJiang()
{
    // The count is made signed before 1 is subtracted, so an empty list gives -1 and returns;
    // unsigned it would wrap to a huge number. With 5 generals, index 4 is the last and the swipe
    // stops there.
    if (!liezhuanResp || checkIndex >= static_cast<int32_t>(liezhuanResp->wuJiangs.Count()) - 1)
        return;
    ++checkIndex;
    if (ZevLieZhuanWuJiangList* list = wuJiangList.Get())
        list->SetZevCheckedValue(liezhuanResp->wuJiangs[static_cast<size_t>(checkIndex)]);
}

void liezhuanZevUIManager::ZevPreWuJiang()
{
    // Stops at the first general instead of wrapping round to the last.
    if (!liezhuanResp || checkIndex <= 0)
        return;
    --checkIndex;
    if (ZevLieZhuanWuJiangList* list = wuJiangList.Get())
        list->SetZevCheckedValue(liezhuanResp->wuJiangs[static_cast<size_t>(checkIndex)]);
}

// Expects a list with the generals at position 0 and the skill ids at position 1. A part that is
// absent stays an empty list, so a payload with one element starts a fight without skills.
void liezhuanZevUIManager::ZevStartFightClick(const Variant& payload)
{
    MainSceneHooks::showMainScene(false);
    gameObject().SetActive(false);
    List<Text> wuJiangs = List<Text>::New();
    List<Text> skills = List<Text>::New();
    if (payload.kind() == Variant::Kind::List)
    {
        const VariantList& values = payload.AsList();
        if (!values.empty())
            wuJiangs = ValueTextsOf(values[0]);
        if (values.size() > 1)
            skills = ValueTextsOf(values[1]);
    }
    ZevStartFight(wuJiangs, skills);
}

// Builds the request and hands it to ui_win_BattleTemp instead of sending it here. The general
// comes from the current detail, the stage from the last one opened, and the boss from the battle
// formation.
void liezhuanZevUIManager::ZevStartFight(const List<Text>& wuJiangs, const List<Text>& wiseSkillIds)
{
    const ZevHttpWrapper* facade = Facade();
    auto start = MakeRef<ZevStartLieZhuanReq>();
    start->wuJiangName =
        liezhuanResp && liezhuanResp->liezhuanDetail ? liezhuanResp->liezhuanDetail->wuJiang : Text("");
    start->xiaoguanId = currentXiaoGuan;
    start->wuJiangs = wuJiangs;
    start->wiseskillIds = wiseSkillIds;
    const Ref<ZevFormation> formation = facade ? BattleFormation(*facade) : nullptr;
    start->bossID = formation ? formation->bossID : Text("");
    // This is a static that outlives a fight, so it is reset before the next one starts.
    BattleScreenStatics::star = 0;
    ZevShowWindowWithOthersHide(Handle<GameObject>(gameObject()), Text("ui_win_BattleTemp"),
                                Pars{Variant::Shared(start), Variant(true)}, true, nullptr);
}

// Closing leads to ui_win_hengsao rather than back to whichever window opened this one.
void liezhuanZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevChangeWindow(Handle<GameObject>(gameObject()), Text("ui_win_hengsao"), Pars(), false, nullptr);
}

// Handlers are registered under string names, so renaming a method here must leave the string as
// its users know it. ShowHint is wrapped so that it can be called without arguments and gives its
// bool back as a Variant.
ZEV_REGISTER_TYPE(liezhuanZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &liezhuanZevUIManager::OnCloseBtnZevClick)
    .Handler("ShowHint", std::function<Variant(liezhuanZevUIManager&, std::span<const Variant>)>(
                             [](liezhuanZevUIManager& w, std::span<const Variant> args)
                             { return Variant(w.ShowHint(args.empty() ? Variant() : args[0])); }));
} // namespace zev
