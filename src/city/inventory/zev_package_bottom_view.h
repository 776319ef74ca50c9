#pragma once

#include "city/inventory/package_records.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/color.h"

#include <string_view>

namespace zev
{
class ButtonList;
class GameObject;
class Transform;

/// The inventory's bottom bar that switches between the item inventory and the horse bag; it lives under the
/// window that loaded it and releases its asset group when destroyed.
class ZevPackageBottomView final : public Behaviour
{
public:
    static constexpr std::string_view AssetName = "packagebottom";
    static constexpr std::string_view GroupName = "packagebottomview";

    Handle<ButtonList> buttonList;
    Handle<GameObject> packageBtn;
    Handle<GameObject> horseBtn;
    Handle<Component> curFx; ///< the highlighted button's effect, played once the bar settles

    /// Caches the bar's template, then creates it under `parent` and enables it on page `huodongType`.
    static void ZevShow(Transform* parent, ZevEPackageType huodongType);
    /// Re-runs the enable on an existing bar.
    void ZevShow(ZevEPackageType curType) { DoEnable(curType); }

    void Awake() override;
    void OnDestroy() override;
    void DoEnable(ZevEPackageType curType);
    /// The bar's unlock check by button name: "Package" and "Horse" by their level and stage; others pass.
    [[nodiscard]] static bool IsUnlocked(std::string_view buttonName);

    void OnPackageZevClick();
    void OnHorseZevClick();

    static constexpr ui::Color HighlightColor{1.0f, 0.92156863f, 0.6117647f, 1.0f};

private:
    void Highlight(ZevEPackageType curType);
};
} // namespace zev
