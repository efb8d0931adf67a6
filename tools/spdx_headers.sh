#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvalis developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Puts the licence header on every file of the checkout that lacks one, in the comment
# style of its kind:
#   tools/spdx_headers.sh          adds the two lines to each file without them
#   tools/spdx_headers.sh --check  only lists those files; exit status 1 when there are any
# The files are git's (tracked, and new ones git does not ignore). Those .reuse/dep5
# licenses as a group (pictures, recordings, generated files) and the licence texts in
# LICENSES/ are left alone. A file of a kind it does not know stops the script with
# its name, so nothing is guessed. Run it again at any time: a file that has a header
# is not touched.
set -euo pipefail
cd "$(dirname "$0")/.."

# REUSE-IgnoreStart (the header the script writes is no header of its own)
copyright="SPDX-FileCopyrightText: 2026 The Korvalis developers"
licence="SPDX-License-Identifier: GPL-3.0-or-later"
check=0
case "${1:-}" in
--check) check=1 ;;
"") ;;
*)
    echo "usage: $0 [--check]" >&2
    exit 2
    ;;
esac

# The "Files:" patterns of .reuse/dep5 (a "*" there matches across folders, as in [[ ]]).
group_patterns=()
if [ -f .reuse/dep5 ]; then
    while read -r key rest; do
        [ "$key" = "Files:" ] || continue
        read -r -a ps <<<"$rest"
        group_patterns+=("${ps[@]}")
    done <.reuse/dep5
fi

licensed_as_group() {
    local p
    for p in "${group_patterns[@]}"; do
        # shellcheck disable=SC2053  # the pattern is meant to match as a glob
        [[ $1 == $p ]] && return 0
    done
    return 1
}

# The comment style of a file: "line PREFIX" (each line starts with PREFIX) or "block"
# (an XML/HTML comment), and whether the first line must stay first (#!, <?xml).
style_of() {
    case "$1" in
    *.cpp | *.h) echo "line //" ;;
    */CMakeLists.txt | CMakeLists.txt | *.cmake | *.sh | *.py | *.toml | *.yml | *.yaml | \
        *.desktop | *.cover | *.allow | *.dict | *.hlp | .gitignore | */.gitignore | \
        .clang-format | .ci/*)
        echo "line #"
        ;;
    *.[1-9] | *.[1-9].in) echo 'line .\"' ;;
    *.md | *.xml | *.xml.in | *.svg | *.ts | *.ui | *.qrc) echo "block" ;;
    *) echo "unknown" ;;
    esac
}

has_header() {
    head -n 15 -- "$1" | grep -q 'SPDX-License-Identifier:'
}

add_header() {
    local file=$1 kind=$2 prefix=${3:-} tmp first
    tmp=$(mktemp)
    IFS= read -r first <"$file" || true
    {
        # A first line that must stay first: the interpreter line, the XML declaration.
        if [[ $first == '#!'* || $first == '<?xml'* ]]; then
            printf '%s\n' "$first"
            tail -n +2 -- "$file" >"$tmp.rest"
        else
            cat -- "$file" >"$tmp.rest"
        fi
        if [ "$kind" = block ]; then
            printf '<!--\n%s\n%s\n-->\n' "$copyright" "$licence"
        else
            printf '%s %s\n%s %s\n' "$prefix" "$copyright" "$prefix" "$licence"
        fi
        # A blank line between the header and the rest, but not in a manual page,
        # where troff would print it.
        if [ "$kind" = line ] && [ "$prefix" != '.\"' ] && [ -s "$tmp.rest" ] &&
            [ -n "$(head -n 1 "$tmp.rest")" ]; then
            printf '\n'
        fi
        cat -- "$tmp.rest"
    } >"$tmp"
    rm -f -- "$tmp.rest"
    # Keep the file's own mode (scripts stay executable).
    cat -- "$tmp" >"$file"
    rm -f -- "$tmp"
}

# REUSE-IgnoreEnd

missing=()
unknown=()
while IFS= read -r -d '' file; do
    [ -f "$file" ] || continue
    case "$file" in LICENSES/* | .reuse/*) continue ;; esac
    licensed_as_group "$file" && continue
    has_header "$file" && continue
    read -r kind prefix <<<"$(style_of "$file")"
    if [ "$kind" = unknown ]; then
        unknown+=("$file")
        continue
    fi
    missing+=("$file")
    if [ "$check" = 0 ]; then
        add_header "$file" "$kind" "${prefix:-}"
    fi
done < <(git ls-files -z --cached --others --exclude-standard)

if [ ${#unknown[@]} -gt 0 ]; then
    echo "No comment style known for these files (give them a header by hand, or license" >&2
    echo "them in .reuse/dep5):" >&2
    printf '  %s\n' "${unknown[@]}" >&2
    exit 1
fi
if [ "$check" = 1 ]; then
    if [ ${#missing[@]} -gt 0 ]; then
        echo "${#missing[@]} file(s) without a licence header:"
        printf '  %s\n' "${missing[@]}"
        exit 1
    fi
    echo "Every file has a licence header."
else
    echo "Added the licence header to ${#missing[@]} file(s)."
fi
