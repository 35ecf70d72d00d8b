#!/usr/bin/env bash
# The desktop application as installed: the desktop entry and the MIME package valid, an install
# into a temporary prefix with exactly the expected files, and the Debian package's contents and
# dependencies (read with dpkg-deb; the package is not installed), its changelog, and lintian
# finding no error and no warning in it.
set -euo pipefail
SOURCE="$1" BUILD="$2" WORK="$3"
rm -rf "$WORK" && mkdir -p "$WORK"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

desktop-file-validate "$SOURCE/desktop/quillon.desktop" || fail "the desktop entry is not valid"
xmllint --noout "$SOURCE/desktop/quillon-mime.xml" || fail "the MIME package is not well-formed XML"
# update-mime-database checks the package against the shared-mime-info rules.
mkdir -p "$WORK/mime/packages"
cp "$SOURCE/desktop/quillon-mime.xml" "$WORK/mime/packages/quillon.xml"
update-mime-database -V "$WORK/mime" >"$WORK/mime.log" 2>&1 || { cat "$WORK/mime.log"; fail "update-mime-database"; }
if grep -iE 'error|warning|unknown' "$WORK/mime.log"; then fail "update-mime-database complained"; fi
grep -qx 'application/x-quillon-board:\*\.qln' <(cut -d: -f2- "$WORK/mime/globs2") ||
  fail "no *.qln glob"

expected_files() {
  local prefix="$1"
  printf '%s\n' \
    "$prefix/bin/qlntool -> ../libexec/quillon/qlntool" \
    "$prefix/bin/quillon -> ../libexec/quillon/quillon" \
    "$prefix/libexec/quillon/qlntool" \
    "$prefix/libexec/quillon/quillon" \
    "$prefix/libexec/quillon/quillon-reader" \
    "$prefix/share/applications/quillon.desktop" \
    "$prefix/share/doc/quillon/README.md" \
    "$prefix/share/doc/quillon/changelog.gz" \
    "$prefix/share/doc/quillon/copyright"
  for size in 128 16 22 24 256 32 48 64; do
    echo "$prefix/share/icons/hicolor/${size}x$size/apps/quillon.png"
  done
  printf '%s\n' \
    "$prefix/share/icons/hicolor/scalable/apps/quillon.svg" \
    "$prefix/share/man/man1/qlntool.1.gz" \
    "$prefix/share/man/man1/quillon.1.gz" \
    "$prefix/share/mime/packages/quillon.xml"
}

# An install into a temporary prefix: every file, and nothing else.
cmake --install "$BUILD" --prefix "$WORK/prefix" >"$WORK/install.log" || fail "cmake --install"
(cd "$WORK/prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort |
   while read -r f; do
     if [[ -L "$f" ]]; then echo "$f -> $(readlink "$f")"; else echo "$f"; fi
   done) >"$WORK/installed.txt"
expected_files "" | sed 's|^/||' | LC_ALL=C sort >"$WORK/expected.txt"
echo "--- installed into a temporary prefix:"
cat "$WORK/installed.txt"
diff -u "$WORK/expected.txt" "$WORK/installed.txt" || fail "the installed files differ"
for p in quillon qlntool quillon-reader; do
  [[ -x "$WORK/prefix/libexec/quillon/$p" ]] || fail "$p is not executable"
done
"$WORK/prefix/bin/qlntool" --help >/dev/null || fail "the installed qlntool does not run"

# The Debian package.
cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/deb" >"$WORK/cpack.log" 2>&1 ||
  { cat "$WORK/cpack.log"; fail "cpack"; }
deb=$(ls "$WORK"/deb/quillon_*.deb)
echo "--- $(basename "$deb"):"
dpkg-deb -f "$deb" Package Version Architecture Depends Recommends
[[ "$(dpkg-deb -f "$deb" Package)" == quillon ]] || fail "package name"
[[ "$(dpkg-deb -f "$deb" Version)" == 1.3.0 ]] || fail "package version"
# It depends on the package of every shared library the programs link directly, and on what
# they load at run time: Qt's X11 platform plugin and the font.
needed_packages() {
  local p so path
  for p in "$WORK"/prefix/libexec/quillon/*; do
    ldd "$p" >"$WORK/ldd.txt"
    readelf -d "$p" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | while read -r so; do
      # "libc.so.6 => /lib/.../libc.so.6 (...)", or the loader: "/lib64/ld-linux-x86-64.so.2 (...)"
      path=$(awk -v so="$so" '$1 == so { print $3 } substr($1, length($1) - length(so)) == "/" so { print $1 }' "$WORK/ldd.txt")
      dpkg -S "$path" 2>/dev/null || dpkg -S "$(realpath "$path")"
    done
  done | cut -d: -f1 | LC_ALL=C sort -u
}
depends="$(dpkg-deb -f "$deb" Depends)"
needed="$(needed_packages) qt6-qpa-plugins fonts-liberation2"
echo "needed: $(echo $needed)"
depend_names="$(sed 's/([^)]*)//g; s/,/\n/g' <<<"$depends" | tr -d ' ')"
for d in $needed; do
  grep -qxF "$d" <<<"$depend_names" || fail "the package does not depend on $d: $depends"
done
grep -q libqt6printsupport6 <<<"$needed" || fail "the programs do not link Qt's print support?"
grep -q libqt6svg6 <<<"$needed" || fail "the programs do not link Qt's SVG support (Export Picture)?"
dpkg-deb -c "$deb" | awk '{ $1=$2=$3=$4=$5=""; sub(/^ +/, ""); print }' |
  grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort >"$WORK/packaged.txt"
expected_files "usr" | LC_ALL=C sort >"$WORK/expected-deb.txt"
diff -u "$WORK/expected-deb.txt" "$WORK/packaged.txt" || fail "the package's files differ"

# The changelog's latest entry is this version, and the programs are stripped of .comment too.
mkdir -p "$WORK/unpacked"
dpkg-deb -x "$deb" "$WORK/unpacked"
changelog="$WORK/unpacked/usr/share/doc/quillon/changelog.gz"
zcat "$changelog" >"$WORK/changelog"
[[ "$(dpkg-parsechangelog -l "$WORK/changelog" -S Version)" == "$(dpkg-deb -f "$deb" Version)" ]] ||
  fail "desktop/changelog has no entry for version $(dpkg-deb -f "$deb" Version) at its top"
for p in "$WORK"/unpacked/usr/libexec/quillon/*; do
  ! readelf -S "$p" | grep -qF .comment || fail "$(basename "$p") keeps its .comment section"
done

# lintian: no error and no warning; its informational tags are shown.
lintian --no-cfg --fail-on error,warning --display-info "$deb" >"$WORK/lintian.txt" 2>&1 ||
  { cat "$WORK/lintian.txt"; fail "lintian found errors or warnings"; }
echo "--- lintian:"
cat "$WORK/lintian.txt"
echo "desktop install and package: all steps passed"
