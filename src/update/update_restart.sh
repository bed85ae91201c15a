#!/bin/sh
# Installs the update staged in "Update" beside this script once the program
# has ended, then starts the new program.
#   sh update_restart.sh [process id of the program to wait for]
# Only the files the verified archive put there are installed: the program
# lists them in "Update/MVDriver.zip.files" after extracting it. Every file
# it replaces is first moved aside into "Update.backup" (a rename, which needs
# no free space); if any copy fails, the new files are removed and the old
# ones renamed back, and the program is not started. A backup that could not
# be put back in full is kept, and the next run restores it before anything
# else. The user's own files (settings, parameter data and its backup) are
# never replaced.
set -u
LC_ALL=C
export LC_ALL

dir=$(cd "$(dirname "$0")" && pwd -P) || exit 1
stage="$dir/Update"
manifest="$stage/MVDriver.zip.files"
backup="$dir/Update.backup"
log="$dir/update_restart.log"

say() {
    printf '%s %s\n' "$(date '+%Y-%m-%d %H:%M:%S')" "$*" >>"$log"
}

# Puts back what the backup holds: first removes the new files (which frees
# the space they took), then renames every saved file back. True only when
# every replaced file is in place again.
restore() {
    while IFS= read -r rel; do
        rm -f "$dir/$rel.update-new" "$dir/$rel"
    done <"$backup/.created"
    while IFS= read -r rel; do
        rm -f "$dir/$rel.update-new"
    done <"$backup/.replaced"
    missing=""
    while IFS= read -r rel; do
        if [ -e "$backup/files/$rel" ] || [ -L "$backup/files/$rel" ]; then
            mv -f "$backup/files/$rel" "$dir/$rel" || missing="$missing '$rel'"
        elif [ ! -e "$dir/$rel" ] && [ ! -L "$dir/$rel" ]; then
            missing="$missing '$rel'"
        fi
    done <"$backup/.replaced"
    while IFS= read -r rel; do
        if [ -e "$dir/$rel" ] || [ -L "$dir/$rel" ]; then
            missing="$missing '$rel' (new file not removed)"
        fi
    done <"$backup/.created"
    if [ -n "$missing" ]; then
        say "rollback incomplete; not restored:$missing; the backup stays in $backup"
        printf 'update_restart: rollback incomplete; not restored:%s\n' "$missing" >&2
        return 1
    fi
    return 0
}

# Wait for the program to end, at most a minute.
pid=${1:-}
if [ -n "$pid" ]; then
    n=0
    while kill -0 "$pid" 2>/dev/null; do
        n=$((n + 1))
        if [ "$n" -gt 600 ]; then
            say "program $pid still running; update not installed"
            exit 1
        fi
        sleep 0.1
    done
fi

# An earlier run that could not put everything back left its backup: finish
# that first; it is the only copy of the old files.
if [ -d "$backup" ] && [ ! -L "$backup" ]; then
    if [ -f "$backup/.replaced" ] && [ -f "$backup/.created" ]; then
        say "an earlier update left $backup; restoring it first"
        restore || exit 1
    fi
    rm -rf "$backup"
fi

if [ ! -d "$stage" ] || [ -L "$stage" ]; then
    say "no staged update in $stage"
    exit 1
fi
if [ ! -f "$manifest" ] || [ -L "$manifest" ]; then
    say "staged update has no list of its files; not installed"
    exit 1
fi
# Only plain files and folders are installed, with names on one line.
odd=$(cd "$stage" && find . ! -type f ! -type d -print | head -n 1)
newline='
'
named=$(cd "$stage" && find . -name "*$newline*" -print | head -n 1)
if [ -n "$odd" ] || [ -n "$named" ]; then
    say "staged update holds links or odd names; not installed"
    exit 1
fi

is_users_own() {
    case "$1" in
    sys/sys.ini | morvu.dat3 | backup/* | MVDriver.zip | MVDriver.zip.sig | MVDriver.zip.files) return 0 ;;
    esac
    return 1
}

mkdir "$backup" || { say "cannot make $backup"; exit 1; }
# Everything the rollback needs is written before the first file changes.
fail_early() {
    rm -rf "$backup"
    say "$1; not installed"
    exit 1
}
sort -u "$manifest" >"$backup/.staged" || fail_early "cannot read the list of staged files"
: >"$backup/.install" && : >"$backup/.replaced" && : >"$backup/.created" || fail_early "cannot write to $backup"
while IFS= read -r rel; do
    case "$rel" in
    '' | /* | .. | ../* | */.. | */../* | ./* | */./*) fail_early "the list of staged files names '$rel'" ;;
    esac
    [ -f "$stage/$rel" ] || fail_early "the list of staged files names '$rel', which is not staged"
    is_users_own "$rel" && continue
    printf '%s\n' "$rel" >>"$backup/.install" || fail_early "cannot write to $backup"
    if [ -e "$dir/$rel" ] || [ -L "$dir/$rel" ]; then
        printf '%s\n' "$rel" >>"$backup/.replaced" || fail_early "cannot write to $backup"
        mkdir -p "$(dirname "$backup/files/$rel")" || fail_early "cannot write to $backup"
    else
        printf '%s\n' "$rel" >>"$backup/.created" || fail_early "cannot write to $backup"
    fi
done <"$backup/.staged"
grep -qx 'MVDriver' "$backup/.install" || fail_early "staged update has no program"

# The parameter data is kept aside as well, as the program expects.
if [ -f "$dir/morvu.dat3" ]; then
    mkdir -p "$dir/backup" && { [ -e "$dir/backup/morvu.dat3" ] || cp -p "$dir/morvu.dat3" "$dir/backup/morvu.dat3"; }
fi

rollback() {
    if restore; then
        rm -rf "$backup"
        say "installing failed at $1; rolled back; the program was not started"
    else
        say "installing failed at $1; the program was not started"
    fi
    exit 1
}

while IFS= read -r rel; do
    target="$dir/$rel"
    mkdir -p "$(dirname "$target")" 2>/dev/null || rollback "$rel"
    if [ -d "$target" ] && [ ! -L "$target" ]; then
        rollback "$rel"
    fi
    if [ -e "$target" ] || [ -L "$target" ]; then
        mv -f "$target" "$backup/files/$rel" || rollback "$rel"
    fi
    cp -p "$stage/$rel" "$target.update-new" && mv -f "$target.update-new" "$target" || rollback "$rel"
done <"$backup/.install"

chmod +x "$dir/MVDriver"
rm -rf "$stage" "$backup"
say "update installed"
cd "$dir" && nohup "$dir/MVDriver" >/dev/null 2>&1 &
exit 0
