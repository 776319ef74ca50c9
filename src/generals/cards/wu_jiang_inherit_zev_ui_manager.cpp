/*
 * Runs the window in which a left and a right general are picked, their values after an
 * inheritance are previewed, and the inheritance is requested. Opening loads assets, attribute
 * bonuses and exclusive weapons one after another, because the attribute sums use them. Each pick
 * fills a Side; once both are filled, a preview reply sets later beside before and the differences
 * appear. A confirmed request that succeeds sets later again and starts a routine that counts the
 * lines from before to later. While it counts, _isAttributeChanging holds back the general buttons
 * and further requests.
 */
#include "generals/cards/wu_jiang_inherit_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/generals/generals_api.h"
#include "api/generals/generals_windows_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "core/util/utils.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/model_camera.h"
#include "generals/cards/wu_jiang_inherit_list.h"
#include "generals/cards/wu_jiang_inherit_list_item.h"
#include "generals/cards/wujiang_detail_ani.h"
#include "generals/cards/wujiang_detail_hooks.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "resources/object_cache.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_star_helper.h"
#include "ui/layer_manager.h"
#include "ui/lists/list_of.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/scale_manager.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/widget_setters.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zev
{
namespace
{
using WuJiangInheritWindow = WuJiangInheritZevUIManager;

using kit::Facade;

// The label positions of a slot's lines and differences, in the order of Side::values.
constexpr std::array<std::size_t, WuJiangInheritWindow::Lines> LeftValues = {1, 2, 3, 4, 5, 6, 7, 37, 41};

// Index i means the same attribute in all four tables. Index 7, for example, is the "defcrit"
// line: labels 37 and 38 hold its values, 39 and 40 its differences.
constexpr std::array<std::size_t, WuJiangInheritWindow::Lines> RightValues = {14, 15, 16, 17, 18, 19, 20, 38, 42};

constexpr std::array<std::size_t, WuJiangInheritWindow::Lines> LeftAdds = {8, 9, 33, 34, 10, 11, 12, 39, 43};

constexpr std::array<std::size_t, WuJiangInheritWindow::Lines> RightAdds = {21, 22, 35, 36, 23, 24, 25, 40, 44};

// Must keep the order of LineValues, since LoadAttributesInfo pairs key i with value i: "hitRate"
// goes with hit, "defcrit" with defcrite.
constexpr std::array<const char*, WuJiangInheritWindow::Lines> LineKeys = {
    "life", "hurt", "normalDefense", "magicDefense", "hitRate", "dodge", "crit", "defcrit", "intimacy"};

// Level and fight are left out, as they are not among the lines; LoadAttributesInfo writes the
// level to a label of its own.
std::array<int32_t, WuJiangInheritWindow::Lines> LineValues(const WuJiangAttribute& a)
{
    return {a.life, a.hurt, a.normalDefense, a.magicDefense, a.hit, a.dodge, a.crit, a.defcrite, a.intimacy};
}

// The shortest general form of a single-precision number (whole numbers without a point).
std::string Shortest(float value)
{
    // Seven significant digits with sign, point and exponent take far fewer than 32 characters, so
    // the text is not cut. 50.0 gives "50" and 0.5 gives "0.5".
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

int32_t Lerp(int32_t from, int32_t to, float t)
{
    // The cast drops the fraction toward zero: from 100 to 205 at 0.5 is 152.5, shown as 152. At t
    // 1 the result is the target itself, as long as a float holds both numbers exactly.
    return static_cast<int32_t>(static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t);
}

// Blends field by field, so a field added to WuJiangAttribute must be added here too, or it would
// stay at its default during the count.
WuJiangAttribute Between(const WuJiangAttribute& a, const WuJiangAttribute& b, float t)
{
    WuJiangAttribute r;
    r.level = Lerp(a.level, b.level, t);
    r.fight = Lerp(a.fight, b.fight, t);
    r.life = Lerp(a.life, b.life, t);
    r.hurt = Lerp(a.hurt, b.hurt, t);
    r.normalDefense = Lerp(a.normalDefense, b.normalDefense, t);
    r.magicDefense = Lerp(a.magicDefense, b.magicDefense, t);
    r.hit = Lerp(a.hit, b.hit, t);
    r.dodge = Lerp(a.dodge, b.dodge, t);
    r.crit = Lerp(a.crit, b.crit, t);
    r.defcrite = Lerp(a.defcrite, b.defcrite, t);
    r.intimacy = Lerp(a.intimacy, b.intimacy, t);
    return r;
}

Ref<ExclusiveWeapon> CopyWeapon(const ExclusiveWeapon& from)
{
    auto copy = MakeRef<ExclusiveWeapon>(from);
    // The record's copy still refers to the source's attribute list. A new list with copied items
    // keeps later writes to the copy away from the source; null items are dropped.
    copy->exclusiveAttributes = List<Ref<ExclusiveAttributeItem>>::New();
    for (const auto& item : from.exclusiveAttributes)
        if (item)
            copy->exclusiveAttributes.Add(MakeRef<ExclusiveAttributeItem>(*item));
    return copy;
}

// Matches weapons by their general's name and overwrites the entry already held. A weapon whose
// general has no entry is ignored, so the cache never grows here. Since the held object itself is
// written, whoever shares it sees the new values.
void ApplyWeapons(ExclusiveWeaponsAttributeResp& cache, const List<Ref<ExclusiveWeapon>>& weapons)
{
    for (const auto& weapon : weapons)
    {
        if (!weapon)
            continue;
        for (auto& held : cache.exclusiveWeapons)
            if (held && held->wuJiangName == weapon->wuJiangName)
            {
                *held = *CopyWeapon(*weapon);
                // Just the first entry for a general is updated.
                break;
            }
    }
}
} // namespace

// Widgets are found by their position in the object and label containers, so the numbers here must
// follow the order in the window's prefab. The containers are read first, because the effects, the
// list and the empty slots below use what they yield.
void WuJiangInheritWindow::ZevInitOther()
{
    hideTopWindow = true;
    GameObject& object = gameObject();
    if (auto* objects = object.GetComponent<ObjectListContainer>())
    {
        const auto& o = objects->pars;
        _selectWuJiangPanel = At(o, 0);
        _backPanel = At(o, 1);
        _scrollView = At(o, 2);
        left.addPanel = At(o, 3);
        right.addPanel = At(o, 4);
        left.wuJiangBtn = At(o, 5);
        right.wuJiangBtn = At(o, 6);
        left.starPanel = At(o, 7);
        right.starPanel = At(o, 8);
        left.nameObj = At(o, 9);
        right.nameObj = At(o, 10);
        costObj = At(o, 11);
    }
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        const auto& l = labels->labels;
        for (std::size_t i = 0; i < Lines; ++i)
        {
            left.values[i] = At(l, LeftValues[i]);
            right.values[i] = At(l, RightValues[i]);
            left.adds[i] = At(l, LeftAdds[i]);
            right.adds[i] = At(l, RightAdds[i]);
        }
        left.name = At(l, 26);
        left.level = At(l, 27);
        right.name = At(l, 28);
        right.level = At(l, 29);
        left.fight = At(l, 0);
        right.fight = At(l, 13);
        _inheritCost = At(l, 30);
    }
    // Takes the first effect found under each add panel; a panel without one leaves addFx empty,
    // which the later code checks for.
    for (Side* side : {&left, &right})
        if (GameObject* panel = side->addPanel.Get())
            if (const auto effects = panel->GetComponentsInChildren<UI3DFX>(true); !effects.empty())
                side->addFx = Handle<UI3DFX>(*effects.front());
    if (GameObject* host = _scrollView.Get())
    {
        _wuJiangList = Handle<WuJiangInheritList>(CellOf<WuJiangInheritList>(*host));
        _wuJiangList->SetOnDetailZevClick(Weak(*this, &WuJiangInheritWindow::OnWuJiangItemClick));
    }
    for (Side* side : {&left, &right})
    {
        // Zero attributes put both slots in their empty state: level 0 hides the name object, and
        // the lines read 0 until FillSlot runs.
        LoadInfo(*side, WuJiangAttribute{});
        for (const auto& add : side->adds)
            if (ui::Label* l = add.Get())
                l->gameObject().SetActive(false);
        SetActive(side->addPanel, true);
        if (UI3DFX* fx = side->addFx.Get())
            fx->Play();
    }
    SetActive(costObj, false);
}

// The first parameter, if given, is the general for the left slot. The loads are nested so that
// each starts when the one before it has answered, and WhileAlive wraps each reply because it can
// arrive after the window is gone.
void WuJiangInheritWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    if (pars && pars.Count() > 0)
        left.general = pars[0].AsShared<WuJiangBase>();
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
        return;
    cache->CacheAssets(
        false, ZevgroupName().str(), nullptr,
        WhileAlive(*this,
                   [this, onFinished]
                   {
                       ZevHttpWrapper* facade = Facade();
                       ZEV_FAIL_NULL(facade);
                       GetWujiangAttrInfo(
                           *facade,
                           WhileAlive(*this,
                                      [this, onFinished](const Ref<WuJiangDetailAddAttribute>& attributes)
                                      {
                                          ZevHttpWrapper* f = Facade();
                                          ZEV_FAIL_NULL(f);
                                          // Without a reply the bonus keeps what it had, and the
                                          // chain still goes on to the weapons.
                                          if (attributes)
                                              bonus.Take(*attributes);
                                          f->ExclusiveWeaponsAttributeResp(WhileAlive(
                                              *this,
                                              [this, onFinished](const Ref<zev::ExclusiveWeaponsAttributeResp>& weapons)
                                              {
                                                  // Shares the reply object rather than copying it.
                                                  // UpdateWeaponCache writes into it, while previews
                                                  // use a copy of their own.
                                                  bonus.exclusiveWeaponsResp = weapons;
                                                  if (onFinished)
                                                      onFinished();
                                                  // Filled last, because FillSlot computes attributes
                                                  // from bonus, which is complete only now.
                                                  if (left.general)
                                                      InitWuJiang(left.general);
                                                  if (_backPanel)
                                                      LocalUtils::Utils::SetLayer(_backPanel,
                                                                                  LayerManager::NameToLayer("UILayer"));
                                              }));
                                      }));
                   }),
        {"ui_item_wujiangdetailwujiang"});
}

// The cost table and the item id come from the system info. Until they are read,
// GetWuJiangInheritCost gives 0 for lack of a table.
void WuJiangInheritWindow::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (facade->ZevSysInfo())
    {
        _wuJiangInheritCostArr = facade->ZevSysInfo()->wuJiangInheritCostArr;
        _inheritItemId = facade->ZevSysInfo()->inheritItemId;
    }
}

void WuJiangInheritWindow::ZevDoEnable()
{
    // A camera still held from an earlier enable is kept, so there are never two; ZevDeActive
    // destroys it and clears the handle.
    if (_cfwCam)
        return;
    Camera& camera = CreateModelCamera(gameObject().world(), "cfwWuJiangDetailCam");
    GameObject& camObject = camera.gameObject();
    const ScaleManager* scale = ScaleManager::instance();
    const float factor = scale ? scale->CaculateLessScaleOfDesignFieldOfView() : 1.0f;
    // A smaller scale factor widens the view: 1 gives 35 degrees, 0.8 gives 43.75. A factor of 0
    // or below counts as 1, which avoids dividing by zero.
    camera.fieldOfView = 35 / (factor > 0 ? factor : 1.0f);
    camera.farClipPlane = 300;
    camObject.transform().SetLocalPosition(Vector3{0.1f, 2, 7});
    camObject.transform().SetLocalRotation(Quaternion::Euler(Vector3{7.5f, 180, 0}));
    _cfwCam = Handle<GameObject>(camObject);
}

// Ends a running count first, so that the slots hold their final values, then gives up the camera
// and the models.
void WuJiangInheritWindow::ZevDeActive()
{
    EndChange();
    if (GameObject* camera = _cfwCam.Get())
        camera->world().Destroy(*camera);
    // Must be cleared, as ZevDoEnable makes a camera only when this is empty.
    _cfwCam = nullptr;
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
}

void WuJiangInheritWindow::OnDisable()
{
    UIManager::OnDisable();
    // Safe to reach after ZevDeActive has done the same: EndChange returns at once when no count
    // is running.
    EndChange();
}

// Remembers which slot the next pick is for, 1 for left and 2 for right, and shows the panel. The
// generals are asked from the facade at each opening, so the list follows changes made since the
// last one.
void WuJiangInheritWindow::OpenSelection(int32_t from)
{
    _from = from;
    SetActive(_selectWuJiangPanel, true);
    const ZevHttpWrapper* facade = Facade();
    if (WuJiangInheritList* list = _wuJiangList.Get(); list && facade)
    {
        list->UpdateList(ZevGetAllWuJiangs(*facade), 0, false);
        list->Reposition();
    }
}

void WuJiangInheritWindow::OnLeftAddBtnZevClick(const Variant&)
{
    OpenSelection(1);
}

void WuJiangInheritWindow::OnRightAddBtnZevClick(const Variant&)
{
    OpenSelection(2);
}

void WuJiangInheritWindow::OnLeftWuJiangBtnZevClick(const Variant&)
{
    // A new general during the count would have its values overwritten by the routine's next
    // frame, so picks wait until the flag is cleared.
    if (!_isAttributeChanging)
        OpenSelection(1);
}

void WuJiangInheritWindow::OnRightWuJiangBtnZevClick(const Variant&)
{
    if (!_isAttributeChanging)
        OpenSelection(2);
}

void WuJiangInheritWindow::OnSelectedPanelCloseBtnZevClick(const Variant&)
{
    SetActive(_selectWuJiangPanel, false);
}

void WuJiangInheritWindow::OnRuleCloseZevClick(const Variant&)
{
    SetActive(_ruleObj, false);
}

void WuJiangInheritWindow::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// Hands over the view kept from an earlier call, if there is one, and stores the one that comes
// back for the next call and for OnRuleCloseZevClick. A null view leaves the stored one alone.
void WuJiangInheritWindow::OnRuleBtnZevClick(const Variant&)
{
    ZevRuleView::ShowRuleView(&gameObject(), _ruleObj.Get(), ZevERuleType::WuJiangInherit,
                              WhileAlive(*this,
                                         [this](GameObject* view)
                                         {
                                             if (!view)
                                                 return;
                                             _ruleObj = Handle<GameObject>(*view);
                                             LocalUtils::Utils::SetLayer(_ruleObj,
                                                                         LayerManager::NameToLayer("BeforeUILayer"));
                                         }));
}

void WuJiangInheritWindow::OnBuyBtnZevClick(const Variant&)
{
    Pars pars = Pars::New();
    // Lets the purchase window have the owned count and the cost written again; being weak, the
    // callback does not keep this window alive.
    pars.Add(ActionPar(Weak(*this, &WuJiangInheritWindow::LoadConfirmPanelInfo)));
    pars.Add(Variant(std::string("inherite_stone"))); // the purchase window's own id for the stones
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_buyConsumeGood"), pars, true, nullptr);
}

// A pick goes through these steps: find the row, refuse a marked or locked general, check the
// slots themselves, then load the detail and fill the slot. The slot and the row's mark change
// only when the detail has arrived.
void WuJiangInheritWindow::OnWuJiangItemClick(const Ref<WuJiangBase>& wuJ)
{
    if (!wuJ)
        return;
    WuJiangInheritListItem* item = nullptr;
    // Rows are compared by the general's name, not by object, so a row bound to another record of
    // the same general is still found.
    if (const WuJiangInheritList* list = _wuJiangList.Get())
        for (const Handle<GameObject>& row : list->ZevItems())
            if (GameObject* object = row.Get())
                if (auto* candidate = object->GetComponent<WuJiangInheritListItem>();
                    candidate && candidate->ZevValue() && candidate->ZevValue()->name == wuJ->name)
                {
                    item = candidate;
                    break;
                }
    if (item && item->_selectedState != -1)
        return;
    if (wuJ->isLocked)
    {
        ZevShowAlertView(kit::Loc("tip"), kit::Loc("wujiangInhert_lockedTip"), Text(), nullptr, kit::Loc("sure"),
                         nullptr, false);
        return;
    }
    if (!item)
        return;
    const auto same = [&wuJ](const Ref<WuJiangBase>& slot) { return slot && slot->name == wuJ->name; };
    // The row's mark can be behind the slots: InitWuJiang fills the left slot without marking a
    // row, and binding resets the state to -1. So the state is worked out again from the slots. A
    // click on the general the window was opened with gives 0, shows the mark and stops there.
    item->_selectedState = same(left.general) ? 0 : same(right.general) ? 1 : -1;
    item->ShowSelectedObj();
    if (item->_selectedState != -1)
        return; // already in a slot
    SetActive(_selectWuJiangPanel, false);
    ZevUI3DHelper* helper = ZevUI3DHelper::instance();
    // Any value but 2 means the left slot, and the reply below decides in the same way.
    Side& side = _from == 2 ? right : left;
    // The model of the general being replaced is given back before the new one is requested;
    // models are looked up by name.
    if (helper && side.general)
        helper->Recycle3DModel(side.general->name);
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // The row may be gone by the time the detail arrives, so it is held by a handle and asked for
    // again then.
    Handle<WuJiangInheritListItem> chosen(*item);
    // Copied because _from changes if the panel is opened for the other slot while the detail is
    // loading.
    const int32_t from = _from;
    ZevLoadWuJiangDetail(*facade, wuJ->name,
                         WhileAlive(*this,
                                    [this, chosen, from, wuJ](const Ref<ZevWuJiang>& detail)
                                    {
                                        if (!detail)
                                            return;
                                        if (WuJiangInheritListItem* row = chosen.Get())
                                        {
                                            row->_selectedState = from == 2 ? 1 : 0;
                                            row->ShowSelectedObj();
                                        }
                                        FillSlot(from == 2 ? right : left, wuJ, detail, true);
                                    }),
                         nullptr);
}

// Fills the left slot with the general the window was opened for. It passes false for fromList, so
// no preview is requested.
void WuJiangInheritWindow::InitWuJiang(const Ref<WuJiangBase>& wuJ)
{
    ZevHttpWrapper* facade = Facade();
    if (!wuJ || !facade)
        return;
    ZevLoadWuJiangDetail(*facade, wuJ->name,
                         WhileAlive(*this,
                                    [this, wuJ](const Ref<ZevWuJiang>& detail)
                                    {
                                        if (detail)
                                            FillSlot(left, wuJ, detail, false);
                                    }),
                         nullptr);
}

// A missing detail gives all zeros. The bonus is passed whole, so callers set isTempData to the
// state they want before they call.
WuJiangAttribute WuJiangInheritWindow::Attributes(const Ref<ZevWuJiang>& detail) const
{
    return detail ? WuJiangInheritPreview::GetWuJiangAttributeInfo(*detail, bonus) : WuJiangAttribute{};
}

// Puts a general into a slot, computes its present attributes and, after a pick from the list that
// completes the pair, asks for a preview.
void WuJiangInheritWindow::FillSlot(Side& side, const Ref<WuJiangBase>& wuJ, const Ref<ZevWuJiang>& detail,
                                    bool fromList)
{
    // A former preview may have left this set; before must show the values the general has now.
    bonus.isTempData = false;
    SetActive(side.addPanel, false);
    if (UI3DFX* fx = side.addFx.Get())
        fx->Stop();
    SetActive(side.wuJiangBtn, true);
    // Set ahead of Load3D and LoadInfo: the first compares names with left.general to choose the
    // model's turn, the second takes the stars from it.
    side.general = wuJ;
    const ZevHttpWrapper* facade = Facade();
    // Prefers the detail the facade holds under this name; the one passed in serves when there is
    // no facade.
    side.before = Attributes(facade ? ZevGetWuJiangDetail(*facade, wuJ->name) : detail);
    Load3D(detail, &side == &left ? LEFT_POS : RIGHT_POS);
    SetText(side.name, GetWuJiangName(*wuJ).str());
    LoadInfo(side, side.before);
    if (fromList && left.general && right.general)
    {
        SetActive(costObj, true);
        SendPreview();
    }
}

// Asks the server for the outcome without carrying it out. The answer fills only later and the
// difference labels; before and the displayed values stay.
void WuJiangInheritWindow::SendPreview()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!left.general || !right.general)
        return;
    auto req = MakeRef<WuJiangInheritReq>();
    req->leftWuJiangName = left.general->name;
    req->rightWuJiangName = right.general->name;
    ZevWuJiangInheritInfo(*facade, std::move(req),
                          WhileAlive(*this,
                                     [this](const Ref<WuJiangInheritResp>& resp)
                                     {
                                         if (!resp)
                                             return;
                                         if (resp->success)
                                         {
                                             // The order matters: the copied weapons and the flag
                                             // have to be in place before Attributes computes
                                             // either side.
                                             UpdateTempWeaponCache(resp->exclusiveWeaponsInfo);
                                             bonus.isTempData = true;
                                             left.later = Attributes(resp->leftWuJiang);
                                             right.later = Attributes(resp->rightWuJiang);
                                             // With false the routine does not wait for any frame:
                                             // it shows the difference labels, fills them and
                                             // ends.
                                             StartRoutine(
                                                 StartChangeAttributes(Handle<WuJiangInheritWindow>(*this), false));
                                         }
                                         // Also reached when the preview was refused, so the cost
                                         // line is right for the chosen pair in either case.
                                         LoadConfirmPanelInfo();
                                     }));
}

void WuJiangInheritWindow::LoadInfo(Side& side, const WuJiangAttribute& att)
{
    // An empty slot has level 0, and its name object stays hidden.
    SetActive(side.nameObj, att.level > 0);
    LoadAttributesInfo(side, att);
    if (side.general)
        if (GameObject* stars = side.starPanel.Get())
            ZevStarHelper::ZevShowStar(stars, side.general->star, left.name ? left.name->depth - 1 : 0,
                                       Vector3{0, 0, 0}, Vector3{15, 0, 0}, 18, true, false);
}

// Writes the level and the nine lines, but not the stars or the name. The counting routine calls
// it each frame, so it needs nothing beyond the numbers in att.
void WuJiangInheritWindow::LoadAttributesInfo(Side& side, const WuJiangAttribute& att)
{
    SetText(side.level, "LV." + std::to_string(att.level));
    const auto values = LineValues(att);
    for (std::size_t i = 0; i < Lines; ++i)
        SetText(side.values[i],
                Format(kit::Loc("wujiangInhert_attrColor"), {FormatArg(kit::Loc(LineKeys[i])), FormatArg(values[i])}));
}

// Needs before and later of the side to be set, and compares them line by line in the order of
// LineValues.
void WuJiangInheritWindow::FillDifferences(Side& side)
{
    const auto before = LineValues(side.before);
    const auto later = LineValues(side.later);
    for (std::size_t i = 0; i < Lines; ++i)
        SetText(side.adds[i], GetAttributeValue(static_cast<float>(before[i]), static_cast<float>(later[i])));
}

// Colours the difference by its sign. From 100 to 150 gives "[86c23d]+50[-]", from 100 to 80 gives
// "[e52c2c]-20[-]". A loss carries its minus from the number itself, so a sign is added only for a
// gain. No change gives a dash.
std::string WuJiangInheritWindow::GetAttributeValue(float before, float later)
{
    const float d = later - before;
    if (d > 0)
        return "[86c23d]+" + Shortest(d) + "[-]";
    if (d < 0)
        return "[e52c2c]" + Shortest(d) + "[-]";
    return "[dc8e6c]    -[-]";
}

// The break level picks the text format: level 3 uses the key "breakcolorwhite_3", with the
// general's title put in.
Text WuJiangInheritWindow::GetWuJiangName(const WuJiangBase& wuJiang)
{
    const std::string key = "breakcolorwhite_" + std::to_string(wuJiang.breakLevel);
    return kit::LocFormat(key, ResTableFullNameWrapper::GetItem(Text("actor"), wuJiang.name, Text("title")));
}

// The higher break level of the two sets the price: levels 2 and 4 read entry 4 of the table. The
// 0 in the maximum keeps a negative level from turning into a huge unsigned index. With a slot
// empty the cost is 0.
int32_t WuJiangInheritWindow::GetWuJiangInheritCost() const
{
    if (!left.general || !right.general)
        return 0;
    // An index past the table costs nothing: the server decides.
    const auto index = static_cast<std::size_t>(std::max({left.general->breakLevel, right.general->breakLevel, 0}));
    return _wuJiangInheritCostArr && index < _wuJiangInheritCostArr.Count() ? _wuJiangInheritCostArr[index] : 0;
}

// Shows owned and needed as "12/30". Called after each preview reply and after a successful
// inheritance, and handed to the purchase window as its callback.
void WuJiangInheritWindow::LoadConfirmPanelInfo()
{
    const ZevHttpWrapper* facade = Facade();
    const int32_t owned = facade ? ZevGetPackageItemNum(*facade, _inheritItemId) : 0;
    SetText(_inheritCost, std::to_string(owned) + "/" + std::to_string(GetWuJiangInheritCost()));
}

// Answers yes or no rather than a time: true when the first weapon entry of this general has
// weaponState 2 and time left. It reads the real weapons, not the preview's copy, and gives false
// while none are held.
bool WuJiangInheritWindow::GetForgeRestTime(const Text& wuJiangName) const
{
    if (!bonus.exclusiveWeaponsResp)
        return false;
    for (const auto& weapon : bonus.exclusiveWeaponsResp->exclusiveWeapons)
        if (weapon && weapon->wuJiangName == wuJiangName)
            return weapon->forgeRestTime > 0 && weapon->weaponState == 2;
    return false;
}

// The checks run in a fixed order, and the first that fails ends the click: a running count, an
// empty slot, a locked general, a weapon being forged, then the cost. Only the last one offers a
// purchase.
void WuJiangInheritWindow::OnInheritBtnZevClick(const Variant&)
{
    if (_isAttributeChanging)
        return;
    if (!left.general || !right.general)
    {
        kit::Toast("wujiangInhert_isNotSelcect");
        return;
    }
    if (left.general->isLocked || right.general->isLocked)
    {
        ZevShowAlertView(kit::Loc("tip"), kit::Loc("wujiangInhert_lockedTip"), Text(), nullptr, kit::Loc("sure"),
                         nullptr, false);
        return;
    }
    if (GetForgeRestTime(left.general->name) || GetForgeRestTime(right.general->name))
    {
        kit::Toast("wujiangInhert_isForging");
        return;
    }
    const ZevHttpWrapper* facade = Facade();
    const int32_t cost = GetWuJiangInheritCost();
    // Exactly enough is enough: 30 owned against a cost of 30 goes on to the confirmation.
    if (facade && ZevGetPackageItemNum(*facade, _inheritItemId) >= cost)
    {
        ZevShowAlertView(kit::Loc("tip"), kit::LocFormat("wujiangInhert_tips", cost), kit::Loc("cancel"), nullptr,
                         kit::Loc("sure"), Weak(*this, &WuJiangInheritWindow::OnConfirmBtnClick), false);
        return;
    }
    ZevShowAlertView(kit::Loc("tip"), kit::Loc("wujiangInhert_costNotEnough"), kit::Loc("cancel"), nullptr,
                     kit::Loc("sure"), WhileAlive(*this, [this] { OnBuyBtnZevClick(Variant()); }), false);
}

// Runs when the alert is answered, some time after the checks of the button, so the facade and
// both slots are tested again before their names are read.
void WuJiangInheritWindow::OnConfirmBtnClick()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!left.general || !right.general)
        return;
    SendInheritReq(*facade, left.general->name, right.general->name,
                   Weak(*this, &WuJiangInheritWindow::OnInheritReply));
}

// Takes over the result: real weapons, new summaries and new later values for both sides, then the
// count. The displayed lines still show before at this point, which is where the count starts
// from.
void WuJiangInheritWindow::OnInheritReply(const Ref<WuJiangInheritResp>& resp)
{
    const ZevHttpWrapper* facade = Facade();
    if (!resp || !resp->success || !facade)
    {
        kit::Toast("wujiangInhert_inhertFail");
        return;
    }
    kit::Toast("wujiangInhert_inhertsuc");
    // Leaves the preview state before Attributes runs below, so that later is computed from the
    // real weapons just updated.
    bonus.isTempData = false;
    UpdateWeaponCache(resp->exclusiveWeaponsInfo);
    for (Side* side : {&left, &right})
    {
        const Text name = side->general->name;
        // The facade's summary replaces the slot's one, so stars, break level and lock are those
        // after the inheritance. If it has none, the old summary stays.
        if (const Ref<WuJiangBase> summary = ZevGetWuJiang(*facade, name))
            side->general = summary;
        side->later = Attributes(ZevGetWuJiangDetail(*facade, name));
        WuJiangDetailHooks::refreshMainWuJiang(name);
    }
    // Started under a name because EndChange stops it by that name; the two must match.
    StartRoutine("StartChangeAttributes", StartChangeAttributes(Handle<WuJiangInheritWindow>(*this), true));
    LoadConfirmPanelInfo();
}

// Cuts the count short by jumping to its end: the routine is stopped, later becomes before, and
// the final lines are written. The flag makes it do nothing when no count is running, so that a
// mere preview's later is not taken for the real values.
void WuJiangInheritWindow::EndChange()
{
    if (!_isAttributeChanging)
        return;
    StopRoutine("StartChangeAttributes");
    left.before = left.later;
    right.before = right.later;
    LoadAttributesInfo(left, left.before);
    LoadAttributesInfo(right, right.before);
    _isAttributeChanging = false;
}

// With isShow false it shows the preview's differences and ends; with true it hides them and
// counts the lines up or down over one second. It works through a handle instead of this, since
// the window can be destroyed while the routine waits.
Routine WuJiangInheritWindow::StartChangeAttributes(Handle<WuJiangInheritWindow> self, bool isShow)
{
    if (!self)
        co_return;
    float timer = 0;
    // Differences and count exclude each other: the labels appear for a preview and disappear once
    // the real values start to move.
    for (Side* side : {&self->left, &self->right})
        for (const auto& add : side->adds)
            if (ui::Label* l = add.Get())
                l->gameObject().SetActive(!isShow);
    if (!isShow)
    {
        self->FillDifferences(self->left);
        self->FillDifferences(self->right);
        co_return;
    }
    // The title's format depends on the break level, which the new summary may have changed.
    for (Side* side : {&self->left, &self->right})
        if (side->general)
            SetText(side->name, GetWuJiangName(*side->general).str());
    while (true)
    {
        // Cut off while the window is not shown: the later values stand and input works again.
        if (!self)
            co_return;
        if (!self->gameObject().activeInHierarchy())
        {
            self->EndChange();
            co_return;
        }
        self->_isAttributeChanging = true;
        // The timer is both seconds passed and the blend share, capped at 1. At 0.25 a line going
        // from 100 to 200 reads 125, and a long frame cannot carry it past 200.
        timer = std::min(1.0f, timer + Time::deltaTime());
        self->LoadAttributesInfo(self->left, Between(self->left.before, self->left.later, timer));
        self->LoadAttributesInfo(self->right, Between(self->right.before, self->right.later, timer));
        // Tested after the lines are written, so the final values are on screen when the loop
        // ends.
        if (std::fabs(timer - 1) <= 0.00001f)
            break;
        co_await NextFrame();
    }
    // The reached values become the base for the next preview's differences.
    self->left.before = self->left.later;
    self->right.before = self->right.later;
    // Both models are given back before they are loaded again, so the new ones are built from the
    // details after the inheritance.
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        for (Side* side : {&self->left, &self->right})
            if (side->general)
                helper->Recycle3DModel(side->general->name);
    if (ZevHttpWrapper* facade = Facade())
        for (Side* side : {&self->left, &self->right})
            if (side->general)
            {
                // The position is fixed here and copied into the callback, as the loop's side
                // pointer must not be used once the routine has moved on.
                const Vector3 pos = side == &self->left ? LEFT_POS : RIGHT_POS;
                ZevLoadWuJiangDetail(
                    *facade, side->general->name,
                    [self, pos](const Ref<ZevWuJiang>& detail)
                    {
                        if (WuJiangInheritWindow* w = self.Get())
                            w->Load3D(detail, pos);
                    },
                    nullptr);
            }
    // The flag stays set for two more seconds, which keeps the buttons blocked while the models
    // come back. If the window is hidden meanwhile, EndChange clears it instead.
    co_await WaitSeconds(2);
    if (self)
        self->_isAttributeChanging = false;
}

// Writes the server's weapons into the real reply held in bonus; nothing happens if that was never
// received.
void WuJiangInheritWindow::UpdateWeaponCache(const List<Ref<ExclusiveWeapon>>& exclusiveWeaponsInfo)
{
    if (bonus.exclusiveWeaponsResp)
        ApplyWeapons(*bonus.exclusiveWeaponsResp, exclusiveWeaponsInfo);
}

void WuJiangInheritWindow::UpdateTempWeaponCache(const List<Ref<ExclusiveWeapon>>& exclusiveWeaponsInfo)
{
    // The preview works on its own deep copy: the facade's weapon cache stays as it is.
    if (!bonus.tempExclusiveWeaponsResp)
    {
        // Starts from every real weapon, so ApplyWeapons finds an entry to overwrite for each
        // general that has one.
        bonus.tempExclusiveWeaponsResp = MakeRef<ExclusiveWeaponsAttributeResp>();
        if (bonus.exclusiveWeaponsResp)
            for (const auto& weapon : bonus.exclusiveWeaponsResp->exclusiveWeapons)
                if (weapon)
                    bonus.tempExclusiveWeaponsResp->exclusiveWeapons.Add(CopyWeapon(*weapon));
    }
    ApplyWeapons(*bonus.tempExclusiveWeaponsResp, exclusiveWeaponsInfo);
}

List<Text> WuJiangInheritWindow::InheritActions(const Text& wuJiangName)
{
    List<Text> actions = StartAniRow(wuJiangName).Actions();
    // The kneel action has to stay last, because Load3D binds the last entry to clip 10.
    actions.Add(ResTableFullNameWrapper::GetItem(Text("mainAni"), wuJiangName, Text("kneel")));
    return actions;
}

// Requests the model with its weapon, star effects and actions, and moves it to pos once it is
// loaded. A null detail or a missing helper leaves the scene as it is.
void WuJiangInheritWindow::Load3D(const Ref<ZevWuJiang>& wuJiang, Vector3 pos)
{
    ZevUI3DHelper* helper = ZevUI3DHelper::instance();
    if (!helper || !wuJiang)
        return;
    const List<Text> actions = InheritActions(wuJiang->name);
    // Decides the turn of the model, 12 degrees one way for the left and the other way for the
    // right. It goes by left.general, so that slot must be up to date before the call.
    const bool isLeft = left.general && left.general->name == wuJiang->name;
    const Ref<ZevEquipment>& weapon = wuJiang->weapon;
    const Text model = weapon && weapon->detail ? weapon->detail->modelName : Text("");
    const Text assist = weapon && weapon->detail ? weapon->detail->assistModelName : Text("");
    const int32_t star = wuJiang->detail ? wuJiang->detail->star : 0;
    const Text name = wuJiang->name;
    // The model is loaded at x -100 and gets its place at the end of the callback, after its clips
    // and effects are set.
    helper->DoLoad3DModel(helper->UI3DGroup(), name, weapon ? weapon->extra : 0, model, assist, Vector3{-100, 0, 0},
                          Vector3{0, isLeft ? -12.0f : 12.0f, 0}, Vector3{1, 1, 1}, false, actions,
                          &ZevUI3DHelper::ActionAniAsset,
                          WhileAlive(*this,
                                     [this, actions, name, star, pos](GameObject* loaded)
                                     {
                                         ZevUI3DHelper* h = ZevUI3DHelper::instance();
                                         if (!loaded || !h)
                                             return;
                                         // Clip 0 the first action, 10 the last, 1.. those between; the model idles on
                                         // clip 0.
                                         const std::shared_ptr<DetailAnimator> animator = AnimatorOf(*loaded);
                                         const auto count = static_cast<int32_t>(actions.Count());
                                         // Four actions, for example, go to clips 0, 1, 2 and 10.
                                         // A single action goes to clip 0, because the first test
                                         // wins.
                                         for (int32_t i = 0; i < count; ++i)
                                             animator->Bind(i == 0 ? 0 : (i == count - 1 ? 10 : i),
                                                            ResTableFullNameWrapper::AjustActionFullName(
                                                                actions[static_cast<std::size_t>(i)]));
                                         // Clip 0 exists only when at least one action was bound.
                                         if (count > 0)
                                             animator->Play(0, true, false);
                                         h->LoadWuJiangFx(loaded, name, star);
                                         _3DPos = pos;
                                         h->SetPosition(loaded, _3DPos, false);
                                     }),
                          true, false);
}

// Handlers are found by these strings, so renaming a method does not change the name it is called
// by. The shade behind the selection panel shares the close button's handler. Callbacks passed
// directly in the code, such as OnWuJiangItemClick and OnConfirmBtnClick, need no entry.
ZEV_REGISTER_TYPE(WuJiangInheritZevUIManager)
    .Base<UIManager>()
    .Handler("OnLeftAddBtnZevClick", &WuJiangInheritWindow::OnLeftAddBtnZevClick)
    .Handler("OnRightAddBtnZevClick", &WuJiangInheritWindow::OnRightAddBtnZevClick)
    .Handler("OnLeftWuJiangBtnZevClick", &WuJiangInheritWindow::OnLeftWuJiangBtnZevClick)
    .Handler("OnRightWuJiangBtnZevClick", &WuJiangInheritWindow::OnRightWuJiangBtnZevClick)
    .Handler("OnSelectedPanelCloseBtnZevClick", &WuJiangInheritWindow::OnSelectedPanelCloseBtnZevClick)
    .Handler("OnSelectedPanelShadeZevClick", &WuJiangInheritWindow::OnSelectedPanelCloseBtnZevClick)
    .Handler("OnInheritBtnZevClick", &WuJiangInheritWindow::OnInheritBtnZevClick)
    .Handler("OnBuyBtnZevClick", &WuJiangInheritWindow::OnBuyBtnZevClick)
    .Handler("OnRuleBtnZevClick", &WuJiangInheritWindow::OnRuleBtnZevClick)
    .Handler("OnRuleCloseZevClick", &WuJiangInheritWindow::OnRuleCloseZevClick)
    .Handler("OnCloseBtnZevClick", &WuJiangInheritWindow::OnCloseBtnZevClick);
} // namespace zev
