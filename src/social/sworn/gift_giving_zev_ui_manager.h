#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zev
{
class GiftList;
struct GiftItem;
struct InitGiftResp;
struct UseGiftResp;
struct ZevFavorInfo;
struct ZevWuJiang;
/// The gift window "ui_win_GiftGiving": the player's gifts sorted by the general's preference, a count chosen
/// with buttons or a keypad, the expected gain, the give request and its result. Parameters: [0] the general's
/// name, [1] optionally a `GiftCallbackPar`, called on close with the last gift reply (none without one).
class GiftGivingZevUIManager final : public UIManager
{
public:
    using GiftCallback = std::function<void(const Ref<UseGiftResp>&)>;
    static constexpr int32_t BarFrames = 20;

    Text currentWujName;
    Ref<ZevWuJiang> currentWuj;
    GiftCallback OnUpdate;
    Ref<InitGiftResp> initResp;
    Ref<UseGiftResp> useGiftResp;
    Ref<GiftItem> currentItem;
    List<Text> infos = List<Text>::New();
    int32_t useCount = 0;
    float curExp = 0;
    std::vector<Handle<GameObject>> inputBtns;

    Handle<ui::Label> addCount, numCount, receiveCount, desp, type, name, title, dailyCount, swornMax;
    Handle<GiftList> list;
    Handle<GameObject> inputNumGO, dailyCountGO, levels, UseBtn;
    Handle<ui::Sprite> logo, logoFrame, preferenceIcon, prefer;
    Handle<ui::Slider> exp;
    Handle<ui::Panel> resut_Panel;

    [[nodiscard]] Text ZevgroupName() override { return Text("giftGiving"); }
    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevdoHide() override;
    void ZevdoUnhide() override;

    void initValue();
    void LoadValue();
    void OnItemZevClick(const Ref<GiftItem>& item);
    void SelectedBind(const Ref<GiftItem>& item);
    void GetGiftPerfer(const Ref<GiftItem>& item, int32_t addNum, int32_t n);
    void UpdateResultPanel(const Ref<ZevFavorInfo>& favorInfo, int32_t value);
    /// The most the chosen count may reach: the held count, and before the relation the gifts left today.
    [[nodiscard]] int32_t Limit() const;
    [[nodiscard]] bool CheckCount() const;
    [[nodiscard]] bool IsSworn() const;
    /// The favour a reply's count gives with the gift's (new) status; 0 for an unknown one.
    [[nodiscard]] int32_t GainOf(const GiftItem& gift, int32_t count) const;
    void OnKeyZevClick(const Text& keyName);

    void OnCloseBtnZevClick(const Variant& sender);
    void OnTavernZevClick(const Variant& sender);
    void OnconfirmUseZevClick(const Variant& sender);
    void OnbackgroundZevClick(const Variant& sender);
    void OnUseAddZevClick(const Variant& sender);
    void OnUseReduceZevClick(const Variant& sender);
    void OnMaxCountZevClick(const Variant& sender);
    void onNumCountZevClick(const Variant& sender);

    /// The window parameter that carries the close callback.
    [[nodiscard]] static Variant GiftCallbackPar(GiftCallback callback);
    /// Preference descending, frame colour descending, table id descending; fillers and unknown ids last.
    [[nodiscard]] static bool SortsBefore(const Ref<GiftItem>& a, const Ref<GiftItem>& b);
    /// The "id" cell of the gift's row; -1 for an empty id or a cell that is not an integer.
    [[nodiscard]] static int32_t GetItemId(const Text& giftId);
    /// `rate` × 100 in the shortest text that reads back the same float (1.5 gives "150").
    [[nodiscard]] static Text PercentText(float rate);

private:
    void InitInputNumEvent(bool attach);
    [[nodiscard]] int32_t AddNum() const;
    void ShowGain();
    Routine ShowExp(Handle<GiftGivingZevUIManager> self, float value, float delta, bool full);
};
} // namespace zev
