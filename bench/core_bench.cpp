// The core's cost per call: the clock tick, the reveal tick and every style
// with its options, without a display.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "layout/options.h"
#include "shell/main_form.h"
#include "support/fakes.h"

namespace orvalen {
namespace {

// The reading at a tick: two ticks a second, so every other tick moves the
// seconds and, now and then, the minute, hour and day.
LocalDateTime TickTime(std::int64_t tick) {
    const std::int64_t second = 18 * 3600 + tick / 2;
    return {2003,
            4,
            static_cast<int>(1 + second / 86400 % 28),
            static_cast<int>(second / 3600 % 24),
            static_cast<int>(second / 60 % 60),
            static_cast<int>(second % 60)};
}

// The main form loaded with default settings and a set clock.
struct LoadedForm : testing::FormRig {
    explicit LoadedForm(std::string amPm) {
        services.SetTime(TickTime(0));
        form.Load();
        settings.AmPmOption = std::move(amPm);
        form.SettingsChanged();
    }
};

void ClockTick(benchmark::State& state, std::string amPm) {
    LoadedForm loaded(std::move(amPm));
    std::int64_t tick = 0;
    for (auto _ : state) {
        loaded.services.readings.front() = TickTime(++tick);
        loaded.form.OnClockTick();
        benchmark::DoNotOptimize(loaded.form.window);
    }
}

void RevealTick(benchmark::State& state) {
    LoadedForm loaded("off");
    for (auto _ : state) {
        loaded.form.OnRevealTick();
        benchmark::DoNotOptimize(loaded.form.window);
    }
}

struct StyleCase {
    const char* name;
    Choices choices;
};

// A style as startup applies it: the layout, then the options that are on.
constexpr StyleCase Styles[] = {
    {"LayoutNormal", {Style::Normal, {false, true, false}}},
    {"LayoutMini", {Style::Mini, {false, true, false}}},
    {"LayoutEmblem", {Style::Emblem, {false, true, false}}},
    {"LayoutNormal+banner", {Style::Normal, {true, true, false}}},
    {"LayoutNormal+ampm", {Style::Normal, {false, true, true}}},
    {"LayoutNormal+banner+ampm", {Style::Normal, {true, true, true}}},
    {"LayoutMini+banner+ampm", {Style::Mini, {true, true, true}}},
    {"LayoutEmblem+banner+ampm", {Style::Emblem, {true, true, true}}},
};

void Layout(benchmark::State& state, const StyleCase& style) {
    MainWindowModel window;
    for (auto _ : state) {
        ApplyChoicesAtStart(window, style.choices);
        benchmark::DoNotOptimize(window);
    }
}

void RegisterAll() {
    benchmark::RegisterBenchmark("ClockTick/24h", ClockTick, "off");
    benchmark::RegisterBenchmark("ClockTick/12h", ClockTick, "on");
    benchmark::RegisterBenchmark("RevealTick", RevealTick);
    for (const StyleCase& style : Styles) benchmark::RegisterBenchmark(style.name, Layout, style);
}

}  // namespace
}  // namespace orvalen

int main(int argc, char** argv) {
    orvalen::RegisterAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
