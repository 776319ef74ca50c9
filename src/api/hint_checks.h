#pragma once

#include <functional>

namespace zev
{
/// The red-dot checks whose data belongs to feature layers above the facade (the challenge modes, the
/// generals' hint flags). A hook holds nothing until its layer fills it; an empty hook answers false.
/// Main thread only; filled hooks end with their Engine.
struct HintHooks final
{
    /// Any challenge mode has something to do (hengsao, qunxiong, demon king, xianren, always-attack, escort,
    /// tower).
    inline static std::function<bool()> hasHuoDong;
    /// Any cached general carries its hint flag.
    inline static std::function<bool()> hasJiangCe;

    static void Clear();
    static auto Members();

private:
    static bool RegisterWithEngine();
    inline static const bool resetWithEngine = RegisterWithEngine();
};
} // namespace zev
