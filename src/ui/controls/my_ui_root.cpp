#include "ui/controls/my_ui_root.h"

#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "ui/scale_manager.h"

#include <algorithm>
#include <string>

namespace zev
{
namespace
{
float UiScale()
{
    const ScaleManager* manager = ScaleManager::instance();
    return manager ? manager->Scale() : 1.0f;
}
} // namespace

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
    std::erase_if(roots, [this](const Handle<MyUIRoot>& r) { return !r || r.Get() == this; });
}

void MyUIRoot::Start()
{
    const float s = UiScale();
    transform().SetLocalScale({s, s, s});
}

void MyUIStretch::Start()
{
    const ScaleManager* manager = ScaleManager::instance();
    const float x = manager ? manager->XRate() : 1.0f;
    const float y = manager ? manager->YRate() : 1.0f;
    const float s = UiScale();
    switch (stretchType)
    {
    case StretchType::stretch_all:
        transform().SetLocalScale({x / s, y / s, 1});
        break;
    case StretchType::stretch_horz:
        transform().SetLocalScale({x / s, 1, 1});
        break;
    case StretchType::stretch_vert:
        transform().SetLocalScale({1, y / s, 1});
        break;
    case StretchType::Stretch_sameScale:
    {
        const float m = std::max(x, y);
        transform().SetLocalScale({m / s, m / s, 1});
        break;
    }
    }
}

ZEV_REGISTER_TYPE(MyUIRoot);
ZEV_REGISTER_TYPE(MyUIStretch).Property("stretchType", &MyUIStretch::stretchType);
ZEV_REGISTER_TYPE(MyUILabel).Base<ui::Label>();
ZEV_REGISTER_TYPE(MyUISprite).Base<ui::Sprite>();
ZEV_REGISTER_TYPE(MyUITexture).Base<ui::TextureWidget>();
} // namespace zev
