#pragma once

// The exclusive forge through the facade: its state answered from the general cache when it holds weapons, else
// fetched once; the quenching and forge requests, whose weapons are merged into that state; and the lookups over
// it. The weapons' attributes for the detail and inheritance screens are the member
// `ZevHttpWrapper::ExclusiveWeaponsAttributeResp`, as a protocol record bears that name. Main thread only.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct ExclusiveForgeResp;
struct ExclusiveWeapon;
struct ForgeMaterialItemInfo;
struct QuenchingMaterialItem;
struct QuenchingReq;

/// "ExclusiveForge" once; the cached state, its weapons sorted, while it holds weapons. No error callback.
void ZevSendExclusiveForgeReq(ZevHttpWrapper& facade, std::function<void(const Ref<ExclusiveForgeResp>&)> onFinished);
/// "Quenching" (a null request is sent empty); answers the reply's tip. No error callback.
void ZevSendQuenchingReq(ZevHttpWrapper& facade, Ref<QuenchingReq> req, std::function<void(const Text&)> onFinished);
void ZevSendForgeReq(ZevHttpWrapper& facade, const Text& name, std::function<void(const Text&)> onFinished);
void ZevSendFastForgeReq(ZevHttpWrapper& facade, const Text& name, std::function<void(const Text&)> onFinished);
void ZevSendForgeCompleteReq(ZevHttpWrapper& facade, const Text& name, std::function<void(const Text&)> onFinished);

/// The cached forge state itself; the lookups below read it and need it loaded.
[[nodiscard]] const Ref<ExclusiveForgeResp>& ZevGetExclusiveForgeInfo(const ZevHttpWrapper& facade);
[[nodiscard]] int32_t ZevGetForgeTotalTime(const ZevHttpWrapper& facade);
[[nodiscard]] int32_t ZevGetQequireQuenchingExp(const ZevHttpWrapper& facade);
[[nodiscard]] int32_t ZevGetMaxForgeLevel(const ZevHttpWrapper& facade);
[[nodiscard]] const List<Ref<QuenchingMaterialItem>>& ZevGetQuenchingMaterialItemList(const ZevHttpWrapper& facade);
/// The cached weapon list itself, sorted in place first.
const List<Ref<ExclusiveWeapon>>& ZevGetExclusiveWeaponList(ZevHttpWrapper& facade);
[[nodiscard]] Ref<ExclusiveWeapon> ZevGetExclusiveWeapon(const ZevHttpWrapper& facade, const Text& name);
/// Whether the general's weapon is forging with time left.
[[nodiscard]] bool GetForgeRestTime(const ZevHttpWrapper& facade, const Text& name);
/// The gold that a fast forge at that level costs; 0 without a row.
[[nodiscard]] int32_t ZevGetFastForgeCost(const ZevHttpWrapper& facade, int32_t forgeLevel);
/// The materials of the weapon's forge level, a new empty list without a row.
[[nodiscard]] List<Ref<ForgeMaterialItemInfo>> ZevGetForgeMaterialItemInfos(const ZevHttpWrapper& facade,
                                                                            const Ref<ExclusiveWeapon>& weapon);
/// Merges each weapon into the cached forge state.
void UpdateExclusiveWeaponsAttribute(ZevHttpWrapper& facade, const List<Ref<ExclusiveWeapon>>& weapons);
} // namespace zev
