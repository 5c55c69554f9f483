#include "ResManager/Server/Server.h"

#include <string_view>
#include <utility>

#include "ResManager/Bundles/ABInfoJson.h"
#include "ResManager/Config/ResConfig.h"
#include "ResManager/Server/DecimalText.h"
#include "ResManager/Server/LocalFileName.h"
#include "ResManager/Server/SendGet.h"
#include "engine/core/Log.h"
#include "engine/json/ParseError.h"

namespace ResModule {

namespace {

// A bad file does not mend itself from one frame to the next.
constexpr double BadContentPauseSeconds = 1;

}  // namespace

void Server::Reset() {
    ResVersion = 0;
    ABInfoDict.reset();
    OnNetError.Clear();
    AB_White = false;
    Use_White_Version = false;
}

bool Server::CheckResult(const engine::WebRequest& request) {
    if (request.Result() == engine::WebRequestResult::Success) return true;
    if (OnNetError.HasHandlers()) OnNetError.Raise(request.Error() + " for url:" + request.Url());
    return false;
}

engine::Task Server::GetResVersion(bool /*failBreak*/) {
    co_await _GetVersion(false);
    if (AB_White) {
        co_await _GetVersion(true);
    }
}

engine::Task Server::_GetVersion(bool white) {
    const engine::GameSeconds pause{1};
    for (;;) {
        // Built at every attempt: a change of the review flag or platform is followed.
        auto request = SendGet(ResConfig::GetInstance()->GetResVersionPath(white));
        co_await request;
        if (!CheckResult(*request)) {
            co_await pause;
            request.reset();
            continue;
        }
        const auto version = DecimalText::ParseInt32(request->Text());
        if (!version) {
            engine::Log::Error("Server: the resource version file holds no decimal integer for url:" +
                               request->Url());
            co_await engine::GameSeconds{BadContentPauseSeconds};
            request.reset();
            continue;
        }
        if (*version > ResVersion) {
            ResVersion = *version;
            if (white) Use_White_Version = true;
        }
        co_return;
    }
}

engine::Task Server::GetResABInfo() {
    // Once, with the version of this moment.
    const std::string address = ResConfig::GetInstance()->GetDownloadFilePath(ResConfig::ABInfoFile);
    for (;;) {
        auto request = SendGet(address);
        co_await request;
        if (!CheckResult(*request)) {
            co_await engine::NextFrame();
            request.reset();
            continue;
        }
        std::shared_ptr<ResModule::ABInfoDict> list;
        std::string problem;
        try {
            list = ABInfoJson::Read(request->Text());
            if (!list) problem = "is empty or null";
        } catch (const engine::json::ParseError& e) {
            problem = std::string("is malformed: ") + e.what();
        }
        if (!list) {
            // Taking it would leave the caller with no list at all.
            engine::Log::Error("Server: the bundle list " + problem + " for url:" + address);
            co_await engine::GameSeconds{BadContentPauseSeconds};
            request.reset();
            continue;
        }
        ABInfoDict = std::move(list);
        co_return;
    }
}

std::unique_ptr<engine::WebRequest> Server::GetDownloadFileReq(const std::string& fileName) {
    std::string address = ResConfig::GetInstance()->GetDownloadFilePath(fileName);
    if (!LocalFileName::StaysInFolder(fileName))
        return engine::WebRequest::Refused(std::move(address), "a file name that leaves the res folder is refused");
    return engine::WebRequest::GetToFile(std::move(address), ResConfig::GetPathInPersistentData(fileName));
}

engine::Task Server::GetABInfo_WebGL(WebListCallback cb) {
    int32_t version = 0;
    std::string json;
    engine::Task main = _GetABInfo_WebGL(false, [&](int32_t v, const std::string& j) {
        version = v;
        json = j;
    });
    co_await std::move(main);
    if (AB_White) {
        engine::Task white = _GetABInfo_WebGL(true, [&](int32_t v, const std::string& j) {
            if (v <= version) return;
            version = v;
            json = j;
            Use_White_Version = true;
        });
        co_await std::move(white);
    }
    if (cb) cb(version, json);
}

engine::Task Server::_GetABInfo_WebGL(bool white, WebListCallback cb) {
    const std::string address =
        ResConfig::GetPathInPackage(white ? ResConfig::ABInfoFile_White : ResConfig::ABInfoFile);
    const engine::GameSeconds pause{1};
    std::string text;
    for (;;) {
        auto request = SendGet(address);
        co_await request;
        if (CheckResult(*request)) {
            text = request->Text();
            break;
        }
        co_await pause;
    }
    // The version follows the list's last "}".
    const size_t close = text.rfind('}');
    const size_t end = close == std::string::npos ? 0 : close + 1;
    const std::string_view rest = std::string_view(text).substr(end);
    int32_t version = 0;
    if (!DecimalText::IsBlank(rest)) {
        if (const auto v = DecimalText::ParseInt32(rest)) {
            version = *v;
        } else {
            engine::Log::Error("Server: no resource version after the packaged bundle list for url:" + address);
        }
    }
    text.resize(end);
    if (cb) cb(version, text);
}

}  // namespace ResModule
