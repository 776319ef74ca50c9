/*
 * Drives the tower window from the cached run and floor records. ZevLoadDetail turns those records
 * into labels, drop cells and button states, and is run again after each reply, reset or return to
 * the window. A click works out its action afresh from the same records and then either sends a
 * charge or sweep, or opens the detail window, whose callback leads through ZevDoFormationFight to
 * the battle launcher. The 3D scene, its effects and the camera follow the window's show, hide and
 * close steps; the effects depend on the floor ZevLoadDetail last stored in currentItem.
 */
#include "modes/challenge/tower/tongtian_zev_ui_manager.h"

#include "api/generals/fight_soul_api.h"
#include "api/modes/tower_api.h"
#include "battle/stage/fx_manager.h"
#include "boot/main_scene_hooks.h"
#include "boot/zev_battle_loading.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "core/util/utils.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_system.h"
#include "gamedata/state/sys_info_rules.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/challenge/stage_fight_action.h"
#include "modes/challenge/zev_huo_dong_bottom_view.h"
#include "modes/mode_kit.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/tower.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_fight_soul_helper.h"
#include "ui/layer_manager.h"
#include "ui/popups/zev_rule_dialog_view.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_controller.h"

#include <memory>

namespace zev
{
using namespace challenge;

namespace
{
/// The day's runs as the current VIP level grants them.
class TongTianVipRuns final : public VipCountSource
{
public:
    // Wraps a plain number of runs in the interface the run record's checks expect, so the button,
    // the reset and the runs left can all be judged by the same limit.
    explicit TongTianVipRuns(int32_t runs) : runs(runs) {}
    [[nodiscard]] std::optional<int32_t> tongTianCount() const override { return runs; }
    // Only the tower's count is given here; a check that asks this source for the other count gets
    // no value.
    [[nodiscard]] std::optional<int32_t> alwaysAttackCount() const override { return std::nullopt; }

private:
    int32_t runs;
};

// Null when there is no facade or no record for the player's level. The callers turn that into a
// limit of 0, so nothing is granted by mistake.
Ref<ZevVIPLevelInfo> CurrentVip()
{
    const ZevHttpWrapper* facade = Facade();
    return facade ? CurrentVIPLevelInfo(facade->State()) : nullptr;
}
} // namespace

// Passes the checks as functions for StageFightActionOf to weigh in its own order: a run that can
// be both charged and swept gives the charge, and one that is passed with no runs left gives
// Passed. The functions refer to the local vip, so they must not outlive this call.
tongtianZevUIManager::FightAction tongtianZevUIManager::ActionOf(const ZevTongTianInfo& info, int32_t runsAllowed)
{
    const TongTianVipRuns vip(runsAllowed);
    return StageFightActionOf([&] { return info.canChongFeng; }, [&] { return info.CanSaoDang(vip); },
                              [&] { return info.CanFight(vip); }, info.passed);
}

// Returns a language key, not the text to show; ZevLoadDetail passes it through kit::Loc.
const char* tongtianZevUIManager::CaptionOf(FightAction action)
{
    return StageFightCaption(action);
}

// The names serve both as the assets to cache and as the effects to play. Floor ids start at 0,
// hence the + 1: floor 0 gives glow1 alone, and floor 4 gives glow1 to glow5.
std::vector<std::string> tongtianZevUIManager::FxNames(int32_t floorId)
{
    std::vector<std::string> names{"fx_ui_ttt_yun", "fx_ui_ttt"};
    for (int32_t k = 1; k <= floorId + 1; ++k)
        names.push_back("fx_ui_ttt_glow" + std::to_string(k));
    return names;
}

float tongtianZevUIManager::FieldOfView(float width, float height)
{
    // The height is tested first so that a zero height never divides and falls to 42. The
    // comparison is strict: 960 by 640 is exactly 1.5 and gets 42, while 1280 by 720 gets 38.
    return height > 0 && width / height > 1.5f ? 38.0f : 42.0f;
}

int32_t tongtianZevUIManager::RunsAllowed()
{
    const Ref<ZevVIPLevelInfo> vip = CurrentVip();
    return vip ? vip->tongTianCount : 0;
}

// Binds the fields by their position in the template's containers, so reordering the entries there
// means changing the indexes here. In the object list, 0 to 2 are the drop cells, followed by the
// reset button, the fight button, the reward panel and the reward list.
void tongtianZevUIManager::ZevInitOther()
{
    resetTopWindow = true;
    const GameObject& root = gameObject();
    background = At(root, &UITextureContainer::textures, 0);
    floorTitle = At(root, &UILabelContainer::labels, 0);
    guarder = At(root, &UILabelContainer::labels, 1);
    leaveCount = At(root, &UILabelContainer::labels, 2);
    fightLabel = At(root, &UILabelContainer::labels, 3);
    // Emptied first so that running this again does not add three more cells behind the old ones.
    drops.clear();
    for (size_t i = 0; i < 3; ++i)
        drops.push_back(Ensure<ZevTongTianDropItemProp>(At(root, &ObjectListContainer::pars, i)));
    resetBtn = At(root, &ObjectListContainer::pars, 3);
    fightBtn = At(root, &ObjectListContainer::pars, 4);
    rewardPanel = At(root, &ObjectListContainer::pars, 5);
    rewardList = Ensure<ZevTongTianRewardList>(At(root, &ObjectListContainer::pars, 6));
    yunFX = At(root, &UI3DFxContainer::ui3dFx, 0);
}

// Gathers the reward row, the tower scene and its light maps, and fills the window only once they
// are cached. onFinished is handed on to the bottom view, so the opening is not reported as done
// from here.
void tongtianZevUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    std::vector<std::string> assets{"ui_item_tongtianrewarditem"};
    ZevAddAsset(assets, ResTableFullNameWrapper::GetSceneFullName(Text(Scene)));
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
    {
        auto lightMaps = List<Text>::New();
        helper->checkLightMapNames(Text(Scene), lightMaps);
        for (const Text& lm : lightMaps)
            ZevAddAsset(assets, lm);
    }
    // Loading may end after the window has gone, so the callback, which uses this, is wrapped in
    // WhileAlive. It moves onFinished out when it runs, so it is meant to run once.
    auto cached = WhileAlive(*this,
                             [this, onFinished = std::move(onFinished)]() mutable
                             {
                                 SetActive(rewardPanel, false);
                                 ZevLoadDetail();
                                 if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
                                     helper->Load3DSence(Text(Scene));
                                 ZevRuleDialogView::ShowRuleDialogView(&gameObject(), ZevERuleDialogType::TongTian);
                                 // The bottom view is attached to the window's first child, or to
                                 // the window itself when it has no children.
                                 GameObject* panel = transform().childCount() > 0
                                                         ? &transform().GetChild(0)->gameObject()
                                                         : &gameObject();
                                 ZevHuoDongBottomView::ZevShow(panel, ZevEHuoDongType::TongTian, std::move(onFinished));
                             });
    // Without a cache the callback runs at once, so the window is still filled and onFinished is
    // still passed on.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(cached), std::move(assets));
    else
        cached();
}

// Rebuilds the display from the cache and stores the floor in currentItem, which ZevPlay3DFx reads
// later. Nothing here watches the cache, so whatever changes the run has to call this afterwards.
void tongtianZevUIManager::ZevLoadDetail()
{
    const ZevHttpWrapper* facade = Facade();
    const Ref<ZevTongTianInfo> info = facade ? ZevGetTongTianInfo(*facade) : nullptr;
    // The floor is looked up by the run's currentFloor. It becomes null when either record is
    // missing, so no earlier floor lingers.
    currentItem = info ? ZevGetTongTianFloorItem(*facade, info->currentFloor) : nullptr;
    const int32_t runs = RunsAllowed();
    if (!info || !currentItem)
    {
        // Without the floor's record there is nothing to fight or reset: show the floor area empty.
        LogError("tongtian: no record of the current floor " + std::to_string(info ? info->currentFloor : -1));
        SetText(floorTitle, "");
        SetText(guarder, "");
        for (const auto& drop : drops)
            if (drop)
                drop->gameObject().SetActive(false);
        SetText(fightLabel, kit::Loc("tiaozhan"));
        ZevButtonHelper::ZevSetButtonEnabled(fightBtn.Get(), false);
        ZevButtonHelper::ZevSetButtonEnabled(resetBtn.Get(), false);
        return;
    }
    SetText(floorTitle, kit::Loc("TongTianFloor_" + std::to_string(currentItem->floorId)));
    SetText(guarder, currentItem->guarderNickName.str());
    // Shows the runs left and the runs allowed in two colours: with 2 allowed and 1 used, the text
    // is [ff3917]1[-][ffe5d2]/2[-].
    SetText(leaveCount, Format(Text("[ff3917]{0}[-][ffe5d2]/{1}[-]"),
                               {FormatArg(info->LeaveCount(TongTianVipRuns(runs))), FormatArg(runs)}));
    const List<Text>& ids = currentItem->dropItems;
    // The loop goes over the cells, not the ids: ids after the third are not shown, and cells
    // without an id are hidden. Binding shows a cell again that an earlier load had hidden.
    for (size_t i = 0; i < drops.size(); ++i)
    {
        ZevTongTianDropItemProp* drop = drops[i].Get();
        if (!drop)
            continue;
        if (ids && i < ids.Count())
            drop->ZevBindValue(ids[i]);
        else
            drop->gameObject().SetActive(false);
    }
    const FightAction action = ActionOf(*info, runs);
    SetText(fightLabel, kit::Loc(CaptionOf(action)));
    // Passed and None both switch the button off, but their captions differ: a floor already
    // passed says so, while None keeps the challenge caption.
    ZevButtonHelper::ZevSetButtonEnabled(fightBtn.Get(), action != FightAction::Passed && action != FightAction::None);
    // The reset is judged apart from the action, so both buttons can be on, for example with a run
    // under way and runs left.
    ZevButtonHelper::ZevSetButtonEnabled(resetBtn.Get(), info->CanRestart(TongTianVipRuns(runs)));
}

// The limit itself already counts as full: with room for 3, holding 2 passes and holding 3 shows
// the toast. Without a VIP record the limit is 0, so the check refuses. It is asked before each
// action, as they all can bring in new souls.
bool tongtianZevUIManager::ZevCheckFightSoulCount(std::function<void()>)
{
    const ZevHttpWrapper* facade = Facade();
    const Ref<ZevVIPLevelInfo> vip = CurrentVip();
    const int32_t limit = vip ? vip->vipFightSoulNum : 0;
    if (facade && ZevZevFightSoulCount(*facade) < limit)
        return true;
    kit::ToastText(kit::LocFormat("huntsoulfull", FormatArg(limit)));
    return false;
}

// Works the action out again from the cache and does not rely on the caption. The soul check comes
// last in the condition, so a click that has no action to start does not bring up the toast.
void tongtianZevUIManager::OnFightZevClick(const Variant&)
{
    const ZevHttpWrapper* facade = Facade();
    const Ref<ZevTongTianInfo> info = facade ? ZevGetTongTianInfo(*facade) : nullptr;
    if (!info)
        return;
    const FightAction action = ActionOf(*info, RunsAllowed());
    if (action == FightAction::Passed || action == FightAction::None || !ZevCheckFightSoulCount())
        return;
    // Passed and None have already returned above, so the last branch can only be the challenge.
    if (action == FightAction::ChongFeng)
        ZevChongFeng();
    else if (action == FightAction::SaoDang)
        ZevSaoDang();
    else
        ZevTiaoZhan();
}

// Only a successful reply opens the reward panel; after a refused one the window stays as it was.
// The callback uses this, so it is wrapped for the case that the window closes before the answer
// comes.
void tongtianZevUIManager::ZevChongFeng()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevTongTianChongFeng(*facade,
                         WhileAlive(*this,
                                    [this](const Ref<ZevTongTianChongFengResp>& reply)
                                    {
                                        if (reply && reply->success)
                                            ZevUpdateValue(reply->rewardItems);
                                    }),
                         nullptr);
}

// Takes the same path as the charge with its own request and reply type, and also ends in
// ZevUpdateValue.
void tongtianZevUIManager::ZevSaoDang()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevTongTianSaoDang(*facade,
                       WhileAlive(*this,
                                  [this](const Ref<ZevTongTianSaoDangResp>& reply)
                                  {
                                      if (reply && reply->success)
                                          ZevUpdateValue(reply->rewardItems);
                                  }),
                       nullptr);
}

// The common end of the charge and the sweep. The run carried by the reply is already in the cache
// at this point, so the reload shows the new state behind the panel.
void tongtianZevUIManager::ZevUpdateValue(const List<Ref<BattleDropItem>>& rewards)
{
    ZevLoadDetail();
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->UpdateValue();
    SetActive(rewardPanel, true);
    // The animation is started by hand, once and without looping, so that a panel shown for the
    // second time plays from the beginning. The search includes inactive children.
    if (GameObject* panel = rewardPanel.Get())
        if (auto* skeleton = panel->GetComponentInChildren<SkeletonPlayer>(true))
            skeleton->Play(0, skeleton->animationName, false);
    if (ZevTongTianRewardList* list = rewardList.Get())
    {
        // A reply without a reward list clears the rows through an empty list, so the rewards of
        // an earlier action do not stay. The layout follows once the rows are in place.
        list->UpdateList(rewards ? rewards : List<Ref<BattleDropItem>>::New(), 0, false);
        list->Reposition();
    }
}

// Sends nothing to the server. The detail window gets a callback to call when the player has
// chosen a formation; it is bound weakly, so it does not keep this window alive. The receiver must
// read it back as the same FightCallback type.
void tongtianZevUIManager::ZevTiaoZhan()
{
    auto fight = std::make_shared<FightCallback>(Weak(*this, &tongtianZevUIManager::ZevDoFormationFight));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_tongtiandetail"), Pars{Variant::Shared(fight)}, true,
                  nullptr);
}

// Reads the detail window's answer by position: the generals, how many levels to go back, and the
// wise skills. A missing entry falls back to an empty list, or to 1 for the levels.
void tongtianZevUIManager::ZevDoFormationFight(const VariantList& pars)
{
    const List<Text> names = TextsOf(pars.empty() ? Variant() : pars[0]);
    const int32_t backLevel = pars.size() > 1 && pars[1].kind() == Variant::Kind::Int ? pars[1].AsInt() : 1;
    const List<Text> skills = TextsOf(pars.size() > 2 ? pars[2] : Variant());
    // The formation is checked first, so an empty one gives its own message. The soul limit is
    // asked again because time has passed in the detail window since the first check.
    if (!ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckFormationWuJiang(names)) ||
        !ZevCheckFightSoulCount())
        return;
    // The fight starts only after the windows have gone back behind the loading cover. The lists
    // are captured by value, since pars is only a reference and may be gone by then.
    CoverThenReturn(*this, backLevel,
                    WhileAlive(*this,
                               [this, names, skills]
                               {
                                   ZevDoFight(names, skills);
                               }));
}

// Builds the battle request and opens the launcher from whichever window is on top, which need not
// be this one. Null lists become empty ones, so the request always carries both.
void tongtianZevUIManager::ZevStartFight(const List<Text>& wuJiangs, const List<Text>& wiseSkillIds)
{
    auto req = MakeRef<ZevTongTianBattleReq>();
    req->wuJiangs = wuJiangs ? wuJiangs : List<Text>::New();
    req->wiseSkillIds = wiseSkillIds ? wiseSkillIds : List<Text>::New();
    req->bossID = BattleBossId();
    // The floor as the cache has it now: a chained battle starts the floor the last one opened.
    const ZevHttpWrapper* facade = Facade();
    const Ref<ZevTongTianInfo> info = facade ? ZevGetTongTianInfo(*facade) : nullptr;
    const Ref<ZevTongTianFloorItem> floor = info ? ZevGetTongTianFloorItem(*facade, info->currentFloor) : nullptr;
    UIManager* top = CurrentUIWindow();
    if (!top)
        return;
    // The launcher reads these by position, so the two empty entries must stay to keep the final
    // flag in seventh place. A missing floor record gives empty strings for the guard and does not
    // stop the battle.
    top->ZevTransTo(Handle<GameObject>(top->gameObject()), Text("ui_win_BattleTemp"),
                    Pars{Variant::Shared(req), Variant(floor ? floor->guarderName.str() : std::string()),
                         Variant(floor ? floor->guarderNickName.str() : std::string()),
                         Variant(floor ? floor->headTexture.str() : std::string()), Variant(), Variant(),
                         Variant(true)},
                    true, nullptr);
}

void tongtianZevUIManager::ZevDoFight(const List<Text>& wuJiangs, const List<Text>& wiseSkillIds)
{
    ZevStartFight(wuJiangs, wiseSkillIds);
}

// A fight without wise skills: it goes the same way with an empty list.
void tongtianZevUIManager::ZevDoFight(const List<Text>& wuJiangs)
{
    ZevStartFight(wuJiangs, List<Text>::New());
}

// CanRestart is checked here as well as in ZevLoadDetail, so a click on an outdated button does
// nothing. The request waits for the player's confirmation.
void tongtianZevUIManager::OnResetZevClick(const Variant&)
{
    const ZevHttpWrapper* facade = Facade();
    const Ref<ZevTongTianInfo> info = facade ? ZevGetTongTianInfo(*facade) : nullptr;
    if (!info || !info->CanRestart(TongTianVipRuns(RunsAllowed())))
        return;
    // The dialog may outlast this window, so it holds the reload weakly and fetches the facade
    // anew when confirmed. The reload does not look at the reply's success, since even a refused
    // reset can bring a newer run state.
    AlertHooks::showAlertView(
        kit::Loc("tip"), kit::Loc("tongtian_resethint"), kit::Loc("cancel"), nullptr, kit::Loc("sure"),
        [reload = Weak(*this, &tongtianZevUIManager::ZevLoadDetail)]
        {
            ZevHttpWrapper* owner = Facade();
            ZEV_FAIL_NULL(owner);
            ZevResetTongTian(*owner, reload, nullptr);
        },
        true, false, false, nullptr);
}

// Effects are placed under the 3D helper's root, so the scene should be shown first; with no root
// they are skipped. With no floor stored, the effects of floor 0 are used.
void tongtianZevUIManager::ZevPlay3DFx()
{
    Play(yunFX);
    const std::vector<std::string> names = FxNames(currentItem ? currentItem->floorId : 0);
    // Takes its own copy of the names, because the effects are played after caching, when this
    // function may have returned.
    auto play = [names]
    {
        FXManager* fx = FXManager::instance();
        ZevUI3DHelper* helper = ZevUI3DHelper::instance();
        GameObject* root = helper ? helper->Root() : nullptr;
        if (!fx || !root)
            return;
        for (const std::string& name : names)
            fx->PlayLocal(name, &root->transform(), nullptr, nullptr);
    };
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(play), names);
    else
        play();
}

bool tongtianZevUIManager::ShowHint(const Variant&)
{
    return NoRuleDialogShown(gameObject());
}

void tongtianZevUIManager::OnRuleZevClick(const Variant&)
{
    ShowModeRule(*this, ruleObj, ZevERuleType::TongTian);
}

void tongtianZevUIManager::OnRuleCloseZevClick(const Variant&)
{
    SetActive(ruleObj, false);
}

// This handler and the two after it only hide the panel. Nothing has to be reloaded, as
// ZevUpdateValue did that before showing it.
void tongtianZevUIManager::OnRewardCloseZevClick(const Variant&)
{
    SetActive(rewardPanel, false);
}

void tongtianZevUIManager::OnRewardStretchZevClick(const Variant&)
{
    SetActive(rewardPanel, false);
}

void tongtianZevUIManager::OnSureZevClick(const Variant&)
{
    SetActive(rewardPanel, false);
}

void tongtianZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// The camera is made only when none is held, so enabling the window again does not add a second
// one; ZevDeActive clears the handle to allow a new one. Without a UI system the size is taken as
// 1280 by 720, which gives 38 degrees.
void tongtianZevUIManager::ZevDoEnable()
{
    if (!cfwCam)
    {
        const ui::UiSystem* screen = ui::UiSystem::Current();
        const float fieldOfView = FieldOfView(screen ? static_cast<float>(screen->screenWidth()) : 1280.0f,
                                              screen ? static_cast<float>(screen->screenHeight()) : 720.0f);
        const Camera& camera = CreateModeCamera(gameObject(), {"TongTianCam", fieldOfView, 300, Vector3{112, 140, 28},
                                                               Quaternion::Euler(Vector3{33, -86, 21})});
        cfwCam = Handle<GameObject>(camera.gameObject());
    }
    MainSceneHooks::showMainScene(false);
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
}

// Shared by the first show and by the return from hiding, because hiding recycles the scene.
void tongtianZevUIManager::ShowTowerScene()
{
    MainSceneHooks::showMainScene(false);
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->ShowScene(Text(Scene), Vector3{}, Vector3{}, LightmapTime::Day);
    // Moves the background texture to the layer meant for UI after the 3D scene.
    if (ui::TextureWidget* texture = background.Get())
        LocalUtils::Utils::SetLayer(Handle<GameObject>(texture->gameObject()), LayerManager::After3DUILayer());
}

void tongtianZevUIManager::ZevDoShow3D()
{
    ShowTowerScene();
}

// The base class shows the window first; the effects are started on top of that.
void tongtianZevUIManager::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    ZevPlay3DFx();
}

// Gives back the scene and its effects while another window covers this one, so ZevdoUnhide has to
// bring both up again.
void tongtianZevUIManager::ZevdoHide()
{
    UIManager::ZevdoHide();
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
}

void tongtianZevUIManager::ZevdoUnhide()
{
    UIManager::ZevdoUnhide();
    // A battle between may have moved the run on.
    ZevLoadDetail();
    // The order matters: the reload above sets the floor, this call brings back the scene, and the
    // effects then need both, the floor for the number of glows and the scene's root to be placed
    // under.
    ShowTowerScene();
    ZevPlay3DFx();
}

// Destroys the camera made in ZevDoEnable and clears its handle, so the next enabling makes a
// fresh one. The null check covers a camera that is already gone.
void tongtianZevUIManager::ZevDeActive()
{
    if (GameObject* camera = cfwCam.Get())
        camera->world().Destroy(*camera);
    cfwCam = {};
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
}

// Handlers are found by these strings, so they must match the names the template's controls use.
// ShowHint is wrapped because it returns a value, and a call without arguments gives it an empty
// Variant.
ZEV_REGISTER_TYPE(tongtianZevUIManager)
    .Base<UIManager>()
    .Handler("OnFightZevClick", &tongtianZevUIManager::OnFightZevClick)
    .Handler("OnResetZevClick", &tongtianZevUIManager::OnResetZevClick)
    .Handler("OnRuleZevClick", &tongtianZevUIManager::OnRuleZevClick)
    .Handler("OnRuleCloseZevClick", &tongtianZevUIManager::OnRuleCloseZevClick)
    .Handler("OnRewardCloseZevClick", &tongtianZevUIManager::OnRewardCloseZevClick)
    .Handler("OnRewardStretchZevClick", &tongtianZevUIManager::OnRewardStretchZevClick)
    .Handler("OnSureZevClick", &tongtianZevUIManager::OnSureZevClick)
    .Handler("OnCloseBtnZevClick", &tongtianZevUIManager::OnCloseBtnZevClick)
    .Handler("ShowHint", std::function<Variant(tongtianZevUIManager&, std::span<const Variant>)>(
                             [](tongtianZevUIManager& w, std::span<const Variant> args)
                             { return Variant(w.ShowHint(args.empty() ? Variant() : args[0])); }));
} // namespace zev
