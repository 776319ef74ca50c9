#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>

namespace zev
{
class GameObject;
struct ZevPveChapterRewardResp;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// Whose rewards the chapter reward window shows: the campaign's chapters or the gate-pass challenge's.
enum class ChapterRewardMode : int32_t
{
    PVE = 1,
    GUOGUAN = 2,
};

/// One row of the chapter reward window. Parts from the row's containers: labels 0 the title, 3 the count (rows
/// with more than three labels); sprites 0 the icon, 1 the frame (rows with more than one sprite); objects 0 the
/// effect, 1 the taken mark, 2 the can-take mark (with the count label).
class PveChapterRewardProp final : public Behaviour, public ui::EventReceiver
{
public:
    using ClickAction = std::function<void(const Ref<ZevPveChapterRewardResp>&)>;

    Ref<ZevPveChapterRewardResp> myVal;
    ClickAction clickAction;
    Text itemName = Text("");
    /// Panel depth of the press detail; fixed at the first press.
    int32_t depth = -1;

    Handle<ui::Label> passTitle, count;
    Handle<ui::Sprite> icon, frame;
    Handle<GameObject> effect, rewardedObj, canRewardObj;

    void Awake() override;
    void ZevBindValue(const Ref<ZevPveChapterRewardResp>& val, ChapterRewardMode mode, ClickAction action);
    void OnClick() override;
    void OnPress(bool isDown) override;
};
} // namespace zev
