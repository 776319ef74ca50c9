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
/// The talent levels by name; level 6 and above are top talents.
enum class HorseTalentLevel : int32_t
{
    Primary = 3,
    Middle = 4,
    Hight = 5,
    Ultima = 6,
};

/// A slot cell of the horse page: the talent with its lock, or the empty slot's opening text; pressed while
/// a refresh result is on show it holds its description up.
class HorseTalentInitProp final : public Behaviour, public ui::EventReceiver
{
public:
    using ClickAction = std::function<void(HorseTalentInitProp&)>;

    Handle<ui::Sprite> icon, frame, lockSprite;
    Handle<ui::Label> nameLabel, attributeLabel, talentLevel, notGetDes, desName, desTalentLevel, desAttribute;
    Handle<GameObject> openObj, notGetObj, recommendObj;
    Handle<ui::Panel> detailPanel;

    ClickAction onClickAction;
    bool isGet = false;
    int32_t depth = -1;
    bool isNull = true;
    bool isInRefresh = false;
    int32_t pos = 0;
    bool isSelected = false;

    void Awake() override;
    void ZevBindValue(const Ref<ZevHorseTalentInfo>& talent, ClickAction onClickEvent, bool selected);
    void ZevChangeStatus(bool isShow);
    void ZevOnLockClick(const Handle<GameObject>& sender);
    void OnPress(bool isDown) override;
};
} // namespace zev
