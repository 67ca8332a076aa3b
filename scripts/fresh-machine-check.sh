#!/usr/bin/env bash
# Proves the README's quick start on a really fresh machine: a Debian
# bookworm chroot made by debootstrap with nothing but the minimal base, bash,
# git and apt. A clone of one commit (so only committed files) is run there
# as root, without standard input and without a terminal, as a new machine
# or CI would run it:
#
#   ./play --version   installs what ./play needs, builds the game, starts it
#   ./run-tests        installs what the tests need, builds, runs every test
#   ./play --version   once more: installs nothing, builds nothing
#   ./play --web       (once ./play has it) must print a http://127.0.0.1:PORT/
#                      address whose page and .wasm file answer
#
# and then, on a fresh machine of its own, the Debian package as a
# distribution builds it:
#
#   apt-get build-dep ./      installs debian/control's Build-Depends, and
#                             nothing else of the project's package lists
#   scripts/package-check.sh  make deb (dpkg-buildpackage), lintian, the
#                             .deb installed, started, its autopkgtest run,
#                             removed leaving nothing
#
# It says what each step installed and how long it took, and exits non-zero
# on the first failure.
#
#   scripts/fresh-machine-check.sh [OPTION...] DIR
#
#   DIR            where the chroots live, made on the first run and reused:
#                  DIR/base     the untouched debootstrap result (made once)
#                  DIR/machine  a fresh copy of base for every run, kept after
#                               it for a look (chroot DIR/machine bash)
#                  DIR/apt-archives  the downloaded packages, shared by runs
#                               so that a rerun does not fetch them again
#                  DIR/logs     each step's output and the packages it added
#   --repo PATH    the repository to clone (default: the one holding this
#                  script)
#   --rev REV      the commit to check (default: HEAD of that repository)
#   --mirror URL   the Debian mirror (default: the one this machine's apt uses)
#   --new-base     make DIR/base again with debootstrap
#   --no-cache     do not share DIR/apt-archives: every package is downloaded
#   --package-only only the Debian package's steps, on their fresh machine
#   --ci           then also .ci/run, on a fresh machine of its own: every
#                  other script's installing too (benchmarks, fuzzing, the
#                  package, memcheck); some ten minutes more
#   --web-timeout SECONDS  how long ./play --web may take to print its
#                  address, its first build included (default 1800)
#
# Needs root, debootstrap and the host's Debian archive keyring. Nothing
# outside DIR is changed: the whole check runs in a mount namespace and a PID
# namespace of its own, so its mounts (/proc, /sys, /dev/pts, /dev/shm and
# the package cache, all under DIR/machine) and its processes end with it
# even if it is killed; a trap undoes them on every ordinary exit too.
set -euo pipefail

usage() {
  sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2
  exit 2
}

say() { printf 'fresh-machine-check: %s\n' "$*" >&2; }
die() {
  say "FAILED: $*"
  exit 1
}

script_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$script_dir/.."
rev=HEAD
mirror=
security_mirror=
new_base=
use_cache=1
with_ci=
package_only=
web_timeout=1800
dir=

while [ $# -gt 0 ]; do
  case "$1" in
    --repo) repo="${2:?--repo needs a path}"; shift 2 ;;
    --rev) rev="${2:?--rev needs a commit}"; shift 2 ;;
    --mirror) mirror="${2:?--mirror needs a URL}"; shift 2 ;;
    --new-base) new_base=1; shift ;;
    --no-cache) use_cache=; shift ;;
    --ci) with_ci=1; shift ;;
    --package-only) package_only=1; shift ;;
    --web-timeout)
      web_timeout="${2:?--web-timeout needs seconds}"
      [[ $web_timeout =~ ^[1-9][0-9]*$ ]] || usage
      shift 2
      ;;
    -h | --help) usage ;;
    -*) say "unknown option $1"; usage ;;
    *)
      [ -z "$dir" ] || usage
      dir="$1"
      shift
      ;;
  esac
done
[ -n "$dir" ] || usage

# ---------------------------------------------------------------------------
# Outside the namespaces: check the arguments, then start again inside them.

# unshare itself ignores INT and TERM: they go on to the check inside it,
# which cleans up and says how far it got (if it cannot be found, unshare's
# end sends it a TERM).
forward_to_inner_check() {
  local inner
  inner="$(cat "/proc/$unshare_pid/task/$unshare_pid/children" 2>/dev/null)"
  if [ -n "$inner" ]; then
    kill -TERM "$inner" 2>/dev/null || true
  else
    kill -KILL "$unshare_pid" 2>/dev/null || true
  fi
}

if [ -z "${NUMBRA_FRESH_CHECK_INSIDE-}" ]; then
  [ "$(id -u)" = 0 ] || die "needs root (debootstrap, chroot and mounts)"
  command -v debootstrap >/dev/null || die "needs debootstrap (apt-get install debootstrap)"
  command -v unshare >/dev/null || die "needs unshare (util-linux)"
  mkdir -p "$dir"
  dir="$(cd "$dir" && pwd -P)"
  [ "$dir" != / ] || die "DIR must not be /"
  if [ -n "$(ls -A "$dir")" ] && [ ! -e "$dir/base/.numbra-fresh-base" ] && [ ! -e "$dir/.numbra-fresh-check" ]; then
    die "$dir holds other things: give an empty or new directory, or one this check made"
  fi
  touch "$dir/.numbra-fresh-check"
  repo="$(git -C "$repo" rev-parse --show-toplevel)" || die "$repo is not a git repository"
  commit="$(git -C "$repo" rev-parse --verify "$rev^{commit}")" || die "no commit $rev in $repo"
  # Private mounts and a PID namespace whose processes all die with this
  # script: nothing it mounts or starts can outlive it.
  export NUMBRA_FRESH_CHECK_INSIDE=1 NUMBRA_FRESH_CHECK_COMMIT="$commit"
  args=(--repo "$repo" --rev "$commit" --web-timeout "$web_timeout")
  [ -z "$mirror" ] || args+=(--mirror "$mirror")
  [ -z "$new_base" ] || args+=(--new-base)
  [ -n "$use_cache" ] || args+=(--no-cache)
  [ -z "$with_ci" ] || args+=(--ci)
  [ -z "$package_only" ] || args+=(--package-only)
  unshare --mount --propagation private --pid --fork --mount-proc --kill-child=TERM \
    "$script_dir/$(basename "${BASH_SOURCE[0]}")" "${args[@]}" "$dir" &
  unshare_pid=$!
  trap forward_to_inner_check INT TERM HUP
  status=0
  while kill -0 "$unshare_pid" 2>/dev/null; do
    status=0
    wait "$unshare_pid" || status=$?
  done
  exit "$status"
fi

commit="$NUMBRA_FRESH_CHECK_COMMIT"
base="$dir/base"
machine="$dir/machine"
logs="$dir/logs"
# Where the clone goes, relative to the machine's root: root's home, as on a
# new machine.
clone="root/numbra"

# ---------------------------------------------------------------------------
# The record of the steps, printed at the end whatever happens.

step_names=()
step_times=()
step_results=()
step_notes=()
step_started=0

step_begin() {
  say "== $1"
  step_names+=("$1")
  step_times+=("")
  step_results+=(running)
  step_notes+=("")
  step_started=$SECONDS
}

step_end() {
  local i=$((${#step_names[@]} - 1))
  step_times[i]=$((SECONDS - step_started))
  step_results[i]="$1"
  step_notes[i]="${2-}"
}

summary() {
  local i minutes
  say "summary of commit ${commit:0:12} in $machine:"
  for i in "${!step_names[@]}"; do
    [ -n "${step_times[i]}" ] || step_times[i]=$((SECONDS - step_started))
    minutes=$(printf '%dm%02ds' $((step_times[i] / 60)) $((step_times[i] % 60)))
    printf '  %-8s %7s  %s\n' "${step_results[i]}" "$minutes" "${step_names[i]}" >&2
    [ -z "${step_notes[i]}" ] || printf '%s\n' "${step_notes[i]}" | sed 's/^/                    /' >&2
  done
  printf '  total    %dm%02ds\n' $((SECONDS / 60)) $((SECONDS % 60)) >&2
}

# ---------------------------------------------------------------------------
# Mounts and processes inside DIR/machine, and their undoing.

mounted=()

mount_in() {
  local target="$1"
  shift
  mount "$@" "$target"
  mounted+=("$target")
}

# Processes whose root is the machine: the game, its server, tmux servers.
machine_pids() {
  local proc root
  for proc in /proc/[0-9]*; do
    root="$(readlink "$proc/root" 2>/dev/null)" || continue
    [ "$root" = "$machine" ] && echo "${proc#/proc/}"
  done
  return 0
}

stop_machine_processes() {
  local pids signal
  for signal in TERM KILL; do
    mapfile -t pids < <(machine_pids)
    [ "${#pids[@]}" = 0 ] && return 0
    kill "-$signal" "${pids[@]}" 2>/dev/null || true
    sleep 1
  done
}

unmount_all() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" ||
      say "could not unmount ${mounted[i]}"
  done
  mounted=()
}

cleanup() {
  local status=$?
  trap - EXIT
  trap '' INT TERM HUP
  [ -z "${web_pid-}" ] || kill -- "-$web_pid" 2>/dev/null || true
  stop_machine_processes
  unmount_all
  summary
  if [ "$status" = 0 ]; then say "PASSED"; else say "FAILED (status $status); the logs are in $logs"; fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# Nothing may be mounted under a directory that is about to be removed.
mounts_under() {
  awk -v d="$1/" 'substr($5 "/", 1, length(d)) == d { print $5 }' /proc/self/mountinfo
}

# ---------------------------------------------------------------------------
# The mirror: the one this machine's apt fetches bookworm from.

# Prints "URI SUITE" for every Debian source this machine's apt lists.
host_sources() {
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] && awk '$1 == "deb" { i = 2; if ($2 ~ /^\[/) { while ($i !~ /\]$/) i++; i++ } print $i, $(i + 1) }' "$file"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && awk '
      /^URIs:/ { uris = $0; sub(/^URIs:[ \t]*/, "", uris) }
      /^Suites:/ { suites = $0; sub(/^Suites:[ \t]*/, "", suites) }
      /^[ \t]*$/ { flush() } END { flush() }
      function flush(  u, s, nu, ns, i, j) {
        nu = split(uris, u); ns = split(suites, s)
        for (i = 1; i <= nu; i++) for (j = 1; j <= ns; j++) print u[i], s[j]
        uris = ""; suites = ""
      }' "$file"
  done
  return 0
}

pick_mirrors() {
  local sources
  sources="$(host_sources)"
  [ -n "$mirror" ] || mirror="$(awk '$2 == "bookworm" { print $1; exit }' <<<"$sources")"
  [ -n "$mirror" ] || mirror=http://deb.debian.org/debian
  security_mirror="$(awk '$2 == "bookworm-security" { print $1; exit }' <<<"$sources")"
  [ -n "$security_mirror" ] || security_mirror=http://deb.debian.org/debian-security
  mirror="${mirror%/}"
  security_mirror="${security_mirror%/}"
}

# ---------------------------------------------------------------------------
# The steps.

make_base() {
  step_begin "debootstrap bookworm (minbase, bash, git, apt) into $base"
  pick_mirrors
  if [ -e "$base/.numbra-fresh-base" ] && [ -z "$new_base" ]; then
    step_end reused "made $(cat "$base/.numbra-fresh-base")"
    return
  fi
  [ -z "$(mounts_under "$base")" ] || die "something is mounted under $base"
  rm -rf --one-file-system "$base" "$dir/base.new"
  local log="$logs/debootstrap.log"
  if ! nice debootstrap --variant=minbase --include=git --components=main \
    bookworm "$dir/base.new" "$mirror" >"$log" 2>&1; then
    tail -20 "$log" >&2
    die "debootstrap failed (the whole log is $log)"
  fi
  # A new Debian 12 machine: updates and security updates listed, no
  # downloaded packages lying about, a name server to ask.
  cat >"$dir/base.new/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb $security_mirror bookworm-security main
EOF
  rm -f "$dir/base.new"/var/cache/apt/archives/*.deb
  printf '%s from %s\n' "$(date -u '+%Y-%m-%d %H:%M UTC')" "$mirror" >"$dir/base.new/.numbra-fresh-base"
  mv "$dir/base.new" "$base"
  step_end ok "from $mirror ($(du -sh "$base" | cut -f1))"
}

make_machine() {
  step_begin "a fresh copy of the base as $machine"
  [ -z "$(mounts_under "$machine")" ] || die "something is still mounted under $machine"
  rm -rf --one-file-system "$machine"
  cp -a "$base" "$machine"
  # The name servers of today, as a new machine gets them from its network.
  cp -L /etc/resolv.conf "$machine/etc/resolv.conf"
  # debootstrap writes no /etc/hosts; the installer writes this one, and
  # without it "localhost" (a browser driver's address) does not resolve.
  if [ ! -e "$machine/etc/hosts" ]; then
    printf '127.0.0.1\tlocalhost\n127.0.1.1\t%s\n::1\tlocalhost ip6-localhost ip6-loopback\n' \
      "$(cat "$machine/etc/hostname" 2>/dev/null || echo debian)" >"$machine/etc/hosts"
  fi
  step_end ok
}

clone_commit() {
  step_begin "clone ${commit:0:12} of $repo into /$clone"
  git clone -q --no-hardlinks --no-checkout "$repo" "$machine/$clone"
  git -C "$machine/$clone" -c advice.detachedHead=false checkout -q --detach "$commit"
  step_end ok "$(git -C "$machine/$clone" log -1 --format='%h %s')"
}

# A fresh machine with the clone in it and its mounts made, after undoing
# the previous one's.
fresh_machine() {
  stop_machine_processes
  unmount_all
  make_machine
  clone_commit
  mount_machine
}

mount_machine() {
  mount_in "$machine/proc" -t proc proc
  mount_in "$machine/sys" -t sysfs -o ro,nosuid,nodev,noexec sysfs
  # Its own pseudo-terminals, not the host's: /dev/ptmx finds this instance.
  mount_in "$machine/dev/pts" -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts
  mount_in "$machine/dev/shm" -t tmpfs -o nosuid,nodev,mode=1777 shm
  if [ -n "$use_cache" ]; then
    mkdir -p "$dir/apt-archives/partial"
    mount_in "$machine/var/cache/apt/archives" --bind "$dir/apt-archives"
  fi
}

# How a command runs in the machine: as root, with a login's bare
# environment.
machine_login=(chroot "$machine" /usr/bin/env -i HOME=/root
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
  ${NUMBRA_JOBS:+NUMBRA_JOBS=$NUMBRA_JOBS})

# Runs a command in the machine, in a session of its own (no terminal),
# without standard input.
in_machine() {
  setsid --wait "${machine_login[@]}" bash -c "$1" </dev/null
}

installed_packages() {
  # shellcheck disable=SC2016  # dpkg-query's own fields
  chroot "$machine" dpkg-query -W -f='${db:Status-Abbrev}|${Package}\n' |
    sed -n 's/^ii *|//p' | sort
}

# What a step installed, from the packages before it (BEFORE) and the
# announcement in its log (LOG): the list goes to logs/NAME.packages, the
# note to standard output.
packages_note() {
  local before="$1" log="$2" name="$3" added asked
  added="$(comm -13 <(printf '%s\n' "$before") <(installed_packages) | sed '/^$/d')"
  printf '%s\n' "$added" | sed '/^$/d' >"$logs/$name.packages"
  if [ -z "$added" ]; then
    echo "installed nothing"
    return
  fi
  asked="$(sed -n 's/^numbra: installing the missing packages with apt-get: //p' "$log" | tr '\n' ' ')"
  echo "installed ${asked:-(not announced) }-> $(wc -l <"$logs/$name.packages") packages with dependencies ($logs/$name.packages)"
}

# Runs a step's command in the clone, its output shown and kept in a log,
# and notes the packages it installed.
run_step() {
  local name="$1" command="$2" log="$logs/$3.log"
  step_begin "$name"
  local before status=0
  before="$(installed_packages)"
  # In the background, so that a signal stops the check at once.
  in_machine "cd /$clone && $command" 2>&1 | tee "$log" | sed -u 's/^/  | /' >&2 &
  wait $! || status=$?
  local note
  note="$(packages_note "$before" "$log" "$3")"
  if [ "$status" != 0 ]; then
    step_end FAILED "$note; status $status, output in $log"
    die "$name failed with status $status (the output is above and in $log)"
  fi
  step_end ok "$note"
}

# ./play --web in the background: its address, then its page and .wasm.
check_web() {
  local name="./play --web serves the page and its .wasm on 127.0.0.1"
  if ! grep -q -- '--web' "$machine/$clone/play"; then
    step_begin "$name"
    step_end skipped "./play of ${commit:0:12} has no --web yet"
    say "skipped: ./play of this commit has no --web yet"
    return
  fi
  step_begin "$name"
  local log="$logs/play-web.log" before url='' waited=0
  before="$(installed_packages)"
  setsid "${machine_login[@]}" bash -c "cd /$clone && exec ./play --web" </dev/null >"$log" 2>&1 &
  web_pid=$!
  while [ -z "$url" ]; do
    url="$(grep -o -m1 -E 'http://127\.0\.0\.1:[0-9]+/' "$log" || true)"
    [ -n "$url" ] && break
    if ! kill -0 "$web_pid" 2>/dev/null; then
      sed 's/^/  | /' "$log" >&2
      step_end FAILED "ended without printing an address; output in $log"
      die "./play --web ended without printing a http://127.0.0.1:PORT/ address"
    fi
    if [ "$waited" -ge "$web_timeout" ]; then
      sed 's/^/  | /' "$log" >&2
      step_end FAILED "no address within ${web_timeout}s; output in $log"
      die "./play --web printed no http://127.0.0.1:PORT/ address within ${web_timeout}s"
    fi
    sleep 1
    waited=$((waited + 1))
  done
  say "./play --web printed $url after ${waited}s"
  local fetched status=0
  fetched="$(fetch_page_and_wasm "$url")" || status=$?
  printf '%s\n' "$fetched" | sed 's/^/  | /' >&2
  kill -- "-$web_pid" 2>/dev/null || true
  wait "$web_pid" 2>/dev/null || true
  web_pid=
  local note
  note="address after ${waited}s: $url; $(packages_note "$before" "$log" play-web)"
  if [ "$status" != 0 ]; then
    step_end FAILED "$note; the page or its .wasm did not answer"
    die "the page or its .wasm at $url did not answer"
  fi
  step_end ok "$note"
}

# Fetches the page from inside the machine, finds the .wasm it loads (named
# in the page or in one of its scripts) and fetches that too; the .wasm must
# begin with the WebAssembly magic number. It fetches with python3, which
# the machine has by then: ./play --web serves the page with it.
fetch_page_and_wasm() {
  cat >"$machine/tmp/fetch-web.sh" <<'EOF'
set -euo pipefail
base="$1"
work="$(mktemp -d)"
get() {
  python3 -c '
import sys, urllib.request
with urllib.request.urlopen(sys.argv[1], timeout=30) as reply:
    open(sys.argv[2], "wb").write(reply.read())
    print(reply.status, sys.argv[1])' "$1" "$2"
}
# A name in the page, relative to the page's address.
address_of() {
  local name="${1#./}"
  case "$name" in
    http://* | https://*) echo "$name" ;;
    *) echo "$base${name#/}" ;;
  esac
}
get "$base" "$work/page"
wasm="$(grep -a -o -m1 -E '[A-Za-z0-9_./-]+\.wasm\b' "$work/page" | head -n 1 || true)"
if [ -z "$wasm" ]; then
  for src in $(grep -a -o -E '<script[^>]*src="[^"]+' "$work/page" | sed 's/.*src="//'); do
    get "$(address_of "$src")" "$work/script"
    wasm="$(grep -a -o -m1 -E '[A-Za-z0-9_./-]+\.wasm\b' "$work/script" | head -n 1 || true)"
    [ -z "$wasm" ] || break
  done
fi
[ -n "$wasm" ] || { echo "no .wasm is named in the page or its scripts"; exit 1; }
get "$(address_of "$wasm")" "$work/wasm"
magic="$(head -c 4 "$work/wasm" | od -An -tx1 | tr -d ' \n')"
[ "$magic" = 0061736d ] || { echo "$wasm is not WebAssembly (it begins with $magic)"; exit 1; }
echo "$wasm: $(wc -c <"$work/wasm") bytes of WebAssembly"
EOF
  in_machine "bash /tmp/fetch-web.sh '$1'" 2>&1
}

# ---------------------------------------------------------------------------

mkdir -p "$logs"
rm -f "$logs"/*.log "$logs"/*.packages
say "checking commit $commit of $repo"
make_base
if [ -z "$package_only" ]; then
  fresh_machine
  run_step "./play --version (installs what ./play needs, builds the game)" "nice ./play --version" play-version
  run_step "./run-tests (installs what the tests need, builds, runs every test)" "nice ./run-tests" run-tests
  run_step "./play --version again (installs nothing, builds nothing)" \
    "out=\$(./play --version 2>&1); printf '%s\\n' \"\$out\"; ! grep -q '^numbra: ' <<<\"\$out\"" play-again
  check_web
fi
# On a machine of its own, so that only debian/control decides what the
# package's build has: make deb would install missing build dependencies
# the same way, so a Build-Depends that lacks one fails in dpkg-buildpackage.
fresh_machine
run_step "apt-get build-dep ./ (installs debian/control's Build-Depends)" \
  "apt-get -q update >/dev/null && DEBIAN_FRONTEND=noninteractive apt-get -q -y --no-install-recommends build-dep ./" \
  build-dep
run_step "scripts/package-check.sh (make deb, lintian, install, autopkgtest, remove)" \
  "nice scripts/package-check.sh" package-check
if [ -n "$with_ci" ]; then
  fresh_machine
  run_step ".ci/run (on a fresh machine of its own)" "nice .ci/run" ci
fi
