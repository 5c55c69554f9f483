// Reading a 64 MiB mix bundle through the unscrambling stream against reading the
// same file plain (reported as the ratio of the two times), and the throughput of
// the version-1 code-package decoder.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "ResManager/Config/ResConfig.h"
#include "ResManager/Formats/SecurityStream.h"
#include "engine/io/FileStream.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t BundleBytes = 64u << 20;
constexpr size_t ReadChunk = 64u << 10;  // what a bundle reader asks for at a time

// One scratch file for the whole run, removed at exit.
class ScratchBundle {
public:
    ScratchBundle() {
        std::string pattern = (fs::temp_directory_path() / "resformats-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        dir_ = pattern;
        path_ = (dir_ / "hotupdateassembly0").string();
        std::ofstream out(path_, std::ios::binary);
        std::vector<char> chunk(1 << 20);
        std::mt19937 rng(7);
        for (auto& c : chunk) c = static_cast<char>(rng());
        for (size_t written = 0; written < BundleBytes; written += chunk.size())
            out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    }
    ~ScratchBundle() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    const std::string& Path() const { return path_; }

private:
    fs::path dir_;
    std::string path_;
};

const ScratchBundle& Bundle() {
    static ScratchBundle bundle;
    return bundle;
}

template <class S>
double ReadWhole(S& stream, std::vector<uint8_t>& buffer) {
    const auto start = std::chrono::steady_clock::now();
    stream.Seek(0);
    size_t total = 0;
    while (const size_t n = stream.Read(buffer)) total += n;
    benchmark::DoNotOptimize(buffer.data());
    if (total != BundleBytes) std::abort();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_MixBundleReadVsPlain(benchmark::State& state) {
    ResModule::SecurityStream mix(0x5A, Bundle().Path());  // the loader's 4096-byte buffer
    engine::FileStream plain(Bundle().Path(), ResModule::SecurityStream::LoaderBufferSize);
    std::vector<uint8_t> buffer(ReadChunk);
    ReadWhole(plain, buffer);  // warm the page cache
    double mixTotal = 0, plainTotal = 0;
    for (auto _ : state) {
        const double plainTime = ReadWhole(plain, buffer);
        const double mixTime = ReadWhole(mix, buffer);
        plainTotal += plainTime;
        mixTotal += mixTime;
        state.SetIterationTime(mixTime);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * BundleBytes));
    state.counters["mix_over_plain"] = mixTotal / plainTotal;
    state.counters["plain_MBps"] = static_cast<double>(state.iterations() * BundleBytes) / plainTotal / 1e6;
    state.counters["mix_MBps"] = static_cast<double>(state.iterations() * BundleBytes) / mixTotal / 1e6;
}
BENCHMARK(BM_MixBundleReadVsPlain)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_CodeDeV1(benchmark::State& state) {
    ResModule::ResConfig config;
    config.SetPassword("bench password");
    std::vector<uint8_t> package(static_cast<size_t>(state.range(0)));
    std::mt19937 rng(3);
    for (auto& b : package) b = static_cast<uint8_t>(rng());
    const auto stored = config.CodeEnV1("Game.dll", package);
    for (auto _ : state) {
        auto plain = config.CodeDeV1("Game.dll", stored);
        benchmark::DoNotOptimize(plain.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
    state.counters["MBps"] = benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)) / 1e6,
                                                benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CodeDeV1)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
