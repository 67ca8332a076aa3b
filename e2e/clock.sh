# shellcheck shell=bash
# Wall-clock time in microseconds, from bash alone.
now_us() {
  local t=${EPOCHREALTIME//[.,]/}
  echo $((10#$t))
}
