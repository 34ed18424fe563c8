#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (the tests drive the program on a
# virtual display), only those that are missing.
set -euo pipefail

packages=(
    g++ cmake ninja-build ccache pkg-config lld
    qt6-base-dev qt6-serialport-dev qt6-qpa-plugins
    libsqlite3-dev libjpeg62-turbo-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xdotool
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
