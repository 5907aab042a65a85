# The Debian packages that ./run, ./test and ./package need, and the one step
# that installs what is missing.  Sourced by those three scripts.

# Building the programs.
build_packages=(g++ cmake make qt6-base-dev libqt6svg6 qt6-svg-dev qt6-translations-l10n libxcb1-dev
                libproj-dev proj-data libboost-dev nlohmann-json3-dev libgeographiclib-dev)
# Running every test: the build's, PROJ's and GeographicLib's programs to
# compare with, gpsbabel for the GPX files, clang for the fuzz targets, a
# virtual display, the desktop-entry, AppStream and manual-page checkers and
# what the package test needs.
test_packages=(libgtest-dev proj-bin geographiclib-tools gpsbabel clang libclang-rt-14-dev xvfb xauth
               desktop-file-utils appstream man-db dpkg-dev file)
# Building the Debian package: CPack computes its dependencies with
# dpkg-shlibdeps from the programs it finds with file.
package_packages=(dpkg-dev file)

# Installs those of the named packages that are missing, with apt-get (as
# root, or through sudo).
install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing: ${missing[*]}"
  local sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}" >/dev/null
}
