#pragma once

// Inside the binding: catalogue records by field name, engine objects through the type registry,
// and Variants. These push their value and return the result count; none raises.
#include "engine/base/variant.h"
#include "scripting/lua_binding.h"

#include <string_view>

namespace zev::lua
{
int PushNilResult(lua_State* L);

int ReadRecordField(lua_State* L, const MessageInfo& info, void* record, std::string_view name);
/// False for an unknown field or a value of the wrong type.
bool WriteRecordField(lua_State* L, const MessageInfo& info, void* record, std::string_view name, int value);

/// A registered property's value or a handler as a function; nil for anything else.
int IndexObject(lua_State* L, Object& object, std::string_view name);
bool WriteObject(lua_State* L, Object& object, std::string_view name, int value);
/// The binding of an engine object whose class has no registration block of its own.
const ClassBinding& ObjectBinding(Object& object);
void* CastFromObject(const ClassBinding& cls, Object* object);

/// Pushes the value; a boxed script value (ScriptValue) goes back as itself.
void PushVariant(lua_State* L, const Variant& value);
/// A script value as C++ keeps it: nil, booleans, numbers, texts and engine objects as themselves;
/// tables, functions and other userdata boxed, one box per value while a box is held, so that two
/// boxes of one table compare equal.
[[nodiscard]] Variant ScriptValue(lua_State* L, int index);
[[nodiscard]] Variant ToVariant(lua_State* L, int index);
} // namespace zev::lua
