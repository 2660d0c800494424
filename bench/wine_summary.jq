# The samples of bench/run-wine (a slurped array) summed up: medians per
# program, their ratios to the bare Win32 windows, the clock's lag above the
# X11 floor's, and the goals.

include "stats" {search: "./"};

def metrics: ["cpu_pct", "wakeups_per_s", "server_cpu_pct", "server_wakeups_per_s", "rss_kib", "threads",
                "lag_median_ms", "lag_worst_ms"];

def names: {orvalen_exe: "orvalen.exe", orvalen_after_hover: "orvalen.exe, idle after a hover",
             orvalen_strip: "orvalen.exe, strip out", bare_win32: "bare Win32 window",
             bare_win32_strip: "bare Win32 window, 16 ms strip", floor: "floor (X11, no Wine)"};

# A goal holds when the value is at most its limit.
def goal($what; $value; $limit): {goal: $what, value: $value, limit: $limit, met: ($value != null and $value <= $limit)};

group_by(.program)
| map({key: .[0].program, value: {samples: map(del(.program))}})
| from_entries
| map_values(.median = medians(metrics; .samples))
| . as $p
| map_values(.ratio_to_bare_win32 = ratios(metrics; .median; $p.bare_win32.median))
# The strip's rows against the bare window that repaints the strip's area
# every 16 ms as well.
| (.orvalen_strip, .bare_win32_strip) |= (if . then .ratio_to_bare_win32_strip = ratios(metrics; .median; $p.bare_win32_strip.median) else . end)
| with_entries(.value.name = names[.key])
| {
    machine: {date: $date, cpus: ($cpus | tonumber), wine: $wine},
    settings: {rounds: $rounds, settle_seconds: $settle, window_seconds: $window, lag_seconds: $lag_seconds},
    programs: .,
    lag_above_floor_ms: {
      median: (.orvalen_exe.median.lag_median_ms - .floor.median.lag_median_ms),
      worst: (.orvalen_exe.median.lag_worst_ms - .floor.median.lag_worst_ms)
    },
    # Against programs of the same run, so that a goal holds or fails alike
    # on a fast machine or a slow one.
    goals: (
      def times($of; $to; $m): if $of and $to and $to.median[$m] > 0 then $of.median[$m] / $to.median[$m] else null end;
      [
        goal("idle after a hover: wake-ups, times idle before"; times(.orvalen_after_hover; .orvalen_exe; "wakeups_per_s"); 1.1),
        goal("idle after a hover: CPU, times idle before"; times(.orvalen_after_hover; .orvalen_exe; "cpu_pct"); 1.1),
        goal("strip out: wake-ups, times the bare 16 ms window"; .orvalen_strip.ratio_to_bare_win32_strip.wakeups_per_s; 1.5),
        goal("strip out: CPU, times the bare 16 ms window"; .orvalen_strip.ratio_to_bare_win32_strip.cpu_pct; 1.5)
      ])
  }
