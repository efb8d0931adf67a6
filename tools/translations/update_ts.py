#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Korvalis developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Brings resources/translations/korvalis_en.ts up to the sources: lupdate finds the
# texts (the Tr() and QT_TRID_NOOP calls; their Romanian text is the key), a text new
# to the file is added unfinished, a text the sources no longer have is dropped, and
# every translation made is kept.
#   tools/translations/update_ts.py [lupdate]
# lupdate (Qt 6.4) writes the keys into the id attribute unescaped, so its output is
# read line by line here and the file is written again with the keys escaped.
import html
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ts_path = os.path.join(root, "resources", "translations", "korvalis_en.ts")
lupdate = sys.argv[1] if len(sys.argv) > 1 else "/usr/lib/qt6/bin/lupdate"


def found_ids():
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "found.ts")
        subprocess.run([lupdate, "-silent", "-tr-function-alias", "qtTrId+=Tr", "-locations",
                        "none", "-no-obsolete", "-target-language", "en",
                        os.path.join(root, "src"), "-ts", out], check=True,
                       stderr=subprocess.DEVNULL)
        with open(out, encoding="utf-8") as f:
            return [m.group(1) for m in re.finditer(r'<message id="(.*)">', f.read())]


def known():
    if not os.path.exists(ts_path):
        return {}
    done = {}
    for m in ET.parse(ts_path).iter("message"):
        t = m.find("translation")
        if t is not None and t.get("type") != "unfinished" and t.text:
            done[m.get("id")] = t.text
    return done


def main():
    ids = found_ids()
    done = known()
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             '<TS version="2.1" language="en">', "<context>", "    <name></name>"]
    missing = 0
    for i in sorted(set(ids), key=ids.index):
        lines.append('    <message id="%s">' % html.escape(i, quote=True))
        lines.append("        <source>%s</source>" % html.escape(i, quote=False))
        if i in done:
            lines.append("        <translation>%s</translation>" % html.escape(done[i], quote=False))
        else:
            missing += 1
            lines.append('        <translation type="unfinished"></translation>')
        lines.append("    </message>")
    lines += ["</context>", "</TS>", ""]
    with open(ts_path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    print("%d texts, %d without a translation" % (len(set(ids)), missing))


if __name__ == "__main__":
    main()
