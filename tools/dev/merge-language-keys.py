#!/usr/bin/env python3
"""Git merge driver for the flat language files: merges two branches' keys instead of their lines.

Branches that each add texts to every language file would otherwise conflict on every file's last
lines. Install once per clone:
    git config merge.language-keys.driver 'python3 tools/dev/merge-language-keys.py %O %A %B'
A key changed differently on both sides is a real conflict: the driver leaves ours and fails.
"""
import json
import sys


def load(path):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return {}


def main(base_path, ours_path, theirs_path):
    base, ours, theirs = load(base_path), load(ours_path), load(theirs_path)
    merged = dict(ours)
    clash = False
    for key, value in theirs.items():
        if key not in ours:
            if key not in base:
                merged[key] = value
        elif ours[key] != value:
            if ours[key] == base.get(key):
                merged[key] = value
            elif value != base.get(key):
                print(f"language key {key!r} changed on both sides", file=sys.stderr)
                clash = True
    for key in base:
        if key in ours and key not in theirs and ours[key] == base[key]:
            merged.pop(key, None)
    with open(ours_path, "w", encoding="utf-8") as f:
        f.write(json.dumps(merged, indent=2, ensure_ascii=False) + "\n")
    return 1 if clash else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
