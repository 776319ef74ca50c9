#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/singleton.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "ui/items/horse_talent_drawing.h"

#include <cstdint>
#include <functional>

namespace zev
{
class GameObject;
class UI3DFX;
struct ZevHorseTalentInfo;
namespace ui
{
class Label;
class Panel;
class Sprite;
} // namespace ui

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

/// A current-talent cell of the batch refresh window.
class HorseTalentBatchRefreshOwnItem final : public Behaviour, public ui::EventReceiver
{
public:
    using ClickAction = std::function<void(HorseTalentBatchRefreshOwnItem&)>;

    Handle<ui::Sprite> icon, frame, lockSprite;
    Handle<ui::Label> talentLevel, desName, desTalentLevel, desAttribute;
    Handle<GameObject> openObj, notGetObj, recommendObj;
    Handle<ui::Panel> detailPanel;

    ClickAction onClickAction;
    int32_t depth = -1;
    bool isNull = true;
    bool isSelected = false;
    int32_t pos = 0;

    void Awake() override;
    void ZevBindValue(const Ref<ZevHorseTalentInfo>& talent, ClickAction lockAction, bool selected);
    void ZevOnLockClick(const Handle<GameObject>& sender);
    void OnPress(bool isDown) override;
};

/// A candidate cell: the new talent with its arrival effect; pressed it shows the shared description popup.
class HorseTalentRefreshItem : public Behaviour, public ui::EventReceiver
{
public:
    Handle<ui::Sprite> icon, frame;
    Handle<ui::Label> talentLevel, talentName;
    Handle<GameObject> openObj, notGetObj, recommendObj;
    Handle<UI3DFX> refreshFx;

    Ref<ZevHorseTalentInfo> talent;
    List<Text> infos;
    bool isNull = true;
    int32_t depth = -1;

    void Awake() override;
    virtual void ZevBindValue(const Ref<ZevHorseTalentInfo>& value, bool playFx);
    void OnPress(bool isDown) override;
};

/// The shared press-and-hold description of a talent, placed over the pressed cell.
class TalentDescProp final : public SingletonBehaviour<TalentDescProp>
{
public:
    Handle<ui::Label> desName, desTalentLevel, desAttribute;
    Handle<ui::Panel> detailPanel;

    void Awake() override;
    void Show(const Handle<GameObject>& anchor, const Ref<ZevHorseTalentInfo>& talent, int32_t depth, bool isPress,
              const List<Text>& infos);
};

} // namespace zev
