#pragma once

#include "protocol/messages/wujiang_state_source.h"

namespace zev
{
class ZevHttpWrapper;

/// The facade's answer to what the general records read: its player and rule records, caches and tables.
/// The fight power goes to the destiny helper through `DestinyHooks::LongFight`; while nothing is bound there
/// the base fight is shown as it is. Lives as long as its facade; main thread only.
class FacadeWuJiangSource final : public WuJiangStateSource
{
public:
    explicit FacadeWuJiangSource(const ZevHttpWrapper& facade) : facade(facade) {}

    [[nodiscard]] int32_t destinyMaxLevel() const override;
    [[nodiscard]] Ref<WuJiangBase> ZevGetWuJiang(std::string_view name) const override;
    [[nodiscard]] Ref<zev::ZevPlayerInfo> ZevPlayerInfo() const override;
    [[nodiscard]] Ref<zev::ZevSysInfo> ZevSysInfo() const override;
    [[nodiscard]] int32_t CurrentLevelId() const override;
    [[nodiscard]] Ref<ZevPackageItemInfo> ZevGetPackageItem(const Text& itemId) const override;
    [[nodiscard]] bool ZevExistCanEquipFightSoul(const List<int32_t>& equipedSoulTypes) const override;
    [[nodiscard]] List<Ref<ZevYaoShuiItem>> ZevGetYaoShuis() const override;
    [[nodiscard]] Text GetItem(std::string_view tblName, const Text& key, std::string_view colName) const override;
    [[nodiscard]] Text BreakUpMatKey(const Text& wuJiangName, int32_t breakLevel) const override;
    [[nodiscard]] Text SkillUpMatKey(const Text& wuJiangName, int32_t skillType, int32_t breakLevel) const override;
    [[nodiscard]] int64_t ZevgetLongFight(const Text& wuJiang, int32_t oldFight, float rate) const override;
    [[nodiscard]] int32_t ZevgetFight(const Text& wuJiang, int32_t oldFight, float rate) const override;

private:
    const ZevHttpWrapper& facade;
};
} // namespace zev
