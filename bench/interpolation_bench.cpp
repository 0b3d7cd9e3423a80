/*
 * Replaces the program's global new and delete with counting versions, then times batches of 1000
 * short interpolations. An untimed batch on the same engine runs first so that the pool and the
 * lists can grow, and the counter is read before and after each timed batch. The benchmark ends in
 * an error if the timed batches allocated anything.
 */
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/core/engine.h"
#include "framework/core/zarnith.h"

// Every allocation of the process goes through these, so a benchmark can count the ones
// its measured work makes.
namespace {
// Deletes leave this alone, so it only grows and a reader takes the difference of two loads.
// Relaxed order is enough because no other data is published through it.
std::atomic<long long> g_allocations{0};

void* CountedAllocate(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would be taken for a failure and thrown, so a zero size asks
  // for one byte.
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return CountedAllocate(size); }
void* operator new[](std::size_t size) { return CountedAllocate(size); }
// Counts for itself instead of calling CountedAllocate, whose bad_alloc would end the program on
// leaving a noexcept function; here a failure comes back as null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace {

constexpr int kInterpolations = 1000;

// Starts 1000 float interpolations of 0.1 s and steps 60 fps frames until every one has
// completed, terminated and gone back to its pool.
void RunBatch(engine::Engine& engine, float& sink) {
  for (int i = 0; i < kInterpolations; ++i) {
    zarnith::Zarnith::To<float>(0.f, 1.f, 0.1f, [&sink](float value) { sink += value; })
        ->SetEaseType(zarnith::EaseTypes::QuadOut)
        .OnComplete([&sink](zarnith::Interpolable&) { sink += 1.f; })
        .Start();
  }
  // Ten frames make about 0.167 s: six cover the 0.1 s run and the rest leave room for the return
  // to the pool. An interpolation still out when the next batch starts could not be reused by it.
  for (int frame = 0; frame < 10; ++frame) engine.Step(1.0 / 60.0);
}

void BM_ThousandFloatInterpolationsFromAWarmPool(benchmark::State& state) {
  engine::Engine engine{std::make_unique<engine::VirtualBackend>()};
  float sink = 0.f;
  // Warm-up: the float pool grows to 1000 and every list reaches its working size. Its
  // count shows that the counting works.
  const long long beforeWarmUp = g_allocations.load(std::memory_order_relaxed);
  RunBatch(engine, sink);
  const long long warmUpAllocations = g_allocations.load(std::memory_order_relaxed) - beforeWarmUp;
  zarnith::Zarnith* host = zarnith::Zarnith::Instance();
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = g_allocations.load(std::memory_order_relaxed);
    RunBatch(engine, sink);
    // Taken around the batch alone, so whatever the benchmark library allocates between iterations
    // stays out of the sum.
    allocations += g_allocations.load(std::memory_order_relaxed) - before;
    benchmark::DoNotOptimize(sink);
  }
  const auto* pool = host->GetInterpolationManager()->Pool<float>();
  state.counters["allocations_during_warmup"] = static_cast<double>(warmUpAllocations);
  state.counters["allocations_after_warmup"] = static_cast<double>(allocations);
  state.counters["pool_size"] = pool ? pool->createdCount() : 0;
  state.counters["still_running"] = host->runningInterpolationCount();
  state.SetItemsProcessed(state.iterations() * kInterpolations);
  if (allocations != 0) state.SkipWithError("interpolations from a warm pool allocated memory");
}
BENCHMARK(BM_ThousandFloatInterpolationsFromAWarmPool)->Unit(benchmark::kMicrosecond);

}  // namespace
