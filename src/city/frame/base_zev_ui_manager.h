#pragma once

#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace zev
{
class ButtonList;
class Routine;
struct ZevPlayerInfo;
struct ZevSysInfo;

/// The base of the city screens that carry the bottom navigation bar: the bar's nine buttons shown by level
/// and campaign stage at each enable, the six red dots, a once-a-second watch that reloads the dots as soon
/// as the arena or free-recruitment dot is due, and the bar's click handlers (reached by name). Every field
/// may be absent; the template or a derived window's ZevInitOther fills them.
class BaseZevUIManager : public UIManager
{
public:
    Handle<Component> mainFx; ///< the screen's main window effect
    Handle<ButtonList> bottomList;
    Handle<GameObject> zhaoXiangHint;
    Handle<GameObject> pvpHint;
    Handle<GameObject> freeLookForHint;
    Handle<GameObject> huoDongHint;
    Handle<GameObject> jiangCeHint;
    Handle<GameObject> packageHint;

    void ZevDoEnable() override;
    void ZevDoDisable() override;
    void ZevDoShowUI() override;

    /// Sets every red dot; a derived window extends it after calling this one.
    virtual void LoadHint();
    virtual void onCloseBtnZevClick(const Variant& sender);
    virtual void OnHomeZevClick(const Variant& sender);
    virtual void OnChuZhengZevClick(const Variant& sender);
    virtual void OnLieZhuanZevClick(const Variant& sender);
    virtual void OnpvpLadderZevClick(const Variant& sender);
    virtual void OnDianJiangZevClick(const Variant& sender);
    virtual void OnWuJiangZevClick(const Variant& sender);
    virtual void OnhuodongZevClick(const Variant& sender);
    virtual void OnZhaoXiangZevClick(const Variant& sender);
    virtual void OnHuntSoulZevClick(const Variant& sender);
    virtual void OnPackageZevClick(const Variant& sender);
    virtual void OnExclusiveForgeZevClick(const Variant& sender);
    virtual void OnWiseSkillBtnZevClick(const Variant& sender);

    /// Shows the object when the condition holds, hides it otherwise; nothing for an absent object.
    static void LoadHintItem(const Handle<GameObject>& hintObj, const std::function<bool()>& hintable);
    [[nodiscard]] static bool PVPHint();
    [[nodiscard]] static bool ZhaoXiangHint();
    [[nodiscard]] static bool LookForHint();
    [[nodiscard]] static bool HuoDongHint();
    [[nodiscard]] static bool JiangCeHint();
    [[nodiscard]] static bool PackageHint();

    /// The bar's unlock check of one button by its object name; a name not among the nine is unlocked.
    [[nodiscard]] static bool IsButtonUnlocked(std::string_view buttonName, const ZevPlayerInfo& player,
                                               const ZevSysInfo& rules, int32_t stage);
    /// The nine bar buttons by object name, with their index (-1 for any other name).
    [[nodiscard]] static int32_t ButtonIndex(std::string_view buttonName);
    /// The general the generals button opens while the guide highlights a step, by the current guide.
    [[nodiscard]] static const char* GuideWuJiang(int32_t guideId);

protected:
    /// Changes to the window unless it is this one (the player is already there).
    void ChangeTo(const char* windowName, const Pars& pars, bool before3D);
    [[nodiscard]] bool IsWindow(std::string_view windowName) const;

private:
    static Routine Refresh(Handle<BaseZevUIManager> self);
};
} // namespace zev
