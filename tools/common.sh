# shellcheck shell=bash
# What ./run, ./test and .ci/run share. Sourcing it moves to the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

fail() {
    echo "$*" >&2
    exit 1
}

# Installs what packages.txt lists and the system lacks.
install_packages() {
    local wanted missing sudo=()
    mapfile -t wanted < <(grep -E '^[a-z0-9]' packages.txt)
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. The build needs your system's equivalents of: ${wanted[*]}" >&2
        return
    fi
    mapfile -t missing < <(printf '%s\n' "${wanted[@]}" |
        grep -vxFf <(dpkg-query -Wf '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p'))
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq || true # one dead source need not stop the installation
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qqy --no-install-recommends "${missing[@]}" ||
        fail "Cannot install these packages: ${missing[*]}"
}

# build PRESET [TARGET...]
build() {
    install_packages
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    cmake --build "build/$1" --target "${2:-all}" "${@:3}"
}
