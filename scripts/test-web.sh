#!/usr/bin/env bash
# The browser tier: the web page (scripts/web.sh) served by an Apache 2 of the test's own on
# 127.0.0.1 with a class folder over WebDAV (mod_dav), Debian's Chromium driven by playwright-core
# from npm. A child goes through "Chi sei?" and a path exercise by clicks and by taps, each answer's
# sound is one Web Audio play heard whole, the record on the server is read back by the desktop's
# contalino-disco, a second tablet is refused the child, a disk in the browser's storage survives a
# reload. Screenshots at a tablet's 1280 x 800 go to build-web/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
here="$PWD"
started=$(date +%s)
for p in apache2 chromium curl nodejs; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ -n "${missing[*]:-}" ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
[ -f build-web/page/contalino.wasm ] && [ -n "${CONTALINO_WEB_PAGE_MADE:-}" ] || bash scripts/web.sh
# playwright-core as the lock file says (once: a second tier beside a first must not reinstall it under it)
[ -f tests/web/node_modules/playwright-core/package.json ] || (cd tests/web && npm ci --no-audit --no-fund --silent)
node --test tests/web/diskfile.test.js >/dev/null || { node --test tests/web/diskfile.test.js; exit 1; }

work="$(mktemp -d)"
chmod 755 "$work"
# shellcheck source=../tests/web/apache.sh
. tests/web/apache.sh
trap 'stop_apache "$work/apache"; rm -rf "$work"' EXIT
disco="$here/build/tools/contalino-disco"

# A class of two children on the "server", its rights through the group Apache's workers are in
# (as Samba's users are in the class folder's group).
classes="$work/classi"
mkdir -p "$classes/1A"
"$disco" aggiungi "$classes/1A" Anna Bruno >/dev/null
"$disco" imposta "$classes/1A/Anna" 1 0 2 50 >/dev/null
group="$(id -gn "${APACHE_USER:-www-data}")"
chgrp -R "$group" "$classes"
chmod -R g+rwX "$classes"
find "$classes" -type d -exec chmod g+s {} +
# A child's own disk, as one file (what the page's "Scarica il dischetto" makes).
mkdir -p "$work/disco"
"$disco" crea "$work/disco" Carla >/dev/null
"$disco" imposta "$work/disco" 1 0 2 50 >/dev/null
tar --format=ustar -C "$work/disco" -cf "$work/disco.tar" .

start_apache "$work/apache" "$here/build-web/page" "$classes"
mkdir -p build-web/screenshots
status=0
# A page that stops answering blocks the browser's own timeouts: tier.js then prints where each
# page is and ends; the whole tier ends after ten minutes in any case.
timeout --kill-after=10 600 node tests/web/tier.js "http://127.0.0.1:$APACHE_PORT" "$classes/1A" "$work/disco.tar" "$here/build-web/screenshots" \
  "$work/apache/access.log" "$disco" || status=$?
[ "$status" -eq 0 ] || tail -n 20 "$work/apache/error.log" >&2
echo "Browser tier: $(( $(date +%s) - started )) s"
exit "$status"
