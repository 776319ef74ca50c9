/*
 * Declares the cell that shows one current talent and reports lock taps to whoever bound it.
 */
#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/singleton.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "ui/items/horse_talent_drawing.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>

namespace zev
{
class GameObject;
struct ZevHorseTalentInfo;
/// A current-talent cell of the batch refresh window.
class HorseTalentBatchRefreshOwnItem final : public Behaviour, public ui::EventReceiver
{
public:
    using ClickAction = std::function<void(HorseTalentBatchRefreshOwnItem&)>;

    Handle<ui::Sprite> icon, frame, lockSprite;
    Handle<ui::Label> talentLevel, desName, desTalentLevel, desAttribute;
    Handle<GameObject> openObj, notGetObj, recommendObj;
    Handle<ui::Panel> detailPanel;

    // Replaced on each bind. It receives the cell by reference, so the handler can use its state
    // directly.
    ClickAction onClickAction;
    int32_t depth = -1;
    // True until a filled talent is bound, so a press before that does nothing.
    bool isNull = true;
    bool isSelected = false;
    // Slot of the bound talent, taken from the talent itself.
    int32_t pos = 0;

    void Awake() override;
    void ZevBindValue(const Ref<ZevHorseTalentInfo>& talent, ClickAction lockAction, bool selected);
    void ZevOnLockClick(const Handle<GameObject>& sender);
    void OnPress(bool isDown) override;
};
} // namespace zev
