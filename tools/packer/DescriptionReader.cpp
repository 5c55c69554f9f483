#include "tools/packer/DescriptionReader.h"

#include "engine/io/AtomicFile.h"
#include "engine/json/Json.h"
#include "tools/packer/PackError.h"

namespace packer {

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
        throw PackError(std::string("malformed content description: ") + e.what());
    }
    if (!description) throw PackError("the content description is empty");
    return *description;
}

}  // namespace packer
