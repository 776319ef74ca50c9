/*
 * Keeps a static list of the enabled roots, sends messages through it and scales each root's
 * object once at start. OnEnable and OnDisable maintain the list that Broadcast walks.
 */
#include "ui/controls/my_ui_root.h"

#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "ui/scale_manager.h"

#include <algorithm>
#include <string>

namespace zev
{
void MyUIRoot::Broadcast(std::string_view funcName, const Variant& param)
{
    if (param.IsNull())
    {
        LogError("MyUIRoot.Broadcast(\"" + std::string(funcName) +
                 "\", null): a null parameter behaves as if no parameter were given; nothing was sent");
        return;
    }
    // A receiver may enable or disable roots: walk a copy.
    const std::vector<Handle<MyUIRoot>> snapshot = roots;
    for (const Handle<MyUIRoot>& root : snapshot)
        if (MyUIRoot* r = root.Get())
            r->gameObject().BroadcastMessage(funcName, param, false);
}

void MyUIRoot::OnEnable()
{
    rootsReset.Arm();
    roots.emplace_back(this);
}

void MyUIRoot::OnDisable()
{
    // Also drops handles whose root no longer exists.
    std::erase_if(roots, [this](const Handle<MyUIRoot>& r) { return !r || r.Get() == this; });
}

void MyUIRoot::Start()
{
    const float s = ScaleManager::CurrentScale();
    transform().SetLocalScale({s, s, s});
}

ZEV_REGISTER_TYPE(MyUIRoot);
} // namespace zev
