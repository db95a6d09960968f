# Two builds of the checkout for the reproducibility tests: two copies at
# other paths, built a second apart with other umasks, locales and time
# zones. Source it from a bash test script.

# take_work_dir NAME: sets work to an emptied folder NAME in the user's cache,
# the same in every run, which this script alone uses until it ends.
take_work_dir() {
  work="${XDG_CACHE_HOME:-$HOME/.cache}/tarv/$1"
  mkdir -p "$(dirname "$work")"
  exec 9>"$work.lock"
  flock 9
  rm -rf "$work"
  mkdir -p "$work"
}

# copy_checkout SOURCE_DIR DESTINATION: what the checkout holds now,
# committed or not, without build trees.
copy_checkout() {
  local source_dir=$1 destination=$2
  mkdir -p "$destination"
  if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    local file
    git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
      while IFS= read -r -d '' file; do
        # A tracked file deleted in the checkout is not part of it.
        if [ -e "$source_dir/$file" ] || [ -L "$source_dir/$file" ]; then
          (cd "$source_dir" && cp --parents -P -t "$destination" -- "$file")
        fi
      done
  else
    tar -C "$source_dir" --exclude='./build*' -cf - . | tar -C "$destination" -xf -
  fi
}

# build_two_copies SOURCE_DIR BUILD: copies the checkout twice into the work
# folder (take_work_dir first) and runs BUILD CHECKOUT UMASK LOCALE ZONE on
# each; sets first_checkout and second_checkout.
build_two_copies() {
  first_checkout="$work/first/tarv"
  second_checkout="$work/second/elsewhere/tarv"
  copy_checkout "$1" "$first_checkout"
  copy_checkout "$1" "$second_checkout"
  "$2" "$first_checkout" 0022 C.UTF-8 UTC
  # A second later at least, so that any time of the build would differ.
  sleep 1
  # A zone written out in full: it needs no time zone data.
  "$2" "$second_checkout" 0077 POSIX XYZ-14
}
