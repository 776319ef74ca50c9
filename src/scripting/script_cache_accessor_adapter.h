#pragma once

// The forms of the cache accessors, included only by script_cache_accessors*.cpp and the wrapper slices that decode
// bytes. An accessor decides only the record type that a script's bytes decode into; the cache operation it forwards to
// decides the merge. Bytes are all decoded before the cache is touched, so bytes that do not decode raise to the script
// and change nothing.
#include "api/script_fields_api.h"
#include "api/zev_http_wrapper.h"
#include "protocol/codec.h"
#include "scripting/http_adapter.h"
#include "scripting/http_adapter_bindings.h"
#include "scripting/lua_binding.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace zev::Client::Library::accessors
{
using Bytes = std::vector<uint8_t>;

template <class T> Ref<T> Decode(const Bytes& data)
{
    auto record = MakeRef<T>();
    if (auto read = ParseInto(*record, data); !read)
        throw std::runtime_error("HttpAdapter: the bytes are no " + std::string(T::Info().name) + " (" +
                                 read.error().message + ")");
    return record;
}

template <class T> List<Ref<T>> DecodeAll(const std::vector<Bytes>& datas)
{
    auto records = List<Ref<T>>::New();
    for (const Bytes& data : datas)
        records->push_back(Decode<T>(data));
    return records;
}

/// Update from bytes: (data) decoded as T, then `apply`.
template <class T, class R>
void FromBytes(AdapterClass& cls, const char* name, R (*apply)(PlayerState& state, const Ref<T>& record))
{
    cls.Function(name, std::function<R(HttpAdapter&, Bytes)>(
                           [apply](HttpAdapter& a, Bytes data) -> R
                           {
                               const Ref<T> record = Decode<T>(data);
                               return UpdateCaches(a.Facade(), apply, record);
                           }));
}

/// Update from a list of byte arrays: every element decoded as T in order, then `apply` on the list.
template <class T, class R>
void FromByteList(AdapterClass& cls, const char* name, R (*apply)(PlayerState& state, const List<Ref<T>>& records))
{
    cls.Function(name, std::function<R(HttpAdapter&, std::vector<Bytes>)>(
                           [apply](HttpAdapter& a, std::vector<Bytes> datas) -> R
                           {
                               const List<Ref<T>> records = DecodeAll<T>(datas);
                               return UpdateCaches(a.Facade(), apply, records);
                           }));
}

/// Find, get, clear and update-from-record forms: the arguments as they cross, then `apply`.
template <class R, class... A>
void Direct(AdapterClass& cls, const char* name, std::type_identity_t<R (*)(PlayerState& state, A...)> apply)
{
    cls.Function(
        name, std::function<R(HttpAdapter&, std::decay_t<A>...)>([apply](HttpAdapter& a, std::decay_t<A>... args) -> R
                                                                 { return UpdateCaches(a.Facade(), apply, args...); }));
}
} // namespace zev::Client::Library::accessors
