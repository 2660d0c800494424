# The samples of bench/run-wine (a slurped array) summed up: medians per
# program, their ratios to the bare Win32 window, and the clock's lag above
# the X11 floor's.

include "stats" {search: "./"};

def metrics: ["cpu_pct", "wakeups_per_s", "server_cpu_pct", "server_wakeups_per_s", "rss_kib", "threads",
                "lag_median_ms", "lag_worst_ms"];

def names: {orvalen_exe: "orvalen.exe", bare_win32: "bare Win32 window", floor: "floor (X11, no Wine)"};

group_by(.program)
| map({key: .[0].program, value: {samples: map(del(.program))}})
| from_entries
| map_values(.median = medians(metrics; .samples))
| . as $p
| map_values(.ratio_to_bare_win32 = ratios(metrics; .median; $p.bare_win32.median))
| with_entries(.value.name = names[.key])
| {
    machine: {date: $date, cpus: ($cpus | tonumber), wine: $wine},
    settings: {rounds: $rounds, settle_seconds: $settle, window_seconds: $window, lag_seconds: $lag_seconds},
    programs: .,
    lag_above_floor_ms: {
      median: (.orvalen_exe.median.lag_median_ms - .floor.median.lag_median_ms),
      worst: (.orvalen_exe.median.lag_worst_ms - .floor.median.lag_worst_ms)
    }
  }
