#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/routine.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zev
{
class GameObject;
class SkeletonPlayer;
class ZevConquerBarrierListItem;
struct ZevBarrier;
struct ZevBarrierDso;
struct ZevBarrierInfoResp;
struct ZevCity;
/// The barriers of one conquest city "ui_win_ConquerBarrier": four markers on the city's picture, a celebration
/// once all are passed, the detail window for an open barrier, and the battle that the detail window asks for
/// with event 125 while this window is enabled. Parameters: [0] the city's barriers, [1] the city, [2] the map's
/// refresh action (called with the city's state when this window closes), [3] whether the celebration was seen.
class ConquerBarrierZevUIManager final : public UIManager
{
public:
    using ResetAction = std::function<void(int32_t times)>;

    static constexpr const char* Group = "ConquerBarrierDetail";
    static constexpr std::size_t BarrierCount = 4;

    std::vector<Handle<ZevConquerBarrierListItem>> barriers;
    Handle<SkeletonPlayer> successFx;
    Handle<GameObject> passObj;
    Ref<ZevBarrierInfoResp> BarriersInfo;
    Handle<ui::TextureWidget> guanqia;
    Handle<ui::Label> cityTitle;
    Handle<ui::Label> val;
    Ref<ZevCity> city;
    bool isShow = false;
    int32_t currentBarrierID = 0;
    std::function<void(int32_t)> appointManager;
    int32_t ID = 0;

    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevDoDisable() override;
    void ZevDoAfterEnable() override;

    void ZevLoadValue();
    void ReloadBarrierInfo();
    void StartFightClick(const Variant& payload);
    void ZevDoStartFightClick(const VariantList& obj);
    void Zevreset(int32_t times);
    void OnBarrierZevClick(const Ref<ZevBarrierDso>& BarrierDso, const Ref<ZevBarrier>& barrier);

    void OnCloseBtnZevClick(const Variant& sender);
    void OnshadowshowZevClick(const Variant& sender);
    void OnSureshowBtnZevClick(const Variant& sender);

private:
    Routine ShowPass();
    void Follow(bool on);
    bool following = false;
};
} // namespace zev
