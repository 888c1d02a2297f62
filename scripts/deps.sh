# SPDX-License-Identifier: LGPL-2.1-or-later
# Shared by scripts/test and scripts/demo: installs the Debian packages the
# build needs when they are missing.
PANELFORGE_PACKAGES=(
    cmake make g++ pkg-config
    qtbase5-dev qtdeclarative5-dev libqt5svg5-dev qttools5-dev qttools5-dev-tools
    qttranslations5-l10n qml-module-qtquick2 qml-module-qtquick-controls qml-module-qtquick-window2
    breeze-icon-theme
    clang-14 libclang-rt-14-dev clang-tools-14
    xvfb xauth
)

panelforge_ensure_packages() {
    local wanted=("${PANELFORGE_PACKAGES[@]}" "$@")
    local missing=()
    local pkg
    for pkg in "${wanted[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "installing: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        echo "missing packages and not root: run as root or install them: ${missing[*]}" >&2
        return 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
