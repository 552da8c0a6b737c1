# Shared by ./run, ./check and the tools: installs what is missing and builds. Source it.
# YUNXU_PRESET chooses the CMake preset: release (the default), debug or sanitize.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${YUNXU_PRESET:-release}
build=$root/build/$preset

say() { echo "==> $*" >&2; }

missing_packages() {
  local package installed
  installed=$(dpkg-query -W -f '${db:Status-Abbrev}${Package}\n' 2>/dev/null | sed -n 's/^.i //p')
  for package in "$@"; do
    case $package in
      # Node.js often comes from elsewhere than Debian.
      nodejs) command -v node >/dev/null || echo "$package" ;;
      npm) command -v npm >/dev/null || echo "$package" ;;
      *) grep -qxF "$package" <<<"$installed" || echo "$package" ;;
    esac
  done
}

# Installs the packages of tools/packages.txt, and any given as arguments.
install_packages() {
  local wanted missing as_root=()
  wanted=($(sed 's/#.*//' "$root/tools/packages.txt") "$@")
  if ! grep -qx 'VERSION_CODENAME=bookworm' /etc/os-release 2>/dev/null; then
    [ -f "$build/build.ninja" ] || say "This is not Debian 12. Install your system's equivalents of: ${wanted[*]}"
    return 0
  fi
  missing=($(missing_packages "${wanted[@]}"))
  [ ${#missing[@]} -gt 0 ] || return 0
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      say "Some packages are missing. As root, run: apt-get install ${missing[*]}"
      exit 1
    fi
    say "Some packages are missing; sudo will be used to install them."
    as_root=(sudo)
  fi
  say "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2 </dev/null
}

install_icons() {
  cmp -s "$root/package-lock.json" "$root/node_modules/installed-lock.json" && return 0
  say "Fetching the icon set"
  (cd "$root" && npm ci --include=dev --ignore-scripts --no-audit --no-fund >&2)
  cp "$root/package-lock.json" "$root/node_modules/installed-lock.json"
}

# Builds the given targets, or everything. Progress goes to standard error.
build_targets() {
  install_packages
  install_icons
  mkdir -p "$build"
  (
    flock 9
    [ -f "$build/build.ninja" ] || cmake -S "$root" --preset "$preset"
    ninja -C "$build" "$@"
  ) 9>"$build/lock" >&2 </dev/null
}
