#!/usr/bin/env bash
# Starts the real program in the program folder under a private X server; the
# program saves a picture of its main window once it has settled and quits.
# Usage: startup_xvfb.sh PROGRAM SCREENSHOT
set -u
program=$1
shot=$2
rm -f "$shot"
unset QT_QPA_PLATFORM
export MVDRIVER_SCREENSHOT="$shot"
timeout 90 xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96" "$program"
rc=$?
if [ "$rc" -ne 0 ]; then
  echo "MVDriver exited with $rc"
  exit 1
fi
if [ ! -s "$shot" ] || [ "$(head -c 8 "$shot" | od -An -tx1 | tr -d ' \n')" != "89504e470d0a1a0a" ]; then
  echo "no screenshot at $shot"
  exit 1
fi
echo "screenshot: $shot"
