#pragma once

#include "protocol/transport/request_flags.h"

#include <span>
#include <string_view>

namespace zev
{
/// One request without its records' types: the name the server speaks and how the request goes out.
struct RequestInfo
{
    std::string_view name;
    RequestFlags flags;
};

/// One request of the protocol: its name, its request and reply records and its flags, declared once with
/// ZEV_REQUEST in `protocol/requests/` and named by the client's sends and the development server's
/// registration alike. The records need only be declared where the descriptor is.
template <class Req, class Resp> struct RequestDescriptor final : RequestInfo
{
    using Request = Req;
    using Reply = Resp;

    constexpr explicit RequestDescriptor(std::string_view requestName, RequestFlags requestFlags = {})
        : RequestInfo{requestName, requestFlags}
    {
    }
    RequestDescriptor(const RequestDescriptor&) = delete; // one object per request: the catalogue keeps its address
    RequestDescriptor& operator=(const RequestDescriptor&) = delete;
};

namespace detail
{
/// Puts one descriptor in the catalogue as the program starts (see ZEV_REQUEST).
struct CatalogueEntry final
{
    explicit CatalogueEntry(const RequestInfo& request);
};
} // namespace detail

/// Every descriptor of the protocol, in the order they entered the catalogue.
[[nodiscard]] std::span<const RequestInfo* const> AllRequests();
/// The descriptor of that name (byte for byte), or null.
[[nodiscard]] const RequestInfo* FindRequest(std::string_view name);
/// The names that a second descriptor was declared with, in order (none in a sound protocol).
[[nodiscard]] std::span<const std::string_view> RequestNameClashes();
} // namespace zev

/// Declares the descriptor `Requests::id` of the request `name` (the server's spelling, byte for byte) with its
/// request and reply records and the flags that differ from the common case (`.retry = false`, …). Used inside
/// `namespace zev::Requests` only. The catalogue's file includes every descriptor header with
/// ZEV_REQUEST_CATALOGUE defined, and there each declaration also enters the catalogue; elsewhere a descriptor is a
/// constant and nothing more, so a file that names one runs no code for it at the start.
#ifdef ZEV_REQUEST_CATALOGUE
#define ZEV_REQUEST(id, name, Req, Resp, ...)                                                                          \
    inline constexpr ::zev::RequestDescriptor<Req, Resp> id{name, ::zev::RequestFlags{__VA_ARGS__}};                   \
    const ::zev::detail::CatalogueEntry id##InCatalogue                                                                \
    {                                                                                                                  \
        id                                                                                                             \
    }
#else
#define ZEV_REQUEST(id, name, Req, Resp, ...)                                                                          \
    inline constexpr ::zev::RequestDescriptor<Req, Resp> id                                                            \
    {                                                                                                                  \
        name, ::zev::RequestFlags { __VA_ARGS__ }                                                                      \
    }
#endif
