#!/usr/bin/env bash
# The Windows installer under Wine, as a technician runs it on a school's PC: silently (/S) with
# the class folder of the PC (/CLASSE=...), for every user. The programs are where the Start menu's
# entries point, the class folder is in the machine's settings, and the uninstaller leaves nothing
# of what was installed (and nothing of a child's work is ever in the program's folder).
#   installer.sh <Contalino-<version>-setup.exe>
set -euo pipefail
setup=$1
here="$(cd "$(dirname "$0")/../.." && pwd)"
work=$(mktemp -d)
export CONTALINO_WINEPREFIX="$work/wine"
wine="$here/packaging/windows/wine.sh"
trap 'WINEPREFIX="$CONTALINO_WINEPREFIX" /usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
settle() { WINEPREFIX="$CONTALINO_WINEPREFIX" /usr/lib/wine/wineserver -w; }
c="$CONTALINO_WINEPREFIX/drive_c"
"$wine" wineboot --init >/dev/null 2>&1; settle
before=$(cd "$c" && find . | sort)

# The name has a blank: Windows passes the argument in quotes.
"$wine" "$setup" /S '/CLASSE=\\server\scuola\classe 1A' >/dev/null 2>&1 || fail "the installer failed"
settle
installed="$c/Program Files/Contalino"
for f in contalino.exe contalino-insegnante.exe contalino-disco.exe "Disinstalla Contalino.exe" translations/qtbase_it.qm \
         licenze/Contalino.txt licenze/Qt-LGPL-3.0.txt VOCI gif jpg suoni; do
  [ -e "$installed/$f" ] || fail "not installed: $f"
done
menu="$c/ProgramData/Microsoft/Windows/Start Menu/Programs"
for entry in "Contalino:contalino.exe" "Contalino per l'insegnante:contalino-insegnante.exe"; do
  link="$menu/${entry%%:*}.lnk"
  [ -f "$link" ] || fail "no Start-menu entry ${entry%%:*}"
  # The shortcut's target, as Windows keeps it in the link (LinkInfo's local path).
  target=$(strings "$link" | grep -m1 -i '^C:\\.*\.exe$' || true)
  [ "$target" = "C:\\Program Files\\Contalino\\${entry#*:}" ] || fail "${entry%%:*} points to '$target'"
  [ -f "$installed/${entry#*:}" ] || fail "the program ${entry#*:} is not where its entry points"
done
"$wine" reg query 'HKLM\Software\Contalino\Contalino\classe' /v cartella 2>/dev/null | tr -d '\r' | grep -q 'REG_SZ *\\\\server\\scuola\\classe 1A$' || fail "the class folder setting"
"$wine" "$installed/contalino-disco.exe" --version 2>/dev/null | grep -q '^contalino-disco ' || fail "the installed contalino-disco does not run"
echo "installed: $(du -sh "$installed" | cut -f1) in C:\\Program Files\\Contalino"

"$wine" "$installed/Disinstalla Contalino.exe" /S >/dev/null 2>&1 || fail "the uninstaller failed"
settle
[ ! -e "$installed" ] || fail "left behind: $(cd "$installed" && find . | head)"
[ ! -e "$menu/Contalino.lnk" ] && [ ! -e "$menu/Contalino per l'insegnante.lnk" ] || fail "Start-menu entries left"
if "$wine" reg query 'HKLM\Software\Contalino' >/dev/null 2>&1; then fail "the settings key is left"; fi
if "$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Contalino' >/dev/null 2>&1; then fail "the uninstall entry is left"; fi
after=$(cd "$c" && find . | sort)
extra=$(comm -13 <(echo "$before") <(echo "$after") | grep -v -e '^./users/' -e '^./windows/' -e '^./ProgramData/Microsoft/Windows/Start Menu/Programs$' || true)
[ -z "$extra" ] || fail "files left after uninstalling: $extra"
echo "Windows installer under Wine: installed for all users, Start-menu entries, class folder, uninstalled without a trace"
