# Sourced by the scripts that need Debian packages. ensure_packages PKG... installs those that are
# missing (nothing when all are there) through apt-get, with sudo when not run as root.
ensure_packages() {
  local missing=() p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "deps: installing ${missing[*]}"
  local sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The compiler and runtime of the sanitizer and fuzzing builds (libFuzzer comes with them).
SANITIZER_PACKAGES=(clang libclang-rt-14-dev)
