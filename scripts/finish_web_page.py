#!/usr/bin/env python3
"""Finishes the game page in PAGE_DIR once the program, its font and its icons are built there: copies the
page's own files from WEB_DIR, writes the build's version (a digest of every file of the page) into the
page and its service worker, and writes a brotli (.br, with the BROTLI program) and a gzip (.gz) copy
beside each file for the server to send to browsers that take them. Prints the page's size raw, with gzip
and with brotli, file by file and by what the files are for.

    finish_web_page.py WEB_DIR PAGE_DIR BROTLI
"""

import gzip
import hashlib
import json
import pathlib
import subprocess
import sys

# Copied as they are; index.html and the service worker get the build's figures.
PLAIN = ["loader.js", "audio_worklet.js"]
# What the game itself loads; the loading bar counts its bytes.
GAME = ["duelrun.js", "duelrun.wasm", "duelrun.data"]
PICTURES = ["manifest.webmanifest", "icon-192.png", "icon-512.png", "icon-maskable-512.png",
            "apple-touch-icon.png", "favicon-32.png"]
SERVICE_WORKER = "service-worker.js"


def size_text(n):
    return f"{n / 1000:.0f} KB" if n < 1_000_000 else f"{n / 1_000_000:.2f} MB"


def fail(message):
    print(f"finish_web_page: {message}", file=sys.stderr)
    sys.exit(1)


def main():
    if len(sys.argv) != 4:
        print("usage: finish_web_page.py WEB_DIR PAGE_DIR BROTLI", file=sys.stderr)
        sys.exit(2)
    web = pathlib.Path(sys.argv[1])
    page = pathlib.Path(sys.argv[2])
    brotli = sys.argv[3]
    for name in GAME + PICTURES:
        if not (page / name).is_file():
            fail(f"{page / name} is missing: the program and its icons are built first")
    for stale in list(page.glob("*.br")) + list(page.glob("*.gz")):
        stale.unlink()
    for name in PLAIN:
        (page / name).write_bytes((web / name).read_bytes())

    manifest = json.loads((page / "manifest.webmanifest").read_text(encoding="utf-8"))
    html = (web / "index.html").read_text(encoding="utf-8")
    sizes = {name: (page / name).stat().st_size for name in GAME}
    # The version names every file the page is made of, so a change anywhere makes a new one.
    digest = hashlib.sha256()
    for name in sorted(PLAIN + GAME + PICTURES) + ["index.html"]:
        digest.update(name.encode())
        digest.update((web / name).read_bytes() if name == "index.html" else (page / name).read_bytes())
    version = digest.hexdigest()[:16]
    fields = {
        "@VERSION@": version,
        "@THEME_COLOR@": manifest["theme_color"],
        "@WASM_BYTES@": str(sizes["duelrun.wasm"]),
        "@DATA_BYTES@": str(sizes["duelrun.data"]),
    }
    for key, value in fields.items():
        html = html.replace(key, value)
    (page / "index.html").write_text(html, encoding="utf-8")

    files = ["./"] + PLAIN + GAME + PICTURES
    worker = (web / SERVICE_WORKER).read_text(encoding="utf-8")
    worker = worker.replace("@VERSION@", version).replace("@FILES@", json.dumps(files))
    (page / SERVICE_WORKER).write_text(worker, encoding="utf-8")

    totals = {"raw": 0, "gzip": 0, "brotli": 0}
    rows = []
    for name in ["index.html", SERVICE_WORKER] + PLAIN + GAME + PICTURES:
        path = page / name
        data = path.read_bytes()
        # mtime 0: the same page gives the same bytes.
        (page / (name + ".gz")).write_bytes(gzip.compress(data, compresslevel=9, mtime=0))
        result = subprocess.run([brotli, "-q", "11", "-f", "-o", str(page / (name + ".br")), str(path)])
        if result.returncode != 0:
            fail(f"brotli could not compress {path}")
        sent = {"raw": len(data), "gzip": (page / (name + ".gz")).stat().st_size,
                "brotli": (page / (name + ".br")).stat().st_size}
        # The server sends whichever is smallest of what the browser takes.
        sent["gzip"] = min(sent["gzip"], sent["raw"])
        sent["brotli"] = min(sent["brotli"], sent["gzip"])
        for key in totals:
            totals[key] += sent[key]
        rows.append((name, sent))
    for name, sent in rows:
        print(f"  {name:24} {size_text(sent['raw']):>9} raw {size_text(sent['gzip']):>9} gzip {size_text(sent['brotli']):>9} brotli")
    print(f"page {version}: {size_text(totals['raw'])} raw, {size_text(totals['gzip'])} with gzip, "
          f"{size_text(totals['brotli'])} with brotli")
    # The same figures by what they are for, as the README gives them.
    brotli_of = {name: sent["brotli"] for name, sent in rows}
    wasm, script, data = brotli_of["duelrun.wasm"], brotli_of["duelrun.js"], brotli_of["duelrun.data"]
    own = sum(brotli_of[name] for name in ["index.html", SERVICE_WORKER] + PLAIN)
    pictures = sum(brotli_of[name] for name in PICTURES)
    print(f"  with brotli: WebAssembly {size_text(wasm)}, the game's JavaScript {size_text(script)}, font data "
          f"{size_text(data)}, the page's own files {size_text(own)} ({size_text(wasm + script + data + own)} "
          f"before the game starts); manifest and icons {size_text(pictures)}")


if __name__ == "__main__":
    main()
