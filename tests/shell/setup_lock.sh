#!/usr/bin/env bash
# scripts/setup while another package manager holds the package lock: apt is
# asked to wait for it (its lock time-out option, for the list update and the
# install alike), and when the lock stays taken the script ends with a clear
# message and apt's exit code. apt-get, dpkg-query and sudo are stand-ins in
# a private folder; nothing is installed.
# Usage: setup_lock.sh SOURCE_DIR
set -u
src=$1
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
mkdir "$work/bin"

# Nothing is installed yet.
cat >"$work/bin/dpkg-query" <<'STUB'
#!/usr/bin/env bash
exit 1
STUB
cat >"$work/bin/sudo" <<'STUB'
#!/usr/bin/env bash
exec "$@"
STUB
# The list update goes through; the install finds the lock taken.
cat >"$work/bin/apt-get" <<STUB
#!/usr/bin/env bash
echo "\$*" >>"$work/calls"
case " \$* " in
  *" install "*)
    echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt)" >&2
    exit 100 ;;
esac
exit 0
STUB
chmod +x "$work/bin/"*

fail() { echo "FAIL: $*"; cat "$work/err" 2>/dev/null; exit 1; }

PATH="$work/bin:$PATH" MVDRIVER_APT_LOCK_WAIT=7 bash "$src/scripts/setup" >"$work/out" 2>"$work/err"
rc=$?
[ "$rc" -eq 100 ] || fail "exit code $rc, not apt's 100"
[ "$(wc -l <"$work/calls")" -eq 2 ] || fail "apt-get ran $(wc -l <"$work/calls") times"
while read -r call; do
  case " $call " in
    *" -o DPkg::Lock::Timeout=7 "*) ;;
    *) fail "apt-get $call does not wait for the lock" ;;
  esac
done <"$work/calls"
grep -q "Could not get lock" "$work/err" || fail "apt's own message is lost"
grep -q "another package manager still holds the package lock after 7 s" "$work/err" \
  || fail "no clear message"

# A time-out that is no number is refused before apt runs.
rm -f "$work/calls"
PATH="$work/bin:$PATH" MVDRIVER_APT_LOCK_WAIT="7; rm -rf /" bash "$src/scripts/setup" >"$work/out" 2>"$work/err"
rc=$?
[ "$rc" -eq 2 ] || fail "a bad time-out gave exit code $rc"
[ ! -e "$work/calls" ] || fail "apt-get ran with a bad time-out"
echo "ok"
