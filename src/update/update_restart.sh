#!/bin/sh
# Installs the update staged in "Update" beside this script once the program
# has ended, then starts the program again.
#   sh update_restart.sh [--restore] [process id of the program to wait for]
# Only the files the verified archive put there are installed: the program
# lists them in "Update/MVDriver.zip.files" after extracting it. Every file
# it replaces is first moved aside into "Update.backup" (a rename, which needs
# no free space); if any copy fails, the new files and the folders made for
# them are removed and the old files renamed back. A backup that could not
# be put back in full is kept, and the next run restores it before anything
# else; with --restore that is all the run does (the program asks for it at
# start-up). The user's own files (settings, parameter data and its backup)
# are never replaced.
# Whatever the outcome, the program in place afterwards is started with
#   --update-outcome=installed|rolled-back|not-installed|incomplete|restored
#   --update-reason=<one line>
# so that it can tell the user, also when this log cannot be written.
set -u
LC_ALL=C
export LC_ALL

restore_only=
if [ "${1:-}" = "--restore" ]; then
    restore_only=1
    shift
fi

dir=$(cd "$(dirname "$0")" && pwd -P) || exit 1
stage="$dir/Update"
manifest="$stage/MVDriver.zip.files"
backup="$dir/Update.backup"
# A folder to be deleted is renamed to this first, so that a delete cut off
# part-way never leaves a backup or a stage that looks whole.
trash="$dir/Update.trash"
log="$dir/update_restart.log"

say() {
    { printf '%s %s\n' "$(date '+%Y-%m-%d %H:%M:%S')" "$*" >>"$log"; } 2>/dev/null || :
}

# Starts the program now in place and hands it the outcome as arguments
# (never through a shell again). An empty outcome starts it plainly.
start_program() {
    if [ ! -f "$dir/MVDriver" ] || [ ! -x "$dir/MVDriver" ]; then
        say "cannot start $dir/MVDriver"
        return
    fi
    if [ -n "$1" ]; then
        (cd "$dir" && exec nohup "$dir/MVDriver" "--update-outcome=$1" "--update-reason=$2" </dev/null >/dev/null 2>&1 9<&-) &
    else
        (cd "$dir" && exec nohup "$dir/MVDriver" </dev/null >/dev/null 2>&1 9<&-) &
    fi
}

# finish exit-code outcome reason
finish() {
    start_program "$2" "$3"
    exit "$1"
}

# Removes a folder of ours: renamed away in one step, then deleted.
discard() {
    if [ ! -e "$1" ] && [ ! -L "$1" ]; then
        return 0
    fi
    rm -rf "$trash"
    if [ ! -e "$trash" ] && [ ! -L "$trash" ] && mv "$1" "$trash" 2>/dev/null; then
        rm -rf "$trash"
    else
        # Without the lists a backup is inert.
        rm -f "$1/.replaced" "$1/.created"
        rm -rf "$1"
    fi
}

# Puts back what the backup holds: first removes the new files (which frees
# the space they took) and the folders made for them, then renames every
# saved file back. True only when every replaced file is in place again;
# otherwise restore_missing names what is not.
restore_missing=""
restore() {
    while IFS= read -r rel; do
        rm -f "$dir/$rel.update-new" "$dir/$rel"
    done <"$backup/.created"
    while IFS= read -r rel; do
        rm -f "$dir/$rel.update-new"
    done <"$backup/.replaced"
    if [ -f "$backup/.folders" ]; then
        # Deepest first; a folder that holds anything else stays.
        while IFS= read -r rel; do
            rmdir "$dir/$rel" 2>/dev/null
        done <"$backup/.folders"
    fi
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
    restore_missing=$missing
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

# One run at a time: a restore asked for at start-up waits for an install
# that is still going on. The lock ends with this process.
if command -v flock >/dev/null 2>&1 && { command exec 9<"$dir"; } 2>/dev/null; then
    flock -w 300 9 || { say "another run of this script holds $dir"; exit 1; }
fi

rm -rf "$trash"

# An earlier run that did not finish left its backup: put it back first; it
# is the only copy of the old files.
restored=
if [ -d "$backup" ] && [ ! -L "$backup" ]; then
    if [ -f "$backup/.replaced" ] && [ -f "$backup/.created" ]; then
        say "an earlier update left $backup; restoring it first"
        restore || finish 1 incomplete "an update that did not finish could not be undone; not restored:$restore_missing"
        restored=1
        say "the update that did not finish was undone"
    fi
    discard "$backup"
fi
if [ -n "$restore_only" ]; then
    if [ -n "$restored" ]; then
        finish 0 restored "an update that did not finish was undone"
    fi
    finish 0 "" ""
fi

not_installed() {
    say "$1; not installed"
    finish 1 not-installed "$1"
}

if [ ! -d "$stage" ] || [ -L "$stage" ]; then
    not_installed "no staged update in $stage"
fi
if [ ! -f "$manifest" ] || [ -L "$manifest" ]; then
    not_installed "staged update has no list of its files"
fi
# Only plain files and folders are installed, with names on one line.
odd=$(cd "$stage" && find . ! -type f ! -type d -print | head -n 1)
newline='
'
named=$(cd "$stage" && find . -name "*$newline*" -print | head -n 1)
if [ -n "$odd" ] || [ -n "$named" ]; then
    not_installed "staged update holds links or odd names"
fi

is_users_own() {
    case "$1" in
    sys/sys.ini | morvu.dat3 | backup/* | MVDriver.zip | MVDriver.zip.sig | MVDriver.zip.files) return 0 ;;
    esac
    return 1
}

mkdir "$backup" 2>/dev/null || not_installed "cannot make $backup"
# Everything the rollback needs is written before the first file changes.
fail_early() {
    discard "$backup"
    not_installed "$1"
}
sort -u "$manifest" >"$backup/.staged" || fail_early "cannot read the list of staged files"
: >"$backup/.install" && : >"$backup/.replaced" && : >"$backup/.created" && : >"$backup/.new-folders" \
    || fail_early "cannot write to $backup"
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
        # The folders the copy will have to make, for the rollback to remove.
        sub=$(dirname "$rel")
        while [ "$sub" != "." ] && [ ! -e "$dir/$sub" ] && [ ! -L "$dir/$sub" ]; do
            printf '%s\n' "$sub" >>"$backup/.new-folders" || fail_early "cannot write to $backup"
            sub=$(dirname "$sub")
        done
    fi
done <"$backup/.staged"
sort -ru "$backup/.new-folders" >"$backup/.folders" || fail_early "cannot write to $backup"
grep -qx 'MVDriver' "$backup/.install" || fail_early "staged update has no program"

# The parameter data is kept aside as well, as the program expects.
if [ -f "$dir/morvu.dat3" ]; then
    mkdir -p "$dir/backup" && { [ -e "$dir/backup/morvu.dat3" ] || cp -p "$dir/morvu.dat3" "$dir/backup/morvu.dat3"; }
fi

# rollback reason
rollback() {
    if restore; then
        discard "$backup"
        say "installing failed: $1; rolled back; the previous version is started"
        finish 1 rolled-back "$1"
    fi
    say "installing failed: $1"
    finish 1 incomplete "$1; not restored:$restore_missing"
}

# The last line a failed tool wrote.
last_line() {
    printf '%s\n' "$1" | tail -n 1
}

while IFS= read -r rel; do
    target="$dir/$rel"
    err=$(mkdir -p "$(dirname "$target")" 2>&1) || rollback "cannot make the folder of '$rel': $(last_line "$err")"
    if [ -d "$target" ] && [ ! -L "$target" ]; then
        rollback "a folder stands where '$rel' goes"
    fi
    if [ -e "$target" ] || [ -L "$target" ]; then
        err=$(mv -f "$target" "$backup/files/$rel" 2>&1) || rollback "cannot move '$rel' aside: $(last_line "$err")"
    fi
    err=$(cp -p "$stage/$rel" "$target.update-new" 2>&1 && mv -f "$target.update-new" "$target" 2>&1) \
        || rollback "copying '$rel' failed: $(last_line "$err")"
done <"$backup/.install"

chmod +x "$dir/MVDriver"
# The new version is whole: the backup is made inert in one rename before
# any of it is deleted.
discard "$backup"
discard "$stage"
say "update installed"
finish 0 installed ""
