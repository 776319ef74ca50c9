/*
 * Presents a list of generals one after another and closes when the list is used up. ZevDoInitShow
 * copies the list and starts the first general; each further tap on the background starts the
 * next. Texts are filled in at once, while the model arrives through a chain of callbacks, from
 * ZevLoad3DWuJiang through AfterModel to AfterArriveFx. Two members steer all of this: index
 * counts the generals already started, and loadEnd holds back taps until the chain has ended.
 * Every way out of the chain, failures included, must therefore set loadEnd, or the window could
 * no longer be closed by a tap.
 */
#include "generals/cards/show_wujiang_zev_ui_manager.h"

#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/layer_manager.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/world.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/page_widgets.h"
#include "generals/cards/wujiang_detail_ani.h"
#include "generals/cards/zev_destiny_helper.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/sound_hooks.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_controller.h"

namespace zev
{
namespace
{
using ShowWujiangWindow = ShowWujiangZevUIManager;
using namespace page_widgets;

// The "wujiangfx" columns that HasStarFx searches. A general whose only effect stood in a column
// not listed here would count as having none, and its effect would not be loaded.
constexpr const char* StarFxColumns[] = {"head",  "chest",    "shoulderL", "shoulderR",
                                         "waist", "forearmL", "forearmR",  "foot"};

// A missing table or row gives an empty string, so lookups can be chained: a general without a
// "wujiangskill" row gives an empty skill name, which in turn gives an empty title.
std::string ShowWujiangCell(const char* table, const Text& key, const char* column)
{
    const Ref<IResTable> t = ResTableContainer::GetTable(Text(table));
    return t && t->HasKey(key) ? t->Get(key, Text(column)).str() : std::string();
}

// Without a Localization instance the key itself is shown and the arguments are dropped.
Text Localized(const char* key, std::initializer_list<FormatArg> args)
{
    const Localization* texts = Localization::instance();
    return texts ? texts->GetString(Text(key), args) : Text(key);
}

// Sets the position instead of adding to it, so repeated calls don't pile up; x and z become 0 as
// well.
void MoveLocal(const Handle<GameObject>& object, float y)
{
    if (GameObject* o = object.Get())
        o->transform().SetLocalPosition(Vector3{0, y, 0});
}

void MoveLocal(const Handle<ui::Label>& label, float y)
{
    if (ui::Label* l = label.Get())
        l->gameObject().transform().SetLocalPosition(Vector3{0, y, 0});
}

// Whether table "wujiangfx" names any star effect for the general at that star.
bool HasStarFx(const Text& name, int32_t star)
{
    // Rows are keyed by name and star together, for example "wujiang_a_5".
    const Text key(name.str() + "_" + std::to_string(star));
    for (const char* column : StarFxColumns)
        if (!ShowWujiangCell("wujiangfx", key, column).empty())
            return true;
    return false;
}
} // namespace

// Binds by position in the template's containers, and the numbers don't follow the fields' order:
// label 9 is wujiangPos and label 10 skillName04, while sprite 3 is qualityIcon, between the third
// and fourth skill icons. Reordering a container in the template would put texts into the wrong
// widgets without an error.
void ShowWujiangWindow::ZevInitOther()
{
    const GameObject& root = gameObject();
    continueObj = ObjectAt(root, 0);
    stretch = ObjectAt(root, 1);
    backObj = ObjectAt(root, 2);
    newDes = ObjectAt(root, 3);
    getTitle = LabelAt(root, 0);
    qualityLv = LabelAt(root, 1);
    wuJiang = LabelAt(root, 2);
    des = LabelAt(root, 3);
    wujiangDes = LabelAt(root, 4);
    skillDes = LabelAt(root, 5);
    skillName01 = LabelAt(root, 6);
    skillName02 = LabelAt(root, 7);
    skillName03 = LabelAt(root, 8);
    wujiangPos = LabelAt(root, 9);
    skillName04 = LabelAt(root, 10);
    skill01 = SpriteAt(root, 0);
    skill02 = SpriteAt(root, 1);
    skill03 = SpriteAt(root, 2);
    qualityIcon = SpriteAt(root, 3);
    skill04 = SpriteAt(root, 4);
    wujiangfx = FxAt(root, 0);
}

void ShowWujiangWindow::ZevDoEnable()
{
    // Enabling again while the camera exists keeps it, so there is one camera at most.
    if (cfwCam)
        return;
    GameObject& object = gameObject().world().CreateObject("cfwShowWuJiangCam");
    Camera& camera = object.AddComponent<Camera>();
    // Only depth is cleared, so the picture already drawn by cameras of lower depth stays visible
    // behind the model.
    camera.clearFlags = CameraClearFlags::Depth;
    camera.depth = 6;
    // The camera sees nothing but this layer, which is why AfterModel has to move each model onto
    // it.
    camera.cullingMask = LayerManager::GetLayerMask(LayerManager::WuJiangLayer());
    camera.fieldOfView = 25;
    camera.nearClipPlane = 0.01f;
    camera.farClipPlane = 300;
    camera.orthographic = false;
    object.transform().SetLocalPosition(Vector3{-1.148f, 1.312f, 8.992f});
    // Turned by 180 degrees, the camera looks back along z from 8.992 towards the model, which
    // AfterModel places at nearly the same x.
    object.transform().SetLocalRotation(Quaternion::Euler(Vector3{2.142f, 180, 0}));
    cfwCam = Handle<GameObject>(object);
}

void ShowWujiangWindow::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    SoundHooks::playUISound(Text("sound_choujiang"));
}

// Undoes ZevDoEnable; clearing the handle lets the next enabling make a new camera.
void ShowWujiangWindow::ZevDoDisable()
{
    if (GameObject* camera = cfwCam.Get())
        camera->world().Destroy(*camera);
    cfwCam = nullptr;
}

void ShowWujiangWindow::ZevDeActive()
{
    ZevRecycleWuJiang();
}

void ShowWujiangWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    wujiangs.clear();
    if (pars && pars.Count() > 0)
    {
        // The list is copied, so the opener may change or drop its own afterwards. With no list,
        // wujiangs stays empty and ZevLoadWuJiang makes the window closable at once.
        if (const auto list = pars[0].AsShared<ZevShowWuJiangItems>())
            wujiangs = *list;
        else
            LogWarning("ShowWujiangZevUIManager: opened without a list of generals");
    }
    if (pars && pars.Count() > 1)
        if (const auto callback = pars[1].AsShared<std::function<void()>>())
            showwujiang = *callback;
    index = 0;
    StartRoutine("ShowContinue", ShowContinue());
    // The opening is reported as finished before the first general is loaded, so a slow model does
    // not hold it up.
    if (onFinished)
        onFinished();
    ZevLoadWuJiang();
}

// Runs by time alone and does not look at loadEnd, so the continue hint can already be visible
// while a tap is still ignored.
Routine ShowWujiangWindow::ShowContinue()
{
    co_await WaitSeconds(2);
    if (UI3DFX* fx = wujiangfx.Get(); fx && !fx->IsPlaying())
        fx->Play();
    SetActive(stretch, false);
    SetActive(continueObj, true);
}

void ShowWujiangWindow::ZevLoadWuJiang()
{
    ZevRecycleWuJiang();
    if (index < 0 || index >= static_cast<int32_t>(wujiangs.size()))
    {
        loadEnd = true; // nothing to present: the window still closes on a tap
        return;
    }
    const ZevShowWuJiangItem item = wujiangs[static_cast<size_t>(index)];
    ZevLoad3DWuJiang(item.itemName);
    ZevLoadValue(item);
    // Counts the general just started, so index equals the list's size as soon as the last one has
    // begun. With three generals it is 1 after opening and 3 after the second tap.
    ++index;
    if (index != static_cast<int32_t>(wujiangs.size()))
        return;
    // Gathers the new generals of the whole list, not just the last one, so that a single
    // announcement covers them all.
    List<Text> fresh = List<Text>::New();
    for (const ZevShowWuJiangItem& entry : wujiangs)
        if (entry.isNew)
            fresh.Add(entry.itemName);
    StartRoutine("Announce", Announce(fresh));
}

// The list is taken by value because the coroutine outlives the call that started it. Without a
// controller the wait ends at once instead of lasting forever.
Routine ShowWujiangWindow::Announce(List<Text> names)
{
    auto idle = []
    {
        const UIController* controller = UIController::instance();
        return !controller || !controller->isShowingWindow;
    };
    co_await WaitUntil(idle);
    ZevDestinyHelper::ZevShowUnlockedDestines(names);
}

void ShowWujiangWindow::ZevLoad3DWuJiang(const Text& name)
{
    loadEnd = false;
    // After ZevLoadWuJiang there is nothing left to release here; the call matters when this
    // method is used directly.
    ZevRecycleWuJiang();
    const StartAniRow start(name);
    // The same two cells are bound in ZevDoAni, so the animations requested with the model must
    // match those played later.
    List<Text> actions = List<Text>::New();
    actions.Add(Text(ShowWujiangCell("mainAni", name, "visit")));
    actions.Add(Text(ShowWujiangCell("mainAni", name, "playing")));
    ZevUI3DHelper* helper = ZevUI3DHelper::instance();
    if (!helper)
    {
        LogWarning("ShowWujiangZevUIManager: no UI 3D layer to show " + name.str());
        loadEnd = true;
        return;
    }
    // The model is requested at x = -100, outside the camera's narrow view, until AfterModel
    // brings it in. WhileAlive guards the callback against a window that has gone in the meantime,
    // and the name is captured by copy because the reference may not outlast the load.
    helper->DoLoad3DModel(Text(helper->UI3DGroup()), name, start.HandType(), start.Cell(2), start.Cell(3),
                          Vector3{-100, 0, 0}, Vector3{0, -15, 0}, Vector3{1, 1, 1}, false, actions,
                          &ZevUI3DHelper::ActionAniAsset,
                          WhileAlive(*this, [this, name](GameObject* model) { AfterModel(model, name); }), true, false);
}

void ShowWujiangWindow::AfterModel(GameObject* model, const Text& name)
{
    if (!model)
    {
        LogWarning("ShowWujiangZevUIManager: no model for " + name.str());
        loadEnd = true;
        return;
    }
    // Stored first, so that ZevRecycleWuJiang can release the model even if the window is
    // deactivated while the effect is still loading.
    obj = Handle<GameObject>(*model);
    ZevDoAni(*model, Text(ShowWujiangCell("mainAni", name, "visit")),
             Text(ShowWujiangCell("mainAni", name, "playing")));
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->SetPosition(model, Vector3{-1.11f, 0, 0}, false);
    LocalUtils::Utils::SetLayer(obj, LayerManager::WuJiangLayer());
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
    {
        // Without a cache the arrival effect is left out, but the chain must still go on to the
        // step that sets loadEnd.
        AfterArriveFx(name);
        return;
    }
    cache->CacheAssets(false, Group, nullptr, WhileAlive(*this, [this, name] { AfterArriveFx(name); }), {ArriveFx});
}

void ShowWujiangWindow::AfterArriveFx(const Text& name)
{
    // The model may have been recycled while the effect was loading, so it is looked up again
    // through the handle.
    GameObject* model = obj.Get();
    if (!model)
    {
        loadEnd = true;
        return;
    }
    if (ObjectCache* cache = ObjectCache::instance())
        if (GameObject* fx = cache->CreateObject(ArriveFx, false, nullptr))
        {
            // As a child of the model the effect moves with it.
            fx->transform().SetParent(&model->transform(), false);
            fx->transform().SetLocalPosition(Vector3{0, 0, 0});
            fx->SetActive(true);
        }
    ZevUI3DHelper* helper = ZevUI3DHelper::instance();
    // The helper calls back only when it finds effects: without any the window must not wait.
    if (!helper || !HasStarFx(name, 5))
    {
        loadEnd = true;
        return;
    }
    // The star must be the same 5 that HasStarFx was asked about: with another one the check could
    // pass where the helper finds nothing, and loadEnd would stay false.
    helper->LoadWuJiangFx(model, name, 5, Text(Group), WhileAlive(*this, [this] { loadEnd = true; }));
}

void ShowWujiangWindow::ZevDoAni(GameObject& model, const Text& greeting, const Text& idle)
{
    const std::shared_ptr<DetailAnimator> animator = AnimatorOf(model);
    animator->Bind(0, ResTableFullNameWrapper::AjustActionFullName(greeting));
    animator->Bind(1, ResTableFullNameWrapper::AjustActionFullName(idle));
    // A strong pointer in the animator's own callback would make it keep itself alive. With a weak
    // one, resetting keptAnimator lets go of it, and a late callback finds nothing to play.
    std::weak_ptr<DetailAnimator> weak = animator;
    animator->PlayOnce(0,
                       [weak]
                       {
                           if (const auto a = weak.lock(); a && a->Shown())
                               a->Play(1, false, true);
                       });
    // Kept while the model is shown: the greeting's finish callback holds it weakly.
    keptAnimator = animator;
}

// Releases the model together with the hold on its animator. Both members end up empty, so calling
// it again does nothing.
void ShowWujiangWindow::ZevRecycleWuJiang()
{
    if (obj)
        LocalUtils::Utils::Free(ObjectHandle(obj));
    obj = nullptr;
    keptAnimator.reset();
}

void ShowWujiangWindow::ZevLoadValue(const ZevShowWuJiangItem& item)
{
    const Text& name = item.itemName;
    const Ref<IResTable> actor = ResTableContainer::GetTable(Text("actor"));
    if (!actor || !actor->HasKey(name))
        LogWarning("ShowWujiangZevUIManager: no \"actor\" row for " + name.str());
    // The widgets are reused from one general to the next, so the trade layout is undone before it
    // is decided whether this one needs it.
    MoveLocal(newDes, 0);
    SetText(wuJiang, Localized("showwujiang_wujiang", {Text(ShowWujiangCell("actor", name, "title"))}).str());
    SetText(des, "");
    if (ui::Sprite* s = qualityIcon.Get())
        s->spriteName = ShowWujiangCell("actor", name, "qualityIcon");
    SetText(qualityLv, ShowWujiangCell("actor", name, "quality"));
    const ZevHttpWrapper* facade = kit::Facade();
    // Both conditions count: a general just gained can already be in the facade's data, and only
    // isNew tells it from one owned before.
    if (facade && ZevIsWuJiang(*facade, name) && !item.isNew)
    {
        MoveLocal(newDes, 20);
        MoveLocal(des, -20);
        const int32_t trade = ResTableFullNameWrapper::GetIntItem(Text("actor"), name, Text("tradecount"));
        SetText(des, Localized("showwujiang_trade", {trade}).str());
    }
    SetText(wujiangDes, ShowWujiangCell("actor", name, "biographies"));
    SetText(wujiangPos,
            Localization::Localize(Text("showskill_detail")).str() + ShowWujiangCell("actor", name, "orientation"));
    ZevloadSkill(Text(ShowWujiangCell("wujiangskill", name, "activeskill")), skill01, skillName01, skillDes);
    // Only the active skill has a description label; the empty handle makes ZevloadSkill skip that
    // text for the others.
    ZevloadSkill(Text(ShowWujiangCell("wujiangskill", name, "autoskill1")), skill02, skillName02, {});
    ZevloadSkill(Text(ShowWujiangCell("wujiangskill", name, "autoskill2")), skill03, skillName03, {});
    ZevloadSkill(Text(ShowWujiangCell("wujiangskill", name, "autoskill3")), skill04, skillName04, {});
}

void ShowWujiangWindow::ZevloadSkill(const Text& skillName, const Handle<ui::Sprite>& icon,
                                     const Handle<ui::Label>& title, const Handle<ui::Label>& description)
{
    ZevAtlasHelper::ZevBindSkillSprite(icon.Get(), skillName, true);
    // Written even when the name is empty, so that the previous general's title does not remain.
    SetText(title, ShowWujiangCell("skill", skillName, "title"));
    if (description)
        SetText(description, ShowWujiangCell("skill", skillName, "desp1"));
}

void ShowWujiangWindow::OnBackgroundZevClick(const Variant& sender)
{
    if (!loadEnd)
        return;
    // With three generals the taps find index at 1, 2 and 3: the first two start the next general,
    // the third closes. An empty list closes on the first tap, since 0 is not below 0.
    if (index < static_cast<int32_t>(wujiangs.size()))
    {
        ZevLoadWuJiang();
        return;
    }
    Close(sender);
}

// Closes wherever the list stands. If the last general has not started, Announce has not either,
// so the announcement is skipped too.
void ShowWujiangWindow::OnCloseBtnZevClick(const Variant& sender)
{
    if (!loadEnd)
        return;
    Close(sender);
}

void ShowWujiangWindow::Close(const Variant&)
{
    // The callback is copied out because it runs when the return has ended, when the window and
    // its members may no longer exist.
    std::function<void()> after = showwujiang;
    ZevReturnBack(Handle<GameObject>(gameObject()),
                  [after]
                  {
                      if (after)
                          after();
                  });
}

// The handler names are plain strings, so renaming a method does not rename them.
ZEV_REGISTER_TYPE(ShowWujiangZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &ShowWujiangZevUIManager::OnCloseBtnZevClick)
    .Handler("OnBackgroundZevClick", &ShowWujiangZevUIManager::OnBackgroundZevClick);
} // namespace zev
