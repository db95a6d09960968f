# copy_checkout SOURCE_DIR DESTINATION: what the checkout holds now,
# committed or not, without build trees. Source it from a bash test script.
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
