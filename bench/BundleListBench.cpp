// Reading and writing "abinfo.json" of 1 000, 10 000 and 100 000 entries (the read
// includes freeing the list), and the resource manager's ignore-case copy of it,
// made by copying or by taking the launcher's entries over.
// Each entry looks like a real one: a path-like name, a digest, a size and three
// asset paths. The time should grow linearly with the entries.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "ResManager/Bundles/ABInfoJson.h"

namespace {

using namespace ResModule;

ABInfoDict MakeList(int entries) {
    ABInfoDict list;
    for (int i = 0; i < entries; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "prefabs/ui/group_%03d/panel_%06d.ab", i % 500, i);
        char md5[33];
        std::snprintf(md5, sizeof md5, "%08x%08x%08x%08x", i * 2654435761u, i ^ 0x5bd1e995u,
                      i * 40503u, ~static_cast<unsigned>(i));
        ABInfo info;
        info.md5 = md5;
        info.size = 1000 + i * 37 % 900000;
        std::vector<std::string> assets;
        for (int a = 0; a < 3; ++a) {
            char path[96];
            std::snprintf(path, sizeof path, "Assets/Res/Prefabs/UI/Group_%03d/Panel_%06d_%d.prefab", i % 500, i, a);
            assets.emplace_back(path);
        }
        info.SetAssets(assets);
        list.Set(name, std::move(info));
    }
    return list;
}

const std::string& ListText(int entries) {
    static std::string texts[3];
    std::string& text = texts[entries >= 100000 ? 2 : entries >= 10000 ? 1 : 0];
    if (text.empty()) text = ABInfoJson::Write(MakeList(entries));
    return text;
}

void PerEntry(benchmark::State& state, size_t bytes) {
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_ReadBundleList(benchmark::State& state) {
    const std::string& text = ListText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto list = ABInfoJson::Read(text);
        benchmark::DoNotOptimize(list.get());
    }
    PerEntry(state, text.size());
}

void BM_WriteBundleList(benchmark::State& state) {
    const auto list = ABInfoJson::Read(ListText(static_cast<int>(state.range(0))));
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = ABInfoJson::Write(*list);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    PerEntry(state, bytes);
}

void BM_ManagerCopyOfBundleList(benchmark::State& state) {
    const auto list = ABInfoJson::Read(ListText(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        auto copy = list->CopyAs<StringCompareIgnoreCase, StringCompareIgnoreCase>();
        benchmark::DoNotOptimize(&copy);
    }
    PerEntry(state, 0);
}

// The launcher hands its list over: the manager re-indexes the entries in place.
void BM_ManagerTakesOverBundleList(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto list = ABInfoJson::Read(ListText(static_cast<int>(state.range(0))));
        state.ResumeTiming();
        auto taken = std::move(*list).MoveAs<StringCompareIgnoreCase, StringCompareIgnoreCase>();
        benchmark::DoNotOptimize(&taken);
        state.PauseTiming();
        list.reset();
        { auto gone = std::move(taken); }
        state.ResumeTiming();
    }
    PerEntry(state, 0);
}

BENCHMARK(BM_ReadBundleList)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteBundleList)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManagerCopyOfBundleList)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManagerTakesOverBundleList)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
