# A private print system for an end-to-end test: cupsd with its own configuration, spool and
# socket in a temporary folder of its own (the machine's own print system is left alone), and one
# printer made with cups-pdf, the default. Source it; call start_cups, then stop_cups. Needs root
# (cups-pdf runs as root) and the packages cups and printer-driver-cups-pdf.

cups_available() {
  [[ $(id -u) -eq 0 && -x /usr/sbin/cupsd && -x /usr/lib/cups/backend/cups-pdf ]]
}

start_cups() {
  # Not in the build tree: the print system's filters run as the user lp, which cannot read a
  # spool inside a folder only root may enter (a clone in root's home or in a fresh mktemp -d).
  CUPS_DIR=$(mktemp -d "${TMPDIR:-/tmp}/quillon-cups.XXXXXX")
  chmod 0755 "$CUPS_DIR"
  local d="$CUPS_DIR"
  mkdir -p "$d/etc/ppd" "$d/etc/ssl" "$d/spool/tmp" "$d/cache" "$d/state" "$d/log"
  cat >"$d/cups-files.conf" <<CONF
ServerRoot $d/etc
RequestRoot $d/spool
TempDir $d/spool/tmp
CacheDir $d/cache
StateDir $d/state
AccessLog $d/log/access_log
ErrorLog $d/log/error_log
PageLog $d/log/page_log
SystemGroup root
CONF
  cat >"$d/cupsd.conf" <<CONF
Listen $d/cups.sock
Browsing No
WebInterface No
LogLevel info
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  export CUPS_SERVER="$d/cups.sock"
  unset PRINTER LPDEST
  /usr/sbin/cupsd -f -c "$d/cupsd.conf" -s "$d/cups-files.conf" >"$d/log/cupsd.out" 2>&1 &
  CUPSD_PID=$!
  for _ in $(seq 100); do lpstat -r 2>/dev/null | grep -q 'is running' && break; sleep 0.1; done
  lpstat -r | grep -q 'is running' || { cat "$d/log/cupsd.out" >&2; return 1; }
  lpadmin -p "$CUPS_PRINTER" -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
  lpadmin -d "$CUPS_PRINTER"
}

stop_cups() {
  if [[ -n "${CUPSD_PID:-}" ]]; then
    kill "$CUPSD_PID" 2>/dev/null
    wait "$CUPSD_PID" 2>/dev/null
    CUPSD_PID=
  fi
  if [[ -n "${CUPS_DIR:-}" ]]; then
    # Kept beside the test's other files, for a failure to be read.
    rm -rf "$WORK/cups" && cp -r "$CUPS_DIR" "$WORK/cups" 2>/dev/null
    rm -rf "$CUPS_DIR"
    CUPS_DIR=
  fi
  return 0
}

# The folder cups-pdf writes the current user's jobs to (its "Out ${HOME}/PDF").
cups_pdf_folder() {
  echo "$(getent passwd "$(id -un)" | cut -d: -f6)/PDF"
}
