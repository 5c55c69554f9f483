/*
 * Runs one JsonDocument over the text, building the tree and checking the end inside Read so that
 * faults name their place.
 */
#include "engine/json/NodeBuilder.h"

#include "engine/json/JsonDocument.h"

namespace engine::json::detail {

Node NodeBuilder::Parse(std::string_view text) {
    JsonDocument document(text);
    if (document.Blank()) return Node{};
    return document.Read([&] {
        Node root = document.RootNode();
        document.ExpectEnd();
        return root;
    });
}

}  // namespace engine::json::detail
