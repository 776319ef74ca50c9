#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "events/jiangli/panel_steps.h"
#include "ui/panels/zev_jiangli_ui_base.h"

#include <functional>

namespace zev
{
struct LifeTimeCardResp;

/// The reward centre's lifetime card tab ("ui_win_lifetimecard"): the daily reward for good once bought, and
/// the gift pack entry. Shows the cached card at once and asks the server once in its life. Parts: objects
/// 0-3 reward cells; button 0 with label 0; clicks 0 claim, 1 gift pack; texture 0; effect 0.
class LifeTimeCardZevUIManager final : public ZevJiangLiUIBase<LifeTimeCardZevUIManager>
{
public:
    static constexpr const char* PanelTemplate = "ui_win_lifetimecard";

    jiangli::Cells rewards;
    Handle<GameObject> btnLingqu;
    Handle<ui::Label> lbBtn;
    Handle<OnClickWrapper> lingquBtn, checkBtn;
    Handle<TextureLoader> texture;
    Handle<UI3DFX> fx;
    Ref<LifeTimeCardResp> myResp;
    bool refreshLifeTimeCard = true;

    using ZevJiangLiUIBase<LifeTimeCardZevUIManager>::ZevShow;
    static void ZevShow(GameObject* parent, GameObject* obj, std::function<void()> update,
                        std::function<void(GameObject*)> cacheObj);

    void Awake() override;
    void ZevLoadValue() override;
    void ZevInitLifeTimeCard();
    void ZevBindLifeTimeCard();
    void ZevLoadLifeTimeCard();
    void OnLingquBtnZevClick(const Variant& sender);
    void ZevOnCheckBtnClick(const Variant& sender);
};
} // namespace zev
