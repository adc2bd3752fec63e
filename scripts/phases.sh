# Times the long steps of a run, for CI's output to tell where the time went. Sourced by the scripts:
# `phase NAME COMMAND…` runs the command and, inside a timed run, records its wall time under NAME.
# The run's top script calls `phases_timed_run` once: it opens the record and prints the summary
# when the script ends, whether it succeeded or failed. Names met more than once add up; the phases
# of a command timed as a whole are not recorded again on their own.

phase() {
  local nom=$1 debut fin
  shift
  if [ -z "${LUMENO_PHASES:-}" ]; then
    "$@"
    return
  fi
  debut=$(date +%s)
  LUMENO_PHASES="" "$@" || {
    local code=$?
    printf '%s\t%s\n' "$nom" $(($(date +%s) - debut)) >>"$LUMENO_PHASES"
    return $code
  }
  fin=$(date +%s)
  printf '%s\t%s\n' "$nom" $((fin - debut)) >>"$LUMENO_PHASES"
}

phases_timed_run() {
  LUMENO_PHASES=$(mktemp)
  export LUMENO_PHASES
  LUMENO_PHASES_DEBUT=$(date +%s)
  trap 'phases_summary' EXIT
}

phases_summary() {
  local code=$?
  [ -n "${LUMENO_PHASES:-}" ] && [ -f "$LUMENO_PHASES" ] || return "$code"
  echo
  echo "Wall time by phase:"
  awk -F '\t' '
    !($1 in s) { ordre[++n] = $1 }
    { s[$1] += $2 }
    END { for (i = 1; i <= n; ++i) printf "  %-18s %6d s  (%d min %02d s)\n", ordre[i], s[ordre[i]], s[ordre[i]] / 60, s[ordre[i]] % 60 }
  ' "$LUMENO_PHASES"
  local total=$(($(date +%s) - LUMENO_PHASES_DEBUT))
  printf '  %-18s %6d s  (%d min %02d s)%s\n' "total" "$total" $((total / 60)) $((total % 60)) \
    "$([ "$code" -ne 0 ] && echo ", failed")"
  rm -f "$LUMENO_PHASES"
  return "$code"
}
