// Downloads a body far larger than memory should hold straight into a file from the
// loopback server, and reports how much the process's peak resident size grew.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "engine/http/WebRequest.h"
#include "tests/support/HttpPump.h"
#include "tests/support/LoopbackServer.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t BodyBytes = 96u << 20;  // above 64 MiB

double PeakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

fs::path MakeScratchDir() {
    std::string pattern = (fs::temp_directory_path() / "http-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

void WriteBody(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    std::vector<char> chunk(1 << 20);
    for (std::size_t i = 0; i < chunk.size(); ++i) chunk[i] = static_cast<char>(i * 131 % 251);
    for (std::size_t written = 0; written < BodyBytes; written += chunk.size())
        out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
}

void BM_DownloadToFile(benchmark::State& state) {
    const fs::path dir = MakeScratchDir();
    WriteBody(dir / "www" / "big.bin");
    testsupport::LoopbackServer server((dir / "www").string());
    const std::string target = (dir / "out" / "big.bin").string();
    const double before = PeakRssMiB();

    for (auto _ : state) {
        auto request = engine::WebRequest::GetToFile(server.Url("/big.bin"), target);
        request->Send();
        if (!testsupport::PumpUntilDone(*request) || !request->Succeeded() || fs::file_size(target) != BodyBytes) {
            state.SkipWithError(("download failed: " + request->Error()).c_str());
            break;
        }
    }

    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * BodyBytes));
    state.counters["body_MiB"] = static_cast<double>(BodyBytes >> 20);
    state.counters["peak_rss_growth_MiB"] = PeakRssMiB() - before;
    std::error_code ec;
    fs::remove_all(dir, ec);
}

BENCHMARK(BM_DownloadToFile)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
