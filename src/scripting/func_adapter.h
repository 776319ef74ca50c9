#pragma once

// FuncAdapter: the one place where scripts reach the client's UI services and a few game steps that would take
// several calls into different services (func_adapter.cpp binds its operations). It keeps no state: a script
// makes one with `FuncAdapter.new()` and calls its operations.
namespace zev::Client::Library
{
class FuncAdapter final
{
};
} // namespace zev::Client::Library
