#!/bin/sh
# Installs the update staged in "Update" beside this script once the program
# has ended, then starts the new program.
#   sh update_restart.sh [process id of the program to wait for]
# Every file it replaces is backed up first; if any copy fails, everything is
# put back as it was and the program is not started. The user's own files
# (settings, parameter data and its backup) are never replaced.
set -u
LC_ALL=C
export LC_ALL

dir=$(cd "$(dirname "$0")" && pwd -P) || exit 1
stage="$dir/Update"
backup="$dir/Update.backup"
log="$dir/update_restart.log"

say() {
    printf '%s %s\n' "$(date '+%Y-%m-%d %H:%M:%S')" "$*" >>"$log"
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

if [ ! -d "$stage" ] || [ -L "$stage" ]; then
    say "no staged update in $stage"
    exit 1
fi
if [ ! -f "$stage/MVDriver" ]; then
    say "staged update has no program; not installed"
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
    sys/sys.ini | morvu.dat3 | backup/* | MVDriver.zip | MVDriver.zip.sig) return 0 ;;
    esac
    return 1
}

rm -rf "$backup" && mkdir "$backup" || { say "cannot make $backup"; exit 1; }
: >"$backup/.replaced"
: >"$backup/.created"
(cd "$stage" && find . -type f -print) | sed 's|^\./||' | sort >"$backup/.staged" || exit 1

# The parameter data is kept aside as well, as the program expects.
if [ -f "$dir/morvu.dat3" ]; then
    mkdir -p "$dir/backup" && { [ -e "$dir/backup/morvu.dat3" ] || cp -p "$dir/morvu.dat3" "$dir/backup/morvu.dat3"; }
fi

rollback() {
    say "copy failed at $1; rolling back"
    while IFS= read -r rel; do
        rm -f "$dir/$rel"
    done <"$backup/.created"
    while IFS= read -r rel; do
        cp -p "$backup/files/$rel" "$dir/$rel.update-old" && mv -f "$dir/$rel.update-old" "$dir/$rel"
    done <"$backup/.replaced"
    while IFS= read -r rel; do
        rm -f "$dir/$rel.update-new" 2>/dev/null
    done <"$backup/.staged"
    say "rolled back; the program was not started"
    exit 1
}

while IFS= read -r rel; do
    is_users_own "$rel" && continue
    target="$dir/$rel"
    mkdir -p "$(dirname "$target")" 2>/dev/null || rollback "$rel"
    if [ -d "$target" ] && [ ! -L "$target" ]; then
        rollback "$rel"
    fi
    if [ -e "$target" ] || [ -L "$target" ]; then
        mkdir -p "$(dirname "$backup/files/$rel")" && cp -p "$target" "$backup/files/$rel" || rollback "$rel"
        printf '%s\n' "$rel" >>"$backup/.replaced"
    else
        printf '%s\n' "$rel" >>"$backup/.created"
    fi
    cp -p "$stage/$rel" "$target.update-new" && mv -f "$target.update-new" "$target" || rollback "$rel"
done <"$backup/.staged"

chmod +x "$dir/MVDriver"
rm -rf "$stage" "$backup"
say "update installed"
cd "$dir" && nohup "$dir/MVDriver" >/dev/null 2>&1 &
exit 0
