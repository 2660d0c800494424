# What the summaries of bench/run and bench/run-wine share: medians of
# their samples, ratios to a reference, and the fixed-point figures of their
# tables.

def median:
  sort | length as $n
  | if $n == 0 then null elif $n % 2 == 1 then .[($n - 1) / 2] else (.[$n / 2 - 1] + .[$n / 2]) / 2 end;

# Each metric's median over the samples that have it.
def medians($metrics; $samples):
  reduce $metrics[] as $m ({}; . + {($m): ([$samples[][$m] | numbers] | median)});

# Each metric of $of divided by $to's; null where either has none.
def ratios($metrics; $of; $to):
  reduce $metrics[] as $m ({};
    . + {($m): (if ($of[$m] | type) == "number" and ($to[$m] | type) == "number" and $to[$m] != 0
                then $of[$m] / $to[$m] else null end)});

# A number with so many digits after the point, "–" for none.
def fixed($digits):
  if . == null then "–"
  else (. * pow(10; $digits) | round | tostring) as $s
  | if $digits == 0 then $s
    else ("0" * ($digits + 1 - ($s | ltrimstr("-") | length))) as $pad
    | ($s | startswith("-")) as $negative
    | ($pad + ($s | ltrimstr("-"))) as $all
    | (if $negative then "-" else "" end) + $all[:-$digits] + "." + $all[-$digits:]
    end
  end;
