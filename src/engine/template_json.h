#pragma once

// For the template reader and the packs' decoder alone: it brings in the whole JSON library.

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace zev
{
/// Builds the tree of a JSON text in the order written, as the library's own parse does (a key written twice
/// keeps its first place and its last value), but fills each object once its members are all read: the
/// library's ordered objects copy every member built so far, deeply, each time they grow.
class OrderedJsonBuilder : public nlohmann::json_sax<nlohmann::ordered_json>
{
public:
    using Json = nlohmann::ordered_json;

    explicit OrderedJsonBuilder(Json& root) : root(root) {}

    bool null() override { return Put(Json(nullptr)); }
    bool boolean(bool value) override { return Put(Json(value)); }
    bool number_integer(number_integer_t value) override { return Put(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Put(Json(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Put(Json(value)); }
    bool string(string_t& value) override { return Put(Json(std::move(value))); }
    bool binary(binary_t& value) override { return Put(Json::binary(std::move(value))); }
    bool start_object(std::size_t) override
    {
        frames.emplace_back();
        return true;
    }
    bool key(string_t& name) override
    {
        frames.back().keys.push_back(std::move(name));
        return true;
    }
    bool end_object() override
    {
        Frame frame = std::move(frames.back());
        frames.pop_back();
        Json object(Json::value_t::object);
        auto& members = object.get_ref<Json::object_t&>();
        members.reserve(frame.keys.size());
        for (size_t i = 0; i < frame.keys.size(); ++i)
            members[frame.keys[i]] = std::move(frame.values[i]);
        return Put(std::move(object));
    }
    bool start_array(std::size_t) override
    {
        frames.emplace_back();
        return true;
    }
    bool end_array() override
    {
        Frame frame = std::move(frames.back());
        frames.pop_back();
        Json array(Json::value_t::array);
        array.get_ref<Json::array_t&>() = std::move(frame.values);
        return Put(std::move(array));
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    struct Frame
    {
        std::vector<std::string> keys; // an array's stays empty
        std::vector<Json> values;
    };

    bool Put(Json value)
    {
        if (frames.empty())
            root = std::move(value);
        else
            frames.back().values.push_back(std::move(value));
        return true;
    }

    Json& root;
    std::vector<Frame> frames;
};
} // namespace zev
