# What the scripts share. BUILD_DIR names another build folder, and JOBS limits the processes that run at once.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
jobs=${JOBS:-$(nproc)}

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is no Debian system: the equivalents of scripts/packages.txt must be installed by hand." >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(grep -v '^#' "$root/scripts/packages.txt"); do
        [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) == *[ih]i* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# use_episode N: episode 6 is the default build's, and each other one has a build folder of its own beside it.
use_episode() {
    [[ $1 == 6 || -n ${BUILD_DIR-} ]] || build_dir=$root/build-episode$1
}

# configure [CMAKE_OPTION...]
configure() {
    if (($#)) || [[ ! -f $build_dir/build.ninja ]]; then
        cmake -S "$root" -B "$build_dir" -G Ninja "$@"
    fi
}

# build TARGET...
build() {
    cmake --build "$build_dir" --parallel "$jobs" --target "$@"
}
