#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/routine.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <vector>

namespace zev
{
namespace ui
{
class Label;
class TextureWidget;
} // namespace ui
class UI3DFX;

/// The prologue ("ui_win_prologue") of a new role: a short scripted battle behind the battle loading screen, with
/// a card for the leading general, then an end screen whose story text scrolls up; a click on it, or the skip
/// button at any time, leads to the naming window with the same parameters (the zone's database name and the
/// publisher channel). The battle and its cards are reached through PrologueHooks. A window behaviour on the
/// template's instance; main thread only.
class prologueZevUIManager final : public UIManager
{
public:
    /// A battle card and the unit it follows.
    struct Card
    {
        Handle<GameObject> card;
        Variant soldier;
    };

    /// The unit whose object name holds this gets a card (with camp Red and boss).
    static constexpr const char* CardSoldierKey = "zhaoyun";
    static constexpr const char* CardTemplate = "ui_item_battlewujiang";
    static constexpr float CardSpacing = -120;
    /// The story text scrolls from this local y to ScrollEndY over ScrollSeconds of real time.
    static constexpr float ScrollStartY = 15;
    static constexpr float ScrollEndY = 306;
    static constexpr float ScrollSeconds = 10;

    Handle<GameObject> battleWindow;
    Handle<GameObject> wuJiangParent;
    Handle<GameObject> endWindow;
    Handle<GameObject> hintObj;
    Handle<GameObject> back;
    Handle<UI3DFX> fx;
    Handle<ui::Label> content;
    Handle<ui::Label> continueLabel;
    Handle<ui::TextureWidget> background;
    std::vector<Card> fightWuJiangs;
    float startX = 0; ///< x of the first card (set on the template)
    int32_t cnt = 0;
    Text zone;
    Text channel;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("prologue"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevDoDisable() override;
    void ZevDoShowUI() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnSkipBtnZevClick(const Variant& sender);
    void Onbackground1ZevClick(const Variant& sender);
    /// Whether the battle card on the object has its skill ready (a condition of the guide).
    [[nodiscard]] bool ShowZhangfei(const Handle<GameObject>& obj) const;

    // Message-bus listeners.
    void OnSoldierCreate(const Variant& soldier);
    void OnSoldierVanish(const Variant& soldier);
    void OnDecreaseBlood(const Variant& info);
    void OnSoldierDead(const Variant& soldier);
    void OnLevelLoaded(const Variant& info);
    void OnSkillReady(const Variant& info);
    void OnSkillReleased(const Variant& info);
    void OnPrologueEnd(const Variant& info);

    Routine StartLevelNextFrame();
    Routine ShowEnd();
    Routine ScrollStory();

private:
    void AddCard(const Variant& soldier, const Text& wujiangId);
    [[nodiscard]] Card* CardOf(const Variant& soldier);
    void StopCards();
    /// Leaves this window, then opens the naming window with the same parameters.
    void ToNaming();
};
} // namespace zev
