#pragma once

// What the two boss battles' end windows share: the battle record's damage and boss, their opening
// parameters, and the one continuation a reply and a failure race for.

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <memory>

namespace zev
{
class ZevBattleEndWuJiangList;
struct BattleEndInfo;
struct ZevBattleEndResp;
struct ZevFormation;
struct ZevHurtRecord;
} // namespace zev

namespace zev::challenge
{
/// The generals' summed damage, in 64 bits.
[[nodiscard]] int64_t SumDamage(const BattleEndInfo& record);
/// The boss is the first enemy; a record without enemies counts as the boss alive.
[[nodiscard]] bool BossDead(const BattleEndInfo& record);
/// Parameter 0, or an empty record.
[[nodiscard]] std::shared_ptr<BattleEndInfo> RecordOf(const UIManager::Pars& pars);
/// Parameter 1, or none.
[[nodiscard]] List<Ref<ZevHurtRecord>> RecordsOf(const UIManager::Pars& pars);
/// The rows of the locally built results, from the top.
void FillRows(const Handle<ZevBattleEndWuJiangList>& list, const Ref<ZevBattleEndResp>& results);
[[nodiscard]] List<Text> TeamOf(const Ref<ZevFormation>& formation);

/// One continuation for the reply and the failure: whichever comes first finishes the show.
class Once
{
public:
    explicit Once(UIManager::Action action) : next(std::make_shared<UIManager::Action>(std::move(action))) {}
    [[nodiscard]] bool Pending() const { return static_cast<bool>(*next); }
    /// The continuation, once; empty afterwards.
    UIManager::Action Take() const
    {
        UIManager::Action a = std::move(*next);
        *next = nullptr;
        return a;
    }

private:
    std::shared_ptr<UIManager::Action> next;
};
} // namespace zev::challenge
