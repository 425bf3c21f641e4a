#!/usr/bin/env python3
"""Serves the game page on 127.0.0.1 (python's standard library only): each file with its MIME type, and
the smallest of its brotli (.br) and gzip (.gz) copies that the browser accepts, with the matching
Content-Encoding. Files are revalidated on every use (ETag), so a new build is picked up at once.

    serve_page.py PAGE_DIR [PORT]     (PORT 0, the default, takes a free one)
Prints "serving http://127.0.0.1:PORT/" once it listens.
"""

import http.server
import pathlib
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json; charset=utf-8",
}
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]


def accepted(header):
    """The content codings an Accept-Encoding header allows (q=0 refuses one)."""
    names = set()
    for part in (header or "").split(","):
        fields = part.strip().split(";")
        name = fields[0].strip().lower()
        refused = any(f.strip().replace(" ", "") in ("q=0", "q=0.0", "q=0.00", "q=0.000") for f in fields[1:])
        if name and not refused:
            names.add(name)
    return names


class PageHandler(http.server.BaseHTTPRequestHandler):
    root = pathlib.Path(".")
    protocol_version = "HTTP/1.1"

    def do_GET(self):
        self.respond(body=True)

    def do_HEAD(self):
        self.respond(body=False)

    def respond(self, body):
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        name = "index.html" if path.endswith("/") and path.count("/") == 1 else path.lstrip("/")
        file = (self.root / name).resolve()
        suffix = file.suffix
        # Only the page's own files: nothing outside the folder, no compressed copy asked for by name.
        if (self.root not in file.parents or suffix not in TYPES or not file.is_file()):
            self.send_error(404)
            return
        chosen, coding = file, None
        offered = accepted(self.headers.get("Accept-Encoding"))
        for coding_name, ext in ENCODINGS:
            copy = file.with_name(file.name + ext)
            if coding_name in offered and copy.is_file() and copy.stat().st_size < chosen.stat().st_size:
                chosen, coding = copy, coding_name
        stat = chosen.stat()
        tag = f'"{stat.st_mtime_ns:x}-{stat.st_size:x}-{coding or "identity"}"'
        if self.headers.get("If-None-Match") == tag:
            self.send_response(304)
            self.send_header("ETag", tag)
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return
        data = chosen.read_bytes()
        self.send_response(200)
        self.send_header("Content-Type", TYPES[suffix])
        self.send_header("Content-Length", str(len(data)))
        if coding:
            self.send_header("Content-Encoding", coding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("ETag", tag)
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        if body:
            self.wfile.write(data)

    def log_message(self, format, *args):
        pass


def main():
    if len(sys.argv) not in (2, 3):
        print("usage: serve_page.py PAGE_DIR [PORT]", file=sys.stderr)
        sys.exit(2)
    PageHandler.root = pathlib.Path(sys.argv[1]).resolve()
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 0
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), PageHandler)
    print(f"serving http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
