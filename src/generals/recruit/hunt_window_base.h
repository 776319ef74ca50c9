#pragma once

#include "city/frame/base_zev_ui_manager.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "ui/widgets_fwd.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zev
{
class Routine;
class SkeletonPlayer;
class UI3DFX;
class wujiangdetailZevUIManager;
/// The texts and paths that tell one hunt window from the other.
struct HuntWindowNames
{
    const char* group;       ///< object-cache group
    const char* chestPath;   ///< last two steps of the chest's child path
    const char* nextBest;    ///< format of the next-best text
    const char* againOne;    ///< hunt-again caption after a one-hunt
    const char* againTen;    ///< and after a ten-hunt
    const char* spendReason; ///< format of the spend report's reason, {0} the draws
};

/// The prices and countdown of the cached hunt record a window shares with the facade.
struct HuntPrices
{
    bool present = false;
    int32_t money = 0;
    int32_t tenMoney = 0;
    int32_t nextBest = 0;
    int64_t nextFreeTime = 0;
};

/// The gold hunt windows "ui_win_hunthorse" and "ui_win_huntsoul": a one-hunt with a free state that a
/// server countdown brings back, a ten-hunt, the chest animation that holds input while it opens and gates
/// the request, then the result cells popping in one by one and a tap back to the hunt view. A derived
/// window gives its records, request, capacity rule and result cells.
class HuntWindowBase : public BaseZevUIManager
{
public:
    Handle<GameObject> huntObj;
    Handle<GameObject> continueObj;
    Handle<GameObject> hei;
    Handle<GameObject> oneObj;
    std::vector<Handle<GameObject>> tenObjs;
    Handle<ui::Label> huntAgain;
    Handle<ui::Label> freeTime;
    Handle<GameObject> free;
    Handle<GameObject> goMoney;
    Handle<ui::Label> money;
    Handle<ui::Label> tenmoney;
    Handle<ui::Label> nextBestLabel;
    int32_t index = 0;
    int32_t huntCount = 1;
    Action backAction;
    std::string color = "ffdf7f";
    Handle<UI3DFX> fx1;
    Handle<UI3DFX> fx2;
    Handle<SkeletonPlayer> boxSkeleton;
    Handle<SkeletonPlayer> joySkeleton;
    bool isFree = false;
    /// The blocker is up and a hunt waits for the chest's "play" to end.
    bool chestOpening = false;
    int32_t pendingSpend = 0; ///< the gold of the hunt sent, reported once its reply grants it

    /// Cells a reply can fill; later items of a longer reply are not shown.
    static constexpr int32_t MaxCells = 10;

    void ZevInitOther() override;
    void ZevDoActive() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Names().group); }
    void ZevDeActive() override;
    void ZevDoEnable() override;
    void ZevDoShowUI() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void OnDisable() override;
    void OnDestroy() override;

    // Handlers (registered by name in each window).
    void OnHuntOneClick();
    void OnHuntTenClick();
    void OnhuntagainZevClick(const Variant& sender);
    void OnbackgroundZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);
    void OnEquipClick(const Variant& sender);

    /// Checks gold (or the free one-hunt), opens the chest and, when it has opened, reports the spend
    /// and sends the hunt.
    void ZevDoHunt(bool isMoneyEnough, int32_t count);
    /// Hides the success animation, the continue mark, the backdrop and every result cell.
    void HideResults();
    /// The cells a success shows: one for a single item, else what arrived up to the ten cells.
    [[nodiscard]] int32_t ShownCount() const;

protected:
    [[nodiscard]] virtual const HuntWindowNames& Names() const = 0;
    [[nodiscard]] virtual HuntPrices Prices() const = 0;
    /// Takes the facade's cached hunt record itself.
    virtual void LoadState() = 0;
    /// Whether `count` more results fit; explains itself when not.
    [[nodiscard]] virtual bool CheckCapacity(int32_t count);
    /// Sends the hunt; a success keeps the reply and calls OnHuntSucceeded.
    virtual void SendHunt(int32_t count) = 0;
    [[nodiscard]] virtual int32_t ItemCount() const = 0;
    /// Adds the result-cell behaviour to the eleven cell objects.
    virtual void AddCells() = 0;
    /// Binds the single cell (cell -1) or ten-cell `cell` to item `item` of the kept reply.
    virtual void BindCell(int32_t cell, int32_t item) = 0;
    /// The general detail page the equip button opens.
    virtual void OpenEquipPage(wujiangdetailZevUIManager& detail) = 0;

    void OnHuntSucceeded(int32_t count);
    [[nodiscard]] int32_t PlayerGold() const;

    /// The result-cell behaviour P on the single cell and the ten cells, added where missing.
    template <class P> void AttachCells(Handle<P>& one, std::vector<Handle<P>>& ten) const
    {
        const auto attach = [](const Handle<GameObject>& object) -> Handle<P>
        {
            GameObject* o = object.Get();
            if (!o)
                return {};
            P* found = o->GetComponent<P>();
            return Handle<P>(found ? *found : o->AddComponent<P>());
        };
        one = attach(oneObj);
        ten.clear();
        for (const Handle<GameObject>& cell : tenObjs)
            ten.push_back(attach(cell));
    }
    /// The single cell (cell -1) or ten-cell `cell`; null past the cells or once the cell is gone.
    template <class P> static P* CellOf(const Handle<P>& one, const std::vector<Handle<P>>& ten, int32_t cell)
    {
        if (cell < 0)
            return one.Get();
        return static_cast<size_t>(cell) < ten.size() ? ten[static_cast<size_t>(cell)].Get() : nullptr;
    }

private:
    void LoadPrices();
    void ShowPaidState();
    void ShowFreeState();
    void StartShowTime();
    void OnChestOpened();
    /// The gold a hunt of `count` spends at today's prices; 0 for the free one-hunt.
    [[nodiscard]] int32_t SpendOf(int32_t count) const;
    void LowerBlocker();
    [[nodiscard]] Handle<GameObject> CellObject(int32_t cell) const;

    static Routine ShowTime(Handle<HuntWindowBase> self);
    static Routine ShowResults(Handle<HuntWindowBase> self);
};

/// The part of a hunt window that only its types tell apart: the result cells of type Prop, the kept reply
/// of type Resp (its items, the record it renews) and the facade's cached record of type InitResp. The
/// bodies are in hunt_window_of.h, instantiated in each window's file.
template <class Prop, class InitResp, class Resp> class HuntWindowOf : public HuntWindowBase
{
public:
    Handle<Prop> one;
    std::vector<Handle<Prop>> ten;
    Ref<Resp> resp;
    Ref<InitResp> myInitResp;

protected:
    [[nodiscard]] int32_t ItemCount() const override;
    void AddCells() override;
    void BindCell(int32_t cell, int32_t item) override;
    /// Keeps a successful reply and renews the cached record from it, then shows the results.
    void TakeReply(const Ref<Resp>& reply, int32_t count);
    /// Shows item `item` of the kept reply in a result cell.
    virtual void BindProp(Prop& prop, int32_t item) = 0;
};
} // namespace zev
