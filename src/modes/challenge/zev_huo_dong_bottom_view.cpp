/*
 * Drives the tab bar under a challenge mode window. The static ZevShow caches the template, finds
 * or builds a bar under the parent and hands over to DoEnable, which filters the buttons by their
 * unlock rules and then sets the highlight effect and the red dots. One table, indexed by the
 * enumeration's value, feeds the filter, the dots and ClickEntry, so the table and the object
 * arrays must keep the enumeration's order. Clicks come through the wrappers wired in Awake and
 * end in a window change made by the current window.
 */
#include "modes/challenge/zev_huo_dong_bottom_view.h"

#include "api/city/hint_checks.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "core/util/utils.h"
#include "engine/base/ascii.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "modes/mode_kit.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "ui/controls/button_list.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/ui_manager.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace zev
{
using View = ZevHuoDongBottomView;
using Type = ZevEHuoDongType;

namespace
{
using kit::Facade;

// The check is a template argument, so each instance is a plain function with nothing to store.
// Without a facade the answer is false, which leaves the dot dark.
template <bool (*Check)(const ZevHttpWrapper&)> bool Ask()
{
    const ZevHttpWrapper* facade = Facade();
    return facade && Check(*facade);
}

// clang-format off
const std::array<View::Entry, 10> Entries{{
    {Type::HengSao, "HengSao", "ui_win_hengsao", "hengsaoClick", &ZevSysInfo::huodongLevel, &ZevSysInfo::huodongLevelId, false, true, false, &View::ZevHengSaoHint},
    {Type::AlwaysAttack, "LiLian", "ui_win_alwaysattack", "lilianUnlock", &ZevSysInfo::unlockLilianLevel, &ZevSysInfo::unlockLilianLevelId, false, false, false, &View::ZevAlwaysAttackHint},
    {Type::QunXiong, "QunXiong", "ui_win_qunxiong", "qunxiongZevClick", &ZevSysInfo::unLockQunXiongLevel, &ZevSysInfo::unLockQunXiongLevelId, false, true, false, &View::ZevQunXiongHint},
    {Type::MoWang, "MoWang", "ui_win_mowang", "mowangClick", &ZevSysInfo::unlockMoWangLevel, &ZevSysInfo::unlockMoWangLevelId, false, true, false, &View::ZevMoWangHint},
    {Type::HuBao, "HuBao", "ui_win_hubao", "hubaoClick", &ZevSysInfo::unLockHuBaoLevel, &ZevSysInfo::unLockHuBaoLevelId, false, true, false, &View::ZevHuBaoHint},
    {Type::TongTian, "TongTian", "ui_win_tongtian", "tongtianZevClick", &ZevSysInfo::unlockTongTianLevel, nullptr, false, true, false, &View::ZevTongTianHint},
    {Type::XianRen, "XianRen", "ui_win_xianren", "xianrenClick", &ZevSysInfo::unlockXianRenLevel, &ZevSysInfo::unlockXianRenLevelId, false, true, false, &View::ZevXianRenHint},
    {Type::GuoGuan, "GuoGuan", "ui_win_GuoGuan", "GuoGuanClick", &ZevSysInfo::unlockGuoGuan, nullptr, false, false, false, &View::ZevGuoGuanHint},
    {Type::liezhuan, "Liezhuan", "ui_win_liezhuan", "liezhuanUnlock", &ZevSysInfo::unlockLiezhuanLevel, &ZevSysInfo::unlockLiezhuanLevelId, false, true, true, nullptr},
    {Type::BaZhenTu, "bazhentu", "ui_win_bazhentu", "bazhentuUnlock", &ZevSysInfo::unlockBaGuaLevel, &ZevSysInfo::unlockBaGuaLevelId, true, true, true, nullptr},
}};
// clang-format on

// The red dots in the order they are loaded.
constexpr std::array<Type, 8> HintOrder{Type::HengSao, Type::AlwaysAttack, Type::QunXiong, Type::MoWang,
                                        Type::XianRen, Type::HuBao,        Type::TongTian, Type::GuoGuan};

// Reuses the entry's click wrapper if it has one and assigns onClick, so wiring the same entry
// again replaces the handler instead of adding a second.
void WireClick(const Handle<GameObject>& entry, View& view, void (View::*handler)(const Variant&))
{
    if (!entry)
        return;
    auto* click = entry->GetComponent<OnClickWrapper>();
    if (!click)
        click = &entry->AddComponent<OnClickWrapper>();
    // The lambda holds a bare reference to the view, so WhileAlive has to guard it: the entry's
    // object may still be clicked after the view is gone. The handler gets the sender's name, or
    // an empty Variant when the sender no longer exists.
    click->onClick = WhileAlive(view, [&view, handler](Handle<GameObject> sender)
                                { (view.*handler)(sender ? Variant(sender->name) : Variant()); });
}
} // namespace

const View::Entry& View::EntryOf(Type type)
{
    // A negative value turns into a huge size_t, so one comparison covers both ends: -1 and 10
    // both fall back to entry 0, HengSao.
    const auto i = static_cast<size_t>(type);
    return Entries[i < Entries.size() ? i : 0];
}

// The host waits for onFinished, so the paths that build no bar must call it too.
void View::ZevShow(GameObject* parent, Type huodongType, std::function<void()> onFinished)
{
    const ResManager* resources = ResManager::instance();
    ObjectCache* cache = ObjectCache::instance();
    // Template must stay in lower case, because only the mapping's key is lowered before the
    // comparison.
    const bool ships = resources && std::ranges::any_of(resources->AssetMappingArray(), [](const auto& entry)
                                                        { return AsciiLower(entry.first) == Template; });
    if (!parent || !cache || !ships)
    {
        // Calling an empty std::function throws, and a host may pass none.
        if (onFinished)
            onFinished();
        return;
    }
    // The parent can be destroyed while the assets load, so the callback keeps a handle and tests
    // it again instead of holding the pointer.
    const Handle<GameObject> target(*parent);
    // Behind a shared pointer, copies of the loaded lambda share one callback instead of each
    // copying its captures.
    auto finished = std::make_shared<std::function<void()>>(std::move(onFinished));
    auto loaded = [target, huodongType, finished]
    {
        // Looked up again rather than captured, since the cache may be gone by the time loading
        // ends.
        ObjectCache* owner = ObjectCache::instance();
        View* view = target ? target->GetComponentInChildren<View>(true) : nullptr;
        // A bar is created only when the parent has none yet, which keeps repeated openings from
        // stacking bars.
        if (!view && owner && target)
            if (GameObject* bar = owner->CreateObject(Template))
            {
                view = bar->GetComponent<View>();
                if (!view)
                    view = &bar->AddComponent<View>();
                LocalUtils::Utils::MakeRelation(Handle<Transform>(bar->transform()),
                                                Handle<Transform>(target->transform()), false);
                LocalUtils::Utils::SetLayer(Handle<GameObject>(*bar), target->layer());
            }
        if (!view)
        {
            if (*finished)
                (*finished)();
            return;
        }
        // Activation comes before DoEnable, which reads the bottomList that Awake fills; with that
        // handle unset the button filter would be skipped.
        view->gameObject().SetActive(true);
        view->DoEnable(huodongType, *finished);
    };
    cache->CacheAssets(false, Group, nullptr, std::move(loaded), {Template});
}

void View::Awake()
{
    const GameObject& o = gameObject();
    // Only the container's first list is used. With no container or no list bottomList stays
    // unset, and DoEnable goes straight to its completion.
    if (const auto* lists = o.GetComponent<ButtonListContainer>(); lists && !lists->buttonLists.empty())
        bottomList = lists->buttonLists.front();
    // Position ties three things together: pars[3] of the template goes to moWangObj, and
    // handlers[3] below is its click. ObjOf repeats this order, so a new entry has to be added in
    // the same place in each array.
    Handle<GameObject>* objs[] = {&hengSaoObj,  &alwaysAttackObj, &qunXiongObj, &moWangObj,   &huBaoObj,
                                  &tongTianObj, &xianRenObj,      &GuoGuanObj,  &liezhuanObj, &BaZhenTuObj};
    const auto* list = o.GetComponent<ObjectListContainer>();
    // A template with fewer objects leaves the rest as empty handles: with 8 pars, liezhuanObj and
    // BaZhenTuObj are empty and WireClick passes over them.
    for (size_t i = 0; i < std::size(objs); ++i)
        *objs[i] = list && i < list->pars.size() ? list->pars[i] : Handle<GameObject>();
    void (View::*handlers[])(const Variant&) = {
        &View::OnhengsaoZevClick,  &View::OnLiLianZevClick,   &View::OnqunxiongZevClick, &View::OnmowangZevClick,
        &View::OnhubaoZevClick,    &View::OnTongTianZevClick, &View::OnxianrenZevClick,  &View::OnGuoGuanZevClick,
        &View::OnLieZhuanZevClick, &View::OnBaZhenTuZevClick};
    for (size_t i = 0; i < std::size(objs); ++i)
        WireClick(*objs[i], *this, handlers[i]);
}

void View::OnDestroy()
{
    if (ObjectCache* cache = ObjectCache::instance())
        cache->ClearGroup(Group, false);
}

bool View::IsShown(const char* buttonName, int32_t level, const ZevSysInfo& rules, int32_t stageId)
{
    if (!buttonName)
        return true;
    // The name match is case-sensitive, so "bazhentu" matches and "BaZhenTu" does not. Both limits
    // are inclusive: if an entry asks for level 30 and stage 500, a level 30 player is refused at
    // stage 499 and passes at 500. TongTian and GuoGuan have no levelId and go by level alone.
    for (const Entry& e : Entries)
        if (std::strcmp(e.buttonName, buttonName) == 0)
            return level >= rules.*e.level && (!e.levelId || stageId >= rules.*e.levelId);
    return true;
}

void View::DoEnable(Type curType, std::function<void()> onFinished)
{
    type = curType;
    // The highlight and dots need the view, so they sit in the guarded lambda; onFinished is
    // handed over separately because it belongs to the host.
    auto complete = WhileAliveThen(
        *this,
        [this, curType]
        {
            ZevShowSelect(curType);
            ZevLoadHint();
            // ZevShowSelect has just set fx, so it must run before this. An effect that is already
            // playing is not started again.
            if (UI3DFX* effect = fx.Get(); effect && !effect->IsPlaying())
                effect->Play();
        },
        onFinished);
    const ZevHttpWrapper* facade = Facade();
    // Without the list or the cached player data there is nothing to filter by, but the completion
    // must still run or the host would keep waiting.
    if (!bottomList || !facade || !facade->ZevPlayerInfo() || !facade->ZevSysInfo())
    {
        complete();
        return;
    }
    // Level and stage are copied here, so the buttons are judged by the same numbers even if the
    // list enables them later.
    const int32_t level = facade->ZevPlayerInfo()->Level;
    const int32_t stageId = facade->CurrentLevelId();
    const Ref<ZevSysInfo> rules = facade->ZevSysInfo();
    bottomList->ForeachEnable([level, stageId, rules](GameObject& button)
                              { return IsShown(button.name.c_str(), level, *rules, stageId); },
                              std::move(complete), true);
}

// A value out of range gives an empty handle, unlike EntryOf, which falls back to the first entry.
Handle<GameObject> View::ObjOf(Type curType) const
{
    const Handle<GameObject> objs[] = {hengSaoObj,  alwaysAttackObj, qunXiongObj, moWangObj,   huBaoObj,
                                       tongTianObj, xianRenObj,      GuoGuanObj,  liezhuanObj, BaZhenTuObj};
    const auto i = static_cast<size_t>(curType);
    return i < std::size(objs) ? objs[i] : Handle<GameObject>();
}

void View::ZevShowSelect(Type curType)
{
    // An out-of-range type returns before fx is touched, so the earlier selection stays.
    const auto i = static_cast<int32_t>(curType);
    if (i < 0 || i > static_cast<int32_t>(Type::BaZhenTu))
        return;
    ZevShowSelectedObj(ObjOf(curType));
}

void View::ZevShowSelectedObj(const Handle<GameObject>& obj)
{
    // An object that is missing or has no effect clears fx, and DoEnable then plays nothing.
    UI3DFX* effect = obj ? obj->GetComponent<UI3DFX>() : nullptr;
    fx = effect ? Handle<UI3DFX>(*effect) : Handle<UI3DFX>();
}

// Static and without arguments, so that its address fits Entry::hint; the same goes for the other
// hints below.
bool View::ZevHengSaoHint()
{
    return Ask<&ZevHasHengSao>();
}
bool View::ZevAlwaysAttackHint()
{
    return Ask<&ZevHasAlwaysAttack>();
}
bool View::ZevQunXiongHint()
{
    return Ask<&ZevHasQunXiong>();
}
bool View::ZevMoWangHint()
{
    return Ask<&ZevHasMoWang>();
}
bool View::ZevXianRenHint()
{
    return Ask<&ZevHasXianRen>();
}
bool View::ZevHuBaoHint()
{
    return Ask<&ZevHasHuBao>();
}
bool View::ZevTongTianHint()
{
    return Ask<&ZevHasTongTian>();
}
bool View::ZevGuoGuanHint()
{
    // This dot reads the player info directly: it is lit until guoGuanRewarded is set, and dark
    // while there is no player info.
    const ZevHttpWrapper* facade = Facade();
    return facade && facade->ZevPlayerInfo() && !facade->ZevPlayerInfo()->guoGuanRewarded;
}

void View::ZevLoadHintItem(const Handle<GameObject>& hintObj, const std::function<bool()>& hintable)
{
    // The result is applied both ways, so loading again also puts out a dot whose reason has
    // passed. An empty check counts as false.
    if (GameObject* o = hintObj.Get())
        o->SetActive(hintable && hintable());
}

void View::ZevLoadHint()
{
    // HintOrder leaves out liezhuan and BaZhenTu, whose hint is null: listed there, they would
    // have their first child switched off by ZevLoadHintItem.
    for (const Type t : HintOrder)
    {
        const Handle<GameObject> obj = ObjOf(t);
        Handle<GameObject> dot;
        // The dot is found by position, so the template must keep it as the entry's first child.
        // An entry without children passes an empty handle on, which is ignored.
        if (obj && obj->transform().childCount() > 0)
            dot = Handle<GameObject>(obj->transform().GetChild(0)->gameObject());
        ZevLoadHintItem(dot, EntryOf(t).hint);
    }
}

void View::ClickEntry(Type entryType)
{
    const Entry& e = EntryOf(entryType);
    UIManager* window = CurrentUIWindow();
    if (!window || window->gameObject().name == e.windowName)
        return;
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!facade->ZevPlayerInfo() || !facade->ZevSysInfo())
        return;
    const ZevSysInfo& rules = *facade->ZevSysInfo();
    const int32_t required = rules.*e.level;
    // The limit is inclusive: with 30 required, level 29 gets the toast naming 30 and level 30
    // goes on.
    if (facade->ZevPlayerInfo()->Level < required)
    {
        kit::ToastText(kit::LocFormat(e.lockedKey, FormatArg(required)));
        return;
    }
    // HengSao alone has its stage tested again at the click; for the other entries the stage rule
    // is applied in IsShown, when the bar is filtered.
    if (entryType == Type::HengSao && facade->CurrentLevelId() < rules.huodongLevelId)
    {
        kit::ToastText(kit::LocFormat("hengsaoClickLevelId",
                                      FormatArg(ZevCheckStatusHelper::ZevLevelTitle(rules.huodongLevelId))));
        return;
    }
    UIManager::Pars pars;
    // The liezhuan window gets an argument only while the city guide is hinting; otherwise pars
    // stays empty.
    if (entryType == Type::liezhuan && CityHooks::guideIsHinting())
        pars = UIManager::Pars{Variant("wujiang_zhaoyun")};
    const Handle<GameObject> sender =
        e.barIsSender ? Handle<GameObject>(gameObject()) : Handle<GameObject>(window->gameObject());
    // BaZhenTu is the one entry marked replace; the others open through ZevChangeWindow.
    if (e.replace)
        window->ZevTransTo(sender, Text(e.windowName), pars, e.before3D, nullptr);
    else
        window->ZevChangeWindow(sender, Text(e.windowName), pars, e.before3D, nullptr);
}

// The sender is not needed, because the handler itself fixes the entry. The handlers below work
// the same way.
void View::OnhengsaoZevClick(const Variant&)
{
    ClickEntry(Type::HengSao);
}
void View::OnLiLianZevClick(const Variant&)
{
    ClickEntry(Type::AlwaysAttack);
}
void View::OnqunxiongZevClick(const Variant&)
{
    ClickEntry(Type::QunXiong);
}
void View::OnmowangZevClick(const Variant&)
{
    ClickEntry(Type::MoWang);
}
void View::OnhubaoZevClick(const Variant&)
{
    ClickEntry(Type::HuBao);
}
void View::OnTongTianZevClick(const Variant&)
{
    ClickEntry(Type::TongTian);
}
void View::OnxianrenZevClick(const Variant&)
{
    ClickEntry(Type::XianRen);
}
void View::OnGuoGuanZevClick(const Variant&)
{
    ClickEntry(Type::GuoGuan);
}
void View::OnLieZhuanZevClick(const Variant&)
{
    ClickEntry(Type::liezhuan);
}
void View::OnBaZhenTuZevClick(const Variant&)
{
    ClickEntry(Type::BaZhenTu);
}

void View::OnHomeZevClick(const Variant&)
{
    // The current window is both the one that goes home and the sender; with no window the click
    // does nothing.
    if (UIManager* window = CurrentUIWindow())
        window->ZevReturnHome(Handle<GameObject>(window->gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(ZevHuoDongBottomView);
} // namespace zev
