#!/usr/bin/env bash
# Installs a product with every kind of native action onto a fresh machine, removes it again
# with a second setup, and compares the machine's drives and registry with a copy taken
# before the install: prints "machine unchanged" when they are equal.
#   uninstall-demo.sh ZUBSTUB ZUBMACHINE WORK_FOLDER
set -euo pipefail
zubstub=$1
zubmachine=$2
work=$3
data=$(cd "$(dirname "$0")" && pwd)
make_setup=$data/../../../../scripts/make-setup

rm -rf "$work"
mkdir -p "$work/media"
machine=$work/machine
"$zubmachine" init "$machine"
# An existing file with an existing section, for the INI entry.
printf '[Main]\r\nMode=fast\r\n' > "$machine/drives/C/Windows/acme.ini"
cp -r "$machine" "$work/before"

cp -r "$data/uninstall-data" "$work/media/data"
"$make_setup" "$zubstub" "$data/uninstall-install.txt" "$work/media/install"
"$make_setup" "$zubstub" "$data/uninstall-remove.txt" "$work/media/remove"
ZUBSTUB_MACHINE=$machine "$work/media/install" s
ZUBSTUB_MACHINE=$machine "$work/media/remove" s

if [ -n "$(cat "$machine/meta/services.txt" 2>/dev/null)" ]; then
  echo "services left: $(cat "$machine/meta/services.txt")"
  exit 1
fi
diff -r "$work/before/drives" "$machine/drives"
diff -r "$work/before/registry" "$machine/registry"
echo "machine unchanged"
