#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ResManager/Bundles/ABInfoDict.h"
#include "ResManager/Server/Event.h"
#include "engine/core/Task.h"
#include "engine/http/WebRequest.h"

namespace ResModule {

// The requests of the resource system to the remote file server: judges every
// finished web request, fetches the remote resource version and its bundle list,
// makes the bundle downloads, and reads the packaged bundle list of a web build.
// Every fetch is retried until it succeeds. Static state only; main thread only.
class Server {
public:
    Server() = delete;

    using NetErrorEvent = Event<Server, const std::string&>;
    using WebListCallback = std::function<void(int32_t version, const std::string& json)>;

    // The highest remote resource version read in this process; only ever raised.
    static inline int32_t ResVersion = 0;
    // The remote bundle list of the resource version, once GetResABInfo has read it.
    static inline std::shared_ptr<ResModule::ABInfoDict> ABInfoDict;
    // One line per failed request: the error text, " for url:", the address.
    static inline NetErrorEvent OnNetError;
    // Also read the second ("white") version file.
    static inline bool AB_White = false;
    // The second version file gave the higher version; not reset within a run.
    static inline bool Use_White_Version = false;

    // Back to the state of a new process: no version, no list, no handlers.
    static void Reset();

    // True when the finished request succeeded; otherwise raises OnNetError.
    static bool CheckResult(const engine::WebRequest& request);
    // Reads the main version file and, when AB_White is set, the second one, each
    // until it has been read. failBreak is accepted and not read.
    static engine::Task GetResVersion(bool failBreak);
    // Reads "abinfo.json" of the current ResVersion into ABInfoDict.
    static engine::Task GetResABInfo();
    // A request, not yet sent, for a file of the current ResVersion whose body goes
    // into the persistent "res" folder under the same name. A name that would leave
    // that folder gives a request that fails without writing anything.
    static std::unique_ptr<engine::WebRequest> GetDownloadFileReq(const std::string& fileName);
    // The packaged bundle list of a web build with the version written after it (the
    // white list when AB_White is set and its version is higher). ResVersion and
    // ABInfoDict are left alone.
    static engine::Task GetABInfo_WebGL(WebListCallback cb);

private:
    static engine::Task _GetVersion(bool white);
    static engine::Task _GetABInfo_WebGL(bool white, WebListCallback cb);
};

}  // namespace ResModule
