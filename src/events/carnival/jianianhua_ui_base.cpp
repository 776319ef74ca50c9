/*
 * Holds the state and the behaviour that the carnival panels have in common. The static Show
 * either re-activates a panel object the caller already has or loads its templates through the
 * object cache, creates it under the parent and makes sure the named component sits on it. Its
 * callback can then go through Finish, which runs the member Show and passes the object back for
 * caching. The member Show takes its base depth from JiaNianHuaState, so that depth has to be set
 * before a panel opens.
 */
#include "events/carnival/jianianhua_ui_base.h"

#include "city/frame/zev_top_window_content.h"
#include "core/code_helper.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/panel.h"
#include "events/rows/row_widgets.h"
#include "generals/cards/wujiangdetail_zev_ui_manager.h"
#include "protocol/messages/carnival.h"
#include "resources/object_cache.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/panels/zev_jiangli_ui_base.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"

#include <typeindex>
#include <utility>

namespace zev
{
using namespace events;

TotalDataResp& JiaNianHuaState::Total()
{
    // Created on first use, so callers can take a reference without a null check, also after Clear
    // has dropped the stored reply.
    if (!totaldataresp)
        totaldataresp = MakeRef<TotalDataResp>();
    return *totaldataresp;
}

void JiaNianHuaState::Clear()
{
    // A static field added to the state needs a line here as well as in Members, or its old value
    // survives a reset.
    totaldataresp = {};
    depth = 0;
    activityType = 0;
    isSocket = false;
    playInfo_gold = 0;
    playInfo_silver = 0;
    dachongzhiItems = daixiaofeiItems = leijixiaofeiItems = leijichongzhiItems = leijidengluItems =
        lianxuchongzhiItems = {};
    leijiduihuanItems = {};
    xianshiItems = dayxianshiItems = dayqianggouItems = {};
    xiaofeirankItems = zhanlirankrankItems = {};
    contentData = {};
    qianggouItems = {};
    duihuanItems = {};
    duihuanActivityId = 0;
    taskItems = {};
    taskActivityType = 0;
}

namespace LeftDataFind
{
Ref<LeftSingledata> FindLeftSingledataId(const Ref<LeftData>& data, int32_t activityId)
{
    // A null list gives an empty result, and null records are skipped, so callers need to test
    // only the returned reference.
    if (data)
        for (const Ref<LeftSingledata>& record : data->leftsingledata)
            if (record && record->activityID == activityId)
                return record;
    return {};
}

Ref<LeftSingledata> FindLeftSingledataType(const Ref<LeftData>& data, int32_t activityType)
{
    if (data)
        for (const Ref<LeftSingledata>& record : data->leftsingledata)
            if (record && record->activityType == activityType)
                return record;
    return {};
}
} // namespace LeftDataFind

void JiaNianHuaUIBase::Awake()
{
    GameObject& object = gameObject();
    // An object without the container component leaves the list empty, and Show then has no panels
    // to raise.
    if (const auto* container = object.GetComponent<UIPanelContainer>())
        panels = container->panels;
    if (const auto* container = object.GetComponent<UI3DFxContainer>())
        fxs = container->ui3dFx;
}

void JiaNianHuaUIBase::Show(std::function<void()> update)
{
    gameObject().SetActive(true);
    for (size_t i = 0; i < panels.size(); ++i)
        if (ui::Panel* panel = panels[i].Get())
        {
            // With a stored depth of 10, the panel at index 0 gets 13 and the one at index 1 gets
            // 14, so the container's order is the drawing order. A null entry still uses up its
            // index.
            panel->depth = JiaNianHuaState::depth + static_cast<int32_t>(i) + 3;
            panel->gameObject().SetActive(true);
        }
    onUpdate = std::move(update);
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
    {
        bar->BindUpdateOther(Weak(*this, &JiaNianHuaUIBase::UpdateValue));
    }
    // Virtual and called last, so an override already finds the panels active, the depths set and
    // onUpdate stored.
    LoadValue();
}

void JiaNianHuaUIBase::LoadValue()
{
    for (const Handle<UI3DFX>& fx : fxs)
        if (UI3DFX* effect = fx.Get(); effect && !effect->IsPlaying())
            effect->Play();
}

void JiaNianHuaUIBase::UpdateValue()
{
    if (onUpdate)
        onUpdate();
}

void JiaNianHuaUIBase::OnCloseBtnClick(const Variant&)
{
    // The cast succeeds only while the controller's current manager is the detail window, which
    // then gets a background click before this panel hides.
    if (UIController* controller = UIController::instance())
        if (auto* detail = dynamic_cast<wujiangdetailZevUIManager*>(controller->uiManager.Get()))
            detail->ZevClickBackground(Variant());
    gameObject().SetActive(false);
}

void JiaNianHuaUIBase::OnDestroy()
{
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->BindUpdateOther(nullptr);
    if (releasesTopBar)
        if (ObjectCache* cache = ObjectCache::instance())
            cache->ClearGroup(Group, false);
}

void JiaNianHuaUIBase::Show(GameObject* parent, GameObject* obj, const Text& windowTemplate,
                            const std::string& typeName, std::function<void(GameObject&)> onFinished,
                            std::vector<std::string> otherTemplates)
{
    // With an object at hand nothing is loaded: the callback runs before this call returns, and
    // the parent and template arguments are not used.
    if (obj)
    {
        obj->SetActive(true);
        if (onFinished)
            onFinished(*obj);
        return;
    }
    ObjectCache* cache = ObjectCache::instance();
    if (!cache || !parent)
        return;
    // The parent is kept as a handle because it may be destroyed before the load finishes; the
    // callback tests it before creating anything.
    const Handle<GameObject> target(*parent);
    const std::string name = windowTemplate.str();
    // The window's own template joins the same load as the others, so CreateObject finds it when
    // the callback runs.
    otherTemplates.insert(otherTemplates.begin(), name);
    auto loaded = [target, name, typeName, onFinished = std::move(onFinished)]
    {
        ObjectCache* owner = ObjectCache::instance();
        if (!owner || !target)
            return;
        GameObject* object = owner->CreateObject(name);
        if (!object)
            return;
        LocalUtils::Utils::MakeRelation(Handle<GameObject>(*object), target, true);
        object->SetActive(true);
        if (!onFinished)
            return;
        const TypeInfo* type = nullptr;
        if (CodeHelper* helper = CodeHelper::instance())
            type = helper->GetType(typeName);
        // The registry is asked only when the helper is absent or does not know the name.
        if (!type)
            type = TypeRegistry::FindType(typeName);
        if (!type)
        {
            LogError("JiaNianHuaUIBase: no panel class " + typeName);
            return;
        }
        // Exact types are compared, so a component of a derived class does not count as the panel.
        // A class already on the template is not added a second time.
        bool has = false;
        for (Component* component : object->Components())
            has = has || (component && std::type_index(typeid(*component)) == type->type);
        if (!has)
            type->AddTo(*object);
        onFinished(*object);
    };
    cache->CacheAssets(false, Group, nullptr, std::move(loaded), std::move(otherTemplates));
}

void JiaNianHuaUIBase::Finish(GameObject& object, const std::function<void()>& update,
                              const std::function<void(GameObject*)>& cacheObj)
{
    // The panel is shown before cacheObj runs, so a callback that hides the other panels finds
    // this one already active.
    if (auto* panel = object.GetComponent<JiaNianHuaUIBase>())
        panel->Show(update);
    if (cacheObj)
        cacheObj(&object);
}

// The reward centre's panels place, switch and pad the same way.
void JiaNianHuaUIBase::SetPositionX(GameObject* obj, float x)
{
    ZevJiangLiUIBaseCore::SetPositionX(obj, x);
}

void JiaNianHuaUIBase::EnableButton(GameObject* btn)
{
    ZevJiangLiUIBaseCore::ZevEnableButton(btn);
}

void JiaNianHuaUIBase::DisableButton(GameObject* btn)
{
    ZevJiangLiUIBaseCore::ZevDisableButton(btn);
}

std::string JiaNianHuaUIBase::CompleteZero(int64_t num)
{
    return ZevJiangLiUIBaseCore::ZevCompleteZero(num);
}

const bool JiaNianHuaState::resetWithEngine = ResetWithEngine<JiaNianHuaState>("JiaNianHuaState");
} // namespace zev
