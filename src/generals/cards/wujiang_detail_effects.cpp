// The detail window's one-off shows: the weapon-up effect on the hand points, the sworn or marriage
// result, and the battle-spirit level-up. All on real time.
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/anim/my_tween.h"
#include "core/format.h"
#include "core/util/utils.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/render/renderer.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/wujiangdetail_zev_ui_manager.h"
#include "generals/cards/zevgetexpresult_prop.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/wujiang.h"
#include "resources/object_cache.h"
#include "ui/effects/skeleton_replay.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/texture_loader.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/widget_setters.h"

#include <memory>

namespace zev
{
namespace
{
using WujiangDetailWindow = wujiangdetailZevUIManager;
using LocalUtils::Utils;

// Used both to cache the asset and to create the object, so the two cannot drift apart.
constexpr const char* WeaponUpFx = "fx_weapon_tongyong_jinjie";

// Does nothing when the object is gone or has no panel.
void SetEffectPanelDepth(const Handle<GameObject>& object, int32_t depth)
{
    if (GameObject* o = object.Get())
        if (auto* panel = o->GetComponent<ui::Panel>())
            panel->depth = depth;
}

void SetEffectScale(const Handle<GameObject>& object, float s)
{
    if (GameObject* o = object.Get())
        o->transform().SetLocalScale(Vector3{s, s, s});
}

Handle<GameObject> HandleOf(Transform* node)
{
    return node ? Handle<GameObject>(node->gameObject()) : Handle<GameObject>();
}

// The first renderer of the object or its descendants that has a mesh.
std::shared_ptr<const Mesh> MeshOf(GameObject& model)
{
    for (const Renderer* renderer : model.GetComponentsInChildren<Renderer>(true))
        if (renderer->mesh)
            return renderer->mesh;
    return nullptr;
}

// Gives an empty handle when the root is gone or holds no such component, so callers test the
// result instead of the root.
template <class T> Handle<T> FirstUnder(const Handle<GameObject>& root)
{
    GameObject* object = root.Get();
    if (!object)
        return {};
    const auto all = object->GetComponentsInChildren<T>(true);
    return all.empty() ? Handle<T>() : Handle<T>(*all.front());
}

Text ActorTitle(const Text& name)
{
    return ResTableFullNameWrapper::GetItem(Text("actor"), name, Text("title"));
}
} // namespace

void WujiangDetailWindow::ZevAfterWeaponUp()
{
    // The routine gets a handle and not this, so it can notice after a wait that the window has
    // gone.
    StartRoutine("PlayWeaponUp", PlayWeaponUp(Handle<WujiangDetailWindow>(*this)));
}

// Plays the effect on each hand that holds a weapon, waits until those effects report back, then
// puts the new weapon on the model.
Routine WujiangDetailWindow::PlayWeaponUp(Handle<WujiangDetailWindow> self)
{
    if (!self || !self->obj || !self->Current())
        co_return;
    const ZevWuJiang& wuJiang = *self->Current();
    // Hand type and model names are copied out before the first wait, because the current general
    // may change while the effects run.
    const int32_t handType = wuJiang.weapon ? wuJiang.weapon->extra : 0;
    const Text model = wuJiang.weapon && wuJiang.weapon->detail ? wuJiang.weapon->detail->modelName : Text("");
    const Text assist = wuJiang.weapon && wuJiang.weapon->detail ? wuJiang.weapon->detail->assistModelName : Text("");
    const Handle<Transform> root(self->obj->transform());
    const Handle<GameObject> left = HandleOf(Utils::Find(root, "PropL"));
    const Handle<GameObject> right = HandleOf(Utils::Find(root, "PropR"));
    // The counter is shared with the callbacks of the effect routines, which run on their own and
    // may still hold it after this routine ends.
    auto finished = std::make_shared<int32_t>(0);
    int32_t target = 0;
    const auto play = [&](const Handle<GameObject>& pivot)
    {
        ++target;
        self->StartRoutine(PlayWeaponUpFx(self, pivot, [finished] { ++*finished; }));
    };
    // Type 1 plays on the left, 0 on the right and 2 on both. A hand point without children has no
    // weapon to swap and is skipped; if that leaves none, target stays 0 and the wait below ends
    // at once.
    if (left && left->transform().childCount() > 0 && (handType == 1 || handType == 2))
        play(left);
    if (right && right->transform().childCount() > 0 && (handType == 0 || handType == 2))
        play(right);
    auto allDone = [finished, target] { return *finished >= target; };
    co_await WaitUntil(allDone);
    ZevUI3DHelper* helper = ZevUI3DHelper::instance();
    // The window, its model or the helper may have gone during the wait, so all three are tested
    // again before use.
    if (!self || !self->obj || !helper)
        co_return;
    auto loaded = std::make_shared<bool>(false);
    helper->EquipWeapon(self->obj.Get(), handType, model, assist, [loaded](GameObject*) { *loaded = true; });
    auto equipped = [loaded] { return *loaded; };
    co_await WaitUntil(equipped);
}

// Timeline once the asset is cached: the effect starts, the old weapon goes at 0.2 seconds,
// onFinish runs at 0.4 and the effect is freed at 0.9. The caller can thus equip the new weapon
// while the effect still covers the hand.
Routine WujiangDetailWindow::PlayWeaponUpFx(Handle<WujiangDetailWindow> self, Handle<GameObject> pivot,
                                            std::function<void()> onFinish)
{
    ObjectCache* cache = ObjectCache::instance();
    if (!self || !cache)
        co_return;
    auto cached = std::make_shared<bool>(false);
    cache->CacheAssets(false, self->ZevgroupName().str(), nullptr, [cached] { *cached = true; }, {WeaponUpFx});
    auto isCached = [cached] { return *cached; };
    // Creation must wait for the cache callback. After this point only the pivot matters, so it is
    // tested again and the window is not.
    co_await WaitUntil(isCached);
    if (!pivot)
        co_return;
    Handle<GameObject> effect;
    if (GameObject* created = cache->CreateObject(WeaponUpFx, false))
    {
        effect = Handle<GameObject>(*created);
        created->transform().SetPosition(Vector3{0, 0, 0});
        Utils::MakeRelation(effect, pivot, true);
    }
    const auto isWeapon = [](const std::string& name) { return name.find("mod_") != std::string::npos; };
    // The old weapon is recognised by "mod_" in its node name, so weapon models must keep that
    // part.
    const Handle<GameObject> oldWeapon = HandleOf(Utils::Find(Handle<Transform>(pivot->transform()), isWeapon));
    if (GameObject* fx = effect.Get())
    {
        if (GameObject* weapon = oldWeapon.Get(); weapon && fx->transform().childCount() > 0)
        {
            // The first child of the effect takes over the old weapon's mesh, so the glow has the
            // shape of the weapon held. This must happen before the old weapon is freed below.
            GameObject& shape = fx->transform().GetChild(0)->gameObject();
            Renderer& renderer =
                shape.GetComponent<Renderer>() ? *shape.GetComponent<Renderer>() : shape.AddComponent<Renderer>();
            renderer.mesh = MeshOf(*weapon);
        }
        fx->SetActive(true);
    }
    co_await WaitRealSeconds(0.2f);
    Utils::Free(oldWeapon);
    co_await WaitRealSeconds(0.2f);
    if (onFinish)
        onFinish();
    co_await WaitRealSeconds(0.5f);
    Utils::Free(effect);
}

// Also called by ShowAni with an empty sender, so the sender cannot be relied on to be a button.
void WujiangDetailWindow::OnSworn_BtnZevClick(const Variant& sender)
{
    const ZevWuJiang* wuJiang = Current();
    if (!wuJiang)
        return;
    Pars pars = Pars::New();
    pars.Add(Variant(wuJiang->name.str()));
    pars.Add(Variant::Shared(bonus.prestigeInfo));
    pars.Add(ActionPar(Weak(*this, &WujiangDetailWindow::ZevUpdatePrestigeInfo)));
    ZevShowWindowWithOthersHide(sender.AsHandle<GameObject>(), Text("ui_win_Sworn"), pars, true, nullptr);
}

void WujiangDetailWindow::ZevUpdatePrestigeInfo()
{
    if (initResp && initResp->detail)
        ZevLoadDetail(initResp->detail);
}

// Shows the result panel, types its text, holds it for 3 seconds and then opens the sworn window
// again.
Routine WujiangDetailWindow::ShowAni(Handle<WujiangDetailWindow> self)
{
    if (!self || !self->Current())
        co_return;
    SetActive(self->swornResult, true);
    const Handle<ui::Label> label = FirstUnder<ui::Label>(self->swornResult);
    const ZevWuJiang& wuJiang = *self->Current();
    const Text title = ActorTitle(wuJiang.name);
    // 1 picks the marriage show and 0 the sworn one. Without favour info the value is -1: texture,
    // effect name and text are then left alone, and an empty text goes to ShowTitle.
    const int32_t sex = wuJiang.favorInfo ? wuJiang.favorInfo->sex : -1;
    const char* texture = sex == 1 ? "ui_background_jh" : "ui_background_tyjy";
    const char* fxName = sex == 1 ? "fx_ui_background_xjly" : "fx_ui_background_tyjy";
    const char* key = sex == 1 ? "Marry_Success" : "Sworn_Success";
    std::string text;
    if (sex == 0 || sex == 1)
    {
        if (ui::TextureWidget* widget = FirstUnder<ui::TextureWidget>(self->swornResult).Get())
        {
            GameObject& object = widget->gameObject();
            auto* loader = object.GetComponent<TextureLoader>();
            (loader ? *loader : object.AddComponent<TextureLoader>()).reload(Text(texture), nullptr);
        }
        if (UI3DFX* effect = self->anifx.Get())
            effect->setFxName(fxName);
        const ZevHttpWrapper* facade = kit::Facade();
        const Text nick = facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->nickName : Text("");
        text = Format(kit::Loc(key), {FormatArg(nick), FormatArg(title)});
    }
    PlayFxOnce(self->anifx.Get());
    RoutineHandle typing = self->StartRoutineAlongside("ShowTitle", ShowTitle(label, std::move(text)));
    // The 3 seconds count from the end of the typing, not from its start.
    co_await typing;
    co_await WaitRealSeconds(3);
    // The window may have closed during the waits, so the handle is tested before it is used
    // again.
    if (!self)
        co_return;
    SetActive(self->swornResult, false);
    self->OnSworn_BtnZevClick(Variant());
}

Routine WujiangDetailWindow::ShowKillLevelUp(Handle<WujiangDetailWindow> self)
{
    if (!self)
        co_return;
    // The animation panel is placed one above the kill panel, and both well above the window's own
    // depth, so the order holds whatever depth the window has.
    SetEffectPanelDepth(self->killPanel, self->depth + 20);
    SetEffectPanelDepth(self->killAnimPanel, self->depth + 21);
    SetActive(self->killPanel, true);
    SetActive(self->killSuccessFx, false);
    const float start = Time::realTime();
    while (self && Time::realTime() - start < 0.5f)
    {
        // Doubling the elapsed time maps the half second onto 0 to 1: after 0.25 seconds the curve
        // is at 0.5. The easing shoots slightly past full size before it settles.
        SetEffectScale(self->killSuccess,
                       LocalUtils::Animations::MyTween::EaseOutBack(0.1f, 1, (Time::realTime() - start) * 2));
        co_await NextFrame();
    }
    if (!self)
        co_return;
    // The last frame of the loop rarely falls exactly on the end of the curve, so the final size
    // is set outright. Only then does the success effect appear, hidden until now.
    SetEffectScale(self->killSuccess, 1);
    SetActive(self->killSuccessFx, true);
    if (GameObject* fx = self->killSuccessFx.Get())
        if (SkeletonPlayer* player = fx->GetComponent<SkeletonPlayer>())
            SkeletonReplay::For(*player).playAnimation(false);
}
} // namespace zev
