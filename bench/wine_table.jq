# The results of bench/run-wine as Markdown: medians, each with its ratio to
# the bare Win32 window (the strip's rows: to the bare window with the 16 ms
# strip), then the goals.

include "stats" {search: "./"};

def cell($program; $metric; $scale; $digits):
  ($program.median[$metric]) as $v
  | ($program.ratio_to_bare_win32_strip // $program.ratio_to_bare_win32) as $ratio
  | if $v == null then "–"
    else (($v / $scale) | fixed($digits)) + " (" + ($ratio[$metric] | fixed(2)) + ")"
    end;

def lag($program):
  if $program.median.lag_median_ms == null then "–"
  else ($program.median.lag_median_ms | fixed(1)) + " / " + ($program.median.lag_worst_ms | fixed(1))
  end;

def rows: ["orvalen_exe", "orvalen_after_hover", "bare_win32", "orvalen_strip", "bare_win32_strip", "floor"];

"Medians of \(.settings.rounds) interleaved rounds: \(.settings.window_seconds) s windows after \(.settings.settle_seconds) s to settle, \(.settings.lag_seconds) s of seconds' changes per round; \(.machine.cpus) CPUs, \(.machine.wine), \(.machine.date).",
"In brackets: the ratio to the bare Win32 window; for the strip's rows, to the bare window with the 16 ms strip. The Wine server's figures are over the same windows as the program's.",
"",
"| program | CPU, % of one core | wake-ups/s | Wine server: CPU, % of one core | Wine server: wake-ups/s | RSS, MiB | threads | lag after the second, ms: median / worst |",
"|---|---|---|---|---|---|---|---|",
(.programs as $p | rows[] | select($p[.]) | $p[.] as $r
  | "| \($r.name) | \(cell($r; "cpu_pct"; 1; 3)) | \(cell($r; "wakeups_per_s"; 1; 2)) | \(cell($r; "server_cpu_pct"; 1; 3)) | \(cell($r; "server_wakeups_per_s"; 1; 2)) | \(cell($r; "rss_kib"; 1024; 1)) | \($r.median.threads | fixed(0)) | \(lag($r)) |"),
"",
"orvalen.exe's lag above the floor's: \(.lag_above_floor_ms.median | fixed(1)) ms median, \(.lag_above_floor_ms.worst | fixed(1)) ms worst.",
"",
"| goal | value | limit | met |",
"|---|---|---|---|",
(.goals[] | "| \(.goal) | \(.value | fixed(2)) | \(.limit) | \(if .met then "yes" else "no" end) |")
