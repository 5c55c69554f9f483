#include "tools/packer/DescriptionReader.h"

#include "ResManager/Config/ClientInfo.h"
#include "ResManager/Config/ResConfig.h"
#include "engine/io/AtomicFile.h"
#include "engine/json/Json.h"
#include "tools/packer/PackError.h"
#include "tools/packer/UnknownMembers.h"

namespace packer {

namespace {

// The parser's message quotes the text it last read, which may be part of the
// password: keep only where and what went wrong.
std::string WithoutQuotedText(std::string message) {
    if (const auto at = message.find("; last read: "); at != std::string::npos) message.erase(at);
    return message;
}

// The reader skips members it does not know; a misspelt one would silently do nothing.
void RefuseUnknownMembers(const std::string& text) {
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return;
    std::vector<std::string> unknown;
    UnknownMembers::Collect<PackDescription>(json, "", unknown);
    // The two members that hold records of their own, found by the reader's rule for names.
    const std::vector<std::string_view> own{"settings", "client"};
    for (const auto& item : json.items()) {
        const std::size_t which = engine::json::detail::MatchMember(own, item.key());
        if (which == 0) UnknownMembers::Collect<ResModule::ResConfig>(item.value(), item.key(), unknown);
        if (which == 1) UnknownMembers::Collect<ClientInfo>(item.value(), item.key(), unknown);
    }
    if (unknown.empty()) return;
    std::string list;
    for (const auto& u : unknown) list += (list.empty() ? "" : ", ") + u;
    throw PackError(std::string(unknown.size() == 1 ? "unknown member " : "unknown members ") + list);
}

}  // namespace

PackDescription DescriptionReader::Read(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        throw PackError(path.string() + " is a folder: give the content description file (JSON) inside it");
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
    RefuseUnknownMembers(text);
    return *description;
}

}  // namespace packer
