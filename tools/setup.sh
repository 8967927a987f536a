#!/usr/bin/env bash
# Sets up a Debian 12 machine for Selvane VEVA and builds it.
#   tools/setup.sh run   installs what is missing, builds and starts the launcher
#   tools/setup.sh test  installs what is missing, builds with sanitizers and runs every test
set -euo pipefail
mode=${1:-run}
root=$(cd "$(dirname "$0")/.." && pwd)

packages=(build-essential cmake ccache qtbase5-dev qttools5-dev qttools5-dev-tools libqt5svg5-dev
          python3-qdarkstyle librsvg2-bin hershey-fonts-data qttranslations5-l10n
          xvfb xauth xdotool imagemagick)
"$root/tools/install-missing.sh" "${packages[@]}"

# A fresh clone in another folder reuses the cache: paths below the root are hashed as relative
# ones, and the build folder is left out of the hash although debug information names it (the
# debug information then names the folder of the first build that filled the cache).
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
jobs=$(nproc)

case "$mode" in
  run)
    cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSELVANE_TESTS=OFF
    cmake --build "$root/build" -j "$jobs"
    exec "$root/build/bin/launcher"
    ;;
  test)
    cmake -S "$root" -B "$root/build-test" -DCMAKE_BUILD_TYPE=Debug -DSELVANE_SANITIZE=ON
    cmake --build "$root/build-test" -j "$jobs"
    cd "$root/build-test"
    ctest --output-on-failure -j "$jobs"
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
