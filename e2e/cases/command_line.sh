# shellcheck shell=bash
# The command line: --help, -h and --version answer without a terminal (stdin
# and stdout no terminal, no TERM) and end with status 0; any other argument
# gets the usage on standard error and status 2, and no game starts.

# run_numbra ARG...: runs the program without a terminal; sets status, out
# and err.
run_numbra() {
  local dir
  dir=$(mktemp -d "${TMPDIR:-/tmp}/numbra-e2e.XXXXXX")
  env -u TERM "$NUMBRA" "$@" </dev/null >"$dir/out" 2>"$dir/err"
  status=$?
  out=$(<"$dir/out") err=$(<"$dir/err")
  rm -rf "$dir"
}

project_version() {
  sed -n 's/^project(numbra VERSION \([0-9.]*\).*/\1/p' "$E2E_HERE/../CMakeLists.txt"
}

case_help_and_h_print_the_usage_with_status_0() {
  local option
  for option in --help -h; do
    run_numbra "$option"
    ((status == 0)) || fail "$option: exit status $status, expected 0"
    [[ -z $err ]] || fail "$option wrote to standard error: $err"
    [[ $out == "Usage: numbra [--help | --version]"* ]] || fail "$option: no usage line first: $out"
    [[ $out == *"man numbra"* && $out == *"man -l man/numbra.6"* ]] || fail "$option does not name the manual: $out"
  done
}

case_version_prints_the_projects_version_with_status_0() {
  local version
  version=$(project_version)
  [[ -n $version ]] || fail "no project version in CMakeLists.txt"
  run_numbra --version
  ((status == 0)) || fail "exit status $status, expected 0"
  [[ $out == "numbra $version" ]] || fail "printed \"$out\", expected \"numbra $version\""
  [[ -z $err ]] || fail "wrote to standard error: $err"
}

case_bad_arguments_get_the_usage_on_stderr_with_status_2() {
  local usage
  run_numbra --help
  usage=$out
  local -a arguments
  for arguments in -x --versions "--help --version" 1; do
    # shellcheck disable=SC2086  # a case of two arguments is split on purpose
    run_numbra $arguments
    ((status == 2)) || fail "'$arguments': exit status $status, expected 2"
    [[ -z $out ]] || fail "'$arguments' wrote to standard output: $out"
    [[ $err == "numbra: "*$'\n\n'"$usage" ]] || fail "'$arguments': not a reason and the usage: $err"
  done
}
