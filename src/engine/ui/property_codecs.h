/*
 * Converts enums and colours between template values and C++ values. A Read returns false for
 * input it can't use and leaves the output untouched; a Write gives a value back as a Variant. The
 * enum macro specialises PropertyCodec and hands its name table to the shared NamedEnumCodec, so
 * one pair of functions serves the enums declared with it. The macro opens a namespace itself, so
 * it belongs at global scope, and its names must follow the enumerators' values from 0 without
 * gaps.
 */
#pragma once

// Template property readers for toolkit types; included by the toolkit's .cpp files only, before
// their registration lines.

#include "engine/type_registry.h"
#include "engine/ui/color.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

namespace zev::ui::detail
{
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// An enum read from its name (ASCII case folded) or its number, written as its name.
template <class E> struct NamedEnumCodec
{
    static constexpr bool isReference = false;
    // The position of a name in the table is the enumerator's value, for numbers and names alike.
    static bool Read(const Variant& v, E& out, const char* const* names, size_t N)
    {
        if (v.IsNumber())
        {
            const int64_t n = v.AsInt64();
            // Checked before the cast so that no value outside the table gets into the enum: with
            // two names, 0 and 1 pass while -1 and 2 are refused.
            if (n < 0 || n >= static_cast<int64_t>(N))
                return false;
            out = static_cast<E>(n);
            return true;
        }
        if (v.kind() != Variant::Kind::String)
            return false;
        for (size_t i = 0; i < N; ++i)
            if (EqualsIgnoreCase(names[i], v.AsString()))
            {
                out = static_cast<E>(i);
                return true;
            }
        return false;
    }
    static Variant Write(E v, const char* const* names, size_t N)
    {
        const auto i = static_cast<size_t>(v);
        // A value without a name is written as its number instead of reading past the table. A
        // negative one becomes a huge size_t and takes the same path.
        return i < N ? Variant(names[i]) : Variant(static_cast<int64_t>(i));
    }
};
} // namespace zev::ui::detail

/// Declares the names of a toolkit enum for templates: ZEV_UI_ENUM_NAMES(Clipping, "None", "Clip").
#define ZEV_UI_ENUM_NAMES(E, ...)                                                                                      \
    namespace zev::detail                                                                                              \
    {                                                                                                                  \
    template <> struct PropertyCodec<E>                                                                                \
    {                                                                                                                  \
        static constexpr const char* names[] = {__VA_ARGS__};                                                          \
        using Codec = ::zev::ui::detail::NamedEnumCodec<E>;                                                            \
        static constexpr bool isReference = false;                                                                     \
        static bool Read(const Variant& v, E& out) { return Codec::Read(v, out, names, std::size(names)); }            \
        static Variant Write(E v) { return Codec::Write(v, names, std::size(names)); }                                 \
    };                                                                                                                 \
    }

namespace zev::detail
{
/// A colour from [r, g, b] or [r, g, b, a] (0..1) or "rrggbb" / "rrggbbaa".
template <> struct PropertyCodec<ui::Color>
{
    static constexpr bool isReference = false;
    static bool Read(const Variant& v, ui::Color& out)
    {
        if (v.kind() == Variant::Kind::String)
        {
            const auto c = ui::Color::FromHex(v.AsString());
            if (c)
                out = *c;
            // An unreadable string reports failure and keeps the colour that was there.
            return c.has_value();
        }
        const auto& list = v.AsList();
        if (list.size() != 3 && list.size() != 4)
            return false;
        // Alpha starts at 1, so [1, 0, 0] becomes the opaque (1, 0, 0, 1). The parts are gathered
        // here first, so a non-number halfway through the list does not leave a half-written
        // colour. Values are not clamped to 0..1.
        float parts[4] = {0, 0, 0, 1};
        for (size_t i = 0; i < list.size(); ++i)
        {
            if (!list[i].IsNumber())
                return false;
            parts[i] = list[i].AsFloat();
        }
        out = {parts[0], parts[1], parts[2], parts[3]};
        return true;
    }
    // Writes four numbers whichever form was read, so a colour given in hex comes back as a list
    // with its alpha.
    static Variant Write(ui::Color c) { return VariantList{c.r, c.g, c.b, c.a}; }
};
} // namespace zev::detail
