#pragma once

#include "core/hook_registry.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace zev
{
class GameObject;
namespace ui
{
class Label;
class ProgressBar;
} // namespace ui

/// The screen from the application's start until the login window: a check panel, a progress
/// panel (download figures or an unpack percentage over a bar) and a prompt with two buttons. It
/// takes its words from the packaged "UnzipHint" and learns what to show only from the message
/// bus (144 to 148); it never calls the hot update. Its parts are found by child path on wake.
class UpdateUIManager final : public Behaviour
{
public:
    /// The live view, set on wake.
    [[nodiscard]] static UpdateUIManager* Inistance() { return inistance.Get(); }
    /// The review-mode switch of the platform bridge; start-up binds it (empty: not in review).
    inline static Hook<bool()> bInAudit;
    static auto Members() { return ZEV_HOOKS(bInAudit); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;

    std::map<std::string, std::string> configDict;
    std::function<void(bool)> curAction;
    int32_t curtype = 1;
    int32_t speed = 360; // not read
    bool bLoading = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowType(int32_t showtype);
    void ShowCheckUp(const Variant& payload);
    void UpOver(const Variant& payload);
    void ShowUnZip(const Variant& payload);
    void ShowTips(const Variant& payload);
    void ShowDown(const Variant& payload);
    void BtnOkOnClick();
    void BtnCancelOnClick();

    /// The "UnzipHint" text of a key; empty when missing.
    [[nodiscard]] std::string Text(const std::string& key) const;

private:
    [[nodiscard]] static bool InAudit() { return bInAudit(); }
    void ReShowBtn();
    static void SetActive(GameObject* object, bool active);
    static void SetText(ui::Label* label, const std::string& text);

    inline static Handle<UpdateUIManager> inistance;
    GameObject* upCheckObj = nullptr;
    GameObject* tipsObj = nullptr;
    GameObject* upObj = nullptr;
    GameObject* downObj = nullptr;
    GameObject* unZipObj = nullptr;
    GameObject* sliderObj = nullptr;
    ui::ProgressBar* slider = nullptr;
    ui::Label* downNum = nullptr;
    ui::Label* unZipNum = nullptr;
    ui::Label* unZipTips = nullptr;
    ui::Label* okLabel = nullptr;
    ui::Label* cancelLabel = nullptr;
    ui::Label* tipLabel = nullptr;
    Handle<GameObject> logoUI;
};
} // namespace zev
