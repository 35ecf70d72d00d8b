#!/usr/bin/env bash
# Installs, by Debian package name, whatever the build and the tests need and is missing, and the
# packages named as arguments (scripts/fuzz-reader.sh names clang).
#   scripts/install-deps.sh [PACKAGE...]
# Quick and silent when everything is there. When another package manager is at work (a fresh
# machine often runs its own updates at first), it waits for it instead of failing.
set -euo pipefail
packages=(
  cmake g++ make pkg-config clang-format
  qt6-base-dev qt6-svg-dev zlib1g-dev libgl-dev libcups2-dev
  mdbtools mdbtools-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core
  librsvg2-bin
  xvfb xauth xdotool x11-utils imagemagick matchbox-window-manager openbox
  cups printer-driver-cups-pdf poppler-utils
  desktop-file-utils libxml2-utils shared-mime-info dpkg-dev help2man lintian
  "$@"
)
missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
((${#missing[@]})) || exit 0

if [[ $(id -u) -ne 0 ]]; then SUDO=sudo; else SUDO=; fi
lock_wait=${QUILLON_APT_LOCK_WAIT:-900}  # seconds

# apt-get waits for dpkg's lock when told to, but not for the lock of its package lists: a
# command that failed on a lock is tried again until the other one is done.
apt_get() {
  local err waited=0 rc
  err=$(mktemp)
  while true; do
    rc=0
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout="$lock_wait" "$@" \
      2>"$err" || rc=$?
    if ((rc == 0)); then
      cat "$err" >&2
      rm -f "$err"
      return 0
    fi
    if grep -qE 'Could not get lock|Unable to (acquire|lock)' "$err" && ((waited < lock_wait)); then
      ((waited == 0)) && echo "Waiting for another package manager to finish..."
      sleep 5
      waited=$((waited + 5))
      continue
    fi
    cat "$err" >&2
    rm -f "$err"
    return "$rc"
  done
}

echo "Installing: ${missing[*]}"
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
