# Sourced by the toolchain scripts: makes `apt-get source` work on a machine that has only deb entries,
# with deb-src entries made from the machine's own entries of Debian's archive (the same URIs, suites and
# components, whatever mirror or proxy apt is set to use), so no host is named here.
add_debian_sources() {
  apt-get source --print-uris qt6-base >/dev/null 2>&1 && return 0
  local list=/etc/apt/sources.list.d/contalino-deb-src.list entries sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  entries="$(apt-get indextargets --format '$(ORIGIN)|$(REPO_URI)|$(RELEASE)|$(COMPONENT)' 'Created-By: Packages' \
    | awk -F'|' '$1 == "Debian" && $3 != "" && $4 != "" { print "deb-src " $2 " " $3 " " $4 }' | sort -u)"
  if [ -z "$entries" ]; then
    echo "apt knows no Debian archive to take the sources from (apt-get update, or add Debian's archive to apt)" >&2
    exit 1
  fi
  echo "Adding the deb-src entries of the machine's Debian archive ($list)" >&2
  printf '%s\n' "# Made by Contalino's toolchain scripts from this machine's deb entries." "$entries" \
    | $sudo tee "$list" >/dev/null
  $sudo apt-get update -qq >&2
}
