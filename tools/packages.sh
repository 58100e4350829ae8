# The Debian packages that the project needs. Sourced by ./play and ./check.

BUILD_PACKAGES="g++ cmake ninja-build pkg-config nlohmann-json3-dev libsdl2-dev libsdl2-mixer-dev
  libcairo2-dev libpango1.0-dev librsvg2-dev libpugixml-dev libwebp-dev
  fonts-noto-core fonts-noto-cjk xdg-utils"
PHONE_PACKAGES="emscripten python3"
TEST_PACKAGES="chromium git clang-format libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-apps"

# install_missing PACKAGE...
install_missing() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian, so make sure yourself that it has the like of: $*" >&2
    return
  fi
  missing=
  for package in "$@"; do
    dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null |
      grep -qx installed || missing="$missing $package"
  done
  [ -n "$missing" ] || return 0

  echo "Installing:$missing"
  as_root=
  [ "$(id -u)" -eq 0 ] || as_root=sudo
  $as_root apt-get update
  $as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends $missing
}
