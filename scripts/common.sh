# shellcheck shell=bash disable=SC2034
# Sourced by the other scripts: moves to the project's root, and knows the packages that they need.
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

BUILD_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix)
# Without the preloader, a start now and then finds an address that Wine needs already taken.
WINE_PACKAGES=(wine wine64 wine64-preloader fonts-wine fonts-liberation libpulse0)
DESKTOP_PACKAGES=(python3 python3-pil xvfb x11-utils xdotool openbox tint2 pulseaudio
    pulseaudio-utils libfaketime googletest)
LINT_PACKAGES=(clang-format clang-tidy shellcheck black pyflakes3)
ASSET_PACKAGES=(python3 python3-pil librsvg2-bin fonts-liberation)

# Installs those of the named Debian packages that are missing.
require() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures and builds a preset; further arguments go to the configure step.
build() {
    cmake --preset "$1" --log-level=WARNING "${@:2}" >/dev/null
    cmake --build --preset "$1"
}
