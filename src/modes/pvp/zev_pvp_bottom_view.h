#pragma once

#include "engine/base/handle.h"
#include "engine/component.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace zev
{
class ButtonList;
class GameObject;
class Transform;

/// The PVP tabs, as a mode window passes its own when it shows the bar.
enum class EPVPType : int32_t
{
    PVP = 0,
    WangZhe = 1,
    HuangCheng = 2,
    Melee = 3,
};

/// The strip of the four PVP tabs under every PVP mode window: a locked mode's tab is hidden and its click
/// toasts the rule, an open one replaces the current window by the mode's window. Created once under each
/// mode window and reused; releases its asset group when destroyed.
class ZevPVPBottomView final : public Behaviour
{
public:
    static constexpr std::string_view AssetName = "pvpbottom";
    static constexpr std::string_view GroupName = "pvpbottomview";

    Handle<ButtonList> bottomList;
    Handle<GameObject> pvpObj, wangZheObj, huangChengObj, melee;
    Handle<Component> fx; ///< the selected tab's effect; empty when it has none

    /// Caches the bar's template, takes the bar under `parent` or creates it there, then enables it on
    /// `huodongType` and hands its object to `onFinished`.
    static void ZevShow(GameObject* parent, EPVPType huodongType, std::function<void(GameObject&)> onFinished = {});
    void ZevShow(EPVPType curType) { DoEnable(curType); }

    void Awake() override;
    void OnDestroy() override;
    void DoEnable(EPVPType curType);
    void ZevShowSelect(EPVPType curType);
    void ZevShowSelectedObj(const Handle<GameObject>& obj);
    void ZevLoadHint();

    [[nodiscard]] static bool ZevPVPZheHint();
    [[nodiscard]] static bool ZevWangZheHint();
    [[nodiscard]] static bool ZevHuangChengHint();
    static void ZevLoadHintItem(GameObject* hintObj, const std::function<bool()>& hintable);

    /// The tab check by button name, from the given level, rules and stage: the four tabs by their rule,
    /// every other name passes.
    [[nodiscard]] static bool IsUnlocked(std::string_view buttonName);

    void OnPVPZevClick(const Handle<GameObject>& sender);
    void OnWangZheZevClick(const Handle<GameObject>& sender);
    void OnHuangChengZevClick(const Handle<GameObject>& sender);
    void OnMeleeZevClick(const Handle<GameObject>& sender);
};
} // namespace zev
