#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/base/vector.h"
#include "engine/routine.h"
#include "engine/ui/color.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zev
{
class GameObject;
class Transform;
struct LevelInfo;
struct WiseSkillInfo;

enum class ZevBattleType : int32_t
{
    Pvp = 0,
    Pve = 1,
    LimitBoss = 2,
};

/// The lowest layer of every battle screen: both sides' strategist skills as rows of up to three items (the
/// window's second ObjectListContainer: 0-2 own, 3-5 enemy), each sliding out, holding and sliding back
/// grey when its skill is cast (message 141, subscribed while the window is active). Slides run on frame
/// time under one routine name, so a reset stops them all. Skill problems only log.
class BattleWiseskillZevUIManager : public UIManager
{
public:
    static constexpr float MY_WISESKILL_ITEM_START_POS_X = 65.0f;
    static constexpr float MY_WISESKILL_ITEM_START_END_X = 140.0f;
    static constexpr float ENEMY_WISESKILL_ITEM_START_POS_X = -44.0f;
    static constexpr float ENEMY_WISESKILL_ITEM_END_POS_X = -140.0f;
    static constexpr float MY_LIMITBOSS_WISESKILL_ITEM_START_POS_Y = -40.0f;
    static constexpr float MY_LIMITBOSS_WISESKILL_ITEM_END_POS_Y = -110.0f;
    static constexpr float MOVING_TIME = 0.5f;
    static constexpr float MAINTAIN_TIME = 2.0f;
    static constexpr const char* WISE_SKILL_PRE = "junshi_";
    static constexpr const char* SlideRoutine = "WiseskillItemTranslate";
    static constexpr int32_t RowSize = 3;

    std::vector<Handle<GameObject>> _myWiseskillItems;
    std::vector<Handle<GameObject>> _enemyWiseskillItems;
    std::vector<std::string> _myWiseskillIds;
    std::vector<std::string> _enemyWiseskillIds;
    ui::Color START_COLOR = ui::Color::White();
    ui::Color GRAY_COLOR{100.0f / 255.0f, 100.0f / 255.0f, 100.0f / 255.0f, 1};
    ZevBattleType currentBattleType = ZevBattleType::Pvp;

    void ZevInitOther() override;
    void ZevDoActive() override;
    void ZevDeActive() override;

    void ZevResetWiseskillInfo();
    void ZevInitwiseskillItemsPos(GameObject& item, bool isEnemy) const;
    void ZevInitWiseskillData(const LevelInfo& level);
    void ZevInitWiseskillData(std::vector<std::string> ownIds, std::vector<std::string> enemyIds);
    void ZevInitWiseskillData(std::vector<std::string> ownIds);
    void ZevInitWiseskillData(const std::vector<Handle<GameObject>>& items, const std::vector<std::string>& ids);
    [[nodiscard]] static std::vector<std::string> ZevGetWiseskillIdsByWiseSkillInfo(const WiseSkillInfo& info);
    [[nodiscard]] static std::string ZevGetWiseskillFullName(const std::string& skillName);
    void ZevTriggerWiseskill(const Variant& msg);

private:
    static Routine WiseskillItemTranslate(Handle<Transform> item, Vector3 start, Vector3 end, ui::Color from,
                                          ui::Color to);
};
} // namespace zev
