# SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
# Sourced by the long runs (scripts/kills, scripts/restless) after lib.sh: a virtual display, the stand-in
# services, throw-away homes pointed at them, and the program started, watched and stopped in one.
# Everything goes under $work, which the caller sets; stop_desktop ends what was started here.

desktop_pids=()

fail() { echo "FAILED: $*" >&2; exit 1; }

start_display() { # width height
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 "${1}x${2}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  desktop_pids+=($!)
  exec 3>&-
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(cat "$work/display")"
  # A link the program opens goes nowhere.
  mkdir -p "$work/path"
  printf '#!/bin/sh\nexit 0\n' >"$work/path/xdg-open"
  chmod +x "$work/path/xdg-open"
  export PATH="$work/path:$PATH"
}

start_standins() { # program [arguments...]; sets $base
  local port_file="$work/standins.port"
  rm -f "$port_file"
  "$@" --port-file "$port_file" >"$work/standins.log" 2>&1 &
  desktop_pids+=($!)
  for _ in $(seq 100); do [ -s "$port_file" ] && break; sleep 0.05; done
  [ -s "$port_file" ] || fail "the stand-in services did not start: $(cat "$work/standins.log")"
  base="http://127.0.0.1:$(cat "$port_file")"
}

stop_desktop() {
  local pid
  for pid in "${desktop_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  desktop_pids=()
}

make_home() { # folder
  local home="$1"
  mkdir -p "$home"/{config/TavlinOnline,data,cache,state,tmp}
  mkdir -p -m 700 "$home/runtime"
  cat >"$home/config/TavlinOnline/hosts.ini" <<INI
[hosts]
storeAPI=$base/store
storeWeb=$base/web
launchSite=$base/launches
newsSearch=$base/news-search
newsSite=$base/news
backend=$base/backend
INI
}

in_home() { # folder command [arguments...]
  local home="$1"; shift
  XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
  XDG_STATE_HOME="$home/state" XDG_RUNTIME_DIR="$home/runtime" TMPDIR="$home/tmp" "$@"
}

# Starts the program in the home with a session bus of its own; sets $app_pid (the bus session) and
# $window, or fails after 60 seconds without a window, keeping the stack of every thread of the program
# and what runs beside it in its session in build/start-stacks.txt. The log goes to the given file. What
# $run_prefix holds (such as as_owner) comes before the bus session.
run_prefix=()
start_program() { # home log program [arguments...]
  local home="$1" log="$2"; shift 2
  in_home "$home" "${run_prefix[@]}" dbus-run-session -- "$@" </dev/null >>"$log" 2>&1 &
  app_pid=$!
  window="$(timeout 60 xdotool search --sync --onlyvisible --name '^Tavlin Online$' 2>/dev/null | head -n1)" || true
  if [ -z "$window" ]; then
    keep_start_stacks "$root/build/start-stacks.txt"
    tail -n 40 "$log" >&2
    fail "no window titled \"Tavlin Online\" appeared (stacks in build/start-stacks.txt)"
  fi
}

keep_start_stacks() { # file
  local pid
  mkdir -p "$(dirname "$1")"
  {
    echo "the session's processes:"
    for pid in $app_pid $(descendants "$app_pid"); do
      ps -o pid=,stat=,wchan:32=,args= -p "$pid" 2>/dev/null || true
    done
    pid="$(program_pid || true)"
    if [ -n "$pid" ]; then
      echo
      gdb -p "$pid" -batch -ex 'thread apply all bt' 2>&1 || true
    fi
  } >"$1"
}

descendants() { # pid
  local child
  for child in $(pgrep -P "$1" || true); do echo "$child"; descendants "$child"; done
}

# The program's own process under the bus session.
program_pid() {
  local pid
  for _ in $(seq 50); do
    for pid in $(descendants "$app_pid"); do
      [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = tavlin-online ] && { echo "$pid"; return; }
    done
    kill -0 "$app_pid" 2>/dev/null || return 1
    sleep 0.02
  done
  return 1
}

# Waits for the program to end; fails when it is still there after the given seconds. Sets $app_status.
wait_program() { # seconds
  local steps=$(( $1 * 50 ))
  for _ in $(seq "$steps"); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.02; done
  if kill -0 "$app_pid" 2>/dev/null; then
    kill -KILL "$(program_pid)" "$app_pid" 2>/dev/null || true
    fail "the program did not end within $1 seconds"
  fi
  app_status=0
  wait "$app_pid" || app_status=$?
}

# Asks the program to quit with Ctrl+Q and prints how long it took to end, in milliseconds.
quit_program() { # seconds-allowed
  local pid start
  pid="$(program_pid)"
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  start=$(date +%s%N)
  xdotool key --clearmodifiers ctrl+q
  for _ in $(seq $(( $1 * 100 ))); do kill -0 "$pid" 2>/dev/null || break; sleep 0.01; done
  quit_ms=$(( ($(date +%s%N) - start) / 1000000 ))
  wait_program 5
}

# Root writes through any file mode; the program is then run without that privilege, so that a folder
# made unwritable is unwritable for it too.
as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    setpriv --inh-caps=-dac_override,-dac_read_search --bounding-set=-dac_override,-dac_read_search "$@"
  else
    "$@"
  fi
}
