#include "tools/packer/DescriptionReader.h"

#include "engine/io/AtomicFile.h"
#include "engine/json/Json.h"
#include "tools/packer/PackError.h"

namespace packer {

namespace {

// The parser's message quotes the text it last read, which may be part of the
// password: keep only where and what went wrong.
std::string WithoutQuotedText(std::string message) {
    if (const auto at = message.find("; last read: "); at != std::string::npos) message.erase(at);
    return message;
}

}  // namespace

PackDescription DescriptionReader::Read(const std::filesystem::path& path) {
    std::string text;
    if (!engine::AtomicFile::Read(path.string(), text))
        throw PackError("cannot read the content description " + path.string());
    try {
        return Parse(text);
    } catch (const PackError& e) {
        throw PackError(path.string() + ": " + e.what());
    }
}

PackDescription DescriptionReader::Parse(const std::string& text) {
    std::shared_ptr<PackDescription> description;
    try {
        description = engine::json::ReadRecord<PackDescription>(text);
    } catch (const engine::json::ParseError& e) {
        throw PackError("malformed content description: " + WithoutQuotedText(e.what()));
    }
    if (!description) throw PackError("the content description is empty");
    return *description;
}

}  // namespace packer
