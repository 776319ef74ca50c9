/*
 * Runs the frame of the conquest centre window: finding its widgets, reading its opening
 * parameters, keeping its camera, and filling the bonus panel. ZevInitOther must run before
 * anything writes text or sprites, because every write goes through the labels and sprites it
 * collects by place number. Bonus numbers arrive as replies to ZevBindTeamAtrribute;
 * OnZlzyAttribute writes the first one directly and lets ChangeAttribute count from the stored
 * reply to each later one. The field zlzyAttribute is the memory between replies and decides which
 * of the two paths is taken. The camera is created on enable and given up on hide or deactivation.
 */
#include "nationwar/conquest/conquer_center_detail_zev_ui_manager.h"

#include "api/nationwar/conquer_api.h"
#include "api/nationwar/conquest_escort_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/cached_open.h"
#include "city/kit/window_kit.h"
#include "city/scene/zev_main_scene_loader.h"
#include "city/services/services_widgets.h"
#include "core/anim/my_tween.h"
#include "core/fail.h"
#include "core/format.h"
#include "core/layer_manager.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "nationwar/conquest/conquer_zev_ui_manager.h"
#include "nationwar/conquest/conquest_widgets.h"
#include "nationwar/conquest/zev_city_wujiang_scroll_list.h"
#include "nationwar/conquest/zev_conquer_city_wujiang_item.h"
#include "nationwar/conquest/zev_states_manager_list.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "ui/controls/ui_page_table.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_controller.h"

#include <cmath>
#include <string>
#include <utility>

namespace zev
{
using ConquerCenterDetailWindow = ConquerCenterDetailZevUIManager;

namespace
{
// Numbers of label and sprite places collected from the root. A place constant below must stay
// under its count, otherwise LabelAt or SpriteAt returns an empty handle and the write is silently
// dropped.
constexpr std::size_t CenterDetailLabelCount = 35;
constexpr std::size_t SpriteCount = 14;
// Objects 2 to 5 on the root are the four city rows; object 6 is already cityInfo.
constexpr std::size_t FirstCityRow = 2;
// The two resting places of the attribute panel, differing only in y. OnwujiangTeamDetailZevClick
// compares against PanelUp to learn the current state.
const Vector3 PanelUp{26, 142, 0};
const Vector3 PanelDown{26, -107, 0};

// Label places of the attribute panel.
constexpr std::size_t TeamPhyAtk = 7;
constexpr std::size_t TeamMogAtk = 8;
constexpr std::size_t TeamHp = 9;
constexpr std::size_t TeamHit = 10;
constexpr std::size_t TeamCrit = 11;
// First of eight consecutive labels, 12 to 19, filled by adding an index into Countries.
constexpr std::size_t AtkShu = 12; // then defShu … defQun, defBao
// Follows directly after the eight country labels (12 + 7 = 19), so a longer Countries array would
// overwrite it.
constexpr std::size_t DefBao = 20;
constexpr std::size_t TeamDodge = 21;
// Sprite places.
constexpr std::size_t PhtyAtkChange = 7;
// Place 10 comes right after the three change arrows at 7, 8 and 9.
constexpr std::size_t Jiantou = 10;

// Returns the host's T component, adding one only when there is none, so a repeated call does not
// stack a second component. A missing host gives an empty handle.
template <class T> Handle<T> EnsureOn(const Handle<GameObject>& host)
{
    GameObject* o = host.Get();
    if (!o)
        return Handle<T>();
    T* c = o->GetComponent<T>();
    return Handle<T>(c ? *c : o->AddComponent<T>());
}

std::string Whole(int32_t v)
{
    return std::to_string(v);
}

// Formats a float for the animated labels. std::to_string would print six decimals, such as
// 1.500000 for 1.5.
std::string Shortest(float v)
{
    return Format("{0}", {FormatArg(v)});
}

/// The per-country values in the panel's order.
std::array<int32_t, 8> Countries(const ZevZlzyAttribute& a)
{
    // The order is tied to the labels: entry i goes to label AtkShu + i, so defWei at index 3
    // lands on label 15. Reordering here moves values to the wrong labels.
    return {a.atkShu, a.defShu, a.atkWei, a.defWei, a.atkWu, a.defWu, a.atkQun, a.defQun};
}

// A bonus with a flat and a percent part sharing one label. Member pointers let the direct write,
// the comparison and the animation walk the same table.
struct Pair
{
    std::size_t label;
    int32_t ZevZlzyAttribute::*flat;
    int32_t ZevZlzyAttribute::*percent;
};
// The order matters beyond the labels: entry i also owns the change arrow at sprite PhtyAtkChange
// + i, so teamHp at index 2 uses sprite 9.
constexpr Pair Pairs[] = {
    {TeamPhyAtk, &ZevZlzyAttribute::teamPhyAtk, &ZevZlzyAttribute::teamPhyAtkPercent},
    {TeamMogAtk, &ZevZlzyAttribute::teamMogAtk, &ZevZlzyAttribute::teamMogAtkPercent},
    {TeamHp, &ZevZlzyAttribute::teamHp, &ZevZlzyAttribute::teamHpPercent},
};

// A bonus with one value, written as a plain number and without a change arrow.
struct Single
{
    std::size_t label;
    int32_t ZevZlzyAttribute::*value;
};
constexpr Single Singles[] = {
    {TeamHit, &ZevZlzyAttribute::teamHit},
    {TeamDodge, &ZevZlzyAttribute::teamDodge},
    {TeamCrit, &ZevZlzyAttribute::teamCrit},
    {DefBao, &ZevZlzyAttribute::defBao},
};

// Wraps a value in the localised pattern; it serves the percent parts and the country values, for
// whole numbers and animated floats alike.
std::string ValueFormat(const FormatArg& arg)
{
    return Format(kit::Loc("conquerTeamAttributeValue"), {arg});
}
} // namespace

// Bounds-checked, so a place outside the collected range, or a call before ZevInitOther, yields an
// empty handle instead of reading past the vector.
Handle<ui::Label> ConquerCenterDetailWindow::LabelAt(std::size_t index) const
{
    return index < labels.size() ? labels[index] : Handle<ui::Label>();
}

Handle<ui::Sprite> ConquerCenterDetailWindow::SpriteAt(std::size_t index) const
{
    return index < sprites.size() ? sprites[index] : Handle<ui::Sprite>();
}

// An absent label is skipped without a message, which lets callers write whole tables without
// checking each place.
void ConquerCenterDetailWindow::SetLabel(std::size_t index, const Text& text) const
{
    if (ui::Label* l = LabelAt(index).Get())
        l->SetText(text.str());
}

Handle<GameObject> ConquerCenterDetailWindow::Self()
{
    return Handle<GameObject>(gameObject());
}

// Resolves all widgets by their fixed position in the root's containers. The numbers are a
// contract with the template: moving an entry there needs the same change here.
void ConquerCenterDetailWindow::ZevInitOther()
{
    GameObject& root = gameObject();
    if (const auto* tables = root.GetComponent<UIPageTableContainer>())
    {
        // Either table may be absent; its handle is then empty and its callback is not attached
        // below.
        pageTable = tables->pageTables.size() > 0 ? tables->pageTables[0] : Handle<UIPageTable>();
        countryPageTable = tables->pageTables.size() > 1 ? tables->pageTables[1] : Handle<UIPageTable>();
    }
    if (UIPageTable* tabs = pageTable.Get())
        tabs->doOnShow = Weak(*this, &ConquerCenterDetailWindow::ZevDoOnPageShow);
    if (UIPageTable* tabs = countryPageTable.Get())
        tabs->doOnShow = Weak(*this, &ConquerCenterDetailWindow::ZevDoOnCountrierPageShow);
    citiesBtn = services::ObjectAt(root, 0);
    levelUpBtn = services::ObjectAt(root, 1);
    // Emptied before filling, as labels and sprites are further down, so a second run does not
    // append duplicates and shift the indices.
    cityWujiangItem.clear();
    for (std::size_t i = 0; i < 4; ++i)
        cityWujiangItem.push_back(EnsureOn<ZevConquerCityWujiangItem>(services::ObjectAt(root, FirstCityRow + i)));
    cityInfo = services::ObjectAt(root, 6);
    wujiangInfo = services::ObjectAt(root, 7);
    wujiangList = EnsureOn<ZevCityWujiangScrollList>(services::ObjectAt(root, 8));
    statesList = EnsureOn<ZevStatesManagerList>(services::ObjectAt(root, 9));
    levelUpSuccessObj = services::ObjectAt(root, 10);
    wujiangdetailObj = services::ObjectAt(root, 11);
    statedetailObj = services::ObjectAt(root, 12);
    attributeDetail = services::ObjectAt(root, 13);
    if (GameObject* fxObject = services::ObjectAt(root, 14).Get())
        if (SkeletonPlayer* player = fxObject->GetComponent<SkeletonPlayer>())
            fx = Handle<SkeletonPlayer>(*player);
    fightAddPanel = services::ObjectAt(root, 15);
    labels.clear();
    // One entry is pushed for each place, so the vector index equals the place number.
    for (std::size_t i = 0; i < CenterDetailLabelCount; ++i)
        labels.push_back(services::LabelAt(root, i));
    sprites.clear();
    for (std::size_t i = 0; i < SpriteCount; ++i)
        sprites.push_back(services::SpriteAt(root, i));
    wujiangLevelSlider = services::SliderAt(root, 0);
    cityIcon = services::At(root, &UITextureContainer::textures, 0);
    if (ZevCityWujiangScrollList* list = wujiangList.Get())
        list->SetOnDetailZevClick(Weak(*this, &ConquerCenterDetailWindow::OnWujiangZevClick));
    if (ZevStatesManagerList* list = statesList.Get())
        list->SetOnDetailZevClick(Weak(*this, &ConquerCenterDetailWindow::OnStateZevClick));
}

// Unpacks the parameters by position. Each is optional: with a count of 2, for example, the
// configuration and summary are read, while refresh, the map window and the generals get their
// empty values.
void ConquerCenterDetailWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const std::size_t count = pars ? pars.Count() : 0;
    conquerConfigInfo = count > 0 ? pars[0].AsShared<ZevConquerConfigInfo>() : nullptr;
    conquerSummaryInfo = count > 1 ? pars[1].AsShared<ZevConquerSummaryInfo>() : nullptr;
    refresh = count > 2 ? ConquerZevUIManager::ParRefresh(pars[2]) : nullptr;
    conquerUIManager = count > 3 ? pars[3].AsHandle<ConquerZevUIManager>() : Handle<ConquerZevUIManager>();
    wujiangTeamInfos = count > 4 ? pars[4].AsShared<ZevWujiangTeamInfoResp>() : nullptr;
    // Replaced by an empty response so that later code finds an object here even when the fifth
    // parameter is missing or of no use.
    if (!wujiangTeamInfos)
        wujiangTeamInfos = MakeRef<ZevWujiangTeamInfoResp>();
    // This request is separate from the asset caching, and onFinished is not passed to it.
    ZevBindTeamAtrribute();
    std::vector<std::string> assets;
    for (const char* asset : {"ui_item_conquerWujiang", "ui_item_conquerState", "ui_com_qxzl_cheng01",
                              "ui_com_qxzl_cheng02", "ui_com_qxzl_cheng03", "ui_com_qxzl_cheng04"})
        ZevAddAsset(assets, Text(asset));
    // ZevloadAllWujiang is handed over as the binding step for after caching, so the fields it may
    // need are all set above.
    kit::CacheThenBind(*this, std::move(assets), &ConquerCenterDetailWindow::ZevloadAllWujiang, std::move(onFinished));
}

void ConquerCenterDetailWindow::ZevDoEnable()
{
    // Keeps an existing camera. Creating another on each enable would overwrite the handles and
    // leave the earlier object with nothing here to recycle it.
    if (!cfwCam)
        ZevCreateCamera();
}

void ConquerCenterDetailWindow::ZevCreateCamera()
{
    GameObject& object = gameObject().world().CreateObject("ConquerCenterCam");
    Camera& camera = object.AddComponent<Camera>();
    // Clearing only depth keeps the colours already drawn, so the models appear over the picture
    // beneath them.
    camera.clearFlags = CameraClearFlags::Depth;
    camera.depth = 2;
    // Limits this camera to the body, weapon and default layers; a model on another layer would
    // not be drawn by it.
    camera.cullingMask = LayerManager::GetLayerMask(LayerManager::Body()) |
                         LayerManager::GetLayerMask(LayerManager::Weapon()) |
                         LayerManager::GetLayerMask(LayerManager::Default());
    camera.orthographic = false;
    camera.fieldOfView = 30;
    camera.nearClipPlane = 0.01f;
    camera.farClipPlane = 800;
    camera.rect = ViewportRect{0, 0, 1, 1};
    object.transform().SetLocalPosition(Vector3{-0.6f, 0.8f, 5.5f});
    object.transform().SetLocalEulerAngles(Vector3{0, 174.8f, 0});
    // Both handles are stored because ZevRecycle3DObj passes the pair on, and ZevDoEnable tests
    // cfwCam to see whether a camera exists.
    cfwCam = Handle<GameObject>(object);
    PlayerCamera = Handle<Camera>(camera);
}

void ConquerCenterDetailWindow::ZevDoShow3D()
{
    if (ZevMainSceneLoader* loader = ZevMainSceneLoader::instance())
        loader->ShowScene(false);
}

void ConquerCenterDetailWindow::ZevdoHide()
{
    if (ZevMainSceneLoader* loader = ZevMainSceneLoader::instance())
        loader->ShowScene(false);
    // The base class hides the window first; the camera is recycled after that.
    UIManager::ZevdoHide();
    ZevRecycle3DObj();
}

void ConquerCenterDetailWindow::ZevDeActive()
{
    if (ZevMainSceneLoader* loader = ZevMainSceneLoader::instance())
        loader->ShowScene(false);
    ZevRecycle3DObj();
}

void ConquerCenterDetailWindow::ZevRecycle3DObj()
{
    conquest_widgets::RecycleMapCamera(cfwCam, PlayerCamera);
}

void ConquerCenterDetailWindow::OnCloseBtnZevClick(const Variant&)
{
    // Copied to a local so the callback carries its own action and does not read this window after
    // the return has begun.
    const RefreshAction action = refresh;
    ZevReturnBack(Self(),
                  [action]
                  {
                      if (!action)
                          return;
                      const UIController* controller = UIController::instance();
                      // The cast yields null when there is no current manager or when it is a
                      // different window type, so both cases end in the same test below.
                      const auto* map =
                          controller ? dynamic_cast<const ConquerZevUIManager*>(controller->uiManager.Get()) : nullptr;
                      // Another window on top after the return: nothing of the map to refresh.
                      if (map)
                          action(map->currentStateID);
                  });
}

// Toggles the attribute panel, using its position as the only record of the state. At y 142 it
// moves to -107 and the arrow turns to 90 degrees; from any other position it goes to 142 with the
// arrow at -90.
void ConquerCenterDetailWindow::OnwujiangTeamDetailZevClick(const Variant&)
{
    GameObject* panel = attributeDetail.Get();
    if (!panel)
        return;
    const bool up = panel->transform().localPosition() == PanelUp;
    panel->transform().SetLocalPosition(up ? PanelDown : PanelUp);
    if (ui::Sprite* arrow = SpriteAt(Jiantou).Get())
        arrow->gameObject().transform().SetLocalEulerAngles(Vector3{0, 0, up ? 90.0f : -90.0f});
}

void ConquerCenterDetailWindow::ZevBindTeamAtrribute()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevGetZlzyAttribute(*facade, Weak(*this, &ConquerCenterDetailWindow::OnZlzyAttribute));
}

// Compares the new bonuses with the last ones to set the arrows and choose between a direct write
// and an animation. An empty reply leaves the panel and the stored values as they were.
void ConquerCenterDetailWindow::OnZlzyAttribute(const Ref<ZevZlzyAttribute>& reply)
{
    if (!reply)
        return;
    // With no earlier reply there is nothing to compare, so the arrows are hidden and the numbers
    // appear at once.
    if (!zlzyAttribute)
    {
        for (std::size_t i = 0; i < 3; ++i)
            if (ui::Sprite* arrow = SpriteAt(PhtyAtkChange + i).Get())
                arrow->gameObject().SetActive(false);
        ZevShowAttribute(*reply);
    }
    else
    {
        const ZevZlzyAttribute& old = *zlzyAttribute;
        for (std::size_t i = 0; i < 3; ++i)
        {
            ui::Sprite* arrow = SpriteAt(PhtyAtkChange + i).Get();
            if (!arrow)
                continue;
            const Pair& p = Pairs[i];
            // A rise in either part wins over a fall in the other: flat 100 to 90 with percent 5
            // to 6 shows the rising arrow. The falling arrow needs a change in which neither part
            // grew.
            const bool rose = reply.get()->*p.flat > old.*p.flat || reply.get()->*p.percent > old.*p.percent;
            const bool same = reply.get()->*p.flat == old.*p.flat && reply.get()->*p.percent == old.*p.percent;
            arrow->gameObject().SetActive(!same || rose);
            if (rose)
                arrow->spriteName = "ui_zlzy_shangsheng";
            else if (!same)
                arrow->spriteName = "ui_zlzy_xiajiang";
        }
        // Must start before the assignment below, since it takes the old values from
        // zlzyAttribute; afterwards both ends would be the new reply.
        StartRoutine("ChangeAttribute",
                     ChangeAttribute(Handle<ConquerCenterDetailWindow>(*this), zlzyAttribute, reply));
    }
    zlzyAttribute = reply;
}

// Writes the exact whole values. It serves the first reply and also closes the animation, so the
// panel ends on the same text either way.
void ConquerCenterDetailWindow::ZevShowAttribute(const ZevZlzyAttribute& a)
{
    for (const Pair& p : Pairs)
    {
        std::string text = Whole(a.*p.flat);
        // The second line appears only from 1 percent up; at 0 the label holds the flat number
        // alone.
        if (a.*p.percent >= 1)
            text += "\n+" + ValueFormat(FormatArg(a.*p.percent));
        SetLabel(p.label, Text(text));
    }
    for (const Single& s : Singles)
        SetLabel(s.label, Text(Whole(a.*s.value)));
    const auto values = Countries(a);
    for (std::size_t i = 0; i < values.size(); ++i)
        SetLabel(AtkShu + i, Text(ValueFormat(FormatArg(values[i]))));
}

// Counts the labels from the old values to the new ones over ChangeTime. The two references are
// taken by value, so they live in the coroutine frame and stay valid after zlzyAttribute has been
// replaced.
Routine ConquerCenterDetailWindow::ChangeAttribute(Handle<ConquerCenterDetailWindow> self,
                                                   Ref<ZevZlzyAttribute> fromAttribute,
                                                   Ref<ZevZlzyAttribute> toAttribute)
{
    const double start = Time::realTimeAsDouble();
    while (true)
    {
        // Resolved again on each pass because the window can disappear between frames. A window
        // that is gone or inactive ends the routine with no final write.
        ConquerCenterDetailWindow* w = self.Get();
        if (!w || !w->isActiveAndEnabled())
            co_return;
        const double elapsed = Time::realTimeAsDouble() - start;
        if (elapsed >= ChangeTime)
            break;
        // Progress from 0 to 1: with ChangeTime at 0.5, 0.25 seconds elapsed gives t = 0.5.
        const float t = std::clamp(static_cast<float>(elapsed / ChangeTime), 0.0f, 1.0f);
        const ZevZlzyAttribute& from = *fromAttribute;
        const ZevZlzyAttribute& to = *toAttribute;
        for (const Pair& p : Pairs)
        {
            const bool flatChanged = from.*p.flat != to.*p.flat;
            const bool percentChanged = from.*p.percent != to.*p.percent;
            // A pair with no change keeps the text it already has.
            if (!flatChanged && !percentChanged)
                continue;
            // When only the percent changed, the flat number is shown at its final value, which
            // equals the old one.
            const float number = flatChanged ? LocalUtils::Animations::MyTween::Linear(
                                                   static_cast<float>(from.*p.flat), static_cast<float>(to.*p.flat), t)
                                             : static_cast<float>(to.*p.flat);
            std::string text = Shortest(number);
            // The new percent is shown from the first frame; only the flat part is counted.
            if (to.*p.percent > 0 && percentChanged)
                text += "\n+" + ValueFormat(FormatArg(to.*p.percent));
            w->SetLabel(p.label, Text(text));
        }
        for (const Single& s : Singles)
            w->SetLabel(s.label, Text(Shortest(LocalUtils::Animations::MyTween::Linear(
                                     static_cast<float>(from.*s.value), static_cast<float>(to.*s.value), t))));
        const auto olds = Countries(from);
        const auto news = Countries(to);
        for (std::size_t i = 0; i < olds.size(); ++i)
            w->SetLabel(AtkShu + i, Text(ValueFormat(FormatArg(LocalUtils::Animations::MyTween::Linear(
                                        static_cast<float>(olds[i]), static_cast<float>(news[i]), t)))));
        co_await NextFrame();
    }
    // The handle is resolved afresh for the closing write, which replaces the last in-between
    // values, since the loop stops before t reaches 1.
    if (ConquerCenterDetailWindow* w = self.Get(); w && w->isActiveAndEnabled())
        w->ZevShowAttribute(*toAttribute);
}

void ConquerCenterDetailWindow::ZevUpdateConquerSummaryInfo(std::function<void()> onFinish)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevZlzySummaryInfo(*facade,
                       WhileAlive(*this,
                                  [this, onFinish = std::move(onFinish)](const Ref<ZevConquerSummaryInfo>& reply)
                                  {
                                      if (!reply)
                                          return;
                                      conquerSummaryInfo = reply;
                                      // ZevgetStateInfo takes no arguments, so the new summary has
                                      // to be in its field before the rows are rebuilt. The
                                      // callback comes last and therefore sees both updated.
                                      stateItems = ZevgetStateInfo();
                                      if (onFinish)
                                          onFinish();
                                  }),
                       nullptr);
}

// Handlers are registered under string names, so the compiler cannot check whoever looks them up
// by name. Some of the methods bound here belong to the generals and states pages.
ZEV_REGISTER_TYPE(ConquerCenterDetailZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &ConquerCenterDetailZevUIManager::OnCloseBtnZevClick)
    .Handler("OnwujiangTeamDetailZevClick", &ConquerCenterDetailZevUIManager::OnwujiangTeamDetailZevClick)
    .Handler("OnlevelUpZevClick", &ConquerCenterDetailZevUIManager::OnlevelUpZevClick)
    .Handler("OnGetJianglingBtnZevClick", &ConquerCenterDetailZevUIManager::OnGetJianglingBtnZevClick)
    .Handler("OnshadowSuccessZevClick", &ConquerCenterDetailZevUIManager::OnshadowSuccessZevClick)
    .Handler("OnWujiangDetailZevPress", &ConquerCenterDetailZevUIManager::OnWujiangDetailZevPress)
    .Handler("OnWujiangDetailZevRelease", &ConquerCenterDetailZevUIManager::OnWujiangDetailZevRelease)
    .Handler("OnQuickAppointTipBtnZevClick", &ConquerCenterDetailZevUIManager::OnQuickAppointTipBtnZevClick)
    .Handler("OnStateDetailZevPress", &ConquerCenterDetailZevUIManager::OnStateDetailZevPress)
    .Handler("OnStateDetailZevRelease", &ConquerCenterDetailZevUIManager::OnStateDetailZevRelease);
} // namespace zev
