#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
/// One entry of the shader table: a name, the properties its materials may set and the render
/// queue a material with renderQueue −1 draws in.
class Shader final
{
public:
    std::string name;
    int32_t renderQueue = 2000;
    std::vector<std::string> properties;

    /// The shader of that name (exact case) from the table; null for an unknown one. The table is
    /// read from <packaged>/engine/shaders.json on first use under an Engine, unless UseTable set one.
    [[nodiscard]] static std::shared_ptr<const Shader> Find(std::string_view shaderName);
    /// Replaces the table with the JSON text ({"shaders": [{"name", "renderQueue", "properties"}]});
    /// false, table unchanged, when the text is not such a table.
    static bool UseTable(std::string_view jsonText);
    [[nodiscard]] static std::vector<std::string> Names();

    // Global keywords come in pairs (FOG_ON and FOG_OFF): the caller enables one and disables the
    // other, the engine only keeps the set. Global floats are kept by property name.
    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    [[nodiscard]] static bool IsKeywordEnabled(std::string_view keyword);
    static void SetGlobalFloat(std::string_view propertyName, float value);
    /// 0 for a property never set.
    [[nodiscard]] static float GetGlobalFloat(std::string_view propertyName);

    /// Compiles nothing headless: counts the requests, so the warm-up can be seen to happen.
    static void WarmupAllShaders();
    [[nodiscard]] static int32_t warmupCount();
};
} // namespace zev
