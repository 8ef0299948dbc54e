#!/usr/bin/env bash
# Runs the short solver's benchmark with another commit's solver as its peer
# in the same runs: that commit is checked out in a scratch worktree, this
# benchmark's source is built against its solver there (Release), and both
# programs run on the same cubes, run by run alternately, on one core.
#
#   bench/shortsolve_bench/against_commit.sh REV [CPU] [benchmark options...]
#   e.g. bench/shortsolve_bench/against_commit.sh main 7 --runs 5 --only 21,20
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
rev=${1:?a commit}
cpu=${2:-7}
shift $(( $# >= 2 ? 2 : 1 ))
sha=$(git -C "$root" rev-parse --short "$rev")
peer=${TMPDIR:-/tmp}/shortsolve-peer-$sha
if [ ! -d "$peer" ]; then
  git -C "$root" worktree add --detach "$peer" "$sha" >/dev/null
fi
mkdir -p "$peer/bench/machine" "$peer/bench/shortsolve_bench"
cp "$root"/bench/machine/* "$peer/bench/machine/"
cp "$here/CMakeLists.txt" "$here/shortsolve_bench.cpp" "$peer/bench/shortsolve_bench/"
jobs=${CUBE_JOBS:-4}
for dir in "$peer" "$root"; do
  cmake -S "$dir" -B "$dir/build-rel" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$dir/build-rel" -j "$jobs" --target shortsolve_bench >/dev/null
done
echo "peer: commit $sha ($(git -C "$root" log -1 --format=%s "$sha" | cut -c1-70))"
exec taskset -c "$cpu" "$root/build-rel/bench/shortsolve_bench/shortsolve_bench" \
  --peer "$peer/build-rel/bench/shortsolve_bench/shortsolve_bench" "$@"
