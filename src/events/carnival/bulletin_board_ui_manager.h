#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "events/carnival/carnival_panel_steps.h"
#include "events/carnival/carnival_panel_support.h"

namespace zev
{
struct SixthActivity;
namespace ui
{
class Label;
}

/// The carnival's bulletin board (type 22, "ui_win_BulletinBoard"): the activity's text on label 0, whose
/// collider grows with the text so that all of it can be dragged.
class BulletinBoardUIManager final : public JiaNianHuaUIBase
{
public:
    static constexpr const char* ClassName = "BulletinBoardUIManager";
    Handle<ui::Label> content;

    static void Show(GameObject* parent, GameObject* obj, PanelUpdate update, PanelCache cacheObj,
                     const Ref<SixthActivity>& data);
    void Awake() override;
    void LoadValue() override;
};
} // namespace zev
