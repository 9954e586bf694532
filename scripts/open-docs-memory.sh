#!/bin/sh
# The resident memory each further open document adds: writes a PDF of PAGES
# pages of NOTES notes and LINES text lines each (`ombra-mkpdf pages`; 60
# pages of 62 lines are about 300 KB), copies it COUNT times and runs one viewer session with all plug-ins that opens the copies
# one after the other, reading the process's VmRSS after the first and after
# the last. Prints the file's size, the two figures and their difference per
# further document.
#
#   scripts/open-docs-memory.sh [BUILD [COUNT [PAGES NOTES LINES]]]
#   (default build 20 60 0 62)
set -eu
build=${1:-build}
count=${2:-20}
pages=${3:-60}
notes=${4:-0}
lines=${5:-62}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/bin/ombra-mkpdf" pages "$pages" "$work/doc.pdf" "$notes" "$lines"
script="$work/open.session"
: >"$script"
i=1
while [ "$i" -le "$count" ]; do
  cp "$work/doc.pdf" "$work/doc-$i.pdf"
  echo "open $work/doc-$i.pdf" >>"$script"
  if [ "$i" -eq 1 ] || [ "$i" -eq "$count" ]; then echo "dump file /proc/self/status" >>"$script"; fi
  i=$((i + 1))
done

"$build/bin/ombra-viewer" --plugins "$build/plugins" --settings-dir "$work/settings" --fresh-settings \
  "$script" >"$work/transcript" 2>&1
rss=$(grep -o '"VmRSS:[^0-9]*[0-9]* kB' "$work/transcript" | grep -o '[0-9]*')
first=$(echo "$rss" | sed -n 1p)
last=$(echo "$rss" | sed -n 2p)
if [ -z "$first" ] || [ -z "$last" ]; then
  echo "no VmRSS in the session's transcript:" >&2
  cat "$work/transcript" >&2
  exit 1
fi
echo "file: $(wc -c <"$work/doc.pdf") bytes"
echo "VmRSS after 1 document: $first kB; after $count: $last kB"
echo "per further document: $(((last - first) / (count - 1))) kB"
