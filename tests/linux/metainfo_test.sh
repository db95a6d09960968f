#!/usr/bin/env bash
# The AppStream metadata validates pedantically: every note counts, not only
# the errors and warnings appstreamcli fails on, save two, each with a reason
# outside the file:
# - Tarv has no homepage, and AppStream 1.0 warns url-homepage-missing;
# - AppStream before 1.0 (Debian 12) does not know <developer>, which 1.0
#   wants.
#   metainfo_test.sh FILE
set -euo pipefail
file=$1
accepted='url-homepage-missing'
version=$(appstreamcli --version | sed -n 's/^AppStream version: //p')
if dpkg --compare-versions "$version" lt 1.0; then
  accepted+='|unknown-tag developer'
fi
status=0
output=$(appstreamcli validate --pedantic --no-net "$file" 2>&1) || status=$?
echo "$output"
# 3: it found issues, judged one by one below.
if [ "$status" -ne 0 ] && [ "$status" -ne 3 ]; then
  echo "appstreamcli failed with status $status"
  exit 1
fi
if grep -E '^[EWIP]: ' <<<"$output" | grep -Evq -- ": ($accepted)\$"; then
  echo "AppStream $version reports more than the accepted ($accepted)"
  exit 1
fi
