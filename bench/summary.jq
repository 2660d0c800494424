# The samples of bench/run (a slurped array) summed up: medians per program,
# their ratios to the three references, the goals and the core benchmark.

include "stats" {search: "./"};

def metrics: ["cpu_pct", "wakeups_per_s", "rss_kib", "pss_kib", "first_frame_ms", "threads", "lag_median_ms",
                "lag_worst_ms", "clock_sets_per_s", "own_wakeups_per_s", "syscalls_per_s", "syscalls_per_wakeup",
                "instructions_per_tick"];


def names: {orvalen: "orvalen", orvalen_painter: "orvalen, QPainter path", orvalen_strip: "orvalen, strip out",
             xclock_digital: "xclock -digital -update 1", xclock: "xclock -update 1", bare_qt: "bare Qt",
             floor: "floor", qt_floor: "Qt floor", orvalen_layer: "orvalen, layer path (sway)",
             wayland_floor: "Wayland floor", qt_wayland_floor: "Qt Wayland floor",
             reference: "orvalen at \($reference)", reference_strip: "orvalen at \($reference), strip out",
             reference_layer: "orvalen at \($reference), layer path (sway)"};

# The clock wakes once for each setting of the wall clock; the floors listen
# for none. Its own wake-ups leave those out.
def own_wakeups: .own_wakeups_per_s = (if .clock_sets_per_s == null then null
                                        elif .program | startswith("orvalen") then .wakeups_per_s - .clock_sets_per_s
                                        else .wakeups_per_s end);

# A goal holds when the value is at most its limit; the moonshot is where it
# would stand if nothing but the references' own cost were left.
def goal($what; $value; $limit; $moonshot):
  {goal: $what, value: $value, limit: $limit, moonshot: $moonshot, met: ($value != null and $value <= $limit),
   moonshot_met: (if $moonshot == null then null else $value != null and $value <= $moonshot end)};
def goal($what; $value; $limit): goal($what; $value; $limit; null);

def per_wakeup: .syscalls_per_wakeup = (if .syscalls_per_s == null or (.wakeups_per_s // 0) == 0 then null
                                        else .syscalls_per_s / .wakeups_per_s end);

# This clock's figures against the reference's, where it ran: the same
# program, in the same rounds.
def against_reference($p):
  [["idle", "orvalen", "reference"], ["strip out", "orvalen_strip", "reference_strip"],
   ["layer path", "orvalen_layer", "reference_layer"]][]
  | . as [$what, $this, $that]
  | select($p[$that])
  | {what: $what, this: $p[$this].median, reference: $p[$that].median,
     ratio: ratios(metrics; $p[$this].median; $p[$that].median)};

map(own_wakeups | per_wakeup)
| group_by(.program)
| map({key: .[0].program, value: {samples: map(del(.program))}})
| from_entries
| map_values(.median = medians(metrics; .samples) | .worst_lag_ms = ([.samples[].lag_worst_ms | numbers] | max))
| . as $p
| map_values(
    .ratio_to_xclock_digital = ratios(metrics; .median; $p.xclock_digital.median)
    | .ratio_to_bare_qt = ratios(metrics; .median; $p.bare_qt.median)
    | .ratio_to_floor = ratios(metrics; .median; $p.floor.median)
    | .ratio_to_wayland_floor = ratios(metrics; .median; $p.wayland_floor.median))
| with_entries(.value.name = names[.key])
| {
    machine: {date: $date, cpus: ($cpus | tonumber), kernel: $kernel, qt: $qt},
    settings: {rounds: $rounds, settle_seconds: $settle, window_seconds: $window, starts_per_round: $starts,
               lag_seconds: $lag_seconds},
    reference: (if $reference == "" then null else $reference end),
    programs: .,
    against_reference: [against_reference(.)],
    # Every goal is measured against references of the same run, so that it
    # holds or fails alike on a fast machine or a slow one.
    goals: (
      def above_floor($p; $m): $p.median[$m] - .floor.median[$m];
      [
        goal("idle CPU, times the Qt floor"; .orvalen.median.cpu_pct / .qt_floor.median.cpu_pct; 1.05; 1.0),
        goal("idle CPU, times xclock -digital"; .orvalen.ratio_to_xclock_digital.cpu_pct; 2.0),
        goal("idle wake-ups per second, its own"; .orvalen.median.own_wakeups_per_s; 2.0),
        goal("median lag after the second, ms above xclock -digital's";
             .orvalen.median.lag_median_ms - .xclock_digital.median.lag_median_ms; 0.3; 0),
        goal("worst lag after the second, ms above the floor's"; above_floor(.orvalen; "lag_worst_ms"); 2;
             above_floor(.xclock_digital; "lag_worst_ms")),
        goal("RSS above bare Qt, MiB"; ((.orvalen.median.rss_kib - .bare_qt.median.rss_kib) / 1024); 3),
        goal("exec to first frame, times bare Qt"; .orvalen.ratio_to_bare_qt.first_frame_ms; 1.15),
        goal("CPU with the strip out, times bare Qt"; .orvalen_strip.ratio_to_bare_qt.cpu_pct; 4),
        goal("layer path idle CPU, times the Wayland floor"; .orvalen_layer.ratio_to_wayland_floor.cpu_pct; 1.3;
             .qt_wayland_floor.ratio_to_wayland_floor.cpu_pct),
        goal("layer path idle wake-ups, its own, times the Wayland floor";
             .orvalen_layer.ratio_to_wayland_floor.own_wakeups_per_s; 1.3)
      ]),
    core: [$core[0].benchmarks[] | {name, ns_per_call: .real_time, cpu_ns_per_call: .cpu_time}],
    core_context: $core[0].context
  }
