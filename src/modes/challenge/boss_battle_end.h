#pragma once

// What the two boss battles' end windows share: the battle record's damage and boss, their opening
// parameters, and the one continuation a reply and a failure race for.

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/weak.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace zev
{
class ZevBattleEndWuJiangList;
class ZevHttpWrapper;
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
/// The facade for the end request. Without one (a broken program) the miss is logged once at the caller's line,
/// the opening finishes at once and the answer is null.
/// (The caller's line through the builtins: clang 14 with libstdc++ 12 has no std::source_location.)
[[nodiscard]] ZevHttpWrapper* FacadeOrFinish(UIManager::Action& onFinished, const char* file = __builtin_FILE(),
                                             uint32_t line = __builtin_LINE());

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

/// The end request's failure: the opening finishes, unless the reply finished it first.
[[nodiscard]] inline UIManager::Action EndFailure(const Once& once)
{
    return [once]
    {
        if (UIManager::Action next = once.Pending() ? once.Take() : nullptr)
            next();
    };
}

/// The end request's reply, while the window lives and the opening is not finished yet: `load` takes a reply
/// with the opening's finish; an empty reply runs `onEmpty`.
template <class W, class Resp>
[[nodiscard]] auto EndReply(W& window, const Once& once, void (W::*load)(const Ref<Resp>&, UIManager::Action),
                            UIManager::Action onEmpty)
{
    return WhileAlive(window,
                      [&window, once, load, onEmpty = std::move(onEmpty)](const Ref<Resp>& reply)
                      {
                          if (!once.Pending())
                              return;
                          if (reply)
                              (window.*load)(reply, once.Take());
                          else
                              onEmpty();
                      });
}
} // namespace zev::challenge
