#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
/// A prompt for the update progress view (message 147, carried as a shared object): tipsType picks
/// the text "resUpTips" + type, tipsStr fills its {0}, onFinished gets the answer (true for OK),
/// and sysTips, when not empty, replaces the standard text.
struct UpTips
{
    int32_t tipsType = 0;
    std::string tipsStr;
    std::function<void(bool)> onFinished;
    std::string sysTips;

    /// The kinds of prompt.
    static constexpr int32_t AppUpdate = 1;
    static constexpr int32_t LargeDownload = 2;
    static constexpr int32_t CannotStart = 3;
    static constexpr int32_t ConnectText = 100;
};
} // namespace zev
