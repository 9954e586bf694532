#!/usr/bin/env bash
# Installs what the build, the viewer and the tests need, when it is missing.
# Runs as root on a Debian machine; does nothing when everything is there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config make
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libqpdf-dev qpdf
  libpoppler-private-dev libpoppler-cpp-dev poppler-utils
  libutf8proc-dev
  bzip2-doc valgrind libidn2-doc libmpfr-doc
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  SUDO=sudo
else
  SUDO=
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
