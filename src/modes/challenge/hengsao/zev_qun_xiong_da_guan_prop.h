#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
class UI3DFX;
struct ZevQunXiongDaGuanInfo;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One chapter panel of the qunxiong window.
class ZevQunXiongDaGuanProp final : public Behaviour
{
public:
    Handle<ui::Sprite> daguanDi, background;
    Handle<ui::Label> desp1, desp2;
    Handle<UI3DFX> fx;

    void Awake() override;
    void ZevBindValue(const Ref<ZevQunXiongDaGuanInfo>& daguan);
};
} // namespace zev
