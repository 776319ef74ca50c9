#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when one is missing, so a second run is instant.
set -euo pipefail

packages=(
    cmake ninja-build g++ make pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    liblua5.4-dev libcurl4-openssl-dev libzip-dev nlohmann-json3-dev libssl-dev libsqlite3-dev
    libprotobuf-dev protobuf-compiler libcpp-httplib-dev
    clang clang-tidy-22 lld lld-22 locales tzdata ccache python3
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        echo "setup: missing packages and not root; install them with: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The locale tests need a German locale; generating it is quick and idempotent. It changes the system (one line
# of /etc/locale.gen and the compiled locales), so it says so, and says what to run where it cannot.
locale_gen=${ZEV_LOCALE_GEN:-/etc/locale.gen} # a test points it elsewhere
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "setup: the locale tests need the de_DE.UTF-8 locale; as root, enable it in $locale_gen and run" \
            "locale-gen (or run this script as root)" >&2
    else
        echo "setup: enabling the de_DE.UTF-8 locale for the locale tests (a line of $locale_gen, then locale-gen)"
        sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' "$locale_gen" 2>/dev/null || true
        grep -q '^de_DE.UTF-8 UTF-8' "$locale_gen" 2>/dev/null || echo 'de_DE.UTF-8 UTF-8' >>"$locale_gen"
        locale-gen >/dev/null 2>&1 || true
    fi
fi
