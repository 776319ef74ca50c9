/*
 * Runs the common life of a panel: it gathers sub-panels and effects on waking, raises and
 * activates the sub-panels when shown, starts idle effects on every load and clears the asset
 * group on destruction. Showing also binds ZevUpdateValue to the top bar's hook, so a refresh from
 * there reloads the values and then runs the stored action. ShowPanel reuses a panel object it is
 * given, or creates one after its templates are cached.
 */
#include "ui/panels/zev_jiangli_ui_base.h"

#include "core/util/utils.h"
#include "engine/base/weak.h"
#include "engine/transform.h"
#include "engine/ui/panel.h"
#include "resources/object_cache.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/template_containers.h"

#include <utility>

namespace zev
{
void ZevJiangLiUIBaseCore::Awake()
{
    GameObject& object = gameObject();
    if (const auto* container = object.GetComponent<UIPanelContainer>())
        panels = container->panels;
    if (const auto* container = object.GetComponent<UI3DFxContainer>())
        fxs = container->ui3dFx;
}

void ZevJiangLiUIBaseCore::ZevShow(std::function<void()> updateAction)
{
    gameObject().SetActive(true);
    const int32_t d = JiangLiDepth::depth;
    for (size_t i = 0; i < panels.size(); ++i)
        if (ui::Panel* panel = panels[i].Get())
        {
            // List order decides the stacking: with a depth of 20 the panels get 23, 24 and 25. A
            // panel that is gone is skipped but still uses up its number.
            panel->depth = d + static_cast<int32_t>(i) + 3;
            panel->gameObject().SetActive(true);
        }
    // Stored before the hook is bound, so a refresh arriving through it finds this showing's
    // action and not the one from an earlier showing.
    onUpdate = std::move(updateAction);
    JiangLiHooks::bindTopBarUpdate(Weak(*this, &ZevJiangLiUIBaseCore::ZevUpdateValue));
    ZevLoadValue();
}

void ZevJiangLiUIBaseCore::ZevLoadValue()
{
    for (const Handle<UI3DFX>& fx : fxs)
        if (UI3DFX* effect = fx.Get(); effect && !effect->IsPlaying())
            effect->Play();
}

void ZevJiangLiUIBaseCore::ZevUpdateValue()
{
    // ZevLoadValue is virtual, and an override could destroy this panel, so the handle is tested
    // before the member onUpdate is read.
    const Handle<ZevJiangLiUIBaseCore> self(*this);
    ZevLoadValue();
    if (self && onUpdate)
        onUpdate();
}

void ZevJiangLiUIBaseCore::OnCloseBtnZevClick(const Variant&)
{
    gameObject().SetActive(false);
}

void ZevJiangLiUIBaseCore::OnDestroy()
{
    JiangLiHooks::bindTopBarUpdate(nullptr);
    if (ObjectCache* cache = ObjectCache::instance())
        cache->ClearGroup(Group, false);
}

void ZevJiangLiUIBaseCore::SetPositionX(GameObject* obj, float x)
{
    if (!obj)
        return;
    Vector3 position = obj->transform().localPosition();
    position.x = x;
    obj->transform().SetLocalPosition(position);
}

void ZevJiangLiUIBaseCore::ZevEnableButton(GameObject* btn)
{
    ZevButtonHelper::ZevSetButtonEnabled(btn, true);
}

void ZevJiangLiUIBaseCore::ZevDisableButton(GameObject* btn)
{
    ZevButtonHelper::ZevSetButtonEnabled(btn, false);
}

std::string ZevJiangLiUIBaseCore::ZevCompleteZero(int64_t num)
{
    // At most one zero goes in front and nothing is cut off: 7 gives "07", 10 gives "10" and 123
    // gives "123".
    return (num < 10 ? "0" : "") + std::to_string(num);
}

void ZevJiangLiUIBaseCore::ShowPanel(GameObject* parent, GameObject* panelObj, const Text& templateName,
                                     std::function<void(GameObject&)> onFinished,
                                     std::vector<std::string> otherTemplates)
{
    if (panelObj)
    {
        panelObj->SetActive(true);
        // On this path onFinished runs before ShowPanel returns; on the loading path it runs from
        // the cache's callback.
        if (onFinished)
            onFinished(*panelObj);
        return;
    }
    ObjectCache* cache = ObjectCache::instance();
    if (!cache || !parent)
        return;
    // The callback may run after this call has returned, so it holds a handle to the parent and
    // its own copy of the name instead of the caller's pointer and reference.
    const Handle<GameObject> target(*parent);
    const std::string name = templateName.str();
    // The panel's own template joins the list to be cached, because the callback creates the
    // object from it by name.
    otherTemplates.insert(otherTemplates.begin(), name);
    auto loaded = [target, name, onFinished = std::move(onFinished)]
    {
        ObjectCache* owner = ObjectCache::instance();
        if (!owner || !target)
            return;
        GameObject* object = owner->CreateObject(name);
        if (!object)
            return;
        LocalUtils::Utils::MakeRelation(Handle<GameObject>(*object), target, true);
        object->SetActive(true);
        if (onFinished)
            onFinished(*object);
    };
    cache->CacheAssets(false, Group, nullptr, std::move(loaded), std::move(otherTemplates));
}

const bool JiangLiHooks::resetWithEngine = ResetWithEngine<JiangLiHooks>("JiangLiHooks");
const bool JiangLiDepth::resetWithEngine = ResetWithEngine<JiangLiDepth>("JiangLiDepth");
} // namespace zev
