/*
 * Turns a text fixture into a message by way of real wire bytes: the text is parsed into a dynamic
 * protobuf message, serialized, and decoded by the project's own Parse, so the codec is exercised
 * too.
 */
#pragma once

// Test-only: a message read from a Protocol Buffers text fixture whose fields are named fN by number.

#include "protocol/codec.h"
#include "protocol/protobuf_schema_testing.h"

#include <fstream>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

namespace zev::testing
{
template <class T> Ref<T> ReadTextFixture(const std::string& path)
{
    std::ifstream in(path);
    EXPECT_TRUE(in) << "cannot open " << path;
    std::stringstream text;
    text << in.rdbuf();
    SchemaFromTables schema(false);
    const google::protobuf::Descriptor* type = schema.Build(T::Info());
    // EXPECT does not end the function, so the null type needs its own return before it is used.
    EXPECT_NE(type, nullptr);
    if (!type)
        return nullptr;
    // Declared before the message so that it is destroyed after it: a dynamic message must not
    // outlive its factory.
    google::protobuf::DynamicMessageFactory factory;
    std::unique_ptr<google::protobuf::Message> message(factory.GetPrototype(type)->New());
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text.str(), message.get())) << path;
    const std::string bytes = message->SerializeAsString();
    auto parsed = Parse<T>(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    EXPECT_TRUE(parsed) << (parsed ? "" : parsed.error().message);
    return parsed ? parsed.value() : nullptr;
}
} // namespace zev::testing
