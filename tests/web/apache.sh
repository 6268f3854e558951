# Sourced by scripts/test-web.sh: Debian's Apache 2 of the test's own on 127.0.0.1, serving the web
# page and a class folder over WebDAV (mod_dav, mod_dav_fs) as a school's server does.
# start_apache DIR PAGE CLASSES: serves PAGE at / and CLASSES at /classi/; sets APACHE_PORT.
free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()'
}
start_apache() {
  local dir="$1" page="$2" classes="$3" m=/usr/lib/apache2/modules user
  APACHE_PORT="$(free_port)"
  # Apache never serves as root: its workers take an ordinary account, which the class folder's
  # group lets write (as the README tells the technician).
  user="${APACHE_USER:-www-data}"
  mkdir -p "$dir/lock"
  chown "$user" "$dir/lock"  # the lock database is Apache's workers' own
  cat >"$dir/httpd.conf" <<CONF
ServerName 127.0.0.1
ServerRoot "$dir"
Listen 127.0.0.1:$APACHE_PORT
PidFile "$dir/httpd.pid"
ErrorLog "$dir/error.log"
LogFormat "%h \"%r\" %>s %b" brief
CustomLog "$dir/access.log" brief
LoadModule mpm_event_module $m/mod_mpm_event.so
LoadModule authz_core_module $m/mod_authz_core.so
LoadModule mime_module $m/mod_mime.so
LoadModule dir_module $m/mod_dir.so
LoadModule alias_module $m/mod_alias.so
LoadModule dav_module $m/mod_dav.so
LoadModule dav_fs_module $m/mod_dav_fs.so
User $user
Group $(id -gn "$user")
TypesConfig /etc/mime.types
AddType application/wasm .wasm
AddType audio/ogg .ogg
DirectoryIndex index.html
DocumentRoot "$page"
<Directory "$page">
  Require all granted
</Directory>
DavLockDB "$dir/lock/davlock"
Alias /classi/ "$classes/"
<Directory "$classes">
  Dav On
  DirectorySlash Off
  Require all granted
</Directory>
CONF
  apache2 -f "$dir/httpd.conf" -k start
  local i
  for i in $(seq 1 100); do
    curl -fs -o /dev/null "http://127.0.0.1:$APACHE_PORT/" && return 0
    sleep 0.1
  done
  echo "Apache did not start:" >&2
  cat "$dir/error.log" >&2
  return 1
}
stop_apache() {
  local dir="$1"
  [ -f "$dir/httpd.pid" ] && apache2 -f "$dir/httpd.conf" -k stop 2>/dev/null || true
}
