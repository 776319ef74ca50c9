/*
 * Fills the player detail window from one profile, oppInfo, and stands up to five of that player's
 * generals in a 3D scene with a card for each. ZevDoInitShow stores the profile and has the assets
 * cached, and ZevLoadValue then writes the labels. ZevDoShow3D shows the scene and hands the
 * generals to ZevLoadWuJiangs, which pairs each filled card with a pose and starts a model load.
 * Models arrive through callbacks, so modelGeneration ties each one to the team it was requested
 * for. ZevDeActive takes down the camera and the models, and the next ZevDoEnable builds a new
 * camera.
 */
#include "generals/cards/playerdetail_zev_ui_manager.h"

#include "battle/units/animation_behaviour.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/model_camera.h"
#include "generals/cards/zev_pvp_opponent_wu_jiang_item.h"
#include "generals/cards/zev_wu_jiang_grade_helper.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/shared_records.h"
#include "resources/model_wrapper.h"
#include "resources/object_cache.h"
#include "resources/quality_manager.h"
#include "ui/hud/hud_title_manager.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"

#include <algorithm>

namespace zev
{

// The list is indexed like the generals, so entry i belongs to general i. Card spacing shrinks as
// the team grows: 320 between cards for two or three, 240 for four (-360, -120, 120, 360) and 200
// for five. Model x and card x rise together, which keeps each card in the same left-to-right
// order as its model.
std::vector<playerdetailZevUIManager::Pose> playerdetailZevUIManager::Poses(size_t size)
{
    const float y = 2.75f;
    switch (size)
    {
    case 1:
        return {{{0, y, 27.5f}, {0, 180, 0}, 0}};
    case 2:
        return {{{-1.4f, y, 27.5f}, {0, 175, 0}, -160}, {{1.4f, y, 27.5f}, {0, 185, 0}, 160}};
    case 3:
        // The third faces like the first.
        return {
            {{-2.5f, y, 27.5f}, {0, 170, 0}, -320}, {{0, y, 27}, {0, 180, 0}, 0}, {{2.5f, y, 27.5f}, {0, 170, 0}, 320}};
    case 4:
        return {{{-2.8f, y, 28}, {0, 165, 0}, -360},
                {{-1, y, 27.5f}, {0, 175, 0}, -120},
                {{1, y, 27.5f}, {0, 185, 0}, 120},
                {{2.8f, y, 28}, {0, 195, 0}, 360}};
    case 5:
        return {{{-2.8f, y, 27.5f}, {0, 165, 0}, -400},
                {{-1.5f, y, 29}, {0, 175, 0}, -200},
                {{0, y, 28.2f}, {0, 180, 0}, 0},
                {{1.5f, y, 29}, {-6.9f, 180, 0}, 200},
                {{2.8f, y, 27.5f}, {0, 195, 0}, 400}};
    // A team of 0 ends here. The empty list makes ZevLoadWuJiangs hide every card, since no index
    // is below its size.
    default:
        return {};
    }
}

void playerdetailZevUIManager::ZevInitOther()
{
    WiseSkillDisplayZevUIManager::ZevInitOther();
    hideTopWindow = true;
    ShowShadow = false;
    const GameObject& root = gameObject();
    fight = At(root, &UILabelContainer::labels, 0);
    const auto* labels = root.GetComponent<UILabelContainer>();
    // These four labels are bound together or not at all: a template with fewer than five labels
    // leaves them empty. ZevLoadValue relies on this when it tests vipLabel alone.
    if (labels && labels->labels.size() > 4)
    {
        playerName = labels->labels[1];
        armyName = labels->labels[2];
        vipLabel = labels->labels[3];
        level = labels->labels[4];
    }
    const std::vector<ObjectListContainer*> lists = root.GetComponents<ObjectListContainer>();
    if (!lists.empty())
    {
        const auto& pars = lists[0]->pars;
        // Stops at the shorter of the two lists. A template with three objects binds cards 0 to 2,
        // and the others stay empty and are skipped when the team is loaded.
        for (size_t i = 0; i < wujiangs.size() && i < pars.size(); ++i)
            if (GameObject* slot = pars[i].Get())
            {
                auto* item = slot->GetComponent<ZevPVPOpponentWuJiangItem>();
                wujiangs[i] =
                    Handle<ZevPVPOpponentWuJiangItem>(item ? *item : slot->AddComponent<ZevPVPOpponentWuJiangItem>());
            }
        // The guild and fight groups are taken only from a list of exactly seven objects, the five
        // cards followed by these two. With another length both handles stay empty, and
        // ZevLoadValue leaves the groups alone.
        if (pars.size() == 7)
        {
            armyObj = pars[5];
            fightObj = pars[6];
        }
    }
}

// Appends to the list without clearing it, so an override can add its own assets before or after
// calling this one.
void playerdetailZevUIManager::ZevCheckAssets(std::vector<std::string>& assets)
{
    const Text scene = ResTableFullNameWrapper::GetSceneFullName(Text(SceneName));
    ZevAddAsset(assets, scene);
    // Without lightmaps the scene asset alone is enough, so the table is not read for them.
    if (QualityManager::NoLightmap())
        return;
    for (const char* column : {"lightmap1FullName", "lightmap2FullName"})
    {
        // The row is keyed by the scene's full name, not by SceneName. An empty cell adds nothing
        // to the list.
        const Text lightmap = ResTableFullNameWrapper::GetItem(Text("scene"), scene, Text(column));
        if (!lightmap.IsNullOrEmpty())
            assets.push_back(lightmap.str());
    }
}

// Order matters here: the profile and the derived window's parameters are stored before the assets
// are listed and before ZevLoadValue runs, so overrides of either can use them. Missing parameters
// leave oppInfo null, and the later steps then show no player data.
void playerdetailZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    oppInfo = pars && pars.Count() > 0 ? pars[0].AsShared<ZevPlayerBaseInfo>() : nullptr;
    ZevLoadOtherParam(pars);
    std::vector<std::string> assets;
    ZevCheckAssets(assets);
    auto cached = WhileAliveThen(
        *this,
        [this]
        {
            if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
                helper->Load3DSence(Text(SceneName));
            ZevLoadValue();
        },
        onFinished);
    // With no cache the callback runs at once, so the window is still filled.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, ZevgroupName().str(), nullptr, std::move(cached), std::move(assets));
    else
        cached();
}

void playerdetailZevUIManager::ZevDoEnable()
{
    // The handle doubles as the "already built" flag. Without this test a second enable would add
    // another camera and lose track of the first.
    if (cfwCam)
        return;
    Camera& camera = CreateModelCamera(gameObject().world(), "PlayerDetail");
    GameObject& object = camera.gameObject();
    camera.fieldOfView = 35;
    camera.farClipPlane = 800;
    camera.rect = ViewportRect{0, 0, 1, 1};
    // The camera stands at z 19.5 while the poses use z 27 to 29, so the generals are 7.5 to 9.5
    // units in front of it along z.
    object.transform().SetLocalPosition(Vector3{0, 4.2f, 19.5f});
    object.transform().SetLocalRotation(Quaternion::Euler(359, 0, 0));
    cfwCam = Handle<GameObject>(object);
    PlayerCamera = Handle<Camera>(camera);
}

void playerdetailZevUIManager::ZevDoShow3D()
{
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->ShowScene(Text(SceneName), Vector3{0, 0, 0}, Vector3{0, 0, 0});
    if (oppInfo)
        ZevLoadWuJiangs(oppInfo->wuJiangs);
}

// Writes the profile's values into the labels. It also changes the profile itself, because the
// fight total is recomputed and stored in oppInfo.
void playerdetailZevUIManager::ZevLoadValue()
{
    if (!oppInfo)
        return;
    ZevInitWiseSkillData(oppInfo->wiseskillDatas, List<Ref<ZevWiseSkillData>>::New(),
                         ZevWiseskillDesPanelOffset::PlayerDetail);
    InitBossItemInfo(oppInfo->bossID, Text(""));
    int32_t sum = 0;
    // Null entries are skipped. Generals with 1200, null and 800 give 2000, and this sum must be
    // stored before GetFight is called for the label. All generals count, including those past the
    // fifth that get no card.
    for (const Ref<ZevPlayerWuJiangInfo>& general : *oppInfo->wuJiangs)
        if (general)
            sum += general->fight;
    oppInfo->fight = sum;
    SetText(fight, std::to_string(oppInfo->GetFight()));
    SetText(level, kit::LocFormat("level", FormatArg(oppInfo->level)));
    // An empty vipLabel, as in a template with fewer than five labels, ends the filling here,
    // before the name, VIP and guild parts.
    if (!vipLabel)
        return;
    SetText(playerName, oppInfo->playerName.str());
    SetText(vipLabel, "VIP" + std::to_string(oppInfo->vipLevel));
    const bool noGuild = oppInfo->armyName.IsNullOrEmpty();
    if (GameObject* group = armyObj.Get())
        group->SetActive(!noGuild);
    SetText(armyName, noGuild ? kit::Loc("playerNoArmy") : oppInfo->armyName.str());
    // With the guild group hidden, the fight group moves 108 units to the right, from x -393 to
    // -285. Both positions are set explicitly, so showing another player later puts it back.
    if (GameObject* group = fightObj.Get())
        group->transform().SetLocalPosition(noGuild ? Vector3{-285, -5, 0} : Vector3{-393, -5, 0});
}

void playerdetailZevUIManager::ZevLoadWuJiangs(const List<Ref<ZevPlayerWuJiangInfo>>& generals)
{
    // A larger team has no pose of its own: its first five stand as a team of five.
    const size_t count = std::min(generals.Count(), SlotCount);
    // The poses follow the capped count, not the number of non-null generals. Seven generals give
    // five poses, and a null among three still leaves the other two at their places for a team of
    // three.
    const std::vector<Pose> poses = Poses(count);
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll3DModel();
    // Raised before the loads below, so they carry the new number and any load still running from
    // an earlier team no longer matches.
    ++modelGeneration;
    for (size_t i = 0; i < wujiangs.size(); ++i)
    {
        ZevPVPOpponentWuJiangItem* slot = wujiangs[i].Get();
        if (!slot)
            continue;
        // Hides the card rather than skipping it, because it may still show a general of the
        // previous team. With two generals, cards 2 to 4 are hidden here.
        if (i >= count || i >= poses.size() || !generals[i])
        {
            slot->gameObject().SetActive(false);
            continue;
        }
        ZevLoad3D(generals[i], poses[i].position, poses[i].rotation, Vector3{1, 1, 1});
        slot->transform().SetLocalPosition(Vector3{poses[i].slotX, 0, 0});
        slot->gameObject().SetActive(true);
        slot->ZevBindValue(generals[i]);
    }
}

void playerdetailZevUIManager::ZevClearWuJiangs()
{
    // Comes before the early return, so pending loads are outdated even when there is no helper or
    // root to clear.
    ++modelGeneration;
    ZevUI3DHelper* helper = ZevUI3DHelper::instance();
    GameObject* root = helper ? helper->Root() : nullptr;
    if (!root)
        return;
    // Works on its own list of the children, so destroying them does not disturb the loop.
    std::vector<Transform*> children = root->transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
    {
        GameObject& child = (*it)->gameObject();
        // Children whose name starts with "scene_" are left in place; everything else under the
        // root is treated as a model and destroyed.
        if (child.name.starts_with("scene_"))
            continue;
        // The title is looked up by its object, so it is removed while that object still exists.
        if (HudTitleManager* titles = HudTitleManager::instance())
            titles->DestroyHudTitle(&child);
        child.world().Destroy(child);
    }
}

// Starts one model load and finishes the model in the callback. Name, star, actions, position and
// generation are captured by value, so the callback does not depend on the general or on the
// caller's variables.
void playerdetailZevUIManager::ZevLoad3D(const Ref<ZevPlayerWuJiangInfo>& general, Vector3 position, Vector3 rotation,
                                         Vector3 scale)
{
    ZevUI3DHelper* helper = ZevUI3DHelper::instance();
    if (!helper || !general)
        return;
    List<Text> actions = List<Text>::New();
    actions.Add(ResTableFullNameWrapper::GetItem(Text("mainAni"), general->wuJiangName, Text("stand")));
    const Text name = general->wuJiangName;
    const int32_t star = general->star;
    const int32_t generation = modelGeneration;
    // The model is loaded at x -100, away from its pose and behind the camera. The callback moves
    // it into place last, after its animation and effects have been started.
    helper->DoLoad3DModel(Text(helper->UI3DGroup()), name, general->weaponHandType, general->weaponModelName,
                          general->weaponAssistName, Vector3{-100, 0, 0}, rotation, scale, false, actions,
                          &ZevUI3DHelper::ActionAniAsset,
                          WhileAliveOr(
                              *this,
                              [this, generation, name, star, position, actions](GameObject* model)
                              {
                                  // The helper is fetched again because it may have gone while the
                                  // model was loading.
                                  ZevUI3DHelper* h = ZevUI3DHelper::instance();
                                  if (!model || !h)
                                      return;
                                  // Another player was shown while this model loaded.
                                  if (modelGeneration != generation)
                                  {
                                      model->world().Destroy(*model);
                                      return;
                                  }
                                  if (HudTitleManager* titles = HudTitleManager::instance())
                                      titles->UpdateValue(model, HudTitleManager::Pars::New());
                                  ZevDoAni(*model, actions);
                                  h->LoadWuJiangFx(model, name, star);
                                  h->SetPosition(model, position);
                              },
                              [](GameObject* model)
                              {
                                  // The window closed while this model loaded.
                                  if (model && ZevUI3DHelper::instance())
                                      model->world().Destroy(*model);
                              }),
                          true, false);
}

void playerdetailZevUIManager::ZevDoAni(GameObject& model, const List<Text>& actions)
{
    if (actions.IsNullOrEmpty())
        return;
    Component* bound = ModelWrapper::BindAni(model, 1, ResTableFullNameWrapper::AjustActionFullName(actions[0]), 0.1f);
    // The cast also covers a null result: if no AnimationBehaviour was bound, the model stays
    // without a started animation.
    if (auto* animation = dynamic_cast<AnimationBehaviour*>(bound))
        animation->Play(1, false, false);
}

// The handles are emptied after the camera is destroyed, so the next ZevDoEnable builds a new one.
// Clearing the generals also raises modelGeneration, so a model that arrives after this point is
// destroyed instead of placed.
void playerdetailZevUIManager::ZevDeActive()
{
    WiseSkillDisplayZevUIManager::ZevDeActive();
    if (GameObject* camera = cfwCam.Get())
        camera->world().Destroy(*camera);
    cfwCam = {};
    PlayerCamera = {};
    ZevClearWuJiangs();
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
}

void playerdetailZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// The handler is registered under a string, so renaming the method alone does not change the name
// it is found by.
ZEV_REGISTER_TYPE(playerdetailZevUIManager)
    .Base<WiseSkillDisplayZevUIManager>()
    .Handler("OnCloseBtnZevClick", &playerdetailZevUIManager::OnCloseBtnZevClick);
} // namespace zev
