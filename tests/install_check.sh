#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs into a temporary DESTDIR and builds the Debian package, then checks
# both hold exactly the expected files and that the desktop entry, the
# AppStream data and the package pass their validators.
# EXTRA_FILE... are expected too: files this build has and another may not.
#   install_check.sh BUILD_DIR EXPECTED_LIST [EXTRA_FILE...]
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
expected=$work/expected.txt
{ cat "$2"; shift 2; printf '%s\n' "$@"; } | sed '/^$/d' | sort >"$expected"

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
(cd "$work/root" && find . -type f | sed 's|^\.||' | sort) >"$work/installed.txt"
diff -u "$expected" "$work/installed.txt"
echo "install: $(wc -l <"$work/installed.txt") files as expected"

desktop-file-validate "$work"/root/usr/share/applications/*.desktop
# AppStream's validator, with not even an info left to say.
appstreamcli validate --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml | tee "$work/appstream.txt"
if grep -qE '^[EWI]:' "$work/appstream.txt"; then
  echo "install: the AppStream validator has something to say" >&2
  exit 1
fi

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/pkg" >/dev/null
deb=$(ls "$work"/pkg/quendrix_*.deb)
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\.||' | sort >"$work/packaged.txt"
diff -u "$expected" "$work/packaged.txt"
echo "package: $(basename "$deb") holds the same files"
dpkg-deb -f "$deb" Depends

# Errors fail the check; warnings and notes are shown.
lintian --tag-display-limit 0 "$deb" 2>/dev/null | tee "$work/lintian.txt"
! grep -q '^E:' "$work/lintian.txt"
echo "lintian: no errors"
