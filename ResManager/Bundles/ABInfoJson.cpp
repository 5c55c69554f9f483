#include "ResManager/Bundles/ABInfoJson.h"

#include <array>
#include <cstddef>
#include <memory_resource>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/json/FieldNames.h"
#include "engine/json/JsonDocument.h"
#include "engine/json/ParseError.h"
#include "engine/json/Text.h"
#include "engine/json/ReadValue.h"
#include "engine/json/Writer.h"

namespace ResModule {

namespace {

using engine::json::ParseError;
using engine::json::detail::JsonDocument;
using engine::json::detail::Node;
using engine::json::detail::Path;
using engine::json::detail::Take;

// The entry's fields in writing order, matched by the record rules: the exact name,
// else the name ignoring letter case; the last member that matches a field fills it.
const std::vector<std::string_view> FieldNames{"md5", "size", "assets"};
enum Field : size_t { Md5, Size, AssetList };

// Reads one entry straight from the parser into the list's entry, its texts taking
// the list's allocator. The parser reads every value to its end before a field takes
// it, so a fault of the text itself ends the read at once, while a value that its
// field cannot hold fails the read only when no later member fills the field again,
// as in a read through a tree.
void ReadEntry(const JsonDocument& document, JsonDocument::Value value, ABInfo& entry, const ABInfo::allocator_type& alloc, const Path& path) {
    using Type = JsonDocument::Type;
    namespace detail = engine::json::detail;
    if (Take(value.type()) != Type::object) {
        path.Fail("expected an object, got " + JsonDocument::ReadNode(value, 1).Describe());
    }
    std::array<std::optional<ParseError>, 3> failures;
    auto convert = [&](size_t field, auto&& step) {
        try {
            step();
        } catch (const ParseError& error) {
            if (!failures[field]) failures[field] = error;
        }
    };
    for (auto member : Take(value.get_object())) {
        auto field = Take(std::move(member));
        const std::string_view key = document.Key(field);
        JsonDocument::Value v = field.value();
        const size_t which = detail::MatchMember(FieldNames, key);
        if (which == detail::NoField) {
            JsonDocument::ReadNode(v, 2);  // checked, then skipped
            continue;
        }
        const Path at = path.Member(FieldNames[which]);
        failures[which].reset();
        const Type type = Take(v.type());
        if (which == Md5 && type == Type::string) {
            entry.md5.emplace(JsonDocument::String(v), alloc);
        } else if (which == Md5) {
            const Node node = JsonDocument::ReadNode(v, 2);
            convert(Md5, [&] {
                engine::json::Text text;
                detail::ReadInto(node, text, at);
                entry.md5.reset();
                if (text) entry.md5.emplace(*text, alloc);
            });
        } else if (which == Size) {
            const Node node = JsonDocument::ReadNode(v, 2);
            convert(Size, [&] { entry.size = detail::ReadInteger<int32_t>(node, at); });
        } else if (type != Type::array) {
            const Node node = JsonDocument::ReadNode(v, 2);
            convert(AssetList, [&] {
                if (node.kind != Node::Kind::Null) at.Fail("expected an array, got " + node.Describe());
                entry.assets.reset();
            });
        } else {
            ABInfo::Assets& assets = entry.assets.emplace(alloc);
            auto array = Take(v.get_array());
            // The list's memory gives nothing back, so the array is sized once.
            assets.reserve(Take(array.count_elements()));
            size_t index = 0;
            for (auto item : array) {
                JsonDocument::Value asset = Take(std::move(item));
                if (Take(asset.type()) == Type::string) {
                    assets.emplace_back(JsonDocument::String(asset));
                } else {
                    const Node node = JsonDocument::ReadNode(asset, 3);
                    convert(AssetList, [&] { assets.emplace_back(detail::ReadString(node, at.Index(index))); });
                }
                ++index;
            }
        }
    }
    for (const auto& failure : failures)
        if (failure) throw *failure;
}

// Whether the text holds a list: an object; false for null; any other value fails.
bool RootIsList(JsonDocument& document) {
    if (document.RootType() == JsonDocument::Type::object) return true;
    const Node root = document.RootNode();
    document.ExpectEnd();
    if (root.kind != Node::Kind::Null) Path{}.Fail("expected an object, got " + root.Describe());
    return false;
}

}  // namespace

std::shared_ptr<ABInfoDict> ABInfoJson::Read(const std::string& text) {
    JsonDocument document(text, text.capacity());
    if (document.Blank()) return nullptr;
    return document.Read([&]() -> std::shared_ptr<ABInfoDict> {
        if (!RootIsList(document)) return nullptr;
        auto list = std::make_shared<ABInfoDict>();
        // The texts of a list take about as many bytes as its file.
        list->ReserveMemory(text.size());
        const auto alloc = list->Allocator();
        auto root = Take(document.RootValue().get_object());
        // Counting the members walks the parser's index only, and spares the entries
        // the copies of a growing array.
        list->Reserve(Take(root.count_fields()));
        for (auto member : root) {
            auto field = Take(std::move(member));
            const std::string_view name = document.Key(field);
            ReadEntry(document, field.value(), list->Emplace(name), alloc, Path{}.Member(name));
        }
        document.ExpectEnd();
        return list;
    });
}

void ABInfoJson::ForEachEntry(const std::string& text,
                              const std::function<void(std::string_view name, const ABInfo& entry)>& visit) {
    JsonDocument document(text, text.capacity());
    if (document.Blank()) return;
    document.Read([&] {
        if (!RootIsList(document)) return;
        for (auto member : Take(document.RootValue().get_object())) {
            auto field = Take(std::move(member));
            const std::string_view name = document.Key(field);
            // The entry's texts go into a small buffer on the stack: nothing is kept.
            std::array<std::byte, 1024> arena;
            std::pmr::monotonic_buffer_resource memory(arena.data(), arena.size());
            const ABInfo::allocator_type alloc(&memory);
            ABInfo entry;
            ReadEntry(document, field.value(), entry, alloc, Path{}.Member(name));
            visit(name, entry);
        }
        document.ExpectEnd();
    });
}

std::string ABInfoJson::Write(const ABInfoDict& dict) {
    // Room for the whole text up front: texts without escapes and at most 11
    // characters of size, besides the member names and punctuation.
    size_t bytes = 2;
    dict.ForEach([&](std::string_view name, const ABInfo& entry) {
        bytes += name.size() + 40 + (entry.md5 ? entry.md5->size() : 4);
        if (entry.assets)
            for (const auto& asset : *entry.assets) bytes += asset.size() + 3;
    });
    engine::json::detail::Writer writer(false);
    writer.Reserve(bytes);
    writer.BeginObject();
    dict.ForEach([&](std::string_view name, const ABInfo& entry) {
        writer.Key(name);
        writer.BeginObject();
        writer.Key("md5");
        if (entry.md5) {
            writer.String(*entry.md5);
        } else {
            writer.Null();
        }
        writer.Key("size");
        writer.Integer(entry.size);
        writer.Key("assets");
        if (entry.assets) {
            writer.BeginArray();
            for (const auto& asset : *entry.assets) writer.String(asset);
            writer.EndArray();
        } else {
            writer.Null();
        }
        writer.EndObject();
    });
    writer.EndObject();
    return writer.Take();
}

}  // namespace ResModule
