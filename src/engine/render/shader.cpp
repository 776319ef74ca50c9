/*
 * Keeps the shader table, the global keywords and floats and the warm-up count in one state per
 * engine. Lookups go through WithTable, which reads the packaged file on first use; UseTable fills
 * the same table from text instead. Both rely on ParseTable, which hands over a table only when
 * the whole text was accepted. Keywords, floats and warm-ups use the state directly and so never
 * cause the file to be read.
 */
#include "engine/render/shader.h"

#include "engine/base/log.h"
#include "engine/per_engine.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>

namespace zev
{
namespace
{
struct ShaderState
{
    // Tells a table not yet looked for from one that is empty, so an empty or failed read is not
    // repeated.
    bool tableRead = false;
    // The transparent std::less<> lets a string_view be looked up without building a std::string
    // first.
    std::map<std::string, std::shared_ptr<const Shader>, std::less<>> table;
    std::set<std::string, std::less<>> keywords;
    std::map<std::string, float, std::less<>> floats;
    int32_t warmups = 0;
};

ShaderState& TheShadersState()
{
    static detail::PerEngine<ShaderState> state;
    return state.Get();
}

using Table = std::map<std::string, std::shared_ptr<const Shader>, std::less<>>;

bool ParseTable(std::string_view jsonText, Table& out, std::string& error)
{
    // The last argument turns exceptions off. Malformed text then gives a discarded value, which
    // is not an object and fails the check below.
    const nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
    if (!doc.is_object() || !doc.contains("shaders") || !doc["shaders"].is_array())
    {
        error = "not an object with a \"shaders\" array";
        return false;
    }
    // Filled on the side and moved to out at the end, so an error in a late entry leaves the
    // caller's table as it was.
    Table table;
    for (std::size_t i = 0; i < doc["shaders"].size(); ++i)
    {
        const nlohmann::json& entry = doc["shaders"][i];
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
        {
            error = "shader " + std::to_string(i) + " has no name";
            return false;
        }
        auto shader = std::make_shared<Shader>();
        shader->name = entry["name"].get<std::string>();
        // Without the key the queue stays at 2000; a value such as 1.5 or "2000" refuses the whole
        // table.
        if (entry.contains("renderQueue"))
        {
            if (!entry["renderQueue"].is_number_integer())
            {
                error = "shader \"" + shader->name + "\": renderQueue is not a whole number";
                return false;
            }
            shader->renderQueue = entry["renderQueue"].get<int32_t>();
        }
        // Handled more loosely than the name and the queue: a value that is not an array, or an
        // item that is not a string, is skipped without an error.
        if (entry.contains("properties") && entry["properties"].is_array())
            for (const auto& property : entry["properties"])
                if (property.is_string())
                    shader->properties.push_back(property.get<std::string>());
        // When a name occurs twice, the later entry replaces the earlier one.
        table[shader->name] = std::move(shader);
    }
    out = std::move(table);
    return true;
}

ShaderState& WithTable()
{
    ShaderState& state = TheShadersState();
    if (!state.tableRead)
    {
        // Set before the read, so a missing or refused file is tried once per engine and not on
        // each lookup. A missing file leaves the table empty without a log line.
        state.tableRead = true;
        const auto file = Paths::Packaged() / "engine" / "shaders.json";
        if (const auto text = Fs::ReadAllText(file))
        {
            std::string error;
            if (!ParseTable(*text, state.table, error))
                LogError("Shader: " + file.string() + ": " + error);
        }
    }
    return state;
}
} // namespace

std::shared_ptr<const Shader> Shader::Find(std::string_view shaderName)
{
    const ShaderState& state = WithTable();
    const auto it = state.table.find(shaderName);
    // The caller shares ownership, so a shader already found stays valid after UseTable replaces
    // the table.
    return it == state.table.end() ? nullptr : it->second;
}

bool Shader::UseTable(std::string_view jsonText)
{
    ShaderState& state = TheShadersState();
    std::string error;
    if (!ParseTable(jsonText, state.table, error))
    {
        LogError("Shader: table refused: " + error);
        return false;
    }
    // Keeps a later Find from reading the packaged file over this table. A refused text does not
    // get here, so the file can still be read on first use.
    state.tableRead = true;
    return true;
}

std::vector<std::string> Shader::Names()
{
    std::vector<std::string> names;
    // The map is ordered by key, so the names come out sorted, not in file order.
    for (const auto& [name, shader] : WithTable().table)
        names.push_back(name);
    return names;
}

void Shader::EnableKeyword(std::string_view keyword)
{
    // Enabling a keyword twice keeps one entry, so one DisableKeyword is enough to remove it.
    TheShadersState().keywords.emplace(keyword);
}

void Shader::DisableKeyword(std::string_view keyword)
{
    ShaderState& state = TheShadersState();
    if (const auto it = state.keywords.find(keyword); it != state.keywords.end())
        state.keywords.erase(it);
}

bool Shader::IsKeywordEnabled(std::string_view keyword)
{
    return TheShadersState().keywords.contains(keyword);
}

void Shader::SetGlobalFloat(std::string_view propertyName, float value)
{
    ShaderState& state = TheShadersState();
    // Searching first means that a key string is built only for a new property.
    if (const auto it = state.floats.find(propertyName); it != state.floats.end())
        it->second = value;
    else
        state.floats.emplace(std::string(propertyName), value);
}

float Shader::GetGlobalFloat(std::string_view propertyName)
{
    const ShaderState& state = TheShadersState();
    const auto it = state.floats.find(propertyName);
    return it == state.floats.end() ? 0.0f : it->second;
}

void Shader::WarmupAllShaders()
{
    ++TheShadersState().warmups;
}

int32_t Shader::warmupCount()
{
    return TheShadersState().warmups;
}
} // namespace zev
