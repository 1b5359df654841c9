#!/bin/sh
# Installs the Debian 12 packages the build, the tests and the designer need,
# and only those that are missing.
set -eu
# libxcb1-dev: the real-window test drives the designer as a plain X client.
# clang, libclang-rt-14-dev: libFuzzer for scripts/fuzz.sh (g++ has no fuzzer).
# qt6-translations-l10n: Qt's own dialogs and buttons in Russian and Ukrainian.
# dpkg-dev: cpack's scan of the libraries the package depends on.
# clang-format: the format check of .ci/run.
# qt6-tools-dev, libqt6opengl6-dev (UiTools' CMake package needs it): only the open benchmark's peer.
packages="qt6-base-dev libqt6sql6-sqlite cmake g++ make xvfb xauth libxcb1-dev fonts-dejavu-core
  clang libclang-rt-14-dev qt6-translations-l10n dpkg-dev clang-format qt6-tools-dev libqt6opengl6-dev"
# The real-window tests find controls by role and name on the accessibility
# bus: a private session bus, the bus launcher and pyatspi for their driver.
packages="$packages dbus-daemon at-spi2-core python3-pyatspi"
# The package test opens the unpacked .deb as a desktop does: desktop entry
# check, MIME and desktop databases, xdg-mime/xdg-open and gio as the opener.
packages="$packages xdg-utils desktop-file-utils shared-mime-info libglib2.0-bin"
# Printing: a CUPS scheduler with a PDF printer for the page set-up and the
# test print, and pdftotext for the tests that read the printed positions.
packages="$packages cups cups-client printer-driver-cups-pdf poppler-utils"
# postgresql, libqt6sql6-psql: the shared database on a PostgreSQL server (Qt's QPSQL
# driver), and the real server the tests of that backend start.
packages="$packages postgresql libqt6sql6-psql"
# fonts-liberation2: faces metric-compatible with Arial, Times New Roman and
# Courier New, the fonts templates name, so text measures and prints as there.
packages="$packages fonts-liberation2"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  # shellcheck disable=SC2086
  apt-get install -y -qq --no-install-recommends $missing
fi
