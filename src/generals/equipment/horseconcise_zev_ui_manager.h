#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstdint>
#include <functional>

namespace zev
{
class OnClickWrapper;
struct ZevHorseConciseResp;
struct ZevHorseDetailPB;
struct ZevInitHorseResp;
struct ZevWuJiang;
/// The quick-refine settings window ("ui_win_horseconcise"): the four target aptitudes (kept in the device's
/// preferences), the refine count and the auto-awaken choice, handed back to the horse page after it closes.
/// Opened with [the page's refine reply handler, the general, the page's horse overview, the start handler].
class horseconciseZevUIManager final : public UIManager
{
public:
    static constexpr const char* WindowName = "ui_win_horseconcise";
    using ReplyAction = std::function<void(const Ref<ZevHorseConciseResp>&)>;
    /// Receives [count, life, phy, mag, crit, isAutoAwake].
    using StartAction = std::function<void(const List<Variant>&)>;
    static constexpr std::array<const char*, 4> PrefKeys{"lifequality", "phyquality", "magquality", "critquality"};

    std::array<int32_t, 4> quality{}; ///< life, physical, magic, critical
    std::array<bool, 4> isHope{};
    bool isAutoAwake = false;
    std::array<Handle<ui::Slider>, 4> sliders;
    std::array<Handle<ui::Label>, 4> counts;
    std::array<Handle<ui::Toggle>, 4> toggles;
    Handle<ui::Toggle> autoawakeToggle;
    Handle<ui::Label> awakeLabel;
    std::array<Handle<GameObject>, 4> groups;
    Handle<GameObject> attributeStretch;
    Handle<ui::Input> countInput;
    Ref<ZevWuJiang> wuJiang;
    Ref<ZevHorseDetailPB> horse;
    Ref<ZevInitHorseResp> horseResp;
    ReplyAction OnFinish;
    StartAction QuickConsise;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void OnSelectBtnZevClick(int32_t attribute);
    void OnAddZevClick(int32_t attribute);
    void OnReduceZevClick(int32_t attribute);
    void OnautoawakeselectBtnZevClick();
    void OnsureBtnZevClick();
    void OncloseBtnZevClick();
    /// The count typed, within 0 … 1000 (empty or unreadable: 0).
    [[nodiscard]] int32_t Count() const;

private:
    void ZevInitValue();
    void ZevBindIsAwakeSetting();
    void ZevBindQualitySetting(int32_t attribute);
    void ShowTarget(int32_t attribute);
    void OnSliderChange(ui::ProgressBar* bar);
    void OnCountChange(ui::Input* input);
    void StoreTargets() const;
    [[nodiscard]] int32_t Maximum(int32_t attribute) const;
    bool applyingCount = false;
};
} // namespace zev
