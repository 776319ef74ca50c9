#pragma once

namespace zev::devserver
{
class HandlerTable;

/// The sworn screens of an owned general ("enterHongYanJieYi", "initPackageInfo", "useJieYiGift", "jieYiTalk",
/// "jieYiDrinkOrSleep" (brings the player's first descendant once), "SureWeiWang", "biographyRewards"; the
/// landed "jieYi" stays) and the descendants on table player_descendants: "initChildInfo", "setChildName",
/// "SearchMarriageObject", "SearchSpecificObject", "PublishMarriageInfo", "GetMarriage", "revokeChildInfo",
/// "BuyChildPosCount", "BuyMentorPos", "MentoringDisciple", "ApprenticWujiang", "TrainChild", "BuyTrainTimes".
void RegisterBondsHandlers(HandlerTable& table);
} // namespace zev::devserver
