#pragma once

// Shared by the horse page's files: widget writes, the horse's table row, dialogs, the reply guard.

#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "ui/widget_setters.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace zev
{
struct ZevHorseBase;
struct ZevHorseDetailPB;
struct ZevInitHorseResp;
struct ZevWuJiang;

namespace horseparts
{
/// Real seconds of the aptitude bars' slide, the stall's slide and the comparison.
inline constexpr float AptitudeSlideTime = 0.3f;
inline constexpr float StallSlideTime = 0.3f;
inline constexpr float CompareTime = 0.5f;
inline constexpr float QuickCycleWait = 1.5f;

inline void Shown(const Handle<GameObject>& object, bool shown)
{
    if (GameObject* o = object.Get())
        o->SetActive(shown);
}
inline void ShownLabel(const Handle<ui::Label>& label, bool shown)
{
    if (ui::Label* l = label.Get())
        l->gameObject().SetActive(shown);
}
inline void SetBar(const Handle<ui::Slider>& bar, float value)
{
    if (ui::Slider* s = bar.Get())
        s->SetValue(value);
}
inline float BarValue(const Handle<ui::Slider>& bar)
{
    return bar ? bar->value() : 0.f;
}

/// The cells of a horse's "horse" row that the page shows (empty texts when missing).
struct HorseRow
{
    Text horseChName, atlasName, icon, posType, posdesp, desc1;
};
[[nodiscard]] HorseRow HorseRowOf(const Text& horseName);
/// The name and four aptitudes of the detail, as the grade reads them.
void CopyAptitudes(const ZevHorseDetailPB& from, ZevHorseBase& to);

/// The one-button warning titled "warning" with the localized text of key.
void Warn(const std::string& key);
/// The two-button alert with the localized title, text and button titles ("sure" for the second).
void Alert(const Text& title, const Text& content, const Text& cancelTitle, std::function<void()> onCancel,
           std::function<void()> onSure);

/// Asks before refreshed talents replace the general's horse talents, warning when a present top talent that
/// is not locked would go; onSure keeps them.
void ConfirmTalentReplace(const Ref<ZevWuJiang>& wuJiang, const std::vector<int32_t>& locked,
                          std::function<void()> onSure);

/// Raises the input blocker while it lives.
class BlockerGuard final
{
public:
    BlockerGuard();
    ~BlockerGuard();
    BlockerGuard(const BlockerGuard&) = delete;
    BlockerGuard& operator=(const BlockerGuard&) = delete;
};

/// A reply handler for a request a page sends: onAccepted runs only while the page lives and the reply came
/// with status 0; a refusal warns with the key `<refusal>_<status>` instead.
template <class RespT, class PageT, class F>
std::function<void(const Ref<RespT>&)> AcceptedReply(PageT& page, std::string refusal, F onAccepted)
{
    return WhileAlive(page,
                      [refusal = std::move(refusal), onAccepted = std::move(onAccepted)](const Ref<RespT>& resp)
                      {
                          if (!resp)
                              return;
                          if (resp->status != 0)
                          {
                              Warn(kit::StatusKey(refusal, resp->status));
                              return;
                          }
                          onAccepted(resp);
                      });
}
/// "initHorse" with the player's id.
void RequestInitHorse(std::function<void(const Ref<ZevInitHorseResp>&)> onFinished);
} // namespace horseparts
} // namespace zev
