# The results of bench/run as Markdown: medians, each with its ratio to
# xclock -digital, to the bare Qt window and to the floor, then the goals.

include "stats" {search: "./"};

def cell($program; $metric; $scale; $digits):
  ($program.median[$metric]) as $v
  | if $v == null then "–"
    else (($v / $scale) | fixed($digits)) + " (" + ($program.ratio_to_xclock_digital[$metric] | fixed(2)) + " / "
         + ($program.ratio_to_bare_qt[$metric] | fixed(2)) + " / " + ($program.ratio_to_floor[$metric] | fixed(2)) + ")"
    end;

def lag($program):
  if $program.median.lag_median_ms == null then "–"
  else ($program.median.lag_median_ms | fixed(1)) + " / " + ($program.median.lag_worst_ms | fixed(1))
  end;

def wayland_cell($program; $metric; $scale; $digits):
  ($program.median[$metric]) as $v
  | if $v == null then "–"
    else (($v / $scale) | fixed($digits)) + " (" + ($program.ratio_to_wayland_floor[$metric] | fixed(2)) + ")"
    end;

def wayland_rows: ["orvalen_layer", "reference_layer", "wayland_floor", "qt_wayland_floor"];

def rows: ["orvalen", "orvalen_painter", "orvalen_strip", "reference", "reference_strip", "xclock_digital", "xclock",
           "bare_qt", "floor", "qt_floor"];

# A figure of this clock beside the reference's, and their ratio.
def against($row; $metric; $name; $scale; $digits):
  select($row.this[$metric] != null and $row.reference[$metric] != null)
  | "| \($row.what): \($name) | \(($row.this[$metric] / $scale) | fixed($digits)) | \(($row.reference[$metric] / $scale) | fixed($digits)) | \($row.ratio[$metric] | fixed(2)) |";

"Medians of \(.settings.rounds) interleaved rounds: \(.settings.window_seconds) s windows after \(.settings.settle_seconds) s to settle, \(.settings.starts_per_round) starts and \(.settings.lag_seconds) s of seconds' changes per round; \(.machine.cpus) CPUs, Qt \(.machine.qt), \(.machine.date).",
"In brackets: the ratio to xclock -digital / to bare Qt / to the floor.",
"",
"| program | CPU, % of one core | wake-ups/s | RSS, MiB | PSS, MiB | exec to first frame, ms | lag after the second, ms: median / worst | system calls a wake-up | instructions a tick | threads |",
"|---|---|---|---|---|---|---|---|---|---|",
(.programs as $p | rows[] | select($p[.]) | $p[.] as $r
  | "| \($r.name) | \(cell($r; "cpu_pct"; 1; 3)) | \(cell($r; "wakeups_per_s"; 1; 2)) | \(cell($r; "rss_kib"; 1024; 1)) | \(cell($r; "pss_kib"; 1024; 1)) | \(cell($r; "first_frame_ms"; 1; 1)) | \(lag($r)) | \($r.median.syscalls_per_wakeup | fixed(2)) | \($r.median.instructions_per_tick | fixed(0)) | \($r.median.threads | fixed(0)) |"),
"",
"System calls a wake-up: every thread's, by the kernel's tracepoint, over the idle window; instructions a tick: user space, counted by callgrind over one idle window of the program alone.",
"",
"Under a headless sway beside it, idle. In brackets: the ratio to the Wayland floor. Its own wake-ups leave out one for each time the system said the wall clock was set (the clock listens, the floor does not).",
"",
"| program | CPU, % of one core | wake-ups/s | its own wake-ups/s | wall clock set/s | RSS, MiB | PSS, MiB | threads |",
"|---|---|---|---|---|---|---|---|",
(.programs as $p | wayland_rows[] | select($p[.]) | $p[.] as $r
  | "| \($r.name) | \(wayland_cell($r; "cpu_pct"; 1; 3)) | \(wayland_cell($r; "wakeups_per_s"; 1; 2)) | \(wayland_cell($r; "own_wakeups_per_s"; 1; 2)) | \($r.median.clock_sets_per_s | fixed(2)) | \(wayland_cell($r; "rss_kib"; 1024; 1)) | \(wayland_cell($r; "pss_kib"; 1024; 1)) | \($r.median.threads | fixed(0)) |"),
"",
(if .reference == null then empty else
  "",
  "This clock against the clock at \(.reference), in the same rounds:",
  "",
  "| figure | this | reference | ratio |",
  "|---|---|---|---|",
  (.against_reference[] as $row
   | against($row; "cpu_pct"; "CPU, % of one core"; 1; 3), against($row; "wakeups_per_s"; "wake-ups/s"; 1; 2),
     against($row; "own_wakeups_per_s"; "its own wake-ups/s"; 1; 2),
     against($row; "syscalls_per_wakeup"; "system calls a wake-up"; 1; 2),
     against($row; "instructions_per_tick"; "instructions a tick"; 1; 0),
     against($row; "rss_kib"; "RSS, MiB"; 1024; 1), against($row; "first_frame_ms"; "exec to first frame, ms"; 1; 1),
     against($row; "lag_median_ms"; "median lag, ms"; 1; 2), against($row; "lag_worst_ms"; "worst lag, ms"; 1; 2))
end),
"",
"| goal | value | limit | met | moonshot | met |",
"|---|---|---|---|---|---|",
(.goals[] | "| \(.goal) | \(.value | fixed(2)) | \(.limit) | \(if .met then "yes" else "no" end) | \(.moonshot | fixed(2)) | \(if .moonshot_met == null then "–" elif .moonshot_met then "yes" else "no" end) |"),
"",
"| core routine | ns per call |",
"|---|---|",
(.core[] | "| \(.name) | \(.ns_per_call | fixed(1)) |")
