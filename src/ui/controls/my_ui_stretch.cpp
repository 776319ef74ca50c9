/*
 * Sets an object's local scale once at start from the screen's width and height ratios, divided by
 * the current UI scale: a ratio of 3 under a scale of 2 gives 1.5. Without a manager both ratios
 * count as 1.
 */
#include "ui/controls/my_ui_stretch.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "ui/scale_manager.h"

#include <algorithm>

namespace zev
{
void MyUIStretch::Start()
{
    const ScaleManager* manager = ScaleManager::instance();
    const float x = manager ? manager->XRate() : 1.0f;
    const float y = manager ? manager->YRate() : 1.0f;
    const float s = ScaleManager::CurrentScale();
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
        // The larger ratio on both axes keeps the proportions: 1.2 and 1 give 1.2 twice.
        const float m = std::max(x, y);
        transform().SetLocalScale({m / s, m / s, 1});
        break;
    }
    }
}

ZEV_REGISTER_TYPE(MyUIStretch).Property("stretchType", &MyUIStretch::stretchType);
} // namespace zev
