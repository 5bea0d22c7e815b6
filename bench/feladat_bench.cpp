// Feladat alone, with no file and no process around it: the cost of one
// candidate position, and of one character comparison.
#include "kereses.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

// A text whose letters never start the word: each candidate position costs
// exactly one comparison, so the rate is positions per second.
void PerPosition(benchmark::State& state)
{
    const auto n = static_cast<std::size_t>(state.range(0));
    std::string text;
    const std::string sentence = "Az alma nem esik messze a fajatol. ";
    while (text.size() < n) {
        text += sentence;
    }
    text.resize(n);
    std::string word = "Qortefa"; // 'Q' is nowhere in the text
    for (auto _ : state) {
        benchmark::DoNotOptimize(Feladat(text, word));
    }
    const auto positions = static_cast<std::int64_t>(n - word.size() + 1);
    state.SetItemsProcessed(state.iterations() * positions);
    state.SetLabel("items = candidate positions");
}
BENCHMARK(PerPosition)->RangeMultiplier(16)->Range(1 << 10, 1 << 26);

// The adversarial case: a text of 'a's and a word of m - 1 'a's and a 'b'.
// Every position compares all m characters, so the rate is comparisons per
// second.
void PerComparison(benchmark::State& state)
{
    const auto n = static_cast<std::size_t>(state.range(0));
    const auto m = static_cast<std::size_t>(state.range(1));
    std::string text(n, 'a');
    std::string word(m - 1, 'a');
    word += 'b';
    for (auto _ : state) {
        benchmark::DoNotOptimize(Feladat(text, word));
    }
    const auto comparisons = static_cast<std::int64_t>((n - m + 1) * m);
    state.SetItemsProcessed(state.iterations() * comparisons);
    state.SetLabel("items = character comparisons");
}
BENCHMARK(PerComparison)->Args({1 << 16, 16})->Args({1 << 16, 256})->Args({1 << 20, 1024});

} // namespace
